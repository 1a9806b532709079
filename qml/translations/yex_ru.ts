<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Подключите USB-накопитель</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Подключите USB-накопитель, чтобы продолжить.</translation>
    </message>
    <message>
      <source>vuviz_usb_drive_icon_text</source>
      <translation>USB</translation>
    </message>
    <message>
      <source>twf-6-popup-ok-button-text</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>twf-7-popup-close-button-text</source>
      <translation>Закрыть</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Отмена</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Пропуск</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Прогрев прибора: %1 min %2 s
Измерения не рекомендуются до завершения прогрева.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Продолжить</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Инициализация фильтра</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Инициализация решётки</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Калибровка длины волны</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Инициализация лампы</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Печать</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Выберите формат распечатки.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Добро пожаловать!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Нажмите «Продолжить», чтобы пройти обучение KovaSetup.
Подробнее о приборе — на странице продукта на сайте производителя.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Онлайн-справка</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Для описания параметров нажмите на вопросительный знак.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Информация</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Отменить измерение</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Просмотр</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Предложение</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Мин. значение</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Макс. значение</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Разряды</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>Введённое значение %1 недопустимо.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>Введённое значение «%1» вне диапазона. 
Мин. значение: %2 
Макс. значение: %3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Введите значение.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Мин. длина</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Макс. длина</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Холостая проба</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Холостая проба (изооктан)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Холостая проба и образец</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Измерение</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Фотом. данные</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Стандарт</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Образец</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Результаты</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Эталоны</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Длины волн</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Пропуск. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Пики</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Впадины</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Эксп. в KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Экспорт на USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Название</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Значение</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Форма записи</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Единица</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Коррекция фона</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>λ корр.</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Измерить холостую</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Показать график</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Удалить все точки</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Ещё</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Статус</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Макс. длина волны</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Мин. длина волны</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Диапазон длин волн</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Нормирование</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Скорость скан.</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Шаг сканирования</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Пики/впад.</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Данн.</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Чувствительность</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Порог</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Выраженность</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Поиск λ мин.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Поиск λ макс.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Опт. плотн.</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Результат %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Название результата</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Название результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Результат %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Единица результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Статус результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Формула результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Пределы результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Нижний предел результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Верхний предел результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Десятичные знаки результата %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Коэффициент образца</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Название коэффициента %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Коэффициент образца %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Единица результата</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Статус результата</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Результат %1, единица %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Текст формулы</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Оптическая плотность при</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Корр. опт. плотности</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Корр. пропускания</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Тип расчёта</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Опт. пл./пропуск.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Оптическая плотность/пропускание</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Константы</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Константа </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Шаг</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Вспомогательные значения</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Пределы результата</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Нижний предел</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Верхний предел</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Нижний предел анизидинового числа</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Верхний предел анизидинового числа</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Нижний предел X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Верхний предел X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Нижний предел Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Верхний предел Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Нижний предел Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Верхний предел Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Нижний предел x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Верхний предел x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Нижний предел y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Верхний предел y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Нижний предел z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Верхний предел z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Нижний предел L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Верхний предел L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Нижний предел a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Верхний предел a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Нижний предел b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Верхний предел b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Нижний предел u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Верхний предел u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Нижний предел v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Верхний предел v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Нижний предел C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Верхний предел C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Нижний предел C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Верхний предел C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Нижний предел S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Верхний предел S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Нижний предел ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Верхний предел ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Нижний предел Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Верхний предел Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Нижний предел Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Верхний предел Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Нижний предел ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Верхний предел ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Нижний предел ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Верхний предел ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Нижний предел °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Верхний предел °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Нижний предел EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Верхний предел EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Нижний предел I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Верхний предел I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Нижний предел T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Верхний предел T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Нижний предел APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Верхний предел APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Нижний предел YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Верхний предел YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Нижний предел цвета 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Верхний предел цвета 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Нижний предел α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Верхний предел α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Нижний предел α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Верхний предел α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Нижний предел α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Верхний предел α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Нижний предел цвета сахара</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Верхний предел цвета сахара</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Нижний предел ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Верхний предел ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Нижний предел SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Верхний предел SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Нижний предел SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Верхний предел SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Нижний предел SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Верхний предел SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Нижний предел SAC µ(254) корр.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Верхний предел SAC µ(254) корр.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Нижний предел Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Верхний предел Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Нижний предел Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Верхний предел Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Нижний предел Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Верхний предел Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Нижний предел орг. конст.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Верхний предел орг. конст.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Нижний предел УФ опт. пл. 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Верхний предел УФ опт. пл. 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Нижний предел ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Верхний предел ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Нижний предел по Гарднеру</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Верхний предел по Гарднеру</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Нижний предел HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Верхний предел HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Нижний предел по Сейболту</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Верхний предел по Сейболту</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Нижний предел L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Верхний предел L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Нижний предел a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Верхний предел a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Нижний предел b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Верхний предел b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Нижний предел C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Верхний предел C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Нижний предел hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Верхний предел hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Десятичные знаки</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Десятичные знаки (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Десятичные знаки (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Число результатов</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Норм. длина пути</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Точки данных</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Точка данных</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Масса образца</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Источник света</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Наблюдатель</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Измерения</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Концентрация</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Опт. плотн.</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Измерить холостую</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Показать график</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Удалить все</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Дл. волны</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Длина волны 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Длина волны 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Длина волны 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Длина волны 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Длина волны 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>По умолчанию</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ измерения</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ изм.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Кривая</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Через ноль</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Анизидиновое число</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Координата цвета X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Координата цвета Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Координата цвета Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Координата цвета X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Координата цвета Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Координата цвета Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Цветность x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Цветность y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Цветность z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Цветность x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Цветность y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Цветность z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Цвет пива</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Цвет EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Проверка мутности</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Индекс желтизны</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Проверка мутности не пройдена. Отфильтруйте образец и повторите измерение.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Форма записи %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Партия холостой пробы реактивов</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Срок годности тест-набора</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Холостая проба реактивов пользователя</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Время холостой пробы реактивов</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Партия тест-набора</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Пропускание</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Название метода</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Позиция в избранном</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Позиция</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Распечатка</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID образца</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Длина пути</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Длина пути (фикс.)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Штрихкод метода</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Активно</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Да</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID эталона</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Опорные длины волн</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Опорные значения</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID сертификата</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Посл. выполнение</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Неопр. калибр.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Опорная оптическая плотность</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Тестовая среда</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Длительность</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Интервал</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Предел</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>СКЗ опт. плотности</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T макс. - мин.</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Номер партии</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Срок годности</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Заданная A</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Допуск</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Раствор</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Данные</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Пики/впад.</translation>
    </message>
    <message>
      <source>vuviz_lamda_text</source>
      <translation>λ [nm]</translation>
    </message>
    <message>
      <source>vuviz_time_axis_text</source>
      <translation>t [s]</translation>
    </message>
    <message>
      <source>vuviz_setup_firmware_text</source>
      <translation>Прошивка</translation>
    </message>
    <message>
      <source>vuviz_setup_firmwareupdate_text</source>
      <translation>Обновление ПО</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Обновление ПО оптического блока</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Обновление ПО прибора</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Дата/время</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Обл. применения</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Тип прибора</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>Зав. № прибора</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Версия ПО</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Оператор</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Эксперт</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Рутинный</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Фотометрия</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Скан</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Колич. анализ</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Цвет</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_eFileFormat_PDFStr</source>
      <translation>PDF</translation>
    </message>
    <message>
      <source>vuviz_eFileFormat_CSVStr</source>
      <translation>CSV</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_InstrumentStr</source>
      <translation>ПО прибора</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>ПО оптич. блока</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Методы Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Краткая</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Полная</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Фиксированный</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Переменный</translation>
    </message>
    <message>
      <source>vuviz_eUnit_absorbanceStr</source>
      <translation>A</translation>
    </message>
    <message>
      <source>vuviz_eUnit_transmittanceStr</source>
      <translation>%T</translation>
    </message>
    <message>
      <source>vuviz_eUnit_bothStr</source>
      <translation>Оба</translation>
    </message>
    <message>
      <source>vuviz_eUnit_gStr</source>
      <translation>g</translation>
    </message>
    <message>
      <source>vuviz_eUnit_nmStr</source>
      <translation>nm</translation>
    </message>
    <message>
      <source>vuviz_eUnit_mmStr</source>
      <translation>mm</translation>
    </message>
    <message>
      <source>vuviz_eUnit_inchStr</source>
      <translation>inch</translation>
    </message>
    <message>
      <source>vuviz_eUnit_cmStr</source>
      <translation>cm</translation>
    </message>
    <message>
      <source>vuviz_eUnit_mgperLStr</source>
      <translation>mg/L</translation>
    </message>
    <message>
      <source>vuviz_adjustment_systembaselineStr</source>
      <translation>Базовая линия</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Темновой ток</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Стоп</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Линейная</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Стоп</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Авто</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Фиксированный</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Низкая</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Средняя</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Высокая</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Пики</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Впадины</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Оба</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Низкая</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Высокая</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Своя</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>нет</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Формула</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Градуир. кривая</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Линейная</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Квадратичная</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Кубическая</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>нет</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Не определено</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Избранное</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Тест характ.</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinnivoraStr</source>
      <translation>Tervalin® Nivora – %1 nm</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_24hStr</source>
      <translation>24h</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_AmPmStr</source>
      <translation>am/pm</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_InfoStr</source>
      <translation>Информация</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>Предупреждение</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Не определено</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_VISStr</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UVStr</source>
      <translation>Kova UV</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ImportStr</source>
      <translation>Импорт</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Экспорт</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Импорт</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Экспорт</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Фиксированный</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Переменный</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Неизвестно</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Неуд.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Пуск</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Готово</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Обычный</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Недопустимый</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>Разность между максимальной и минимальной длиной волны должна делиться на «Шаг».</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Тайм-аут</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Исключено</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Опорная длина пути d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Цветовая шкала</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>нет</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Анизидиновое число</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Координаты цвета</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Цветность</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_cielabStr</source>
      <translation>CIELAB</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_cieluvStr</source>
      <translation>CIELUV</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_ciecolordiffStr</source>
      <translation>Цветовое различие CIE</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_asbcStr</source>
      <translation>ASBC</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_ebcStr</source>
      <translation>EBC</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gloriesStr</source>
      <translation>Glories</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_hazenStr</source>
      <translation>Hazen (APHA, Pt/Co)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_yellownessStr</source>
      <translation>Индекс желтизны</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Цвет 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Цветность EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Цвет сахара GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Цвет сахара GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Цвет сахара GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Цвет сахара GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Йодное цветовое число</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saca254Str</source>
      <translation>SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saca436Str</source>
      <translation>SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_color7887_a436Str</source>
      <translation>α(436)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_color7887_a525Str</source>
      <translation>α(525)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_color7887_a620Str</source>
      <translation>α(620)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_hessive_HIStr</source>
      <translation>H-I</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sacu254Str</source>
      <translation>SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sacu254corrStr</source>
      <translation>SAC µ(254) корр.</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_txtytzStr</source>
      <translation>Tx,Ty,Tz</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_uvabs254Str</source>
      <translation>УФ опт. пл. 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation>UV₂₅₄</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation>Цвет ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Цвет Гарднера</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_hessives</source>
      <translation>Hess-Ives</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saybolt</source>
      <translation>Цвет по Сейболту</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_oivwine</source>
      <translation>Цвет вина OIV CIELab</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>УФ опт. пл. орг. конст.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Нормирование</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>СВ (рефр.) в %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Коэффициент разбавления f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Избранное</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Спектр</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Диагр.</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Образец</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Стандарт</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamin</source>
      <translation>λ мин.</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamax</source>
      <translation>λ макс.</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation>Изменить
метод</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Запуск
метода</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Импорт/
Экспорт</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Изменить</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Запуск</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Контрольные точки</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Контрольная точка</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Крышка открыта</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Закройте крышку.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Удалить точки данных</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Удалить все точки данных?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Недостаточно точек</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Недостаточно точек данных для расчёта кривой. Измерьте дополнительные точки.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Удалить кривую</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Удалить градуировочную кривую?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Обновить кривую</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Точки данных изменились. Обновить градуировочную кривую?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Удалить точку данных</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Удалить выбранную точку данных?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Нет оптических плотностей</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Не для всех точек данных измерена оптическая плотность. Измерьте недостающие точки.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Холостая не измерена</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Перед измерением точек данных нужна действительная холостая проба. Измерить холостую пробу?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Неверная длина пути</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Поверните карусель кювет в положение измерения с длиной пути %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Неверное положение держателя</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Держатель кювет не находится в допустимом положении измерения.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Карусель кювет повернули после холостой пробы. Измерьте холостую пробу в новом положении измерения.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Карусель кювет повернули. Выполните установку нуля в новом положении измерения.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Отменить измерение</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Отменить измерение?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Удалить определение результата</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Удалить определение результата?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Не удалось сохранить результат.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Не удалось сохранить метод.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>Память прибора заполнена. Удалите ненужные результаты или методы.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>Файл больше всей памяти прибора. Его нельзя скопировать.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>Не удалось удалить результаты: %1 из %2.</numerusform>
        <numerusform>Не удалось удалить результаты: %1 из %2.</numerusform>
        <numerusform>Не удалось удалить результаты: %1 из %2.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Используемый результат нельзя удалить. Повторите попытку позже.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Не удалось выполнить запись в память прибора.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>Память прибора заполнена, и места не осталось даже для удаления. Обратитесь в авторизованный сервис.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>Недопустимая концентрация. Введите другое значение.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Импорт с USB-накопителя в позицию %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>Недопустимая дата. Проверьте дату.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Заблокировано</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect заблокировал прибор.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Экспорт из позиции %1 на USB-накопитель</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Импорт выполнен</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>Метод «%1» импортирован в позицию %2. Метод «%3» перезаписан.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Ошибка импорта</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Не удалось импортировать метод. Проверьте файл на USB-накопителе.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>Файл больше 1 МБ и не может быть импортирован.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>USB-накопитель не найден.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Экспорт выполнен</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>Метод «%1» из позиции %2 экспортирован на USB-накопитель.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Ошибка экспорта</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>При экспорте произошла ошибка. Проверьте, достаточно ли места на USB-накопителе, и повторите попытку.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>Записано файлов на USB-накопитель: %1 из %2.</numerusform>
        <numerusform>Записано файлов на USB-накопитель: %1 из %2.</numerusform>
        <numerusform>Записано файлов на USB-накопитель: %1 из %2.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Папка или файл на USB-накопителе является ссылкой. Через неё ничего не было прочитано или записано.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>USB-накопитель защищён от записи. На него ничего не было записано.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Файл на USB-накопителе не является обычным файлом. Прибор не открывал его.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Холостая образца</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Подключено</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Отключено</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Исходный раствор</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Раствор после реакции</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Результат</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Настройки</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Настройки (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Холостые пробы</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Холостая образца</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Хол. реакт.</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Холостая проба образца и реактивов</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Быстрое измерение</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Разбавление</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Форма результата</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Коэф. разбавления</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Корр. мутности</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Установка нуля</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Без холостой пробы образца</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Хол. реакт.</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Без холостой пробы реактивов</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Диапазон конц.</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Выберите диапазон концентраций.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Вставьте образец A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Вставьте образец B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Вставьте холостую пробу %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Вставьте образец %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Вставьте стандарт %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Вставьте исходный раствор %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Вставьте раствор после реакции %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Вставьте нулевую кювету %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Вставьте холостую пробу образца %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Вставьте холостую пробу реактивов %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - закройте крышку для старта</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Сведения о системе</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Норма: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Удовл.</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Неуд.</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Измерить снова? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Уже измерено: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Перезапустите прибор. Если проблема не устранена, обратитесь в авторизованный сервис.
Контакты сервиса — на странице контактов на сайте производителя.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Ошибка инициализации</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>Ресурс источника света заканчивается. Рекомендуется заменить лампу.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Низкая интенсивность света</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Извлеките все кюветы из кюветного отделения и закройте крышку.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Перед юстировкой извлеките все кюветы из кюветного отделения и закройте крышку.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Проверьте кюветное отделение</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Экспорт результатов на USB не выполнен. Проверьте подключение и USB-накопитель (например, нет места).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>Экспортировано результатов: %1 из %2.</numerusform>
        <numerusform>Экспортировано результатов: %1 из %2.</numerusform>
        <numerusform>Экспортировано результатов: %1 из %2.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Ошибка экспорта</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Артикул</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Реактив просрочен</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Срок годности реактива истёк. Результаты могут быть неверными.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Время установки нуля</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Оптическая плотность аналита A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Оптическая плотность аналита B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Нет</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Поправка на мутность</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Нет метода с введённым номером.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Обучение</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Выберите длину пути</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Поверните карусель кювет так, чтобы длина пути вашей кюветы оказалась в положении измерения.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Смените держатель кювет</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Извлеките держатель кювет из отделения и установите держатель для вашего типа кювет.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Пять видов измерений</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>Прибор выполняет фотометрию, сканирование, количественный анализ, измерение цвета и измерения Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Фотометрия: измерение оптической плотности или пропускания на длинах волн (до пяти).</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Сканирование: запись спектра в диапазоне длин волн и поиск пиков и впадин.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Количественный анализ: расчёт концентраций по формуле или градуировочной кривой.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Цвет: определение цвета по более чем 30 цветовым шкалам.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Анализ воды Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>На тест-наборах Tervalin® есть штрихкод. Отсканируйте его, и прибор выберет метод.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Запуск метода</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Метод можно запустить несколькими способами. Они показаны на следующих страницах.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Запуск из списка методов</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Выберите метод в списке методов и нажмите «Пуск».</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Запуск долгим нажатием</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Нажмите и удерживайте метод в списке, чтобы сразу запустить его.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Запуск из избранного</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Откройте список избранного и нажмите нужный метод.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Запуск из редактора методов</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>При редактировании метода нажмите «Пуск», чтобы выполнить его с текущими параметрами.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Запуск по 2D-штрихкоду</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Поднесите 2D-штрихкод тест-набора к сканеру, чтобы запустить его метод.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Онлайн-справка</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Нажмите на вопросительный знак, а затем на параметр, чтобы прочитать его описание.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Улучшите управление данными</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Анализируйте, обрабатывайте и сравнивайте спектры</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Подключите прибор к KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Формат даты</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Формат времени</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Дата/время</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Звуковой сигнал</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Рутинный режим</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Запрос холостой пробы</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Переменная длина волны</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Предупреждение KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Сон лампы (только VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Наработка лампы</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Число вспышек лампы</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>Зав. № прибора</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>ПО прибора</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Версия Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>Зав. № оптич. блока</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>ПО оптич. блока</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Методы Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Версия ОС</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID системной платы</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Версия ЦП</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Экспорт</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Сброс лампы</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>ДД/ММ/ГГГГ</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>ММ/ДД/ГГГГ</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>ГГГГ/ММ/ДД</translation>
    </message>
    <message>
      <source>vuviz_etimeformat_24h_text</source>
      <translation>24h</translation>
    </message>
    <message>
      <source>vuviz_etimeformat_am_pm_text</source>
      <translation>am/pm</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_1_hour_text</source>
      <translation>1 час</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 часа</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 часа</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 часов</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Никогда</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>День</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Месяц</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Год</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Час</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Минута</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Холостая проба образца не измерена. Измерить её сейчас?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Холостая проба реактивов не измерена. Измерить её сейчас?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Измерить снова?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Уже измерено: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Обновить прошивку прибора? Не выключайте прибор во время обновления.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Сохранить данные пользователя (методы, результаты и настройки)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Методы Tervalin® обновлены.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>USB-накопитель был отключён. Обновление не завершено.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>На USB-накопителе не найден файл обновления.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>На USB-накопителе найдено несколько файлов обновления. Оставьте только один.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>Недопустимая версия файла обновления.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Этот штрихкод уже назначен методу %1. Введите другой штрихкод.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Сбросить счётчики работы лампы? Делайте это только после замены лампы.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Удалить все результаты?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Принтер</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>USB-накопитель</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Встроенный сканер</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>USB-сканер</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Периферия</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Язык</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Выберите язык</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Юстировка</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Юстировки</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Обучение</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Начать обучение?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Выполните фотометрическое измерение. Нажмите «Фотом.» на главном экране.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Выберите длину волны.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Нажмите кнопку «Пуск».</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Выход из обучения</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Выйти из обучения?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Повторить</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Выход</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Конец обучения</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Вы завершили обучение.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Удалить длину волны</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Удалить длину волны?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Повтор длины волны</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>Это значение длины волны уже используется для контрольной точки %1.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Алюминий</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Аммиак свободный</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Аммоний</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Сурьма</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Мышьяк</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>БПК</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Свинец</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>Бор</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>Бром</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_title</source>
      <translation>Бромат</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation>Бромат НД</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation>Бромат СНД</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation>ХПК</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>ХПК без Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>ХПК морской воды</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Кадмий</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Кальций</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>Хлор</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Диоксид хлора</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Хлорид</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Хром (ванны)</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>Хромат</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>Кобальт</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>Цианид</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Циануровая кислота</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Железо</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Летучие органические кислоты</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Фторид</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Формальдегид</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Общая жёсткость</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Золото</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Гидразин</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Йод</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Йодное цветовое число 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Йодное цветовое число 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Калий</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Медь</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Медь (ванны)</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Магний</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Марганец</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Молибден</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Монохлорамин</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Натрий (удобрения)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Никель</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Никель (ванны)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Нитрат</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Нитрат морской воды</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation>Нитрат УФ</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation>Нитрит</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation>Озон</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>Палладий</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Фенол</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Фосфат</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Платина</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Ртуть</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Остаточная жёсткость</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_254_title</source>
      <translation>SAC 254</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_436_title</source>
      <translation>SAC 436</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_µ254_title</source>
      <translation>SAC µ254</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_title</source>
      <translation>Кислород</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Поглотители кислорода</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Серебро</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Силикат</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Азот</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Сульфат</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Сульфид</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Сульфит</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Взвешенные вещества</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Кислотная ёмкость</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>ООУ</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>ПАВ анионные</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>ПАВ катионные</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>ПАВ неионогенные</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Мутность</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Пероксид водорода</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Цинк</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Олово</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Юстировка темнового тока</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Юстировка базовой линии</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Значения темнового тока обновлены.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Повторите попытку. Если проблема не устранена, обратитесь в авторизованный сервис.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Процесс остановлен. Сохранённые значения темнового тока не обновлены.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Значения базовой линии системы обновлены.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Повторите попытку. Если проблема не устранена, обратитесь в авторизованный сервис.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Проверка файла обновления...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Проверка успешна. Прибор перезапускается.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Проверка не пройдена.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Название метода в списке методов.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Позиция метода в списке избранного (нет: не в избранном).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Позиция метода в списке методов.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Распечатка результатов после измерения: нет, краткая или полная.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Экспорт результатов на USB-накопитель после измерения.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Экспорт результатов в KovaDirect после измерения.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Идентификация образца: нет, фиксированная или переменная (запрос перед каждым образцом).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Идентификационный текст образца.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Штрихкод, при сканировании которого запускается этот метод.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Длина пути кюветы: определяется автоматически или фиксирована.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Длина пути, используемая при фиксированной длине пути.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Единица результатов: оптическая плотность, пропускание или обе.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Запрашивать длины волн перед каждым измерением.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Число измеряемых длин волн (от 1 до 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Длина волны 1 измерения в nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Длина волны 2 измерения в nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Длина волны 3 измерения в nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Длина волны 4 измерения в nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Длина волны 5 измерения в nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Вычитать оптическую плотность на фоновой длине волны из каждого результата.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Длина волны коррекции фона.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Число десятичных знаков для оптической плотности.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Число десятичных знаков для пропускания.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Наименьшая длина волны сканирования.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Наибольшая длина волны сканирования.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Скорость сканирования: низкая, средняя или высокая.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Расстояние между двумя измеряемыми точками сканирования в nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Единица сканирования: оптическая плотность или пропускание.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Поиск пиков, впадин, обоих или ничего.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Чувствительность поиска пиков и впадин.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Наименьшая оптическая плотность, считающаяся пиком или впадиной.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Насколько пик или впадина должны выделяться на фоне соседних точек.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Наименьшая длина волны поиска пиков и впадин.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Наибольшая длина волны поиска пиков и впадин.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Длина пути, к которой нормируются результаты.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Название результата.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Единица результата.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Число результатов, рассчитываемых для образца (от 1 до 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Расчёт результата: по формуле или градуировочной кривой.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Обновить прошивку с USB-накопителя.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Язык интерфейса.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Проверять результаты цвета по нижнему и верхнему пределам.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Цветовая шкала, по которой определяется цвет.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Нижний предел результата цвета.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Верхний предел результата цвета.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Масса образца в g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Стандартный источник света для расчёта цвета.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Стандартный наблюдатель для расчёта цвета: 2° или 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Шаг длины волны при измерении цвета.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Диапазон длин волн при измерении цвета.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Наименьшая длина волны при измерении цвета.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Наибольшая длина волны при измерении цвета.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Коэффициент разбавления образца.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Шаг значения a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Единица результата цвета.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Сухое вещество образца по рефрактометру в %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Коэффициент нормирования результата цвета.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Разбавление образца.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Форма записи результата для аналита.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Коэффициент разбавления образца.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Единица результата.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Корректировать результат с учётом мутности образца.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Выберите язык интерфейса.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Формат отображения даты.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Формат отображения времени: 24 h или am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Установите дату и время прибора.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Звуковой сигнал при нажатии клавиш и по окончании измерения.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>В рутинном режиме методы можно запускать, но нельзя изменять.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Запрашивать новую холостую пробу перед каждым измерением.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Предупреждать, если результаты не удаётся отправить в KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Время без измерений, после которого лампа выключается (только VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Часы работы лампы во включённом состоянии.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Число вспышек лампы.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Серийный номер прибора.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Версия прошивки прибора.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Версия данных методов Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Серийный номер оптического блока.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Версия прошивки оптического блока.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Версия операционной системы.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Идентификатор системной платы.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Версия процессора.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Экспорт информации о системе на USB-накопитель.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Сбросить счётчики работы лампы после её замены.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Юстировка темнового тока и базовой линии системы прибора.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>День месяца.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Месяц года.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Год.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Час суток.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Минута часа.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Идентификатор эталонного материала.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Дата последнего выполнения теста.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Опорная длина волны теста.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Идентификатор сертификата эталонного материала.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Длина волны теста.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Неопределённость калибровки эталонного материала.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Среда, используемая для теста.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Единица результатов теста.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Длительность теста.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Время между двумя измерениями теста.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Наибольшее отклонение, при котором тест пройден.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Срок годности эталонного материала.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Номер партии эталонного материала.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Опорное значение эталонного материала.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Ожидаемая в тесте оптическая плотность.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Допуск теста.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Верхний предел результата цвета.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Нижний предел результата цвета.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Панель управления</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Фотометрия</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Скан</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Избранное</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Колич. анализ</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Цвет</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Настройки</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Язык</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Юстировка</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Диагностика</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Инструменты</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Заводск. настр.</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Обновление ПО</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Обновление Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation>QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation>Обучение</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation>Периферия</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Тест принтера</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Тест характ.</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Система</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Инструменты</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Изм.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Название метода</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Пуск</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Тип</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Предупреждение</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Исправьте формат формулы.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Выбор метода</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Сканируйте 2D-штрихкод или нажмите значок справа, чтобы ввести первые 6 цифр номера по каталогу.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Аппаратная ошибка</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Системная ошибка</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Перезапустите прибор. Если проблема не устранена, обратитесь в сервис.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Средняя оптическая плотность (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Кюветное отделение</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Убедитесь, что ничто не перекрывает световой луч и крышка закрыта.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Проверьте точки данных кривой.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Запуск по штрихкоду</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Отсканируйте штрихкод метода USB-сканером штрихкодов, чтобы запустить метод.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Выберите массу образца.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Вставьте образец сравнения %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Образец сравнения</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Общие</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Измерить и перезаписать</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Измерить и усреднить</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>История ТО</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Сервис</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Полный формат</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Краткий формат</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>История тестов</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Коэффициенты образца</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Станд.</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Свой</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Печать... Подождите.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Печать не выполнена. Проверьте принтер и повторите попытку.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Принтер не подключён.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Заводск. настр.</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Все методы, результаты и настройки будут удалены.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Подтвердите сброс</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Опорн. A</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Неверная длительность и интервал</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>Длительность должна быть кратна интервалу.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Пик</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Опор.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Откл.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Опт.пл.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>ID эталона</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID сертификата</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Отклонение</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Неопр. калибр.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Характеристики прибора</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Опорн. A</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Изм. опт. пл.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Фотометр. шум</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Макс. откл. от нуля (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Заданная оптическая плотность</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Фактическая оптическая плотность</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Фотометр. дрейф</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Рассеянный свет</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Неверная формула</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>Формула недопустима. Исправьте формулу.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Фотометрия</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Скан</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Количественный анализ</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Цвет</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Проверки характеристик</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Дата</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Настройки формата</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Цвет сахара</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Цвет сахара GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Цвет сахара GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Цвет сахара GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Поиск мин.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Поиск макс.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Длины волн, на которых для формулы измеряется оптическая плотность (A1–A5) или пропускание (T1–T5).</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Константы (от a до j), используемые в формуле.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Вспомогательные значения (x, y, z), запрашиваемые для каждого образца и используемые в формуле.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Результаты, рассчитываемые по формулам.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Название результата градуировочной кривой.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Единица результата градуировочной кривой.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Длина волны, на которой измеряются стандарты и образцы.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Проверять результат по нижнему и верхнему пределам.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Нижний предел результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Верхний предел результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Тип градуировочной кривой: линейная, квадратичная или кубическая.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Провести градуировочную кривую через ноль.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Стандарты градуировочной кривой с их концентрациями и оптическими плотностями.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Распечатка результатов проверки характеристик.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Длина волны теста рассеянного света.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Длина волны теста дрейфа.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Опорные значения теста фотометрической точности.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Длина волны теста шума.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Состояние подключения принтера.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Состояние USB-накопителя.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Состояние подключения к KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Состояние USB-сканера штрихкодов.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Состояние встроенного сканера штрихкодов тест-наборов.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Идентификация образца при измерениях с тест-наборами.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Экспорт результатов после измерения.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Форма записи результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Опорная длина волны контрольной точки.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Опорная оптическая плотность контрольной точки.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Название длины волны.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Длина волны в nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Название вспомогательного значения.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Значение по умолчанию вспомогательного значения.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Формула результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Измерения на точку данных.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Концентрация стандарта.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Оптическая плотность стандарта.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Название результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Единица результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Проверять результат по нижнему и верхнему пределам.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Нижний предел результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Верхний предел результата.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Число десятичных знаков результата.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Первый запуск</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Последнее ТО</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Интервал ТО</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Следующее ТО</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Напоминание</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Дней до срока</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Дата ввода прибора в эксплуатацию.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Дата последнего ТО.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Число дней между двумя ТО.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Дата следующего ТО.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Напоминать до наступления срока ТО.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>За сколько дней до срока появляется напоминание.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Настройки сервиса</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>История ТО</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>ТО ещё не проводилось.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Освободите держатель кювет.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Режим сна лампы</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Обновление</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>Экспорт выполнен успешно.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Макс. откл. опт. пл.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Макс. откл. пропуск.</translation>
    </message>
    <message>
      <source>vuviz_max_lamda_str</source>
      <translation>λ макс.</translation>
    </message>
    <message>
      <source>vuviz_min_lamda_str</source>
      <translation>λ мин.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_expired_text</source>
      <translation>ПРОСРОЧЕНО</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Опорн.
длины
волн</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>История результатов</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Обновляется прошивка оптического блока. Не выключайте прибор.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>USB-накопитель не готов. Подождите несколько секунд и повторите попытку.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Инициализация прибора не удалась, поэтому измерения сейчас невозможны. Перезапустите прибор. Если ошибка повторяется, обратитесь в сервис VELDACOR.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>Ресурс лампы исчерпан. Немедленно замените лампу. Нажмите «Продолжить», чтобы вернуться на главный экран.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Опорные значения</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Обновление прошивки оптического блока...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Импорт/экспорт методов</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID партии</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Всё равно продолжить</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Введите формулу</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Связь с Hesk прервана. Перезапустите прибор.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Вернитесь на главный экран, чтобы начать сервис.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Плоск. баз. линии</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Точн. дл. волны</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Фотометрическая точность</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Конц.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>До срока остался %1 день. Подробнее: Система &gt; Инструменты &gt; QD-Service &gt; Настройки.</numerusform>
        <numerusform>До срока осталось %1 дня. Подробнее: Система &gt; Инструменты &gt; QD-Service &gt; Настройки.</numerusform>
        <numerusform>До срока осталось %1 дней. Подробнее: Система &gt; Инструменты &gt; QD-Service &gt; Настройки.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>Пора провести ТО.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>дн.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>После обновления прошивки прибора необходимо обновить соответствующую прошивку оптического блока.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>После обновления прошивки оптического блока необходимо обновить соответствующую прошивку прибора.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Совместимость прошивки</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>Тестовая страница принтера напечатана.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Перезаписать метод</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Перезаписать метод «%1» в позиции %2 методом «%3» с USB-накопителя?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Включить экспорт данных в KovaDirect?
Потребуется подключение к KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Счётчики работы лампы сброшены.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Не удалось удалить сохранённые холостые пробы этих методов: %1. Измерьте новую холостую пробу перед измерением по ним.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Подключите USB-накопитель с файлом обновления.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>На USB-накопителе нет файла обновления %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>Не удалось прочитать файл обновления %1 на USB-накопителе.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>Файл обновления %1 на USB-накопителе пуст.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>Файл обновления %1 на USB-накопителе не является обычным файлом. Прибор не открывал его.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>На USB-накопителе не найден пакет обновления.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Обновление не запущено. Не удалось вернуть данные: перезапустите прибор, чтобы восстановить их.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Нет метода</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>В этой позиции нет метода.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Некоторые файлы не показаны: ссылки, каналы и устройства на USB-накопителе не читаются.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Открыта</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Закрыта</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Юстировка базовой линии</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Состояние крышки</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Штрихкод</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Положение держателя</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Положение фильтра</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Текущая длина волны</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Текущая энергия образца</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Текущая опорная энергия</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Текущее усиление</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>В приборе произошла критическая системная или аппаратная ошибка. Перезапустите прибор и снова подключите его к KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Операторы</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Прошивка прибора понижена до старой версии, поэтому старые методы и результаты удалены.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Сохранено более %1 результатов. Это может замедлить работу прибора. Рекомендуется удалить результаты.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Экспорт...  Подождите. Окно закроется автоматически.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Оптическая плотность аналита</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Избранное</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Импорт/экспорт</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Каталог</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Не удалось отправить данные в KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Для проверки характеристик допускаются только кюветы 10 mm.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Не удалось обновить методы Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Файл методов Tervalin® на USB-накопителе больше 4 МБ. Прибор не читал его.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>Файлы на USB-накопителе не являются файлами методов Tervalin® для этого прибора. Используйте файлы обновления в том виде, в каком они были поставлены.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Крышка открыта</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Крышка была открыта. Закройте крышку.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Неверные данные от KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>Прибор занят.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>Состояние прибора не допускает эту команду.</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A0</source>
      <translation>A₀</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A1</source>
      <translation>A₁</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A2</source>
      <translation>A₂</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A3</source>
      <translation>A₃</translation>
    </message>
    <message>
      <source>vuviz_color_enter_sample_weight_str</source>
      <translation>Введите массу образца.</translation>
    </message>
    <message>
      <source>vuviz_colorresult_x_text</source>
      <translation>x</translation>
    </message>
    <message>
      <source>vuviz_colorresult_y_text</source>
      <translation>y</translation>
    </message>
    <message>
      <source>vuviz_colorresult_z_text</source>
      <translation>z</translation>
    </message>
    <message>
      <source>vuviz_common_kova_uv_text</source>
      <translation>Kova UV</translation>
    </message>
    <message>
      <source>vuviz_common_limitltatus_footer_label</source>
      <translation>Статус пределов</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Рассеянный свет</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Нет файла обновления прошивки</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>USB-накопитель недоступен</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>Прибор не в режиме эксперта.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>USB-накопитель не подключён. Подключите USB-накопитель.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Нет USB-накопителя</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>У кривой нет точек данных.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Нет точек данных</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Ошибка формулы</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>Файл обновления предназначен для другой версии.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Оптическая плотность [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Название результата %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Категории</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Пропускание [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Длины волн</translation>
    </message>
  </context>
</TS>
