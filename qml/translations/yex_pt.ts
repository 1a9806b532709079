<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Ligar pen drive USB</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Ligue um pen drive USB para continuar.</translation>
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
      <translation>Fechar</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Pular</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Fase de aquecimento do instrumento: %1 min %2 s
Não se recomenda medir até o fim do aquecimento.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Continuar</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Inicialização do filtro</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Inicialização da grade</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Calibração compr. de onda</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Inicialização da fonte de luz</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Imprimir</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Selecione o formato de impressão.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Bem-vindo!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Toque em 'Continuar' para percorrer o tutorial KovaSetup.
Mais sobre o seu instrumento: consulte a página do produto no site do fabricante.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Ajuda online</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Para ver a descrição dos parâmetros, toque no ponto de interrogação.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Informação</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Cancelar medição</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Prévia</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Sugestão</translation>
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
      <translation>O valor inserido %1 não é válido.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>O valor inserido '%1' está fora da faixa. 
Valor mín.:%2 
Valor máx.:%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Insira um valor.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Compr. mín.</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Compr. máx.</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Branco</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Branco (isoctano)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Branco e amostra</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Medição</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Dados fotométr.</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Padrão</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Amostra</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Resultados</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Referências</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Comprimentos de onda</translation>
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
      <translation>Vales</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Enviar ao KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Exportar para USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Valor</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Expressão</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Unidade</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Corr. de fundo</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>Corr. λ</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Medir branco</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Mostrar gráfico</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Excluir todos os pontos</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Mais</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Comprimento de onda máx.</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Comprimento de onda mín.</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Faixa de compr. de onda</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalização</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Veloc. de varredura</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Passo de varredura</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Picos/vales</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Dados</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Sensibilidade</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Limiar</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Proeminência</translation>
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
      <translation>Absorbância</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Resultado %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Nome do resultado</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Nome do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Unidade do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Status do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Fórmula do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Limites do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Limite inferior do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Limite superior do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Casas decimais do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Fator da amostra</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Nome do fator da amostra %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Fator da amostra %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Unidade do resultado</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Status do resultado</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Resultado %1 unidade %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Texto da fórmula</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbância em</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Corr. de absorbância</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Corr. de transmitância</translation>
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
      <translation>Absorbância/Transmitância</translation>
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
      <translation>Passo</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Valores auxiliares</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Limites do resultado</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Limite inferior</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Limite superior</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Limite inferior AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Limite superior AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Limite inferior X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Limite superior X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Limite inferior Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Limite superior Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Limite inferior Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Limite superior Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Limite inferior x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Limite superior x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Limite inferior y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Limite superior y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Limite inferior z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Limite superior z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Limite inferior L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Limite superior L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Limite inferior a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Limite superior a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Limite inferior b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Limite superior b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Limite inferior u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Limite superior u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Limite inferior v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Limite superior v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Limite inferior C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Limite superior C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Limite inferior C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Limite superior C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Limite inferior S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Limite superior S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Limite inferior ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Limite superior ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Limite inferior Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Limite superior Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Limite inferior Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Limite superior Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Limite inferior ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Limite superior ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Limite inferior ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Limite superior ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Limite inferior °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Limite superior °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Limite inferior EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Limite superior EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Limite inferior I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Limite superior I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Limite inferior T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Limite superior T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Limite inferior APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Limite superior APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Limite inferior YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Limite superior YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Limite inferior Cor 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Limite superior Cor 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Limite inferior α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Limite superior α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Limite inferior α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Limite superior α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Limite inferior α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Limite superior α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Limite inferior cor de açúcar</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Limite superior cor de açúcar</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Limite inferior ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Limite superior ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Limite inferior SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Limite superior SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Limite inferior SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Limite superior SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Limite inferior SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Limite superior SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Limite inferior SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Limite superior SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Limite inferior Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Limite superior Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Limite inferior Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Limite superior Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Limite inferior Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Limite superior Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Limite inferior const. org.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Limite superior const. org.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Limite inferior Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Limite superior Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Limite inferior ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Limite superior ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Limite inferior Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Limite superior Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Limite inferior HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Limite superior HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Limite inferior Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Limite superior Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Limite inferior L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Limite superior L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Limite inferior a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Limite superior a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Limite inferior b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Limite superior b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Limite inferior C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Limite superior C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Limite inferior hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Limite superior hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Casas decimais</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Casas decimais (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Casas decimais (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Número de resultados</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Cam. óptico norm.</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Pontos de dados</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Ponto de dados</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Peso da amostra</translation>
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
      <translation>Medições</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Concentração</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Absorbância</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Medir branco</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Mostrar gráfico</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Excluir tudo</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Compr. onda</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Compr. de onda 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Compr. de onda 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Compr. de onda 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Compr. de onda 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Compr. de onda 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Valor predef.</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ medição</translation>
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
      <translation>Forçar por 0</translation>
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
      <translation>Cromaticidade x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Cromaticidade y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Cromaticidade z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Cromaticidade x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Cromaticidade y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Cromaticidade z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Cor de cerveja</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Cor EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Verificação de turbidez</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Índice de amarelecimento</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Falha na verificação de turbidez. Filtre a amostra e meça novamente.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Expressão %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Lote do branco de reagente do usuário</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Validade do kit de teste</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Branco de reagente do usuário</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Hora do branco de reagente do usuário</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Lote do kit de teste</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmitância</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Nome do método</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Posição nos favoritos</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Posição</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Impressão</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID da amostra</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Caminho óptico</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Caminho óptico (fixo)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Cód. barras método</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Ativo</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Não</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Sim</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID mat. referência</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Comprimentos de onda de referência</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Valores de referência</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID do certificado</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Última execução</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Incert. calib.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Absorbância ref.</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Meio de teste</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Duração</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Intervalo</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Limite</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Absorbância RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T máx. - mín.</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Número do lote</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Data de validade</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Abs. alvo</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolerância</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Solução</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Todos</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Picos/vales</translation>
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
      <translation>Atualizar firmware</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Atual. FW da unidade óptica</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Atual. FW do instrumento</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Data/hora</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Categoria aplic.</translation>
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
      <translation>Nº série instr.</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Versão de FW</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operador</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Especialista</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Rotina</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Fotometria</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Quantificação</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Cor</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Nenhum</translation>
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
      <translation>FW do instrumento</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>FW unidade óptica</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Métodos Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Não</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Curto</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Longo</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Nenhum</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fixo</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Variável</translation>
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
      <translation>pol.</translation>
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
      <translation>Linha base sist.</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Corrente escura</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Interr.</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Linear</translation>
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
      <translation>Fixo</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Baixa</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Média</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Alta</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Não</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Picos</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Vales</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Ambos</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Baixa</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Alta</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Própria</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>nenhum</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Nenhum</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Fórmula</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Curva de calibração</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Quadrática</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Cúbica</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>nenhum</translation>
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
      <translation>Teste desemp.</translation>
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
      <translation>Informação</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>Aviso</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Erro</translation>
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
      <translation>Fixo</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variável</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Desconhecido</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Reprov.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Inic.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Concluído</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Erro</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Inválido</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>A diferença entre o comprimento de onda máximo e mínimo deve ser divisível por 'Passo'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Tempo esgotado</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Erro</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Excluído</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Erro</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Caminho de referência d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Escala de cor</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>nenhum</translation>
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
      <translation>Cromaticidade</translation>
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
      <translation>Diferença de cor CIE</translation>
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
      <translation>Índice de amarelecimento</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Cor 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Cor EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Cor de açúcar GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Cor de açúcar GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Cor de açúcar GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Cor de açúcar GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Índice de cor de iodo</translation>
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
      <translation>Cor ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Cor Gardner</translation>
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
      <translation>OIV CIELab cor do vinho</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>Abs. UV const. org.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalização</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS em %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Fator de diluição f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Nenhum</translation>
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
      <translation>Amostra</translation>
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
      <translation>Editar teste</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Iniciar teste</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Pontos de teste</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Ponto de teste</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Tampa aberta</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Feche a tampa.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Excluir pontos de dados</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Deseja excluir todos os pontos de dados?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Pontos de dados insuficientes</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Não há pontos de dados suficientes para calcular a curva. Meça mais pontos de dados.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Excluir curva</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Deseja excluir a curva de calibração?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Atualizar curva</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Os pontos de dados mudaram. Deseja atualizar a curva de calibração?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Excluir ponto de dados</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Deseja excluir o ponto de dados selecionado?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Absorbâncias ausentes</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Nem todos os pontos de dados têm absorbância. Meça os pontos de dados que faltam.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Branco não medido</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>É necessário um branco válido antes de medir pontos de dados. Deseja medir um branco?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Caminho óptico incorreto</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Gire o carrossel de cubetas para uma posição de medição com o caminho óptico %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Posição do suporte inválida</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>O suporte de cubetas não está em uma posição de medição válida.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>O carrossel de cubetas foi girado após o branco. Meça o branco na nova posição de medição.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>O carrossel de cubetas foi girado. Faça o ajuste de zero na nova posição de medição.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Cancelar medição</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Deseja cancelar a medição?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Excluir definição de resultado</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Deseja excluir a definição de resultado?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Erro</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Não foi possível salvar o resultado.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Não foi possível salvar o método.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>A memória do instrumento está cheia. Exclua os resultados ou métodos que não são mais necessários.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>O arquivo é maior do que toda a memória do instrumento. Ele não pode ser copiado.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>Não foi possível excluir %1 de %2 resultados.</numerusform>
        <numerusform>Não foi possível excluir %1 de %2 resultados.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Um resultado em uso não pode ser excluído. Tente novamente mais tarde.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Não foi possível gravar na memória do instrumento.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>A memória do instrumento está cheia e não há espaço nem mesmo para excluir. Contate o seu representante de assistência técnica autorizado.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>A concentração não é válida. Insira outro valor.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Importar do pen drive USB para a posição %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>A data não é válida. Verifique a data.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Bloqueado</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>O KovaDirect bloqueou o instrumento.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Exportar da posição %1 para o pen drive USB</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Importação concluída</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>O método «%1» foi importado para a posição %2. O método «%3» foi substituído.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Falha na importação</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Não foi possível importar o método. Verifique o arquivo no pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>O arquivo tem mais de 1 MB e não pode ser importado.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>O pen drive USB não foi encontrado.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Exportação concluída</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>O método «%1» da posição %2 foi exportado para o pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Falha na exportação</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Ocorreu um erro durante a exportação. Verifique se há espaço suficiente no pen drive USB e tente novamente.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>%1 de %2 arquivos foi gravado no pen drive USB.</numerusform>
        <numerusform>%1 de %2 arquivos foram gravados no pen drive USB.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Uma pasta ou um arquivo no pen drive USB é um link. Nada foi lido ou gravado através dele.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>O pen drive USB está protegido contra gravação. Nada foi gravado nele.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Um arquivo no pen drive USB não é um arquivo comum. O instrumento não o abriu.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Branco da amostra</translation>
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
      <translation>Solução não reagida</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Solução reagida</translation>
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
      <translation>Brancos</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Branco da amostra</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Branco reag.</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Branco da amostra e de reagente</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Medição rápida</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Diluição</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Diferenciação</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Fator de diluição</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Correção de turbidez</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Ajuste de zero</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Sem branco da amostra</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Branco reag.</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Sem branco de reagente</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Faixa de concentração</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Selecione a faixa de concentração.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Insira a amostra A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Insira a amostra B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Insira o branco %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Insira a amostra %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Insira o padrão %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Insira a solução não reagida %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Insira a solução reagida %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Insira a cubeta de zero %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Insira o branco da amostra %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Insira o branco de reagente %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - feche a tampa para iniciar</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Info. do sistema</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norma: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Aprov.</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Reprov.</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Medir novamente? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Já medido: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Reinicie o instrumento. Se o problema persistir, contate o seu representante de assistência técnica autorizado.
Contacto da assistência: consulte a página de contacto no site do fabricante.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Erro de inicialização</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>A fonte de luz está no fim da vida útil. Recomenda-se substituir a lâmpada.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Baixa intensidade de luz</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Retire todas as cubetas do compartimento de análise e feche a tampa.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Retire todas as cubetas do compartimento de análise e feche a tampa antes do ajuste.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Verifique o compartimento</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Falha ao exportar resultados para USB. Verifique a conexão e o pen drive USB (p. ex., memória cheia).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>%1 de %2 resultados foi exportado.</numerusform>
        <numerusform>%1 de %2 resultados foram exportados.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Erro de exportação</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Número do artigo</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reagente vencido</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>O reagente está vencido. Os resultados podem estar incorretos.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Hora do ajuste de zero</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Absorbância do analito A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Absorbância do analito B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Nenhum</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Valor de correção de turbidez</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Nenhum método corresponde ao número inserido.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Selecione o caminho óptico</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Gire o carrossel de cubetas até que o caminho óptico da sua cubeta esteja na posição de medição.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Troque o suporte de cubetas</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Retire o suporte de cubetas do compartimento e insira o suporte para o seu tipo de cubeta.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Cinco tipos de medição</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>O instrumento oferece medições fotométricas, de varredura, de quantificação, de cor e Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Fotometria: meça absorbância ou transmitância em até cinco comprimentos de onda.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Scan: registre um espectro em uma faixa de comprimentos de onda e encontre seus picos e vales.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Quantificação: calcule concentrações com uma fórmula ou uma curva de calibração.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Cor: determine valores de cor em mais de 30 escalas de cor.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Análise de água Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Os kits de teste Tervalin® têm um código de barras. Escaneie-o e o instrumento seleciona o método.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Iniciar um método</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Há várias formas de iniciar um método. As próximas páginas as mostram.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Iniciar pela lista de métodos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Selecione um método na lista de métodos e toque em Iniciar.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Iniciar com toque longo</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Toque e mantenha pressionado um método da lista para iniciá-lo imediatamente.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Iniciar pelos favoritos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Abra a lista de favoritos e toque no método que deseja executar.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Iniciar pelo editor de métodos</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Enquanto edita um método, toque em Iniciar para executá-lo com os parâmetros atuais.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Iniciar por código 2D</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Segure o código de barras 2D de um kit de teste diante do leitor para iniciar seu método.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Ajuda online</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Toque no ponto de interrogação e depois em um parâmetro para ler sua descrição.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Melhore sua gestão de dados</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analise, processe e compare espectros</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Conecte o instrumento ao KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Formato da data</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Formato da hora</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Data/hora</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Sinal sonoro</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Modo rotina</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Pedir branco</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Comprimento de onda variável</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Aviso do KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Repouso da lâmpada (só VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Horas uso lâmpada</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Flashes da lâmpada</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>Nº série instr.</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW instrumento</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Versão Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>Nº série unid. ópt.</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW unidade óptica</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Métodos Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Versão do SO</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID da placa-mãe</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Versão da CPU</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Exportar</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Reiniciar lâmpada</translation>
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
      <translation>Dia</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Mês</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Ano</translation>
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
      <translation>O branco da amostra não foi medido. Medir o branco da amostra agora?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>O branco de reagente não foi medido. Medir o branco de reagente agora?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Medir novamente?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Já medido: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Deseja atualizar o firmware do instrumento? Não desligue o instrumento durante a atualização.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Manter os dados do usuário (métodos, resultados e ajustes)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Os métodos Tervalin® foram atualizados.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>O pen drive USB foi desconectado. A atualização não foi concluída.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>Nenhum arquivo de atualização foi encontrado no pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>Foi encontrado mais de um arquivo de atualização no pen drive USB. Mantenha apenas um.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>A versão do arquivo de atualização não é válida.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>O mesmo código de barras já foi atribuído ao método %1. Insira outro código de barras.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Deseja reiniciar os contadores de uso da lâmpada? Faça isso somente após substituir a lâmpada.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Deseja excluir todos os resultados?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Impressora</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>Pen drive USB</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Leitor cód. interno</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>Leitor cód. USB</translation>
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
      <translation>Selecione o idioma</translation>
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
      <translation>Deseja iniciar o tutorial?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Faça uma medição fotométrica. Toque em Fotometria na tela inicial.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Selecione o comprimento de onda.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Toque no botão Iniciar.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Sair do tutorial</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Deseja sair do tutorial?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Repetir</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Sair</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Fim do tutorial</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Você concluiu o tutorial.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Excluir comprimento de onda</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Deseja excluir o comprimento de onda?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Comprimento de onda duplicado</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>O mesmo valor de comprimento de onda já foi usado no ponto de teste %1.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Alumínio</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Amônia livre</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Amônio</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimônio</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsênio</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>DBO</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Chumbo</translation>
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
      <translation>DQO sem Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>DQO água do mar</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Cádmio</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Cálcio</translation>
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
      <translation>Cloreto</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Banhos de cromo</translation>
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
      <translation>Cianeto</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Ácido cianúrico</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Ferro</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Ácidos orgânicos voláteis</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluoreto</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldeído</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Dureza total</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Ouro</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hidrazina</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Iodo</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Índice de cor de iodo 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Índice de cor de iodo 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potássio</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Cobre</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Banhos de cobre</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnésio</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Manganês</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molibdênio</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monocloramina</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sódio (fertilizante)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Níquel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Banhos de níquel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrato</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrato água do mar</translation>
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
      <translation>Ozônio</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>Paládio</translation>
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
      <translation>Platina</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Mercúrio</translation>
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
      <translation>Oxigênio</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Sequestrantes de oxigênio</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Prata</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silicato</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Nitrogênio</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sulfato</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sulfeto</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sulfito</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Sólidos em suspensão</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Capacidade ácida</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>COT</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Surfactantes aniônicos</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Surfactantes catiônicos</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Surfactantes não iônicos</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Turbidez</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Peróxido de hidrogênio</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Zinco</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Estanho</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Ajuste da corrente escura</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Ajuste da linha de base do sistema</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Os valores de corrente escura foram atualizados.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Tente novamente. Se o problema persistir, contate o seu representante de assistência técnica autorizado.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>O processo foi interrompido. Não foi possível atualizar os valores de corrente escura armazenados.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Os valores da linha de base do sistema foram atualizados.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Tente novamente. Se o problema persistir, contate o seu representante de assistência técnica autorizado.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Verificando arquivo de atualização...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Verificação concluída. O instrumento será reiniciado.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Falha na verificação.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Nome do método, como aparece na lista de métodos.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Posição do método na lista de favoritos (nenhum: não é favorito).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Posição do método na lista de métodos.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Impressão dos resultados após a medição: nenhuma, curta ou longa.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Exportação dos resultados para o pen drive USB após a medição.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Exportação dos resultados para o KovaDirect após a medição.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Identificação da amostra: nenhuma, fixa ou variável (solicitada antes de cada amostra).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Texto de identificação da amostra.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Código de barras que inicia este método ao ser escaneado.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Caminho óptico da cubeta: detectado automaticamente ou fixo.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Caminho óptico usado quando o caminho óptico é fixo.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Unidade dos resultados: absorbância, transmitância ou ambas.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Solicitar os comprimentos de onda antes de cada medição.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Número de comprimentos de onda a medir (1 a 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Comprimento de onda 1 da medição em nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Comprimento de onda 2 da medição em nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Comprimento de onda 3 da medição em nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Comprimento de onda 4 da medição em nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Comprimento de onda 5 da medição em nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Subtrair de cada resultado a absorbância em um comprimento de onda de fundo.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Comprimento de onda da correção de fundo.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Número de decimais dos resultados de absorbância.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Número de decimais dos resultados de transmitância.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Menor comprimento de onda da varredura.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Maior comprimento de onda da varredura.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Velocidade da varredura: baixa, média ou alta.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Distância entre dois pontos medidos da varredura em nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Unidade da varredura: absorbância ou transmitância.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Detecção de picos, vales, ambos ou nenhum.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Sensibilidade da detecção de picos e vales.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Menor absorbância considerada pico ou vale.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Quanto um pico ou vale deve se destacar do seu entorno.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Menor comprimento de onda da detecção de picos e vales.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Maior comprimento de onda da detecção de picos e vales.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Caminho óptico ao qual os resultados são normalizados.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Nome do resultado.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Unidade do resultado.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Número de resultados calculados por amostra (1 a 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Cálculo do resultado: fórmula ou curva de calibração.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Atualizar o firmware a partir do pen drive USB.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Idioma da interface do usuário.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Verificar os resultados de cor em relação aos limites inferior e superior.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Escala de cor na qual a cor é determinada.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Limite inferior do resultado de cor.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Limite superior do resultado de cor.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Peso da amostra em g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Iluminante padrão do cálculo de cor.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Observador padrão do cálculo de cor: 2° ou 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Passo de comprimento de onda da medição de cor.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Faixa de comprimentos de onda da medição de cor.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Menor comprimento de onda da medição de cor.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Maior comprimento de onda da medição de cor.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Fator de diluição da amostra.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Passo do valor a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Unidade do resultado de cor.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Substância seca refratométrica da amostra em %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Fator pelo qual o resultado de cor é normalizado.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Diluição da amostra.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Forma do analito em que o resultado é expresso.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Fator de diluição da amostra.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Unidade do resultado.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Corrigir o resultado pela turbidez da amostra.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Selecione o idioma da interface do usuário.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Formato em que as datas são exibidas.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Formato em que as horas são exibidas: 24 h ou am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Definir a data e a hora do instrumento.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Emitir um sinal ao pressionar teclas e ao fim de uma medição.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>No modo rotina, os métodos podem ser iniciados, mas não alterados.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Solicitar um novo branco antes de cada medição.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Avisar quando os resultados não puderem ser enviados ao KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Tempo sem medição após o qual a lâmpada é desligada (só VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Horas em que a lâmpada esteve ligada.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Número de flashes da lâmpada.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Número de série do instrumento.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Versão do firmware do instrumento.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Versão dos dados de métodos Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Número de série da unidade óptica.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Versão do firmware da unidade óptica.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Versão do sistema operacional.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identificação da placa-mãe.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Versão do processador.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Exportar as informações do sistema para o pen drive USB.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Reiniciar os contadores de uso após substituir a lâmpada.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Ajustar a corrente escura e a linha de base do sistema do instrumento.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Dia do mês.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Mês do ano.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Ano.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Hora do dia.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minuto da hora.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identificação do material de referência.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Data em que o teste foi realizado pela última vez.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Comprimento de onda de referência do teste.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identificação do certificado do material de referência.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Comprimento de onda do teste.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Incerteza de calibração do material de referência.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Meio usado no teste.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Unidade dos resultados do teste.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Duração do teste.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Tempo entre duas medições do teste.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Maior desvio com o qual o teste é aprovado.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Data de validade do material de referência.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Número do lote do material de referência.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Valor de referência do material de referência.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Absorbância esperada pelo teste.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Tolerância do teste.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Limite superior do resultado de cor.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Limite inferior do resultado de cor.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Painel de controle</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Fotometria</translation>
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
      <translation>Quantificação</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Cor</translation>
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
      <translation>Ferramentas</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Redef. fábrica</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Atualizar firmware</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Atualização Tervalin®</translation>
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
      <translation>Impressora</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Teste desemp.</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Configuração</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Ferramentas</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Edit.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Nome do método</translation>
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
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Aviso</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>O formato da fórmula deve ser corrigido.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Seleção do método</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Escaneie o código de barras 2D ou toque no ícone à direita para inserir os 6 primeiros dígitos do número de catálogo.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Erro de hardware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Erro do sistema</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Reinicie o instrumento. Se o problema persistir, contate a assistência técnica.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Média de absorbância (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Verifique o compartimento de amostra</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Certifique-se de que nada bloqueia o feixe de luz e de que a tampa está fechada.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Verifique os pontos de dados da curva.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Iniciar por código de barras</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Escaneie o código de barras de um método com o leitor de código USB para iniciá-lo.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Escolha o peso da amostra.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Insira a amostra de referência %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Amostra de referência</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Geral</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Medir e substituir</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Medir e calcular a média</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Hist. serviço</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Serviço</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Formato longo</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Formato curto</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Histórico de testes</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Fatores da amostra</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Predef.</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Próprio</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Imprimindo... Aguarde.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Falha na impressão. Verifique a impressora e tente novamente.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Nenhuma impressora conectada.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Redef. fábrica</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Todos os métodos, resultados e ajustes serão excluídos.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Confirmar redefinição</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Abs. ref.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Duração e intervalo inválidos</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>A duração deve ser um múltiplo do intervalo.</translation>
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
      <translation>ID mat. referência</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID do certificado</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Desvio</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Incert. calib.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Especificação do instrumento</translation>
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
      <translation>Ruído fotométrico</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Desv. máx. do zero (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Absorbância desejada</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Absorbância real</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Deriva fotométrica</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Luz espúria</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Fórmula inválida</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>A fórmula não é válida. Corrija a fórmula.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Fotometria</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Quantificação</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Cor</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Testes de desempenho</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Data</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Ajustes de formato</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Cor de açúcar</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Cor de açúcar GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Cor de açúcar GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Cor de açúcar GS9-8</translation>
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
      <translation>Comprimentos de onda nos quais a absorbância (A1 a A5) ou a transmitância (T1 a T5) é medida para a fórmula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Constantes (a a j) usadas na fórmula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Valores auxiliares (x, y, z) solicitados para cada amostra e usados na fórmula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Resultados calculados por fórmulas.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Nome do resultado da curva de calibração.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Unidade do resultado da curva de calibração.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Comprimento de onda no qual os padrões e as amostras são medidos.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Verificar o resultado em relação aos limites inferior e superior.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Limite inferior do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Limite superior do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Tipo da curva de calibração: linear, quadrática ou cúbica.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Forçar a curva de calibração pelo zero.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Padrões da curva de calibração com suas concentrações e absorbâncias.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Impressão dos resultados do teste de desempenho.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Comprimento de onda do teste de luz espúria.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Comprimento de onda do teste de deriva.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Valores de referência do teste de exatidão fotométrica.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Comprimento de onda do teste de ruído.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Estado da conexão da impressora.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Estado do pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Estado da conexão com o KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Estado do leitor de código USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Estado do leitor de código interno para kits de teste.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Identificação da amostra nas medições com kits de teste.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Exportação dos resultados após a medição.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Forma em que o resultado é expresso.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Comprimento de onda de referência do ponto de teste.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Absorbância de referência do ponto de teste.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Nome do comprimento de onda.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Comprimento de onda em nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Nome do valor auxiliar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Valor predefinido do valor auxiliar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Fórmula do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Medições por ponto de dados.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Concentração do padrão.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Absorbância do padrão.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Nome do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Unidade do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Verificar o resultado em relação aos limites inferior e superior.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Limite inferior do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Limite superior do resultado.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Número de decimais do resultado.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Primeira operação</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Último serviço</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Intervalo de serviço</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Próximo serviço</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Lembrete</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Dias antes venc.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Data da primeira operação do instrumento.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Data do último serviço.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Dias entre dois serviços.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Data em que o próximo serviço vence.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Lembrar antes do vencimento do serviço.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Dias antes do vencimento em que o lembrete aparece.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Ajustes de serviço</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Hist. serviço</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Nenhum serviço registrado.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Esvazie o suporte de cubetas.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Modo repouso da lâmpada</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Atualizar</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>A exportação foi concluída com sucesso.</translation>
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
      <translation>VENCIDO</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Compr.
de onda
ref.</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Histórico de resultados</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>O firmware da unidade óptica está sendo atualizado. Não desligue o instrumento.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>O pen drive USB não está pronto. Aguarde alguns segundos e tente novamente.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Como a inicialização do instrumento falhou, não é possível medir no momento. Reinicie o instrumento. Se o erro persistir, contate o seu representante de assistência VELDACOR.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>A lâmpada chegou ao fim da vida útil. Substitua a lâmpada imediatamente. Toque em 'Continuar' para voltar à tela inicial.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Valores de referência</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Atualizando o firmware da unidade óptica...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Importar/exportar métodos</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID do lote</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Continuar mesmo assim</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Inserir fórmula</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Comunicação com Hesk interrompida. Reinicie o instrumento.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Volte à tela inicial para iniciar o serviço.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Planicidade da base</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Exatidão compr. onda</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Exatidão fotométrica</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Conc.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 dia antes do vencimento. Mais informações em Configuração &gt; Ferramentas &gt; QD-Service &gt; Ajustes.</numerusform>
        <numerusform>%1 dias antes do vencimento. Mais informações em Configuração &gt; Ferramentas &gt; QD-Service &gt; Ajustes.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>O serviço está vencido.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>dias</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>A recente atualização do firmware do instrumento exige a atualização do firmware complementar da unidade óptica.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>A recente atualização do firmware da unidade óptica exige a atualização do firmware complementar do instrumento.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Compatibilidade de firmware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>A página de teste da impressora foi impressa.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Substituir método</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Deseja substituir o método «%1» na posição %2 pelo método «%3» do pen drive USB?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Deseja ativar a exportação de dados para o KovaDirect?
Será necessária uma conexão com o KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Os contadores de uso da lâmpada foram reiniciados.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Não foi possível apagar os brancos armazenados destes métodos: %1. Meça um novo branco antes de medir com eles.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Conecte um pen drive USB com o arquivo de atualização.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>O pen drive USB não contém o arquivo de atualização %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>Não foi possível ler o arquivo de atualização %1 do pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>O arquivo de atualização %1 do pen drive USB está vazio.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>O arquivo de atualização %1 do pen drive USB não é um arquivo comum. O instrumento não o abriu.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>Nenhum pacote de atualização foi encontrado no pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Atualização não iniciada. Não foi possível restaurar os seus dados: reinicie o instrumento para recuperá-los.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Sem método</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>Não há nenhum método nesta posição.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Alguns arquivos não são listados: links, pipes e dispositivos no pen drive USB não são lidos.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Aberta</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Fechada</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Ajuste da linha de base</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Estado da tampa</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Código de barras</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Posição do porta-amostras</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Posição do filtro</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Comprimento de onda atual</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Energia atual da amostra</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Energia atual de referência</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Ganho atual</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Ocorreu um erro crítico de sistema ou de hardware no instrumento. Reinicie o instrumento e volte a ligá-lo ao KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operadores</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Como o firmware do instrumento foi rebaixado, os métodos e resultados antigos são excluídos.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Foram salvos mais de %1 resultados. Isso pode tornar o instrumento mais lento. Recomenda-se excluir resultados.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Exportando...  Aguarde. A janela se fechará automaticamente.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Absorbância do analito</translation>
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
      <translation>Não foi possível enviar os dados ao KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Nos testes de desempenho só são permitidas cubetas de 10 mm.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Falha na atualização dos métodos Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Um arquivo de métodos Tervalin® no pen drive USB tem mais de 4 MB. O instrumento não o leu.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>Os arquivos no pen drive USB não são arquivos de métodos Tervalin® para este instrumento. Use os arquivos de atualização como foram fornecidos.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Tampa aberta</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>A tampa foi aberta. Feche a tampa.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Dados incorretos do KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>O instrumento está ocupado.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>O estado do instrumento não permite o comando.</translation>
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
      <translation>Insira o peso da amostra.</translation>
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
      <translation>Status dos limites</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Luz espúria</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Arquivo de atualização de firmware indisponível</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>Pen drive USB indisponível</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>O instrumento não está no modo especialista.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>Nenhum pen drive USB conectado. Conecte um pen drive USB.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Sem pen drive USB</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>A curva não tem pontos de dados.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Sem pontos de dados</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Erro de fórmula</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>O arquivo de atualização é de outra versão.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbância [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Nome do resultado %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Categorias</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmitância [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Comprimentos de onda</translation>
    </message>
  </context>
</TS>
