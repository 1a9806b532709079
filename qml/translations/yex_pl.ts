<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Podłącz pamięć USB</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Podłącz pamięć USB, aby kontynuować.</translation>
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
      <translation>Zamknij</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Anuluj</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Pomiń</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Nagrzewanie przyrządu: %1 min %2 s
Nie zaleca się pomiarów przed zakończeniem nagrzewania.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Dalej</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Inicjalizacja filtra</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Inicjalizacja siatki</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Kalibracja długości fali</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Inicjalizacja źródła światła</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Drukuj</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Wybierz format wydruku.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Witamy!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Dotknij 'Dalej', aby przejść samouczek KovaSetup.
Więcej o przyrządzie: zobacz stronę produktu w witrynie producenta.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Pomoc online</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Aby wyświetlić opis parametrów, dotknij znaku zapytania.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Informacja</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Przerwij pomiar</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Podgląd</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Propozycja</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Wart. min.</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Wart. maks.</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Cyfry</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>Wprowadzona wartość %1 jest nieprawidłowa.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>Wprowadzona wartość '%1' jest poza zakresem. 
Wart. min.:%2 
Wart. maks.:%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Wprowadź wartość.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Długość min.</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Długość maks.</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Blank</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Ślepa próba (izooktan)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Śl. próba i próbka</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Pomiar</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Dane fotometr.</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Wzorzec</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Próbka</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Wyniki</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Referencje</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Długości fali</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Transm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Piki</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Doliny</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Wyślij do KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Eksport na USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Nazwa</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Wartość</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Postać</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Jednostka</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Korekcja tła</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>Korekcja λ</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Zmierz ślepą próbę</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Pokaż wykres</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Usuń wszystkie punkty</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Więcej</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Maks. długość fali</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Min. długość fali</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Zakres długości fali</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalizacja</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Prędkość skanu</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Krok skanowania</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Piki/doliny</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Dane</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Czułość</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Próg</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Wyrazistość</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Wykryj λ min.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Wykryj λ maks.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Absorbancja</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Wynik %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Nazwa wyniku</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Nazwa wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Wynik %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Jednostka wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Status wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Wzór wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Limity wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Dolny limit wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Górny limit wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Miejsca dziesiętne wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Współczynnik próbki</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Nazwa współczynnika próbki %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Współczynnik próbki %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Jednostka wyniku</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Status wyniku</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Wynik %1 jednostka %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Tekst wzoru</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbancja przy</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Korekcja absorbancji</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Korekcja transmitancji</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Typ obliczenia</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Abs./Transm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Absorbancja/Transmitancja</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Stałe</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Stała </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Krok</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Wartości pomocnicze</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Limity wyniku</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Dolny limit</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Górny limit</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Dolny limit AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Górny limit AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Dolny limit X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Górny limit X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Dolny limit Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Górny limit Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Dolny limit Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Górny limit Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Dolny limit x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Górny limit x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Dolny limit y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Górny limit y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Dolny limit z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Górny limit z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Dolny limit L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Górny limit L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Dolny limit a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Górny limit a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Dolny limit b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Górny limit b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Dolny limit u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Górny limit u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Dolny limit v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Górny limit v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Dolny limit C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Górny limit C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Dolny limit C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Górny limit C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Dolny limit S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Górny limit S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Dolny limit ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Górny limit ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Dolny limit Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Górny limit Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Dolny limit Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Górny limit Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Dolny limit ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Górny limit ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Dolny limit ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Górny limit ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Dolny limit °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Górny limit °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Dolny limit EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Górny limit EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Dolny limit I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Górny limit I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Dolny limit T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Górny limit T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Dolny limit APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Górny limit APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Dolny limit YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Górny limit YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Dolny limit Barwa 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Górny limit Barwa 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Dolny limit α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Górny limit α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Dolny limit α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Górny limit α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Dolny limit α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Górny limit α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Dolny limit barwa cukru</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Górny limit barwa cukru</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Dolny limit ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Górny limit ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Dolny limit SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Górny limit SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Dolny limit SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Górny limit SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Dolny limit SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Górny limit SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Dolny limit SAC µ(254) kor.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Górny limit SAC µ(254) kor.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Dolny limit Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Górny limit Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Dolny limit Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Górny limit Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Dolny limit Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Górny limit Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Dolny limit st. org.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Górny limit st. org.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Dolny limit Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Górny limit Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Dolny limit ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Górny limit ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Dolny limit Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Górny limit Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Dolny limit HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Górny limit HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Dolny limit Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Górny limit Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Dolny limit L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Górny limit L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Dolny limit a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Górny limit a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Dolny limit b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Górny limit b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Dolny limit C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Górny limit C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Dolny limit hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Górny limit hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Miejsca dziesiętne</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Miejsca dziesiętne (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Miejsca dziesiętne (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Liczba wyników</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Norm. droga opt.</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Punkty danych</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Punkt danych</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Masa próbki</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Iluminant</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Obserwator</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Pomiary</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Stężenie</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Absorbancja</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Zmierz ślepą próbę</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Pokaż wykres</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Usuń wszystko</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Dł. fali</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Długość fali 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Długość fali 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Długość fali 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Długość fali 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Długość fali 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Wart. domyślna</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ pomiaru</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ pom.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Krzywa</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Wymuś przez 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>L. anizydynowa</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Trójchromatyczna X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Trójchromatyczna Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Trójchromatyczna Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Trójchromatyczna X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Trójchromatyczna Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Trójchromatyczna Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Chromatyczność x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Chromatyczność y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Chromatyczność z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Chromatyczność x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Chromatyczność y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Chromatyczność z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Barwa piwa</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Barwa EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Kontrola mętności</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Wskaźnik zażółcenia</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Kontrola mętności nieudana. Przefiltruj próbkę i zmierz ponownie.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Postać %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Partia ślepej próby odczynnikowej użytkownika</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Data ważności zestawu testowego</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Ślepa próba odczynnikowa użytkownika</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Czas ślepej próby odczynnikowej użytkownika</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Partia zestawu testowego</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmitancja</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Nazwa metody</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Pozycja w ulubionych</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Pozycja</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Wydruk</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID próbki</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Droga optyczna</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Droga optyczna (stała)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Kod kresk. metody</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Aktywne</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Nie</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Tak</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID mat. odniesienia</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Długości fali odniesienia</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Wartości odniesienia</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID certyfikatu</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Ostatnio wykonano</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Niepewn. kalibr.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Absorbancja odn.</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Medium testowe</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Czas trwania</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Interwał</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Limit</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Absorbancja RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T maks. - min.</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Numer partii</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Data ważności</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Żądana abs.</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolerancja</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Roztwór</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Wszystko</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Piki/doliny</translation>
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
      <translation>Firmware</translation>
    </message>
    <message>
      <source>vuviz_setup_firmwareupdate_text</source>
      <translation>Aktualizacja firmware</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Aktual. FW modułu optycznego</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Aktual. FW przyrządu</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Data/godzina</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Kategoria zastos.</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Typ przyrządu</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>Nr ser. przyrządu</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Wersja FW</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operator</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Ekspert</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Rutyna</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Fotometria</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Skan</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Kwantyfikacja</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Barwa</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Brak</translation>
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
      <translation>FW przyrządu</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>FW modułu opt.</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Metody Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Nie</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Krótki</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Długi</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Brak</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Stała</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Zmienna</translation>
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
      <translation>Oba</translation>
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
      <translation>cal</translation>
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
      <translation>Linia bazowa syst.</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Prąd ciemny</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Liniowa</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Stała</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Niska</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Średnia</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Wysoka</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Nie</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Piki</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Doliny</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Oba</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Niska</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Wysoka</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Własna</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>brak</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Brak</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Wzór</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Krzywa kalibracyjna</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Liniowa</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Kwadratowa</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Sześcienna</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>brak</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Nieokreślony</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Ulubione</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Test sprawności</translation>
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
      <translation>Informacja</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>Ostrzeżenie</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Błąd</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Nieokreślony</translation>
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
      <translation>Import</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Eksport</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Import</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Eksport</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Stała</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Zmienna</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Nieznany</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Negat.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Gotowe</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Błąd</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normalny</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Nieprawidłowy</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>Różnica między maksymalną a minimalną długością fali musi być podzielna przez 'Krok'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Przekroczono czas</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Błąd</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Wykluczono</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Błąd</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Droga odniesienia d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Skala barwy</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>brak</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>L. anizydynowa</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Wartości trójchromatyczne</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Chromatyczność</translation>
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
      <translation>Różnica barwy CIE</translation>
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
      <translation>Wskaźnik zażółcenia</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Barwa 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Barwa EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Barwa cukru GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Barwa cukru GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Barwa cukru GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Barwa cukru GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Liczba barwy jodowej</translation>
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
      <translation>SAC µ(254) kor.</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_txtytzStr</source>
      <translation>Tx,Ty,Tz</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_uvabs254Str</source>
      <translation>Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation>UV₂₅₄</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation>Barwa ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Barwa Gardner</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_hessives</source>
      <translation>Hess-Ives</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saybolt</source>
      <translation>Saybolt</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_oivwine</source>
      <translation>OIV CIELab barwa wina</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>Abs. UV st. org.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalizacja</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS w %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Współczynnik rozcieńczenia f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Brak</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Ulubione</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Widmo</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Wykres</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Próbka</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Norma</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamin</source>
      <translation>λ min</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamax</source>
      <translation>λ maks</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation>Edytuj
metodę</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Uruchom
metodę</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Import/
Eksport</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Edytuj test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Uruchom test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Punkty testu</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Punkt testu</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Pokrywa otwarta</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Zamknij pokrywę.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Usuń punkty danych</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Czy usunąć wszystkie punkty danych?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Za mało punktów danych</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Za mało punktów danych do obliczenia krzywej. Zmierz więcej punktów danych.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Usuń krzywą</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Czy usunąć krzywą kalibracyjną?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Aktualizuj krzywą</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Punkty danych uległy zmianie. Czy zaktualizować krzywą kalibracyjną?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Usuń punkt danych</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Czy usunąć wybrany punkt danych?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Brak absorbancji</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Nie wszystkie punkty danych mają absorbancję. Zmierz brakujące punkty danych.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Brak ślepej próby</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Przed pomiarem punktów danych wymagana jest ważna ślepa próba. Czy zmierzyć ślepą próbę?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Zła droga optyczna</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Obróć karuzelę kuwet do pozycji pomiarowej z drogą optyczną %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Zła pozycja uchwytu</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Uchwyt kuwet nie jest w prawidłowej pozycji pomiarowej.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Karuzela kuwet została obrócona po ślepej próbie. Zmierz ślepą próbę w nowej pozycji pomiarowej.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Karuzela kuwet została obrócona. Wykonaj zerowanie w nowej pozycji pomiarowej.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Przerwij pomiar</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Czy przerwać pomiar?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Usuń definicję wyniku</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Czy usunąć definicję wyniku?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Błąd</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Nie można zapisać wyniku.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Nie można zapisać metody.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>Pamięć urządzenia jest pełna. Usuń niepotrzebne wyniki lub metody.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>Plik jest większy niż cała pamięć urządzenia. Nie można go skopiować.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>Nie można usunąć %1 z %2 wyników.</numerusform>
        <numerusform>Nie można usunąć %1 z %2 wyników.</numerusform>
        <numerusform>Nie można usunąć %1 z %2 wyników.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Nie można usunąć wyniku, który jest w użyciu. Spróbuj ponownie później.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Nie można zapisać pamięci urządzenia.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>Pamięć urządzenia jest pełna i brakuje miejsca nawet na usuwanie. Skontaktuj się z autoryzowanym serwisem.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>Stężenie jest nieprawidłowe. Wprowadź inną wartość.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Import z pamięci USB na pozycję %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>Data jest nieprawidłowa. Sprawdź datę.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Zablokowano</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect zablokował przyrząd.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Eksport z pozycji %1 do pamięci USB</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Import udany</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>Metoda «%1» została zaimportowana na pozycję %2. Metoda «%3» została nadpisana.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Import nieudany</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Nie można zaimportować metody. Sprawdź plik w pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>Plik jest większy niż 1 MB i nie można go zaimportować.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>Nie znaleziono pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Eksport udany</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>Metoda «%1» z pozycji %2 została wyeksportowana do pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Eksport nieudany</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Podczas eksportu wystąpił błąd. Sprawdź, czy w pamięci USB jest wystarczająco dużo miejsca, i spróbuj ponownie.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>Zapisano %1 z %2 plików w pamięci USB.</numerusform>
        <numerusform>Zapisano %1 z %2 plików w pamięci USB.</numerusform>
        <numerusform>Zapisano %1 z %2 plików w pamięci USB.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Folder lub plik w pamięci USB jest dowiązaniem. Nic nie zostało przez nie odczytane ani zapisane.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>Pamięć USB jest zabezpieczona przed zapisem. Nic nie zostało na niej zapisane.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Plik w pamięci USB nie jest zwykłym plikiem. Urządzenie go nie otworzyło.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Ślepa próba próbki</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Połączono</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Rozłączono</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Roztw. nieprzereag.</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Roztwór przereagowany</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Wynik</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Opcje</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Opcje (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Blanki</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Ślepa próba próbki</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Śl. próba odcz.</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Ślepa próba próbki i odczynnikowa</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Szybki pomiar</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Rozcieńczenie</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Różnicowanie</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Wsp. rozcieńczenia</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Korekcja mętności</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Zerowanie</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Bez ślepej próby próbki</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Śl. próba odcz.</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Bez ślepej próby odczynnikowej</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Zakres stężeń</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Wybierz zakres stężeń.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Włóż próbkę A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Włóż próbkę B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Włóż ślepą próbę %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Włóż próbkę %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Włóż wzorzec %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Włóż roztwór nieprzereagowany %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Włóż roztwór przereagowany %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Włóż kuwetę zerową %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Włóż ślepą próbę próbki %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Włóż ślepą próbę odczynnikową %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - zamknij pokrywę, aby rozpocząć</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Info o systemie</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norma: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Pozyt.</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Negat.</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Zmierzyć ponownie? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Już zmierzono: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Uruchom przyrząd ponownie. Jeśli problem się powtarza, skontaktuj się z autoryzowanym serwisem.
Kontakt z serwisem: zobacz stronę kontaktową w witrynie producenta.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Błąd inicjalizacji</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>Źródło światła wkrótce się wyczerpie. Zalecana jest wymiana lampy.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Niskie natężenie światła</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Wyjmij wszystkie kuwety z komory pomiarowej i zamknij pokrywę.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Przed regulacją wyjmij wszystkie kuwety z komory pomiarowej i zamknij pokrywę.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Sprawdź komorę pomiarową</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Eksport wyników na USB nieudany. Sprawdź połączenie i pamięć USB (np. brak miejsca).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>Wyeksportowano %1 z %2 wyników.</numerusform>
        <numerusform>Wyeksportowano %1 z %2 wyników.</numerusform>
        <numerusform>Wyeksportowano %1 z %2 wyników.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Błąd eksportu</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Numer artykułu</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Odczynnik przeterminowany</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Odczynnik jest przeterminowany. Wyniki mogą być nieprawidłowe.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Czas zerowania</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Absorbancja analitu A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Absorbancja analitu B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Brak</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Wartość korekcji mętności</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Żadna metoda nie odpowiada wprowadzonemu numerowi.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Samouczek</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Wybierz drogę optyczną</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Obracaj karuzelę kuwet, aż droga optyczna Twojej kuwety znajdzie się w pozycji pomiarowej.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Wymień uchwyt kuwet</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Wyjmij uchwyt kuwet z komory i włóż uchwyt dla Twojego typu kuwet.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Pięć rodzajów pomiaru</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>Przyrząd oferuje pomiary fotometryczne, skanowanie, kwantyfikację, pomiar barwy i pomiary Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Fotometria: pomiar absorbancji lub transmitancji przy maksymalnie pięciu długościach fali.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Skan: rejestracja widma w zakresie długości fali i wyszukiwanie pików i dolin.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Kwantyfikacja: obliczanie stężeń za pomocą wzoru lub krzywej kalibracyjnej.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Barwa: wyznaczanie wartości barwy w ponad 30 skalach barwy.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Analiza wody Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Zestawy testowe Tervalin® mają kod kreskowy. Zeskanuj go, a przyrząd wybierze metodę.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Uruchamianie metody</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Metodę można uruchomić na kilka sposobów. Pokazują je kolejne strony.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Start z listy metod</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Wybierz metodę z listy metod i dotknij Start.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Start długim dotknięciem</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Dotknij i przytrzymaj metodę na liście, aby ją od razu uruchomić.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Start z ulubionych</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Otwórz listę ulubionych i dotknij metodę, którą chcesz wykonać.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Start z edytora metod</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Podczas edycji metody dotknij Start, aby wykonać ją z bieżącymi parametrami.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Start kodem 2D</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Przytrzymaj kod kreskowy 2D zestawu testowego przed czytnikiem, aby uruchomić jego metodę.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Pomoc online</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Dotknij znaku zapytania, a potem parametru, aby przeczytać jego opis.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Usprawnij zarządzanie danymi</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analizuj, przetwarzaj i porównuj widma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Połącz przyrząd z KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Format daty</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Format godziny</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Data/godzina</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Tryb rutynowy</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Pytaj o ślepą próbę</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Zmienna długość fali</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Ostrzeżenie KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Uśpienie lampy (tylko VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Godziny pracy lampy</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Błyski lampy</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>Nr ser. przyrządu</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW przyrządu</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Wersja Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>Nr ser. modułu opt.</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW modułu opt.</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Metody Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Wersja systemu</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID płyty głównej</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Wersja CPU</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Eksport</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Reset lampy</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>DD/MM/RRRR</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>MM/DD/RRRR</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>RRRR/MM/DD</translation>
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
      <translation>1 godzina</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 godziny</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 godziny</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 godzin</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Nigdy</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Dzień</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Miesiąc</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Rok</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Godzina</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Minuta</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Ślepa próba próbki nie została zmierzona. Zmierzyć ją teraz?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Ślepa próba odczynnikowa nie została zmierzona. Zmierzyć ją teraz?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Zmierzyć ponownie?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Już zmierzono: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Czy zaktualizować firmware przyrządu? Nie wyłączaj przyrządu podczas aktualizacji.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Zachować dane użytkownika (metody, wyniki i ustawienia)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Metody Tervalin® zostały zaktualizowane.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>Pamięć USB została odłączona. Aktualizacja nie została zakończona.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>Nie znaleziono pliku aktualizacji w pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>W pamięci USB znaleziono więcej niż jeden plik aktualizacji. Pozostaw tylko jeden.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>Wersja pliku aktualizacji jest nieprawidłowa.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Ten sam kod kreskowy przypisano już metodzie %1. Wprowadź inny kod kreskowy.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Czy zresetować liczniki pracy lampy? Zrób to tylko po wymianie lampy.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Czy usunąć wszystkie wyniki?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Drukarka</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>Pamięć USB</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Czytnik wewn.</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>Czytnik kodów USB</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Peryferia</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Język</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Wybierz język</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Regulacja</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Regulacje</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Samouczek</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Czy uruchomić samouczek?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Wykonaj pomiar fotometryczny. Dotknij Fotometria na ekranie głównym.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Wybierz długość fali.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Dotknij przycisku Start.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Zakończ samouczek</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Czy zakończyć samouczek?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Powtórz</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Zakończ</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Koniec samouczka</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Samouczek został ukończony.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Usuń długość fali</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Czy usunąć długość fali?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Powtórzona długość fali</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>Ta sama długość fali została już użyta dla punktu testu %1.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Glin</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Amoniak wolny</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Amon</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antymon</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsen</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>BZT</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Ołów</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>Bor</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>Brom</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_title</source>
      <translation>Bromian</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation>Bromian LR</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation>Bromian ULR</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation>ChZT</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>ChZT bez Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>ChZT woda morska</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Kadm</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Wapń</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>Chlor</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Ditlenek chloru</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Chlorek</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Kąpiele chromowe</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>Chromian</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>Kobalt</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>Cyjanek</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Kwas cyjanurowy</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Żelazo</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Lotne kwasy organiczne</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluorek</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldehyd</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Twardość ogólna</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Złoto</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hydrazyna</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Jod</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Liczba barwy jodowej 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Liczba barwy jodowej 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potas</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Miedź</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Kąpiele miedziowe</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnez</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Mangan</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molibden</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monochloramina</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sód (nawozy)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nikiel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Kąpiele niklowe</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Azotan</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Azotan woda morska</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation>Azotan UV</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation>Azotyn</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation>Ozon</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>Pallad</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Fenol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Fosforan</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Platyna</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Rtęć</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Twardość resztkowa</translation>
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
      <translation>Tlen</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Pochłaniacze tlenu</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Srebro</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Krzemian</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Azot</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Siarczan</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Siarczek</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Siarczyn</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Zawiesina</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Zasadowość</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>OWO</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Tenzydy anionowe</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Tenzydy kationowe</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Tenzydy niejonowe</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Mętność</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Nadtlenek wodoru</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Cynk</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Cyna</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Regulacja prądu ciemnego</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Regulacja linii bazowej systemu</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Wartości prądu ciemnego zostały zaktualizowane.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Spróbuj ponownie. Jeśli problem się powtarza, skontaktuj się z autoryzowanym serwisem.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Proces został przerwany. Nie można zaktualizować zapisanych wartości prądu ciemnego.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Wartości linii bazowej systemu zostały zaktualizowane.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Spróbuj ponownie. Jeśli problem się powtarza, skontaktuj się z autoryzowanym serwisem.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Weryfikacja pliku aktualizacji...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Weryfikacja udana. Przyrząd uruchomi się ponownie.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Weryfikacja nieudana.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Nazwa metody wyświetlana na liście metod.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Pozycja metody na liście ulubionych (brak: nie jest ulubiona).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Pozycja metody na liście metod.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Wydruk wyników po pomiarze: brak, krótki lub długi.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Eksport wyników do pamięci USB po pomiarze.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Eksport wyników do KovaDirect po pomiarze.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Identyfikacja próbki: brak, stała lub zmienna (pytanie przed każdą próbką).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Tekst identyfikujący próbkę.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Kod kreskowy, który po zeskanowaniu uruchamia tę metodę.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Droga optyczna kuwety: wykrywana automatycznie lub stała.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Droga optyczna używana, gdy droga optyczna jest stała.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Jednostka wyników: absorbancja, transmitancja lub obie.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Pytaj o długości fali przed każdym pomiarem.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Liczba mierzonych długości fali (od 1 do 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Długość fali 1 pomiaru w nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Długość fali 2 pomiaru w nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Długość fali 3 pomiaru w nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Długość fali 4 pomiaru w nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Długość fali 5 pomiaru w nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Odejmij od każdego wyniku absorbancję przy długości fali tła.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Długość fali korekcji tła.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Liczba miejsc dziesiętnych wyników absorbancji.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Liczba miejsc dziesiętnych wyników transmitancji.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Najmniejsza długość fali skanu.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Największa długość fali skanu.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Prędkość skanowania: niska, średnia lub wysoka.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Odległość między dwoma mierzonymi punktami skanu w nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Jednostka skanu: absorbancja lub transmitancja.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Wykrywanie pików, dolin, obu lub żadnych.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Czułość wykrywania pików i dolin.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Najmniejsza absorbancja uznawana za pik lub dolinę.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Jak bardzo pik lub dolina musi wyróżniać się na tle otoczenia.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Najmniejsza długość fali wykrywania pików i dolin.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Największa długość fali wykrywania pików i dolin.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Droga optyczna, do której normalizowane są wyniki.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Nazwa wyniku.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Jednostka wyniku.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Liczba wyników obliczanych dla próbki (od 1 do 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Obliczanie wyniku: wzór lub krzywa kalibracyjna.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Aktualizacja firmware z pamięci USB.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Język interfejsu użytkownika.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Sprawdzanie wyników barwy względem dolnego i górnego limitu.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Skala, w której wyznaczana jest barwa.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Dolny limit wyniku barwy.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Górny limit wyniku barwy.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Masa próbki w g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Iluminant standardowy obliczania barwy.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Obserwator standardowy obliczania barwy: 2° lub 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Krok długości fali pomiaru barwy.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Zakres długości fali pomiaru barwy.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Najmniejsza długość fali pomiaru barwy.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Największa długość fali pomiaru barwy.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Współczynnik rozcieńczenia próbki.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Krok wartości a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Jednostka wyniku barwy.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Refraktometryczna sucha masa próbki w %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Współczynnik, przez który normalizowany jest wynik barwy.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Rozcieńczenie próbki.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Forma analitu, w której podawany jest wynik.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Współczynnik rozcieńczenia próbki.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Jednostka wyniku.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Korekcja wyniku o mętność próbki.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Wybierz język interfejsu użytkownika.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Format wyświetlania dat.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Format wyświetlania godzin: 24 h lub am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Ustaw datę i godzinę przyrządu.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Sygnał dźwiękowy przy naciśnięciu przycisków i na końcu pomiaru.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>W trybie rutynowym metody można uruchamiać, ale nie można ich zmieniać.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Pytaj o nową ślepą próbę przed każdym pomiarem.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Ostrzegaj, gdy nie można wysłać wyników do KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Czas bez pomiaru, po którym lampa jest wyłączana (tylko VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Liczba godzin pracy lampy.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Liczba błysków lampy.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Numer seryjny przyrządu.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Wersja firmware przyrządu.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Wersja danych metod Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Numer seryjny modułu optycznego.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Wersja firmware modułu optycznego.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Wersja systemu operacyjnego.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identyfikator płyty głównej.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Wersja procesora.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Eksport informacji o systemie do pamięci USB.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Reset liczników pracy lampy po jej wymianie.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Regulacja prądu ciemnego i linii bazowej systemu przyrządu.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Dzień miesiąca.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Miesiąc roku.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Rok.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Godzina dnia.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minuta godziny.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identyfikator materiału odniesienia.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Data ostatniego wykonania testu.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Długość fali odniesienia testu.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identyfikator certyfikatu materiału odniesienia.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Długość fali testu.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Niepewność kalibracji materiału odniesienia.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Medium używane w teście.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Jednostka wyników testu.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Czas trwania testu.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Czas między dwoma pomiarami testu.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Największe odchylenie, przy którym test jest zaliczony.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Data ważności materiału odniesienia.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Numer partii materiału odniesienia.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Wartość odniesienia materiału odniesienia.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Absorbancja oczekiwana przez test.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Tolerancja testu.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Górny limit wyniku barwy.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Dolny limit wyniku barwy.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Panel sterowania</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Fotometria</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Skan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Ulubione</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Kwantyfikacja</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Barwa</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Opcje</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Język</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Regulacja</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnostyka</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Narzędzia</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Reset fabryczny</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Aktualizacja firmware</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Aktualizacja Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation>QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation>Samouczek</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation>Peryferia</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Test drukarki</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Test sprawności</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Konfiguracja</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Narzędzia</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Edyt.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Nazwa metody</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Typ</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Nieoczekiwany</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Ostrzeżenie</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Format wzoru wymaga poprawienia.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Wybór metody</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Zeskanuj kod kreskowy 2D lub dotknij ikony po prawej, aby wprowadzić pierwsze 6 cyfr numeru katalogowego.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Błąd sprzętu</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Błąd systemu</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Uruchom przyrząd ponownie. Jeśli problem się powtarza, skontaktuj się z serwisem.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Średnia absorbancja (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Sprawdź komorę próbek</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Upewnij się, że nic nie blokuje wiązki światła, a pokrywa jest zamknięta.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Sprawdź punkty danych krzywej.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Start kodem kreskowym</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Zeskanuj kod kreskowy metody czytnikiem kodów USB, aby ją uruchomić.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Wybierz masę próbki.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Włóż próbkę odniesienia %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Próbka odniesienia</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Ogólne</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Zmierz i nadpisz</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Zmierz i oblicz średnią</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Historia serwisu</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Serwis</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Format długi</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Format krótki</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Historia testów</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Współczynniki próbki</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Domyśl.</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Własne</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Drukowanie... Proszę czekać.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Drukowanie nieudane. Sprawdź drukarkę i spróbuj ponownie.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Nie podłączono drukarki.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Reset fabryczny</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Wszystkie metody, wyniki i ustawienia zostaną usunięte.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Potwierdź reset fabryczny</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Abs. odn.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Zły czas trwania i interwał</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>Czas trwania musi być wielokrotnością interwału.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Pik</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Odn.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Odch.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>ID mat. odniesienia</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID certyfikatu</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Odchylenie</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Niepewn. kalibr.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Specyfikacja przyrządu</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Abs. odn.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Abs. zmierz.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Szum fotometr.</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Maks. odch. od zera (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Żądana absorbancja</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Rzeczywista absorbancja</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Dryf fotometryczny</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Światło rozproszone</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Nieprawidłowy wzór</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>Wzór jest nieprawidłowy. Popraw wzór.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Fotometria</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Skan</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Kwantyfikacja</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Barwa</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Testy sprawności</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Data</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Ustawienia formatu</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Barwa cukru</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Barwa cukru GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Barwa cukru GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Barwa cukru GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Wykryj min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Wykryj maks.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Długości fali, przy których mierzona jest absorbancja (A1 do A5) lub transmitancja (T1 do T5) do wzoru.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Stałe (a do j) używane we wzorze.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Wartości pomocnicze (x, y, z) podawane dla każdej próbki i używane we wzorze.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Wyniki obliczane za pomocą wzorów.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Nazwa wyniku krzywej kalibracyjnej.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Jednostka wyniku krzywej kalibracyjnej.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Długość fali, przy której mierzone są wzorce i próbki.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Sprawdzanie wyniku względem dolnego i górnego limitu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Dolny limit wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Górny limit wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Typ krzywej kalibracyjnej: liniowa, kwadratowa lub sześcienna.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Wymuszenie przejścia krzywej kalibracyjnej przez zero.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Wzorce krzywej kalibracyjnej z ich stężeniami i absorbancjami.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Wydruk wyników testu sprawności.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Długość fali testu światła rozproszonego.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Długość fali testu dryfu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Wartości odniesienia testu dokładności fotometrycznej.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Długość fali testu szumu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Stan połączenia z drukarką.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Stan pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Stan połączenia z KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Stan czytnika kodów USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Stan wewnętrznego czytnika kodów zestawów testowych.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Identyfikacja próbki w pomiarach zestawami testowymi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Eksport wyników po pomiarze.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Postać, w jakiej podawany jest wynik.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Długość fali odniesienia punktu testu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Absorbancja odniesienia punktu testu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Nazwa długości fali.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Długość fali w nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Nazwa wartości pomocniczej.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Wartość domyślna wartości pomocniczej.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Wzór wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Pomiary na punkt danych.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Stężenie wzorca.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Absorbancja wzorca.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Nazwa wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Jednostka wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Sprawdzanie wyniku względem dolnego i górnego limitu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Dolny limit wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Górny limit wyniku.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Liczba miejsc dziesiętnych wyniku.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Uruchomienie</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Ostatni serwis</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Okres serwisowy</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Następny serwis</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Przypomnienie</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Dni przed terminem</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Data pierwszego uruchomienia przyrządu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Data ostatniego serwisu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Liczba dni między dwoma serwisami.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Data następnego serwisu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Przypomnienie przed terminem serwisu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Liczba dni przed terminem, kiedy pojawia się przypomnienie.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Ustawienia serwisu</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Historia serwisu</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Brak zarejestrowanych serwisów.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Opróżnij uchwyt kuwet.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Tryb uśpienia lampy</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Aktualizuj</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>Eksport zakończony pomyślnie.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Abs. maks. odch.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Transm. maks. odch.</translation>
    </message>
    <message>
      <source>vuviz_max_lamda_str</source>
      <translation>λ maks</translation>
    </message>
    <message>
      <source>vuviz_min_lamda_str</source>
      <translation>λ min</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_expired_text</source>
      <translation>PRZETERMINOWANY</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Dł.
fali
odn.</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Historia wyników</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Trwa aktualizacja firmware modułu optycznego. Nie wyłączaj przyrządu.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>Pamięć USB nie jest gotowa. Odczekaj kilka sekund i spróbuj ponownie.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Inicjalizacja przyrządu nie powiodła się, dlatego pomiary nie są obecnie możliwe. Uruchom przyrząd ponownie. Jeśli błąd się powtarza, skontaktuj się z serwisem VELDACOR.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>Lampa osiągnęła koniec okresu eksploatacji. Natychmiast wymień lampę. Dotknij 'Dalej', aby wrócić do ekranu głównego.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Wartości odniesienia</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Aktualizacja firmware modułu optycznego...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Import/eksport metod</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID partii</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Kontynuuj mimo to</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Wprowadź wzór</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Przerwana komunikacja z Hesk. Uruchom przyrząd ponownie.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Wróć do ekranu głównego, aby rozpocząć serwis.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Płaskość linii baz.</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Dokładność dł. fali</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Dokładność fotometryczna</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Stęż.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 dzień przed terminem. Więcej informacji: Konfiguracja &gt; Narzędzia &gt; QD-Service &gt; Opcje.</numerusform>
        <numerusform>%1 dni przed terminem. Więcej informacji: Konfiguracja &gt; Narzędzia &gt; QD-Service &gt; Opcje.</numerusform>
        <numerusform>%1 dni przed terminem. Więcej informacji: Konfiguracja &gt; Narzędzia &gt; QD-Service &gt; Opcje.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>Minął termin serwisu.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>dni</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>Ostatnia aktualizacja firmware przyrządu wymaga aktualizacji odpowiedniego firmware modułu optycznego.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>Ostatnia aktualizacja firmware modułu optycznego wymaga aktualizacji odpowiedniego firmware przyrządu.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Zgodność firmware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>Strona testowa drukarki została wydrukowana.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Nadpisz metodę</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Czy nadpisać metodę «%1» na pozycji %2 metodą «%3» z pamięci USB?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Czy włączyć eksport danych do KovaDirect?
Wymagane będzie połączenie z KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Liczniki pracy lampy zostały zresetowane.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Nie można usunąć zapisanych ślepych prób tych metod: %1. Zmierz nową ślepą próbę przed pomiarem tymi metodami.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Podłącz pamięć USB z plikiem aktualizacji.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>W pamięci USB brak pliku aktualizacji %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>Nie można odczytać pliku aktualizacji %1 z pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>Plik aktualizacji %1 w pamięci USB jest pusty.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>Plik aktualizacji %1 w pamięci USB nie jest zwykłym plikiem. Urządzenie go nie otworzyło.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>Nie znaleziono pakietu aktualizacji w pamięci USB.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Aktualizacja nie została uruchomiona. Nie udało się przywrócić danych: uruchom przyrząd ponownie, aby je odzyskać.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Brak metody</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>Na tej pozycji nie ma metody.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Niektóre pliki nie są wyświetlane: dowiązania, potoki i urządzenia w pamięci USB nie są odczytywane.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Otwarta</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Zamknięta</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Regulacja linii bazowej</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Stan pokrywy</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Kod kreskowy</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Pozycja uchwytu próbki</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Pozycja filtra</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Bieżąca długość fali</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Bieżąca energia próbki</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Bieżąca energia odniesienia</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Bieżące wzmocnienie</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>W przyrządzie wystąpił krytyczny błąd systemu lub sprzętu. Uruchom ponownie przyrząd i połącz go ponownie z KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operatory</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Ponieważ zainstalowano starszą wersję firmware przyrządu, stare metody i wyniki zostaną usunięte.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Zapisano ponad %1 wyników. Może to spowolnić działanie przyrządu. Zalecane jest usunięcie wyników.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Eksportowanie...  Proszę czekać. Okno zamknie się automatycznie.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Absorbancja analitu</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Ulubione</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Import/eksport</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Katalog</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Nie można wysłać danych do KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>W testach sprawności dozwolone są tylko kuwety 10 mm.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Aktualizacja metod Tervalin® nie powiodła się.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Plik metod Tervalin® w pamięci USB jest większy niż 4 MB. Urządzenie go nie odczytało.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>Pliki w pamięci USB nie są plikami metod Tervalin® dla tego urządzenia. Użyj plików aktualizacji w postaci, w jakiej zostały dostarczone.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Pokrywa otwarta</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Pokrywa została otwarta. Zamknij pokrywę.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Błędne dane z KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>Przyrząd jest zajęty.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>Stan przyrządu nie pozwala na wykonanie polecenia.</translation>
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
      <translation>Wprowadź masę próbki.</translation>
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
      <translation>Status limitów</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Światło rozproszone</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Brak pliku aktualizacji firmware</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>Pamięć USB niedostępna</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>Przyrząd nie jest w trybie eksperta.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>Nie podłączono pamięci USB. Podłącz pamięć USB.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Brak pamięci USB</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>Krzywa nie ma punktów danych.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Brak punktów danych</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Błąd wzoru</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>Plik aktualizacji jest dla innej wersji.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbancja [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Nazwa wyniku %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Kategorie</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmitancja [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Długości fali</translation>
    </message>
  </context>
</TS>
