<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Conectar memoria USB</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Conecte una memoria USB para continuar.</translation>
    </message>
    <message>
      <source>vuviz_usb_drive_icon_text</source>
      <translation>USB</translation>
    </message>
    <message>
      <source>twf-6-popup-ok-button-text</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>twf-7-popup-close-button-text</source>
      <translation>Cerrar</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Omitir</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Fase de calentamiento del instrumento: %1 min %2 s
No se recomienda medir hasta que finalice el calentamiento.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Continuar</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Inicialización del filtro</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Inicialización de la red</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Calibración long. de onda</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Inicialización fuente de luz</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Imprimir</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Seleccione el formato de impresión.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>¡Bienvenido!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Pulse 'Continuar' para recorrer el tutorial KovaSetup.
Más información sobre su instrumento: consulte su página de producto en el sitio web del fabricante.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Ayuda en línea</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Para ver la descripción de los parámetros, pulse el signo de interrogación.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Información</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Cancelar medición</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Vista</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Propuesta</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Valor mín.</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Valor máx.</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Dígitos</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>El valor introducido %1 no es válido.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>El valor introducido '%1' está fuera de rango. 
Valor mín.:%2 
Valor máx.:%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Introduzca un valor.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Longitud mín.</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Longitud máx.</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Blanco</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Blanco (isooctano)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Blanco y muestra</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Medición</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Datos fotométricos</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Patrón</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Muestra</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Resultados</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Referencias</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Longitudes de onda</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Transm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Picos</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Valles</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Enviar a KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Exportar a USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Nombre</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Valor</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Expresión</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Unidad</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Corr. de fondo</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>Corr. λ</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Medir blanco</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Mostrar gráfico</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Borrar todos los puntos</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Más</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Estado</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Long. de onda máx.</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Long. de onda mín.</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Rango de long. de onda</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalización</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Velocidad de barrido</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Paso de barrido</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Picos/valles</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Datos</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Sensibilidad</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Umbral</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Prominencia</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Detectar λ mín.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Detectar λ máx.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Absorbancia</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Resultado %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Nombre del resultado</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Nombre del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Unidad del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Estado del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Fórmula del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Límites del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Límite inferior del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Límite superior del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Decimales del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Factor de muestra</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Nombre del factor de muestra %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Factor de muestra %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Unidad del resultado</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Estado del resultado</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Resultado %1 unidad %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Texto de la fórmula</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbancia a</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Corr. de absorbancia</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Corr. de transmitancia</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Tipo de cálculo</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Abs./Transm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Absorbancia/Transmitancia</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Constantes</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Constante </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Paso</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Valores auxiliares</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Límites del resultado</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Límite inferior</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Límite superior</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Límite inferior AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Límite superior AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Límite inferior X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Límite superior X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Límite inferior Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Límite superior Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Límite inferior Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Límite superior Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Límite inferior x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Límite superior x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Límite inferior y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Límite superior y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Límite inferior z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Límite superior z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Límite inferior L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Límite superior L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Límite inferior a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Límite superior a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Límite inferior b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Límite superior b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Límite inferior u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Límite superior u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Límite inferior v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Límite superior v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Límite inferior C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Límite superior C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Límite inferior C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Límite superior C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Límite inferior S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Límite superior S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Límite inferior ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Límite superior ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Límite inferior Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Límite superior Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Límite inferior Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Límite superior Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Límite inferior ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Límite superior ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Límite inferior ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Límite superior ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Límite inferior °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Límite superior °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Límite inferior EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Límite superior EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Límite inferior I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Límite superior I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Límite inferior T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Límite superior T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Límite inferior APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Límite superior APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Límite inferior YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Límite superior YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Límite inferior Color 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Límite superior Color 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Límite inferior α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Límite superior α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Límite inferior α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Límite superior α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Límite inferior α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Límite superior α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Límite inferior color de azúcar</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Límite superior color de azúcar</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Límite inferior ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Límite superior ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Límite inferior SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Límite superior SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Límite inferior SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Límite superior SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Límite inferior SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Límite superior SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Límite inferior SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Límite superior SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Límite inferior Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Límite superior Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Límite inferior Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Límite superior Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Límite inferior Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Límite superior Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Límite inferior const. org.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Límite superior const. org.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Límite inferior Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Límite superior Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Límite inferior ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Límite superior ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Límite inferior Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Límite superior Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Límite inferior HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Límite superior HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Límite inferior Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Límite superior Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Límite inferior L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Límite superior L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Límite inferior a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Límite superior a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Límite inferior b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Límite superior b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Límite inferior C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Límite superior C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Límite inferior hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Límite superior hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Decimales</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Decimales (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Decimales (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Número de resultados</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Paso óptico norm.</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Puntos de datos</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Punto de datos</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Peso de la muestra</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Iluminante</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Observador</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Mediciones</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Concentración</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Absorbancia</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Medir blanco</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Mostrar gráfico</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Borrar todo</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Long. onda</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Longitud de onda 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Longitud de onda 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Longitud de onda 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Longitud de onda 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Longitud de onda 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Valor predet.</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ medición</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ med.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Curva</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Forzar por 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Índ. anisidina</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Triestímulo X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Triestímulo Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Triestímulo Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Triestímulo X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Triestímulo Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Triestímulo Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Cromaticidad x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Cromaticidad y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Cromaticidad z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Cromaticidad x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Cromaticidad y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Cromaticidad z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Color de cerveza</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Color EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Control de turbidez</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Índice de amarillez</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Control de turbidez fallido. Filtre la muestra y vuelva a medir.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Expresión %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Lote del blanco de reactivo del usuario</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Caducidad del kit de test</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Blanco de reactivo del usuario</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Hora del blanco de reactivo del usuario</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Lote del kit de test</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmitancia</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Nombre del método</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Posición en favoritos</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Posición</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Impresión</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID de muestra</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Paso óptico</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Paso óptico (fijo)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Cód. barras método</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Activo</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Sí</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID mat. referencia</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Longitudes de onda de referencia</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Valores de referencia</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID del certificado</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Última realización</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Incert. calib.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Absorbancia ref.</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Medio de ensayo</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Duración</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Intervalo</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Límite</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Absorbancia RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T máx. - mín.</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Número de lote</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Fecha de caducidad</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Abs. obj.</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolerancia</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Solución</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Todos</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Picos/valles</translation>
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
      <translation>Actualizar firmware</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Act. FW de la unidad óptica</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Act. FW del instrumento</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Fecha/hora</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Categoría aplic.</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Tipo de instrumento</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>N.º serie instr.</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Versión de FW</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operador</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Experto</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Rutina</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Fotometría</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Cuantificación</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Color</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Ninguno</translation>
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
      <translation>FW del instrumento</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>FW unidad óptica</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Métodos Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Corto</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Largo</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Ninguno</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fijo</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Variable</translation>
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
      <translation>Ambos</translation>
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
      <translation>pulg.</translation>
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
      <translation>Línea base sist.</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Corriente oscura</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Interr.</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Lineal</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Interr.</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Fijo</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Baja</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Media</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Alta</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Picos</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Valles</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Ambos</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Baja</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Alta</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Propia</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>ninguno</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Ninguno</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Fórmula</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Curva de calibrado</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Lineal</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Cuadrática</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Cúbica</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>ninguno</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Indefinido</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Favoritos</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Test rendim.</translation>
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
      <translation>Información</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>Advertencia</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Indefinido</translation>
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
      <translation>Importar</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Exportar</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Importar</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Exportar</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Fijo</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variable</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Desconocido</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>No apto</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Inic.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Terminado</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>No válido</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>La diferencia entre la longitud de onda máxima y mínima debe ser divisible por 'Paso'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Tiempo agotado</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Excluido</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Paso de referencia d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Escala de color</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>ninguno</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Índ. anisidina</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Valores triestímulo</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Cromaticidad</translation>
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
      <translation>Diferencia de color CIE</translation>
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
      <translation>Índice de amarillez</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Color 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Color EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Color de azúcar GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Color de azúcar GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Color de azúcar GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Color de azúcar GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Índice de color de yodo</translation>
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
      <translation>SAC µ(254) corr.</translation>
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
      <translation>Color ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Color Gardner</translation>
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
      <translation>OIV CIELab color del vino</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>Abs. UV const. org.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalización</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS en %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Factor de dilución f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Ninguno</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Favoritos</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Espectro</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Gráfico</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Muestra</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Norma</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamin</source>
      <translation>λ mín</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamax</source>
      <translation>λ máx</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation>Editar
método</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Iniciar
método</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Importar/
Exportar</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Editar test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Iniciar test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Puntos de test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Punto de test</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Tapa abierta</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Cierre la tapa.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Borrar puntos de datos</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>¿Desea borrar todos los puntos de datos?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Puntos de datos insuficientes</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>No hay suficientes puntos de datos para calcular la curva. Mida más puntos de datos.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Borrar curva</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>¿Desea borrar la curva de calibrado?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Actualizar curva</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Los puntos de datos han cambiado. ¿Desea actualizar la curva de calibrado?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Borrar punto de datos</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>¿Desea borrar el punto de datos seleccionado?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Faltan absorbancias</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>No todos los puntos de datos tienen absorbancia. Mida los puntos de datos que faltan.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Blanco no medido</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Se necesita un blanco válido antes de medir puntos de datos. ¿Desea medir un blanco?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Paso óptico incorrecto</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Gire el carrusel de cubetas a una posición de medición con el paso óptico %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Posición de soporte no válida</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>El soporte de cubetas no está en una posición de medición válida.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>El carrusel de cubetas se giró después del blanco. Mida el blanco en la nueva posición de medición.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>El carrusel de cubetas se giró. Realice el ajuste de cero en la nueva posición de medición.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Cancelar medición</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>¿Desea cancelar la medición?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Borrar definición de resultado</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>¿Desea borrar la definición de resultado?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>No se pudo guardar el resultado.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>No se pudo guardar el método.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>La memoria del instrumento está llena. Borre los resultados o métodos que ya no necesite.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>El archivo es más grande que toda la memoria del instrumento. No se puede copiar.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>No se pudo eliminar %1 de %2 resultados.</numerusform>
        <numerusform>No se pudieron eliminar %1 de %2 resultados.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>No se puede eliminar un resultado que está en uso. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>No se pudo escribir en la memoria del instrumento.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>La memoria del instrumento está llena y no queda espacio ni siquiera para borrar. Contacte con su servicio técnico autorizado.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>La concentración no es válida. Introduzca otro valor.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Importar de la memoria USB a la posición %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>La fecha no es válida. Compruebe la fecha.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Bloqueado</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect ha bloqueado el instrumento.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Exportar de la posición %1 a la memoria USB</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Importación correcta</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>El método «%1» se ha importado en la posición %2. El método «%3» se ha sobrescrito.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Importación fallida</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>No se pudo importar el método. Compruebe el archivo de la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>El archivo supera 1 MB y no se puede importar.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>No se encontró la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Exportación correcta</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>El método «%1» de la posición %2 se ha exportado a la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Exportación fallida</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Se produjo un error durante la exportación. Compruebe que haya espacio suficiente en la memoria USB e inténtelo de nuevo.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>Se escribió %1 de %2 archivos en la memoria USB.</numerusform>
        <numerusform>Se escribieron %1 de %2 archivos en la memoria USB.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Una carpeta o un archivo de la memoria USB es un enlace. No se leyó ni se escribió nada a través de él.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>La memoria USB está protegida contra escritura. No se escribió nada en ella.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Un archivo de la memoria USB no es un archivo normal. El instrumento no lo abrió.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Blanco de muestra</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Conectado</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Desconectado</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Sol. sin reaccionar</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Solución reaccionada</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Resultado</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Ajustes</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Ajustes (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Blancos</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Blanco de muestra</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Blanco de reac.</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Blanco de muestra y de reactivo</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Medición rápida</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Dilución</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Diferenciación</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Factor de dilución</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Corr. de turbidez</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Ajuste de cero</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Sin blanco de muestra</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Blanco de reac.</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Sin blanco de reactivo</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Rango de conc.</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Seleccione el rango de concentración.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Inserte la muestra A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Inserte la muestra B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Inserte el blanco %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Inserte la muestra %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Inserte el patrón %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Inserte la solución sin reaccionar %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Inserte la solución reaccionada %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Inserte la cubeta de cero %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Inserte el blanco de muestra %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Inserte el blanco de reactivo %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - cierre la tapa para iniciar</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Info. del sistema</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norma: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Apto</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>No apto</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>¿Medir de nuevo? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Ya medido: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Reinicie el instrumento. Si el problema persiste, contacte con su servicio técnico autorizado.
Contacto del servicio técnico: consulte la página de contacto en el sitio web del fabricante.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Error de inicialización</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>La fuente de luz está a punto de agotarse. Se recomienda sustituir la lámpara.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Baja intensidad de luz</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Retire cualquier cubeta del compartimento de análisis y cierre la tapa.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Retire cualquier cubeta del compartimento de análisis y cierre la tapa antes del ajuste.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Compruebe el compartimento</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Error al exportar resultados a USB. Compruebe la conexión y la memoria USB (p. ej., memoria llena).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>Se exportó %1 de %2 resultados.</numerusform>
        <numerusform>Se exportaron %1 de %2 resultados.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Error de exportación</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Número de artículo</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reactivo caducado</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>El reactivo ha caducado. Los resultados pueden ser incorrectos.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Hora del ajuste de cero</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Absorbancia del analito A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Absorbancia del analito B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Ninguno</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Valor de corrección de turbidez</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Ningún método coincide con el número introducido.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Seleccione el paso óptico</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Gire el carrusel de cubetas hasta que el paso óptico de su cubeta esté en la posición de medición.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Cambie el soporte de cubetas</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Saque el soporte de cubetas del compartimento e inserte el soporte para su tipo de cubeta.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Cinco tipos de medición</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>El instrumento ofrece mediciones fotométricas, de barrido, de cuantificación, de color y Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Fotometría: mida la absorbancia o la transmitancia en un máximo de cinco longitudes de onda.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Scan: registre un espectro en un rango de longitudes de onda y busque sus picos y valles.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Cuantificación: calcule concentraciones con una fórmula o una curva de calibrado.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Color: determine valores de color en más de 30 escalas de color.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Análisis de agua Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Los kits de test Tervalin® llevan un código de barras. Escanéelo y el instrumento selecciona el método.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Iniciar un método</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Hay varias formas de iniciar un método. Las páginas siguientes las muestran.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Iniciar desde la lista de métodos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Seleccione un método en la lista de métodos y pulse Iniciar.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Iniciar con pulsación larga</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Mantenga pulsado un método de la lista para iniciarlo de inmediato.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Iniciar desde los favoritos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Abra la lista de favoritos y pulse el método que desea ejecutar.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Iniciar desde el editor de métodos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Mientras edita un método, pulse Iniciar para ejecutarlo con los parámetros actuales.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Iniciar con código 2D</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Sostenga el código de barras 2D de un kit de test delante del lector para iniciar su método.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Ayuda en línea</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Pulse el signo de interrogación y luego un parámetro para leer su descripción.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Mejore su gestión de datos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analice, procese y compare espectros</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Conecte el instrumento a KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Formato de fecha</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Formato de hora</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Fecha/hora</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Señal acústica</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Modo rutina</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Pedir blanco</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Longitud de onda variable</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Aviso de KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Reposo de lámpara (solo VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Horas uso lámpara</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Destellos de la lámpara</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>N.º serie instr.</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW instrumento</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Versión Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>N.º serie unid. ópt.</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW unidad óptica</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Métodos Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Versión del SO</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID placa base</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Versión de CPU</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Exportar</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Reiniciar lámpara</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>DD/MM/AAAA</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>MM/DD/AAAA</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>AAAA/MM/DD</translation>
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
      <translation>1 hora</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 horas</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 horas</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 horas</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Nunca</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Día</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Mes</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Año</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Hora</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Minuto</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>El blanco de muestra no se ha medido. ¿Medir ahora el blanco de muestra?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>El blanco de reactivo no se ha medido. ¿Medir ahora el blanco de reactivo?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>¿Medir de nuevo?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Ya medido: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>¿Desea actualizar el firmware del instrumento? No apague el instrumento durante la actualización.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>¿Conservar los datos de usuario (métodos, resultados y ajustes)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Los métodos Tervalin® se han actualizado.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>Se desconectó la memoria USB. La actualización no se completó.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>No se encontró ningún archivo de actualización en la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>Se encontró más de un archivo de actualización en la memoria USB. Deje solo uno.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>La versión del archivo de actualización no es válida.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>El mismo código de barras ya está asignado al método %1. Introduzca otro código de barras.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>¿Desea reiniciar los contadores de uso de la lámpara? Hágalo solo después de sustituir la lámpara.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>¿Desea borrar todos los resultados?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Impresora</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>Memoria USB</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Lector de códigos interno</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>Lector de códigos USB</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Periféricos</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Idioma</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Seleccione el idioma</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Ajuste</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Ajustes ópticos</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>¿Desea iniciar el tutorial?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Realice una medición fotométrica. Pulse Fotometría en la pantalla de inicio.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Seleccione la longitud de onda.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Pulse el botón Iniciar.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Salir del tutorial</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>¿Desea salir del tutorial?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Repetir</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Salir</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Fin del tutorial</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Ha completado el tutorial.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Borrar longitud de onda</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>¿Desea borrar la longitud de onda?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Longitud de onda duplicada</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>El mismo valor de longitud de onda ya se ha usado para el punto de test %1.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Aluminio</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Amoníaco libre</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Amonio</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimonio</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsénico</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>DBO</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Plomo</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>Boro</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>Bromo</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_title</source>
      <translation>Bromato</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation>Bromato LR</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation>Bromato ULR</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation>DQO</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>DQO sin Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>DQO agua de mar</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Cadmio</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Calcio</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>Cloro</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Dióxido de cloro</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Cloruro</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Baños de cromo</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>Cromato</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>Cobalto</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>Cianuro</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Ácido cianúrico</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Hierro</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Ácidos orgánicos volátiles</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluoruro</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldehído</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Dureza total</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Oro</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hidrazina</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Yodo</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Índice de color de yodo 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Índice de color de yodo 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potasio</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Cobre</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Baños de cobre</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnesio</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Manganeso</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molibdeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monocloramina</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sodio (fertilizante)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Níquel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Baños de níquel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrato</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrato agua de mar</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation>Nitrato UV</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation>Nitrito</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation>Ozono</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>Paladio</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Fenol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Fosfato</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Platino</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Mercurio</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Dureza residual</translation>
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
      <translation>Oxígeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Secuestrantes de oxígeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Plata</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silicato</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Nitrógeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sulfato</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sulfuro</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sulfito</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Sólidos en suspensión</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Capacidad ácida</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>COT</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Tensioactivos aniónicos</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Tensioactivos catiónicos</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Tensioactivos no iónicos</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Turbidez</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Peróxido de hidrógeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Zinc</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Estaño</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Ajuste de corriente oscura</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Ajuste de línea base del sistema</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Se han actualizado los valores de corriente oscura.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Inténtelo de nuevo. Si el problema persiste, contacte con su servicio técnico autorizado.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Se detuvo el proceso. No se pudieron actualizar los valores de corriente oscura guardados.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Se han actualizado los valores de línea base del sistema.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Inténtelo de nuevo. Si el problema persiste, contacte con su servicio técnico autorizado.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Verificando archivo de actualización...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Verificación correcta. El instrumento se reinicia.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Verificación fallida.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Nombre del método, tal como aparece en la lista de métodos.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Posición del método en la lista de favoritos (ninguno: no es favorito).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Posición del método en la lista de métodos.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Impresión de los resultados tras la medición: ninguna, corta o larga.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Exportación de los resultados a la memoria USB tras la medición.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Exportación de los resultados a KovaDirect tras la medición.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Identificación de la muestra: ninguna, fija o variable (se solicita antes de cada muestra).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Texto de identificación de la muestra.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Código de barras que inicia este método al escanearlo.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Paso óptico de la cubeta: detectado automáticamente o fijo.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Paso óptico utilizado cuando el paso óptico es fijo.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Unidad de los resultados: absorbancia, transmitancia o ambas.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Solicitar las longitudes de onda antes de cada medición.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Número de longitudes de onda a medir (1 a 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Longitud de onda 1 de la medición en nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Longitud de onda 2 de la medición en nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Longitud de onda 3 de la medición en nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Longitud de onda 4 de la medición en nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Longitud de onda 5 de la medición en nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Restar de cada resultado la absorbancia a una longitud de onda de fondo.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Longitud de onda de la corrección de fondo.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Número de decimales de los resultados de absorbancia.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Número de decimales de los resultados de transmitancia.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Longitud de onda más baja del barrido.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Longitud de onda más alta del barrido.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Velocidad del barrido: baja, media o alta.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Distancia entre dos puntos medidos del barrido en nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Unidad del barrido: absorbancia o transmitancia.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Detección de picos, valles, ambos o ninguno.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Sensibilidad de la detección de picos y valles.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Absorbancia mínima que cuenta como pico o valle.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Cuánto debe destacar un pico o valle de su entorno.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Longitud de onda más baja de la detección de picos y valles.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Longitud de onda más alta de la detección de picos y valles.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Paso óptico al que se normalizan los resultados.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Nombre del resultado.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Unidad del resultado.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Número de resultados calculados por muestra (1 a 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Cálculo del resultado: fórmula o curva de calibrado.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Actualizar el firmware desde la memoria USB.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Idioma de la interfaz de usuario.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Comprobar los resultados de color frente a los límites inferior y superior.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Escala de color en la que se determina el color.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Límite inferior del resultado de color.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Límite superior del resultado de color.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Peso de la muestra en g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Iluminante estándar del cálculo de color.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Observador estándar del cálculo de color: 2° o 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Paso de longitud de onda de la medición de color.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Rango de longitudes de onda de la medición de color.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Longitud de onda más baja de la medición de color.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Longitud de onda más alta de la medición de color.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Factor de dilución de la muestra.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Paso del valor a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Unidad del resultado de color.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Sustancia seca refractométrica de la muestra en %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Factor con el que se normaliza el resultado de color.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Dilución de la muestra.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Forma del analito en que se expresa el resultado.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Factor de dilución de la muestra.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Unidad del resultado.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Corregir el resultado según la turbidez de la muestra.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Seleccione el idioma de la interfaz de usuario.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Formato en que se muestran las fechas.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Formato en que se muestran las horas: 24 h o am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Ajustar la fecha y la hora del instrumento.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Emitir una señal al pulsar teclas y al final de una medición.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>En modo rutina, los métodos se pueden iniciar pero no modificar.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Solicitar un nuevo blanco antes de cada medición.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Avisar cuando los resultados no se puedan enviar a KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Tiempo sin medición tras el cual se apaga la lámpara (solo VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Horas que la lámpara ha estado encendida.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Número de destellos de la lámpara.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Número de serie del instrumento.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Versión de firmware del instrumento.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Versión de los datos de métodos Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Número de serie de la unidad óptica.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Versión de firmware de la unidad óptica.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Versión del sistema operativo.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identificación de la placa base.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Versión del procesador.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Exportar la información del sistema a la memoria USB.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Reiniciar los contadores de uso tras sustituir la lámpara.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Ajustar la corriente oscura y la línea base del sistema del instrumento.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Día del mes.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Mes del año.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Año.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Hora del día.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minuto de la hora.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identificación del material de referencia.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Fecha en que se realizó el test por última vez.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Longitud de onda de referencia del test.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identificación del certificado del material de referencia.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Longitud de onda del test.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Incertidumbre de calibración del material de referencia.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Medio utilizado para el test.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Unidad de los resultados del test.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Duración del test.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Tiempo entre dos mediciones del test.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Desviación máxima con la que se supera el test.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Fecha de caducidad del material de referencia.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Número de lote del material de referencia.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Valor de referencia del material de referencia.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Absorbancia que espera el test.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Tolerancia del test.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Límite superior del resultado de color.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Límite inferior del resultado de color.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Panel de control</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Fotometría</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Favoritos</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Cuantificación</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Color</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Ajustes</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Idioma</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Ajuste</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnóstico</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Herramientas</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Reset de fábrica</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Actualizar firmware</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Actualización Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation>QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation>Periféricos</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Impresora</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Test rendim.</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Configuración</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Herramientas</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Edit.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Nombre del método</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Inic.</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Inesperado</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Advertencia</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Debe corregirse el formato de la fórmula.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Elegir método</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Escanee el código de barras 2D o toque el icono de la derecha para introducir los 6 primeros dígitos del número de catálogo.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Error de hardware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Error del sistema</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Reinicie el instrumento. Si el problema persiste, contacte con el servicio técnico.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Media de absorbancia (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Compruebe el compartimento de muestras</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Asegúrese de que nada bloquee el haz de luz y de que la tapa esté cerrada.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Compruebe los puntos de datos de la curva.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Iniciar con código de barras</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Escanee el código de barras de un método con el lector de códigos USB para iniciarlo.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Elija el peso de la muestra.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Inserte la muestra de referencia %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Muestra de referencia</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>General</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Medir y sobrescribir</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Medir y calcular la media</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Hist. servicio</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Servicio</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Formato largo</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Formato corto</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Historial de tests</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Factores de muestra</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Predet.</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Propio</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Imprimiendo... Espere.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Error de impresión. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>No hay ninguna impresora conectada.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Reset de fábrica</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Se borrarán todos los métodos, resultados y ajustes.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Confirmar restablecimiento</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Abs. ref.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Duración e intervalo no válidos</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>La duración debe ser un múltiplo del intervalo.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Pico</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Ref.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Desv.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>ID mat. referencia</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID del certificado</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Desviación</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Incert. calib.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Especificación del instrumento</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Abs. ref.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Abs. medida</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Ruido fotométrico</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Desv. máx. de cero (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Absorbancia deseada</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Absorbancia real</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Deriva fotométrica</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Luz parásita</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Fórmula no válida</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>La fórmula no es válida. Corrija la fórmula.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Fotometría</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Cuantificación</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Color</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Tests de rendimiento</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Fecha</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Ajustes de formato</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Color de azúcar</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Color de azúcar GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Color de azúcar GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Color de azúcar GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Detectar mín.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Detectar máx.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Longitudes de onda a las que se miden la absorbancia (A1 a A5) o la transmitancia (T1 a T5) para la fórmula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Constantes (a a j) utilizadas en la fórmula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Valores auxiliares (x, y, z) solicitados para cada muestra y utilizados en la fórmula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Resultados calculados mediante fórmulas.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Nombre del resultado de la curva de calibrado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Unidad del resultado de la curva de calibrado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Longitud de onda a la que se miden los patrones y las muestras.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Comprobar el resultado frente a los límites inferior y superior.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Límite inferior del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Límite superior del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Tipo de curva de calibrado: lineal, cuadrática o cúbica.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Forzar la curva de calibrado por el cero.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Patrones de la curva de calibrado con sus concentraciones y absorbancias.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Impresión de los resultados del test de rendimiento.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Longitud de onda del test de luz parásita.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Longitud de onda del test de deriva.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Valores de referencia del test de exactitud fotométrica.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Longitud de onda del test de ruido.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Estado de la conexión de la impresora.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Estado de la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Estado de la conexión con KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Estado del lector de códigos USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Estado del lector de códigos interno para kits de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Identificación de muestra de las mediciones con kits de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Exportación de los resultados tras la medición.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Forma en que se expresa el resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Longitud de onda de referencia del punto de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Absorbancia de referencia del punto de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Nombre de la longitud de onda.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Longitud de onda en nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Nombre del valor auxiliar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Valor predeterminado del valor auxiliar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Fórmula del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Mediciones por punto de datos.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Concentración del patrón.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Absorbancia del patrón.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Nombre del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Unidad del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Comprobar el resultado frente a los límites inferior y superior.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Límite inferior del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Límite superior del resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Número de decimales del resultado.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Puesta en marcha</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Último servicio</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Intervalo de servicio</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Próximo servicio</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Recordatorio</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Días antes venc.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Fecha de la primera puesta en marcha del instrumento.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Fecha del último servicio.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Días entre dos servicios.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Fecha en que vence el próximo servicio.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Recordar antes de que venza el servicio.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Días antes del vencimiento en que aparece el recordatorio.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Ajustes de servicio</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Hist. servicio</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>No hay servicios registrados.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Vacíe el soporte de cubetas.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Modo reposo de lámpara</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Actualizar</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>La exportación se realizó correctamente.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Desv. máx. abs.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Desv. máx. transm.</translation>
    </message>
    <message>
      <source>vuviz_max_lamda_str</source>
      <translation>λ máx</translation>
    </message>
    <message>
      <source>vuviz_min_lamda_str</source>
      <translation>λ mín</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_expired_text</source>
      <translation>CADUCADO</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Long.
de onda
ref.</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Historial de resultados</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Se está actualizando el firmware de la unidad óptica. No apague el instrumento.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>La memoria USB no está lista. Espere unos segundos e inténtelo de nuevo.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Debido a que falló la inicialización del instrumento, no es posible medir por ahora. Reinicie el instrumento. Si el error persiste, contacte con su representante de servicio VELDACOR.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>La lámpara ha llegado al final de su vida útil. Sustituya la lámpara de inmediato. Pulse 'Continuar' para volver a la pantalla de inicio.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Valores de referencia</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Actualizando el firmware de la unidad óptica...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Importar/exportar métodos</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID de lote</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Continuar igualmente</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Introducir fórmula</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Comunicación con Hesk interrumpida. Reinicie el instrumento.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Vuelva a la pantalla de inicio para iniciar el servicio.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Planitud línea base</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Exactitud long. onda</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Exactitud fotométrica</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Conc.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 día antes del vencimiento. Encontrará más información en Configuración &gt; Herramientas &gt; QD-Service &gt; Ajustes.</numerusform>
        <numerusform>%1 días antes del vencimiento. Encontrará más información en Configuración &gt; Herramientas &gt; QD-Service &gt; Ajustes.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>El servicio ha vencido.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>días</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>La reciente actualización del firmware del instrumento requiere actualizar el firmware complementario de la unidad óptica.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>La reciente actualización del firmware de la unidad óptica requiere actualizar el firmware complementario del instrumento.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Compatibilidad de firmware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>Se ha impreso la página de prueba de la impresora.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Sobrescribir método</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>¿Desea sobrescribir el método «%1» de la posición %2 con el método «%3» de la memoria USB?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>¿Desea activar la exportación de datos a KovaDirect?
Se necesitará una conexión con KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Se han reiniciado los contadores de uso de la lámpara.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>No se pudieron borrar los blancos guardados de estos métodos: %1. Mida un blanco nuevo antes de medir con ellos.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Conecte una memoria USB con el archivo de actualización.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>La memoria USB no contiene el archivo de actualización %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>No se pudo leer el archivo de actualización %1 de la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>El archivo de actualización %1 de la memoria USB está vacío.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>El archivo de actualización %1 de la memoria USB no es un archivo normal. El instrumento no lo abrió.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>No se encontró ningún paquete de actualización en la memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Actualización no iniciada. No se pudieron restaurar sus datos: reinicie el instrumento para recuperarlos.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>No hay método</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>No hay ningún método en esta posición.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Algunos archivos no aparecen: los enlaces, las canalizaciones y los dispositivos de la memoria USB no se leen.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Abierta</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Cerrada</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Ajuste de línea base</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Estado de la tapa</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Código de barras</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Posición del portamuestras</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Posición del filtro</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Longitud de onda actual</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Energía actual de muestra</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Energía actual de referencia</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Ganancia actual</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Se produjo un error crítico de sistema o de hardware en el instrumento. Reinicie el instrumento y vuelva a conectarlo a KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operadores</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Debido a que se instaló una versión anterior del firmware, se borran los métodos y resultados antiguos.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Se han guardado más de %1 resultados. Esto puede ralentizar el instrumento. Se recomienda borrar resultados.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Exportando...  Espere. La ventana se cerrará automáticamente.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Absorbancia del analito</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Favoritos</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Importar/exportar</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Catálogo</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>No se pudieron enviar los datos a KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>En los tests de rendimiento solo se admiten cubetas de 10 mm.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Falló la actualización de métodos Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Un archivo de métodos Tervalin® de la memoria USB supera 4 MB. El instrumento no lo leyó.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>Los archivos de la memoria USB no son archivos de métodos Tervalin® para este instrumento. Utilice los archivos de actualización tal como se entregaron.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Tapa abierta</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Se abrió la tapa. Cierre la tapa.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Datos incorrectos de KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>El instrumento está ocupado.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>El estado del instrumento no permite el comando.</translation>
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
      <translation>Introduzca el peso de la muestra.</translation>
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
      <translation>Estado de límites</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Luz parásita</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Archivo de actualización de firmware no disponible</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>Memoria USB no disponible</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>El instrumento no está en modo experto.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>No hay ninguna memoria USB conectada. Conecte una memoria USB.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Sin memoria USB</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>La curva no tiene puntos de datos.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Sin puntos de datos</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Error de fórmula</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>El archivo de actualización es de otra versión.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbancia [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Nombre del resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Categorías</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmitancia [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Longitudes de onda</translation>
    </message>
  </context>
</TS>
