<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Collegare chiavetta USB</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Inserire una chiavetta USB per procedere.</translation>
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
      <translation>Chiudi</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Salta</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Fase di riscaldamento dello strumento: %1 min %2 s
Si sconsiglia di misurare prima della fine del riscaldamento.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Continua</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Inizializzazione filtro</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Inizializzazione reticolo</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Calibrazione lunghezza d'onda</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Inizializz. sorgente luce</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Stampa</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Selezionare il formato di stampa.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Benvenuti!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Toccare 'Continua' per seguire il tutorial KovaSetup.
Per saperne di più sullo strumento: vedere la pagina del prodotto sul sito web del produttore.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Guida in linea</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Per una descrizione dei parametri, toccare il punto interrogativo.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Info</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Annulla misura</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Vista</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Proposta</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Valore min.</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Valore max.</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Cifre</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>Il valore inserito %1 non è valido.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>Il valore inserito '%1' è fuori intervallo. 
Valore min.:%2 
Valore max.:%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Inserire un valore.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Lunghezza min.</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Lunghezza max.</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Bianco</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Bianco (isoottano)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Bianco e campione</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Misura</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Dati fotometrici</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Campione</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Risultati</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Riferimenti</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Lunghezze d'onda</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Trasm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Picchi</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Valli</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Esporta a KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Esporta su USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Valore</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Forma di citazione</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Unità</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Corr. fondo</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>Corr. λ</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Misura bianco</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Mostra grafico</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Elimina tutti i punti</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Altro</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Stato</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Lungh. d'onda max.</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Lungh. d'onda min.</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Intervallo lunghezze d'onda</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalizzazione</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Velocità di scansione</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Passo di scansione</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Picchi/Valli</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Dati</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Sensibilità</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Soglia</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Prominenza</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Rilevamento λ min.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Rilevamento λ max.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Assorbanza</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Risultato %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Nome risultato</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Nome risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Unità risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Stato risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Formula risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Limiti risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Limite inf. risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Limite sup. risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Decimali risultato %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Fattore campione</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Nome fattore campione %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Fattore campione %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Unità risultato</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Stato risultato</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Risultato %1 Unità %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Testo formula</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Assorbanza a</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Corr. assorbanza</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Corr. trasmittanza</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Tipo di calcolo</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Abs./Trasm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Assorbanza/Trasmittanza</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Costanti</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Costante </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Passo</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Valori ausiliari</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Limiti risultato</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Limite inferiore</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Limite superiore</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Limite inf. AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Limite sup. AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Limite inf. X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Limite sup. X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Limite inf. Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Limite sup. Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Limite inf. Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Limite sup. Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Limite inf. x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Limite sup. x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Limite inf. y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Limite sup. y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Limite inf. z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Limite sup. z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Limite inf. L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Limite sup. L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Limite inf. a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Limite sup. a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Limite inf. b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Limite sup. b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Limite inf. u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Limite sup. u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Limite inf. v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Limite sup. v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Limite inf. C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Limite sup. C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Limite inf. C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Limite sup. C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Limite inf. S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Limite sup. S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Limite inf. ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Limite sup. ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Limite inf. Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Limite sup. Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Limite inf. Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Limite sup. Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Limite inf. ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Limite sup. ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Limite inf. ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Limite sup. ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Limite inf. °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Limite sup. °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Limite inf. EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Limite sup. EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Limite inf. I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Limite sup. I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Limite inf. T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Limite sup. T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Limite inf. APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Limite sup. APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Limite inf. YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Limite sup. YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Limite inf. Colore 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Limite sup. Colore 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Limite inf. α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Limite sup. α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Limite inf. α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Limite sup. α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Limite inf. α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Limite sup. α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Limite inf. colore zucchero</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Limite sup. colore zucchero</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Limite inf. ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Limite sup. ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Limite inf. SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Limite sup. SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Limite inf. SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Limite sup. SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Limite inf. SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Limite sup. SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Limite inf. SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Limite sup. SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Limite inf. Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Limite sup. Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Limite inf. Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Limite sup. Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Limite inf. Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Limite sup. Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Limite inf. cost. org.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Limite sup. cost. org.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Limite inf. Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Limite sup. Abs. UV 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Limite inf. ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Limite sup. ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Limite inf. Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Limite sup. Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Limite inf. HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Limite sup. HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Limite inf. Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Limite sup. Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Limite inf. L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Limite sup. L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Limite inf. a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Limite sup. a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Limite inf. b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Limite sup. b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Limite inf. C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Limite sup. C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Limite inf. hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Limite sup. hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Decimali</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Decimali (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Decimali (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Numero risultati</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Cammino ott. norm.</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Punti di misura</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Punto di misura</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Peso campione</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Illuminante</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Osservatore</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Misure</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Concentrazione</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Assorbanza</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Misura bianco</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Mostra grafico</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Elimina tutto</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>L. d'onda</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Lunghezza d'onda 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Lunghezza d'onda 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Lunghezza d'onda 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Lunghezza d'onda 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Lunghezza d'onda 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Val. predefinito</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ misura</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ mis.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Curva</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Forza per 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Indice anisidina</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Tristimolo X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Tristimolo Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Tristimolo Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Tristimolo X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Tristimolo Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Tristimolo Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Cromaticità x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Cromaticità y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Cromaticità z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Cromaticità x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Cromaticità y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Cromaticità z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Colore birra</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Colore EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Controllo torbidità</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Indice di ingiallimento</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Controllo torbidità non superato. Filtrare il campione e misurare di nuovo.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Forma di citazione %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Lotto bianco reagente utente</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Scadenza kit di test</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Bianco reagente utente</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Ora bianco reagente utente</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Lotto kit di test</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Trasmittanza</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Nome metodo</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Posizione nei preferiti</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Posizione</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Stampa</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID campione</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Cammino ottico</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Cammino ottico (fisso)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Barcode metodo</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Attivo</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Sì</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID materiale di rif.</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Lunghezze d'onda di rif.</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Val. rif.</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID certificato</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Ultima esecuzione</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Incertezza tar.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Assorbanza di rif.</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Mezzo di test</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Durata</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Intervallo</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Limite</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Assorbanza RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T max - min</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Numero di lotto</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Data di scadenza</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Abs. attesa</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolleranza</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Soluzione</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Tutti</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Picchi/Valli</translation>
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
      <translation>Aggiornamento FW</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Aggiorn. FW unità ottica</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Aggiorn. FW strumento</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Data/Ora</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Categoria applic.</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Tipo di strumento</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>N. serie strumento</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Versione FW</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operatore</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Esperto</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Routine</translation>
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
      <translation>Quantificazione</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Colore</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Nessuno</translation>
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
      <translation>FW strumento</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>FW unità ottica</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Metodi Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Breve</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Lungo</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Nessuno</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fisso</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Variabile</translation>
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
      <translation>Entrambi</translation>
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
      <translation>pollici</translation>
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
      <translation>Linea base sistema</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Corrente di buio</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Lineare</translation>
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
      <translation>Fisso</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Bassa</translation>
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
      <translation>Picchi</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Valli</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Entrambi</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Bassa</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Alta</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Personalizzata</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>nessuno</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Nessuno</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Formula</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Curva di taratura</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Lineare</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Quadratica</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Cubica</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>nessuno</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Non definito</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Preferiti</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Test prestazioni</translation>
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
      <translation>Info</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>Avviso</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Non definito</translation>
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
      <translation>Importa</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Esporta</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Importa</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Esporta</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Fisso</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variabile</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Sconosciuto</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Fallito</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Avvia</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Fatto</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normale</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Non valido</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>La differenza tra lunghezza d'onda massima e minima deve essere divisibile per 'Passo'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Timeout</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Escluso</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Cammino ottico di rif. d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Scala colore</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>nessuno</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Indice anisidina</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Valori tristimolo</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Cromaticità</translation>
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
      <translation>Differenza di colore CIE</translation>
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
      <translation>Indice di ingiallimento</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Colore 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Colore EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Colore zucchero GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Colore zucchero GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Colore zucchero GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Colore zucchero GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Numero di colore iodio</translation>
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
      <translation>Colore ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Colore Gardner</translation>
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
      <translation>OIV CIELab colore vino</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>Abs. UV cost. org.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalizzazione</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS in %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Fattore di diluizione f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Nessuno</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Preferiti</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Spettro</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Grafico</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Campione</translation>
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
      <translation>λ max</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation>Modifica
metodo</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Avvia
metodo</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Importa/
Esporta</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Modifica test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Avvia test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Punti di test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Punto di test</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Coperchio aperto</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Chiudere il coperchio.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Elimina punti di misura</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Eliminare tutti i punti di misura?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Punti di misura insufficienti</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>I punti di misura non sono sufficienti per calcolare la curva. Misurare altri punti.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Elimina curva</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Eliminare la curva di taratura?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Aggiorna curva</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>I punti di misura sono cambiati. Aggiornare la curva di taratura?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Elimina punto di misura</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Eliminare il punto di misura selezionato?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Assorbanze mancanti</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Non tutti i punti di misura hanno un'assorbanza. Misurare i punti mancanti.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Nessun bianco misurato</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Prima di misurare i punti è necessario un bianco valido. Misurare un bianco?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Cammino ottico errato</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Ruotare il carosello delle cuvette su una posizione di misura con cammino ottico %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Posiz. supporto errata</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Il supporto cuvette non è in una posizione di misura valida.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Il carosello delle cuvette è stato ruotato dopo il bianco. Misurare il bianco nella nuova posizione di misura.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Il carosello delle cuvette è stato ruotato. Eseguire l'azzeramento nella nuova posizione di misura.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Annulla misura</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Annullare la misura?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Elimina definizione risultato</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Eliminare la definizione del risultato?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Impossibile salvare il risultato.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Impossibile salvare il metodo.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>La memoria dello strumento è piena. Eliminare i risultati o i metodi non più necessari.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>Il file è più grande dell'intera memoria dello strumento. Non può essere copiato.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>Impossibile eliminare %1 di %2 risultati.</numerusform>
        <numerusform>Impossibile eliminare %1 di %2 risultati.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Un risultato in uso non può essere eliminato. Riprovare più tardi.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Impossibile scrivere nella memoria dello strumento.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>La memoria dello strumento è piena e non c'è più spazio nemmeno per eliminare. Contattare il rappresentante dell'assistenza autorizzato.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>La concentrazione non è valida. Inserire un altro valore.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Importa dalla chiavetta USB nella posizione %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>La data non è valida. Controllare la data.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Bloccato</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect ha bloccato lo strumento.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Esporta dalla posizione %1 sulla chiavetta USB</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Importazione riuscita</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>Il metodo «%1» è stato importato nella posizione %2. Il metodo «%3» è stato sovrascritto.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Importazione non riuscita</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Impossibile importare il metodo. Controllare il file sulla chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>Il file supera 1 MB e non può essere importato.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>Chiavetta USB non trovata.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Esportazione riuscita</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>Il metodo «%1» della posizione %2 è stato esportato sulla chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Esportazione non riuscita</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Si è verificato un errore durante l'esportazione. Verificare che sulla chiavetta USB ci sia spazio sufficiente e riprovare.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>Scritto %1 file su %2 nella chiavetta USB.</numerusform>
        <numerusform>Scritti %1 file su %2 nella chiavetta USB.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Una cartella o un file della chiavetta USB è un collegamento. Nulla è stato letto o scritto attraverso di esso.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>La chiavetta USB è protetta da scrittura. Non vi è stato scritto nulla.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Un file della chiavetta USB non è un file normale. Lo strumento non lo ha aperto.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Bianco camp.</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Connesso</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Disconnesso</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Soluz. non reagita</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Soluzione reagita</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Risultato</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Opzioni</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Opzioni (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Bianchi</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Bianco camp.</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Bianco reag.</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Bianco campione e reagente</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Misura rapida</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Diluizione</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Differenziazione</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Fattore di diluizione</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Correzione torbidità</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Azzeramento</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Senza bianco campione</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Bianco reag.</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Senza bianco reagente</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Intervallo conc.</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Selezionare l'intervallo di concentrazione.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Inserire campione A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Inserire campione B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Inserire bianco %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Inserire campione %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Inserire standard %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Inserire soluzione non reagita %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Inserire soluzione reagita %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Inserire cuvetta di zero %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Inserire bianco campione %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Inserire bianco reagente %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - chiudere il coperchio per avviare</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Info di sistema</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norma: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Passato</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Fallito</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Misurare di nuovo? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Già misurato: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Riavviare lo strumento. Se il problema persiste, contattare il rappresentante dell'assistenza autorizzato.
Contatto assistenza: vedere la pagina dei contatti sul sito web del produttore.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Errore inizializzazione</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>La sorgente luminosa sta per esaurirsi. Si consiglia di sostituire la lampada.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Intensità luminosa bassa</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Rimuovere le cuvette dal vano di misura e chiudere il coperchio.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Prima della regolazione, rimuovere le cuvette dal vano di misura e chiudere il coperchio.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Controllare il vano</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Esportazione dei risultati su USB non riuscita. Controllare la connessione e la chiavetta USB (ad es. memoria piena).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>Esportato %1 risultato su %2.</numerusform>
        <numerusform>Esportati %1 risultati su %2.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Errore di esportazione</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Codice articolo</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reagente scaduto</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Il reagente è scaduto. I risultati potrebbero essere errati.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Ora azzeramento</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Assorbanza analita A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Assorbanza analita B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Nessuno</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Valore correzione torbidità</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Nessun metodo corrisponde al numero inserito.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Selezionare il cammino ottico</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Ruotare il carosello delle cuvette finché il cammino ottico della cuvetta è in posizione di misura.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Cambiare il supporto cuvette</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Estrarre il supporto cuvette dal vano e inserire il supporto per il proprio tipo di cuvetta.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Cinque tipi di misura</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>Lo strumento offre misure fotometriche, di scansione, di quantificazione, di colore e Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Fotometria: misurare l'assorbanza o la trasmittanza fino a cinque lunghezze d'onda.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Scan: registrare uno spettro su un intervallo di lunghezze d'onda e trovarne picchi e valli.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Quantificazione: calcolare concentrazioni con una formula o una curva di taratura.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Colore: determinare i valori di colore su oltre 30 scale colore.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Analisi delle acque Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>I kit di test Tervalin® hanno un codice a barre. Scansionarlo e lo strumento seleziona il metodo.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Avviare un metodo</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Esistono vari modi per avviare un metodo. Le pagine seguenti li mostrano.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Avvio dall'elenco metodi</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Selezionare un metodo nell'elenco metodi e toccare Avvia.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Avvio con tocco prolungato</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Tenere premuto un metodo nell'elenco per avviarlo subito.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Avvio dai preferiti</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Aprire l'elenco dei preferiti e toccare il metodo da eseguire.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Avvio dall'editor di metodi</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Durante la modifica di un metodo, toccare Avvia per eseguirlo con i parametri attuali.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Avvio con codice a barre 2D</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Tenere il codice a barre 2D di un kit di test davanti al lettore per avviarne il metodo.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Guida in linea</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Toccare il punto interrogativo e poi un parametro per leggerne la descrizione.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Migliorare la gestione dei dati</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analizzare, elaborare e confrontare spettri</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Collegare lo strumento a KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Formato data</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Formato ora</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Data/Ora</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Segnale acustico</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Modalità routine</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Richiedi bianco</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Lunghezza d'onda variabile</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Avviso KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Standby lampada (solo VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Ore lampada</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Lampi lampada</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>N. serie strumento</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW strumento</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Versione Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>N. serie unità ottica</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW unità ottica</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Metodi Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Versione SO</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID scheda madre</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Versione CPU</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Esporta</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Azzera lampada</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>GG/MM/AAAA</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>MM/GG/AAAA</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>AAAA/MM/GG</translation>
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
      <translation>1 ora</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 ore</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 ore</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 ore</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Mai</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Giorno</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Mese</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Anno</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Ora</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Minuto</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Il bianco campione non è stato misurato. Misurare ora il bianco campione?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Il bianco reagente non è stato misurato. Misurare ora il bianco reagente?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Misurare di nuovo?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Già misurato: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Aggiornare il firmware dello strumento? Non spegnere lo strumento durante l'aggiornamento.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Conservare i dati utente (metodi, risultati e impostazioni)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>I metodi Tervalin® sono stati aggiornati.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>La chiavetta USB è stata scollegata. L'aggiornamento non è stato completato.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>Nessun file di aggiornamento trovato sulla chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>Sulla chiavetta USB è stato trovato più di un file di aggiornamento. Conservarne uno solo.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>La versione del file di aggiornamento non è valida.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Lo stesso codice a barre è già assegnato al metodo %1. Inserire un codice a barre diverso.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Azzerare i contatori della lampada? Farlo solo dopo aver sostituito la lampada.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Eliminare tutti i risultati?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Stampante</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>Chiavetta USB</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Lettore interno</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>Lettore USB</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Periferiche</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Lingua</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Selezionare la lingua</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Regolazione</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Regolazioni</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Avviare il tutorial?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Eseguire una misura fotometrica. Toccare Fotometria nella schermata principale.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Selezionare la lunghezza d'onda.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Toccare il pulsante Avvia.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Esci dal tutorial</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Uscire dal tutorial?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Ripeti</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Esci</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Fine del tutorial</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Il tutorial è stato completato.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Elimina lunghezza d'onda</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Eliminare la lunghezza d'onda?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Lunghezza d'onda duplicata</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>Lo stesso valore di lunghezza d'onda è già usato per il punto di test %1.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Alluminio</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Ammoniaca libera</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Ammonio</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimonio</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsenico</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>BOD</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Piombo</translation>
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
      <translation>COD</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>COD senza Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>COD acqua di mare</translation>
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
      <translation>Biossido di cloro</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Cloruro</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Bagni di cromo</translation>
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
      <translation>Acido cianurico</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Ferro</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Acidi organici volatili</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluoruro</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldeide</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Durezza totale</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Oro</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Idrazina</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Iodio</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Numero di colore iodio 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Numero di colore iodio 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potassio</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Rame</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Bagni di rame</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnesio</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Manganese</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molibdeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monoclorammina</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sodio (fertilizzanti)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nichel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Bagni di nichel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrato</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrato acqua di mare</translation>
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
      <translation>Palladio</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Fenolo</translation>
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
      <translation>Durezza residua</translation>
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
      <translation>Ossigeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Deossigenanti</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Argento</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silicato</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Azoto</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Solfato</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Solfuro</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Solfito</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Solidi sospesi</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Capacità acida</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>TOC</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Tensioattivi anionici</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Tensioattivi cationici</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Tensioattivi non ionici</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Torbidità</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Perossido di idrogeno</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Zinco</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Stagno</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Regolazione corrente di buio</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Regolazione linea di base sistema</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>I valori della corrente di buio sono stati aggiornati.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Riprovare. Se il problema persiste, contattare il rappresentante dell'assistenza autorizzato.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Il processo è stato interrotto. Impossibile aggiornare i valori memorizzati della corrente di buio.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>I valori della linea di base del sistema sono stati aggiornati.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Riprovare. Se il problema persiste, contattare il rappresentante dell'assistenza autorizzato.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Verifica del file di aggiornamento...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Verifica riuscita. Lo strumento si riavvia.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Verifica non riuscita.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Nome del metodo, come mostrato nell'elenco metodi.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Posizione del metodo nell'elenco dei preferiti (nessuna: non è un preferito).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Posizione del metodo nell'elenco metodi.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Stampa dei risultati dopo la misura: nessuna, breve o lunga.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Esportazione dei risultati sulla chiavetta USB dopo la misura.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Esportazione dei risultati a KovaDirect dopo la misura.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Identificazione del campione: nessuna, fissa o variabile (richiesta prima di ogni campione).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Testo di identificazione del campione.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Codice a barre che avvia questo metodo quando viene scansionato.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Cammino ottico della cuvetta: rilevato automaticamente o fisso.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Cammino ottico usato quando il cammino ottico è fisso.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Unità dei risultati: assorbanza, trasmittanza o entrambe.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Richiedere le lunghezze d'onda prima di ogni misura.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Numero di lunghezze d'onda da misurare (da 1 a 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Lunghezza d'onda 1 della misura in nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Lunghezza d'onda 2 della misura in nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Lunghezza d'onda 3 della misura in nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Lunghezza d'onda 4 della misura in nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Lunghezza d'onda 5 della misura in nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Sottrarre da ogni risultato l'assorbanza a una lunghezza d'onda di fondo.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Lunghezza d'onda della correzione del fondo.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Numero di decimali dei risultati di assorbanza.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Numero di decimali dei risultati di trasmittanza.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Lunghezza d'onda più bassa della scansione.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Lunghezza d'onda più alta della scansione.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Velocità della scansione: bassa, media o alta.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Distanza tra due punti misurati della scansione in nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Unità della scansione: assorbanza o trasmittanza.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Rilevamento di picchi, valli, entrambi o nessuno.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Sensibilità del rilevamento di picchi e valli.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Assorbanza minima che conta come picco o valle.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Quanto un picco o una valle deve distinguersi dall'intorno.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Lunghezza d'onda più bassa del rilevamento di picchi e valli.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Lunghezza d'onda più alta del rilevamento di picchi e valli.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Cammino ottico al quale i risultati sono normalizzati.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Nome del risultato.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Unità del risultato.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Numero di risultati calcolati per campione (da 1 a 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Calcolo del risultato: formula o curva di taratura.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Aggiornare il firmware dalla chiavetta USB.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Lingua dell'interfaccia utente.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Verificare i risultati di colore rispetto ai limiti inferiore e superiore.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Scala colore sulla quale viene determinato il colore.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Limite inferiore del risultato di colore.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Limite superiore del risultato di colore.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Peso del campione in g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Illuminante standard del calcolo del colore.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Osservatore standard del calcolo del colore: 2° o 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Passo di lunghezza d'onda della misura del colore.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Intervallo di lunghezze d'onda della misura del colore.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Lunghezza d'onda più bassa della misura del colore.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Lunghezza d'onda più alta della misura del colore.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Fattore di diluizione del campione.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Passo del valore a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Unità del risultato di colore.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Sostanza secca rifrattometrica del campione in %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Fattore con cui viene normalizzato il risultato di colore.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Diluizione del campione.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Forma del risultato dell'analita.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Fattore di diluizione del campione.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Unità del risultato.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Correggere il risultato per la torbidità del campione.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Selezionare la lingua dell'interfaccia utente.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Formato in cui vengono mostrate le date.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Formato in cui vengono mostrati gli orari: 24 h o am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Impostare data e ora dello strumento.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Emettere un segnale alla pressione dei tasti e alla fine di una misura.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>In modalità routine i metodi possono essere avviati ma non modificati.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Richiedere un nuovo bianco prima di ogni misura.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Avvisare quando i risultati non possono essere inviati a KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Tempo senza misure dopo il quale la lampada si spegne (solo VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Ore di accensione della lampada.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Numero di lampi della lampada.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Numero di serie dello strumento.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Versione firmware dello strumento.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Versione dei dati dei metodi Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Numero di serie dell'unità ottica.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Versione firmware dell'unità ottica.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Versione del sistema operativo.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identificazione della scheda madre.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Versione del processore.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Esportare le informazioni di sistema sulla chiavetta USB.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Azzerare i contatori della lampada dopo una sostituzione della lampada.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Regolare corrente di buio e linea di base del sistema dello strumento.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Giorno del mese.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Mese dell'anno.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Anno.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Ora del giorno.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minuto dell'ora.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identificazione del materiale di riferimento.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Data dell'ultima esecuzione del test.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Lunghezza d'onda di riferimento del test.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identificazione del certificato del materiale di riferimento.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Lunghezza d'onda del test.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Incertezza di taratura del materiale di riferimento.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Mezzo usato per il test.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Unità dei risultati del test.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Durata del test.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Tempo tra due misure del test.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Scostamento massimo con cui il test è superato.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Data di scadenza del materiale di riferimento.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Numero di lotto del materiale di riferimento.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Valore di riferimento del materiale di riferimento.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Assorbanza attesa dal test.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Tolleranza del test.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Limite superiore del risultato di colore.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Limite inferiore del risultato di colore.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Pannello di controllo</translation>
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
      <translation>Preferiti</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Quantificazione</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Colore</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Opzioni</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Lingua</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Regolazione</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnostica</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Strumenti</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Reset fabbrica</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Aggiornamento FW</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Aggiornamento Tervalin®</translation>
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
      <translation>Periferiche</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Test stampante</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Test prestazioni</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Sistema</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Strumenti</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Mod.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Nome metodo</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Avvia</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Imprevisto</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Avviso</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Il formato della formula deve essere corretto.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Selezione metodo</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Scansionare il codice 2D o toccare l'icona a destra per inserire le prime 6 cifre del numero di catalogo.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Errore hardware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Errore di sistema</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Riavviare lo strumento. Se il problema persiste, contattare l'assistenza.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Assorbanza media (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Controllare il vano</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Assicurarsi che nulla blocchi il fascio luminoso e che il coperchio sia chiuso.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Controllare i punti di misura della curva.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Avvio con codice a barre</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Scansionare il codice a barre di un metodo con il lettore USB per avviarlo.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Scegliere il peso del campione.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Inserire campione di riferimento %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Campione di riferimento</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Generale</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Misura e sovrascrivi</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Misura e calcola media</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Storico assist.</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Assistenza</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Formato lungo</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Formato breve</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Storico test</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Fattori campione</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Predef.</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Pers.</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Stampa in corso... Attendere.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Stampa non riuscita. Controllare la stampante e riprovare.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Nessuna stampante collegata.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Reset fabbrica</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Tutti i metodi, i risultati e le impostazioni verranno eliminati.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Conferma reset di fabbrica</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Abs. rif.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Durata e intervallo non validi</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>La durata deve essere un multiplo dell'intervallo.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Picco</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Rif.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Scost.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>ID materiale di rif.</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID certificato</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Scostamento</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Incertezza tar.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Specifica strumento</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Abs. rif.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Abs. mis.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Rumore fotom.</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Scost. max. da zero (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Assorbanza attesa</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Assorbanza effettiva</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Deriva fotometrica</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Luce diffusa</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Formula non valida</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>La formula non è valida. Correggere la formula.</translation>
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
      <translation>Quantificazione</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Colore</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Test prestazioni</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Data</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Opzioni formato</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Colore zucchero</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Colore zucchero GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Colore zucchero GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Colore zucchero GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Rilev. min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Rilev. max.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Lunghezze d'onda alle quali vengono misurate l'assorbanza (da A1 ad A5) o la trasmittanza (da T1 a T5) per la formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Costanti (da a a j) usate nella formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Valori ausiliari (x, y, z) richiesti per ogni campione e usati nella formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Risultati calcolati con formule.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Nome del risultato della curva di taratura.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Unità del risultato della curva di taratura.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Lunghezza d'onda alla quale vengono misurati standard e campioni.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Verificare il risultato rispetto ai limiti inferiore e superiore.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Limite inferiore del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Limite superiore del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Tipo di curva di taratura: lineare, quadratica o cubica.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Forzare la curva di taratura per lo zero.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Standard della curva di taratura con le loro concentrazioni e assorbanze.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Stampa dei risultati del test prestazioni.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Lunghezza d'onda del test di luce diffusa.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Lunghezza d'onda del test di deriva.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Valori di riferimento del test di accuratezza fotometrica.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Lunghezza d'onda del test di rumore.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Stato della connessione della stampante.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Stato della chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Stato della connessione a KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Stato del lettore di codici a barre USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Stato del lettore di codici a barre interno per i kit di test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Identificazione del campione nelle misure con kit di test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Esportazione dei risultati dopo la misura.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Forma in cui viene espresso il risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Lunghezza d'onda di riferimento del punto di test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Assorbanza di riferimento del punto di test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Nome della lunghezza d'onda.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Lunghezza d'onda in nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Nome del valore ausiliario.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Valore predefinito del valore ausiliario.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Formula del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Misure per punto di misura.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Concentrazione dello standard.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Assorbanza dello standard.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Nome del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Unità del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Verificare il risultato rispetto ai limiti inferiore e superiore.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Limite inferiore del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Limite superiore del risultato.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Numero di decimali del risultato.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Messa in servizio</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Ultima assistenza</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Intervallo assistenza</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Prossima assistenza</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Promemoria</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Giorni prima scad.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Data della messa in servizio dello strumento.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Data dell'ultima assistenza.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Giorni tra due interventi di assistenza.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Data in cui è prevista la prossima assistenza.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Ricordare prima della scadenza dell'assistenza.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Giorni prima della scadenza in cui appare il promemoria.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Opzioni assistenza</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Storico assist.</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Nessuna assistenza registrata.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Svuotare il supporto cuvette.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Standby lampada</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Aggiornamento</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>Esportazione riuscita.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Scost. max. abs.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Scost. max. trasm.</translation>
    </message>
    <message>
      <source>vuviz_max_lamda_str</source>
      <translation>λ max</translation>
    </message>
    <message>
      <source>vuviz_min_lamda_str</source>
      <translation>λ min</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_expired_text</source>
      <translation>SCADUTO</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Lungh.
d'onda
di rif.</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Storico risultati</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Aggiornamento del firmware dell'unità ottica in corso. Non spegnere lo strumento.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>La chiavetta USB non è pronta. Attendere qualche secondo e riprovare.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>L'inizializzazione dello strumento non è riuscita: al momento non è possibile eseguire misure. Riavviare lo strumento. Se l'errore persiste, contattare il rappresentante dell'assistenza VELDACOR.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>La lampada ha raggiunto la fine della sua durata. Sostituire subito la lampada. Toccare 'Continua' per tornare alla schermata principale.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Val. rif.</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Aggiornamento FW unità ottica...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Importa/esporta metodi</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID lotto</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Continua comunque</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Inserire formula</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Comunicazione Hesk interrotta. Riavviare lo strumento.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Tornare alla schermata principale per avviare l'assistenza.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Planarità linea base</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Accuratezza λ</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Accuratezza fotometrica</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Conc.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 giorno alla scadenza. Ulteriori informazioni in Sistema &gt; Strumenti &gt; QD-Service &gt; Opzioni.</numerusform>
        <numerusform>%1 giorni alla scadenza. Ulteriori informazioni in Sistema &gt; Strumenti &gt; QD-Service &gt; Opzioni.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>L'assistenza è scaduta.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>giorni</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>Il recente aggiornamento del firmware dello strumento richiede l'aggiornamento del firmware corrispondente dell'unità ottica.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>Il recente aggiornamento del firmware dell'unità ottica richiede l'aggiornamento del firmware corrispondente dello strumento.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Compatibilità firmware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>La pagina di prova della stampante è stata stampata.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Sovrascrivi metodo</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Sovrascrivere il metodo «%1» nella posizione %2 con il metodo «%3» della chiavetta USB?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Attivare l'esportazione dei dati a KovaDirect?
Sarà necessaria una connessione a KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>I contatori della lampada sono stati azzerati.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Non è stato possibile cancellare i bianchi memorizzati di questi metodi: %1. Misurare un nuovo bianco prima di misurare con essi.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Collegare una chiavetta USB con il file di aggiornamento.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>La chiavetta USB non contiene il file di aggiornamento %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>Impossibile leggere il file di aggiornamento %1 dalla chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>Il file di aggiornamento %1 sulla chiavetta USB è vuoto.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>Il file di aggiornamento %1 sulla chiavetta USB non è un file normale. Lo strumento non lo ha aperto.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>Nessun pacchetto di aggiornamento trovato sulla chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Aggiornamento non avviato. Non è stato possibile ripristinare i dati: riavviare lo strumento per recuperarli.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Nessun metodo disponibile</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>In questa posizione non c'è alcun metodo.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Alcuni file non sono elencati: collegamenti, pipe e dispositivi della chiavetta USB non vengono letti.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Aperto</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Chiuso</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Regolazione linea di base</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Stato coperchio</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Codice a barre</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Posizione portacampioni</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Posizione filtro</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Lunghezza d'onda attuale</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Energia campione attuale</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Energia riferimento attuale</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Guadagno attuale</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Si è verificato un errore critico di sistema o hardware sullo strumento. Riavviare lo strumento e ricollegarlo a KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operatori</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Firmware dello strumento declassato: i vecchi metodi e risultati vengono eliminati.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Sono stati salvati più di %1 risultati. Lo strumento potrebbe rallentare. Si consiglia di eliminare i risultati.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Esportazione...  Attendere. La finestra si chiuderà automaticamente.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Assorbanza analita</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Preferiti</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Importa/Esporta</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Catalogo</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Impossibile inviare i dati a KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Per i test prestazioni sono ammesse solo cuvette da 10 mm.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Aggiornamento dei metodi Tervalin® non riuscito.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Un file di metodi Tervalin® della chiavetta USB supera 4 MB. Lo strumento non lo ha letto.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>I file della chiavetta USB non sono file di metodi Tervalin® per questo strumento. Usare i file di aggiornamento così come sono stati forniti.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Coperchio aperto</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Il coperchio è stato aperto. Chiudere il coperchio.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Dati errati da KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>Lo strumento è occupato.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>Lo stato dello strumento non consente il comando.</translation>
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
      <translation>Inserire il peso del campione.</translation>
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
      <translation>Stato limiti</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Luce diffusa</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>File di aggiornamento firmware non disponibile</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>Chiavetta USB non disponibile</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>Lo strumento non è in modalità esperto.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>Nessuna chiavetta USB collegata. Collegare una chiavetta USB.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Nessuna chiavetta USB</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>La curva non ha punti di misura.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Nessun punto di misura</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Errore formula</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>Il file di aggiornamento è per un'altra versione.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Assorbanza [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Nome risultato %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Categorie</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Trasmittanza [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Lunghezze d'onda</translation>
    </message>
  </context>
</TS>
