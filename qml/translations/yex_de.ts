<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>USB-Stick anschließen</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Schließen Sie einen USB-Stick an, um fortzufahren.</translation>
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
      <translation>Schließen</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Abbruch</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Auslassen</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Aufwärmphase des Geräts: %1 min %2 s
Bis zum Ende der Aufwärmphase werden keine Messungen empfohlen.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Weiter</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Filterinitialisierung</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Gitterinitialisierung</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Wellenlängenkalibrierung</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Lichtquelleninitialisierung</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Drucken</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Wählen Sie das Druckformat.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Willkommen!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Tippen Sie auf 'Weiter', um das KovaSetup-Tutorial zu durchlaufen.
Mehr über Ihr Gerät: siehe Produktseite auf der Website des Herstellers.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Online-Hilfe</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Für eine Beschreibung der Parameter tippen Sie auf das Fragezeichen.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Info</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Messung abbrechen</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Vorschau</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Vorschlag</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Min.-Wert</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Max.-Wert</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Stellen</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>Der eingegebene Wert %1 ist ungültig.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>Der eingegebene Wert '%1' liegt außerhalb des Bereichs. 
Min.-Wert:%2 
Max.-Wert:%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Geben Sie einen Wert ein.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Min. Länge</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Max. Länge</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Blindwert</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Blindwert (Isooctan)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Blindwert + Probe</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Messung</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Photom. Daten</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Probe</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Ergebnisse</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Referenzen</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Wellenlängen</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Transm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Peaks</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Täler</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Export zu KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Export auf USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Wert</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Zitierform</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Einheit</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Hintergrundkorr.</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>λ-Korr.</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Blindwert messen</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Grafik anzeigen</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Alle Datenpunkte löschen</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Mehr</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Max. Wellenlänge</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Min. Wellenlänge</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Wellenlängenbereich</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normierung</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Scangeschwindigkeit</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Scanschritt</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Peaks/Täler</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Daten</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Empfindlichkeit</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Schwellenwert</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Prominenz</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Erkennung λ min.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Erkennung λ max.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Extinktion</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Ergebnisname</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Name Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Einheit Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Status Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Formel Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Grenzen Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Untergrenze Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Obergrenze Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Dezimalstellen Ergebnis %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Probenfaktor</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Name Probenfaktor %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Probenfaktor %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Ergebniseinheit</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Ergebnisstatus</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Ergebnis %1 Einheit %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Formeltext</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Extinktion bei</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Extinktionskorr.</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Transmissionskorr.</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Berechnungsart</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Ext./Transm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Extinktion/Transmission</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Konstanten</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Konstante </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Schritt</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Hilfswerte</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Ergebnisgrenzen</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Untergrenze</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Obergrenze</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Untergrenze AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Obergrenze AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Untergrenze X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Obergrenze X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Untergrenze Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Obergrenze Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Untergrenze Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Obergrenze Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Untergrenze x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Obergrenze x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Untergrenze y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Obergrenze y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Untergrenze z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Obergrenze z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Untergrenze L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Obergrenze L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Untergrenze a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Obergrenze a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Untergrenze b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Obergrenze b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Untergrenze u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Obergrenze u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Untergrenze v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Obergrenze v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Untergrenze C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Obergrenze C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Untergrenze C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Obergrenze C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Untergrenze S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Obergrenze S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Untergrenze ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Obergrenze ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Untergrenze Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Obergrenze Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Untergrenze Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Obergrenze Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Untergrenze ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Obergrenze ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Untergrenze ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Obergrenze ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Untergrenze °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Obergrenze °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Untergrenze EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Obergrenze EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Untergrenze I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Obergrenze I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Untergrenze T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Obergrenze T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Untergrenze APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Obergrenze APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Untergrenze YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Obergrenze YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Untergrenze Farbe 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Obergrenze Farbe 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Untergrenze α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Obergrenze α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Untergrenze α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Obergrenze α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Untergrenze α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Obergrenze α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Untergrenze Zuckerfarbe</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Obergrenze Zuckerfarbe</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Untergrenze ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Obergrenze ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Untergrenze SAK α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Obergrenze SAK α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Untergrenze SAK α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Obergrenze SAK α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Untergrenze SAK µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Obergrenze SAK µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Untergrenze SAK µ(254) korr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Obergrenze SAK µ(254) korr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Untergrenze Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Obergrenze Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Untergrenze Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Obergrenze Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Untergrenze Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Obergrenze Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Untergrenze org. Inh.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Obergrenze org. Inh.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Untergrenze UV-Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Obergrenze UV-Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Untergrenze ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Obergrenze ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Untergrenze Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Obergrenze Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Untergrenze HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Obergrenze HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Untergrenze Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Obergrenze Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Untergrenze L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Obergrenze L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Untergrenze a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Obergrenze a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Untergrenze b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Obergrenze b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Untergrenze C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Obergrenze C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Untergrenze hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Obergrenze hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Dezimalstellen</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Dezimalstellen (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Dezimalstellen (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Anzahl Ergebnisse</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Norm. Schichtdicke</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Datenpunkte</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Datenpunkt</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Probeneinwaage</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Lichtart</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Beobachter</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Messungen</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Konzentration</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Extinktion</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Blindwert messen</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Grafik anzeigen</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Alle löschen</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Wellenl.</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Wellenlänge 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Wellenlänge 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Wellenlänge 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Wellenlänge 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Wellenlänge 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Standardwert</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ Messung</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ Mess.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Kurve</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Durch 0 erzwingen</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Anisidinzahl</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Normfarbwert X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Normfarbwert Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Normfarbwert Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Normfarbwert X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Normfarbwert Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Normfarbwert Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Farbwertanteil x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Farbwertanteil y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Farbwertanteil z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Farbwertanteil x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Farbwertanteil y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Farbwertanteil z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Bierfarbe</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>EBC-Farbe</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Trübungsprüfung</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Gelbindex</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Trübungsprüfung fehlgeschlagen. Filtrieren Sie die Probe und messen Sie erneut.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Zitierform %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Charge Anw.-Reag.-Blindw.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Verfallsdatum Testkit</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Anwender-Reag.-Blindwert</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Zeit Anw.-Reag.-Blindw.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Charge Testkit</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmission</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Methodenname</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Favoritenposition</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Position</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Ausdruck</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>Proben-ID</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Schichtdicke</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Schichtdicke (fest)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Methoden-Barcode</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Aktiv</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Nein</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Ja</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>Referenzmaterial-ID</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Referenzwellenlängen</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Ref.-Werte</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>Zertifikat-ID</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Zuletzt durchgeführt</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Kal.-Unsicherh.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Ref.-Extinktion</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Testmedium</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Dauer</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Intervall</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Grenze</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Extinktion RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T max - min</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Chargennummer</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Verfallsdatum</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Soll-Ext.</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Toleranz</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Lösung</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Gesamt</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Peaks/Täler</translation>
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
      <translation>Firmware-Update</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>FW-Update optische Einheit</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>FW-Update Gerät</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Anwendungsbereich</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Gerätetyp</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>Geräte-SNR</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>FW-Version</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Bediener</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Experte</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Routine</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Photometrie</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Quantifizierung</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Farbe</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Keine</translation>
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
      <translation>Geräte-FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>Optik-FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Tervalin-Methoden</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Nein</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Kurz</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Lang</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Keine</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fest</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Variabel</translation>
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
      <translation>Beide</translation>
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
      <translation>Zoll</translation>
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
      <translation>Systembasislinie</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Dunkelstrom</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Stopp</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Stopp</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Fest</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Niedrig</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Mittel</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Hoch</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Nein</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Peaks</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Täler</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Beide</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Niedrig</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Hoch</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Eigene</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>keine</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Keine</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Formel</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Kalibrierkurve</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Quadratisch</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Kubisch</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>keine</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Undefiniert</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Favoriten</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Leistungstest</translation>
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
      <translation>Warnung</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Undefiniert</translation>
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
      <translation>Export</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Import</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Fest</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variabel</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Unbekannt</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>n. i. O.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Fertig</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Ungültig</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>Die Differenz zwischen maximaler und minimaler Wellenlänge muss durch 'Schritt' teilbar sein.</translation>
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
      <translation>Fehler</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Ausgeschlossen</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Referenzschichtdicke d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Farbskala</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>keine</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Anisidinzahl</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Normfarbwerte</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Farbwertanteile</translation>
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
      <translation>CIE-Farbabstand</translation>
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
      <translation>Gelbindex</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Farbe 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Farbe EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Zuckerfarbe GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Zuckerfarbe GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Zuckerfarbe GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Zuckerfarbe GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Iodfarbzahl</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saca254Str</source>
      <translation>SAK α(254)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saca436Str</source>
      <translation>SAK α(436)</translation>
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
      <translation>SAK µ(254)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sacu254corrStr</source>
      <translation>SAK µ(254) korr.</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_txtytzStr</source>
      <translation>Tx,Ty,Tz</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_uvabs254Str</source>
      <translation>UV-Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation>UV₂₅₄</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation>ASTM-Farbe</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Gardner-Farbe</translation>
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
      <translation>OIV CIELab Weinfarbe</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>UV-Abs. org. Inhaltsst.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normierung</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RTS in %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Verdünnungsfaktor f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Keine</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Favoriten</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Spektrum</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Grafik</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Probe</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Norm</translation>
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
      <translation>Methode
bearbeiten</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Methode
starten</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Import/
Export</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Test bearbeiten</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Test starten</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Testpunkte</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Testpunkt</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Deckel ist offen</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Bitte schließen Sie den Deckel.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Datenpunkte löschen</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Möchten Sie alle Datenpunkte löschen?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Zu wenige Datenpunkte</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Es sind nicht genügend Datenpunkte zur Berechnung der Kurve vorhanden. Messen Sie weitere Datenpunkte.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Kurve löschen</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Möchten Sie die Kalibrierkurve löschen?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Kurve aktualisieren</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Die Datenpunkte haben sich geändert. Möchten Sie die Kalibrierkurve aktualisieren?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Datenpunkt löschen</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Möchten Sie den ausgewählten Datenpunkt löschen?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Extinktionen fehlen</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Nicht alle Datenpunkte haben eine Extinktion. Messen Sie die fehlenden Datenpunkte.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Kein Blindwert gemessen</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Vor dem Messen von Datenpunkten ist ein gültiger Blindwert erforderlich. Möchten Sie einen Blindwert messen?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Falsche Schichtdicke</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Drehen Sie das Küvettenkarussell auf eine Messposition mit der Schichtdicke %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Falsche Halterposition</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Der Küvettenhalter befindet sich nicht in einer gültigen Messposition.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Das Küvettenkarussell wurde nach dem Blindwert gedreht. Messen Sie den Blindwert in der neuen Messposition.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Das Küvettenkarussell wurde gedreht. Führen Sie den Nullabgleich in der neuen Messposition durch.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Messung abbrechen</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Möchten Sie die Messung abbrechen?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Ergebnisdefinition löschen</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Möchten Sie die Ergebnisdefinition löschen?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Das Ergebnis konnte nicht gespeichert werden.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Die Methode konnte nicht gespeichert werden.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>Der Speicher des Geräts ist voll. Löschen Sie nicht mehr benötigte Ergebnisse oder Methoden.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>Die Datei ist größer als der gesamte Speicher des Geräts. Sie kann nicht kopiert werden.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>%1 von %2 Ergebnissen konnte nicht gelöscht werden.</numerusform>
        <numerusform>%1 von %2 Ergebnissen konnten nicht gelöscht werden.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Ein Ergebnis, das gerade verwendet wird, kann nicht gelöscht werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Der Speicher des Geräts konnte nicht beschrieben werden.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>Der Speicher des Geräts ist voll und hat selbst zum Löschen keinen Platz mehr. Wenden Sie sich an Ihren autorisierten Servicepartner.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>Die Konzentration ist ungültig. Geben Sie einen anderen Wert ein.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Import vom USB-Stick auf Position %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>Das Datum ist ungültig. Prüfen Sie das Datum.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Gesperrt</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect hat das Gerät gesperrt.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Export von Position %1 auf den USB-Stick</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Import erfolgreich</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>Methode «%1» wurde auf Position %2 importiert. Die Methode «%3» wurde überschrieben.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Die Methode konnte nicht importiert werden. Prüfen Sie die Datei auf dem USB-Stick.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>Die Datei ist größer als 1 MB und kann nicht importiert werden.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>Der USB-Stick wurde nicht gefunden.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Export erfolgreich</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>Methode «%1» von Position %2 wurde auf den USB-Stick exportiert.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Beim Export ist ein Fehler aufgetreten. Prüfen Sie, ob auf dem USB-Stick genügend Speicherplatz frei ist, und versuchen Sie es erneut.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>%1 von %2 Dateien wurde auf den USB-Stick geschrieben.</numerusform>
        <numerusform>%1 von %2 Dateien wurden auf den USB-Stick geschrieben.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Ein Ordner oder eine Datei auf dem USB-Stick ist eine Verknüpfung. Darüber wurde nichts gelesen oder geschrieben.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>Der USB-Stick ist schreibgeschützt. Es wurde nichts darauf geschrieben.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Eine Datei auf dem USB-Stick ist keine normale Datei. Das Gerät hat sie nicht geöffnet.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Probenblindw.</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Verbunden</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Getrennt</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Nicht umgesetzt</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Umgesetzte Lösung</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Ergebnis</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Optionen</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Optionen (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Blindwerte</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Probenblindw.</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Reagenzien-Blindwert</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Proben- und Reagenzienblindwert</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Schnellmessung</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Verdünnung</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Differenzierung</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Verdünnungsfaktor</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Trübungskorrektur</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Nullabgleich</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Kein Probenblindwert</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Reagenzien-Blindwert</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Kein Reagenzienblindwert</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Konzentrationsbereich</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Wählen Sie den Konzentrationsbereich.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Probe A einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Probe B einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Blindwert einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Probe einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Standard einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Nicht umgesetzte Lösung einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Umgesetzte Lösung einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Nullküvette einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Probenblindwert einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Reagenzienblindwert einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - zum Start Deckel schließen</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Systeminformation</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norm: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>i. O.</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>n. i. O.</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Erneut messen? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Bereits gemessen: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Starten Sie das Gerät neu. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren autorisierten Servicepartner.
Servicekontakt: siehe Kontaktseite auf der Website des Herstellers.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Initialisierungsfehler</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>Die Lichtquelle ist bald verbraucht. Ein Lampenwechsel wird empfohlen.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Geringe Lichtintensität</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Entfernen Sie alle Küvetten aus dem Probenraum und schließen Sie den Deckel.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Entfernen Sie vor dem Abgleich alle Küvetten aus dem Probenraum und schließen Sie den Deckel.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Probenraum prüfen</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Ergebnisexport auf USB fehlgeschlagen. Prüfen Sie die Verbindung und den USB-Stick (z. B. Speicher voll).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>%1 von %2 Ergebnissen wurde exportiert.</numerusform>
        <numerusform>%1 von %2 Ergebnissen wurden exportiert.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Exportfehler</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Artikelnummer</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reagenz abgelaufen</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Das Reagenz ist abgelaufen. Die Ergebnisse können falsch sein.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Zeit Nullabgleich</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Extinktion Analyt A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Extinktion Analyt B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Keine</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Trübungskorrekturwert</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Keine Methode entspricht der eingegebenen Nummer.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Schichtdicke wählen</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Drehen Sie das Küvettenkarussell, bis die Schichtdicke Ihrer Küvette in Messposition ist.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Küvettenhalter wechseln</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Heben Sie den Küvettenhalter aus dem Probenraum und setzen Sie den Halter für Ihren Küvettentyp ein.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Fünf Messarten</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>Das Gerät bietet Photometrie-, Scan-, Quantifizierungs-, Farb- und Tervalin®-Messungen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Photometrie: Extinktion oder Transmission bei bis zu fünf Wellenlängen messen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Scan: ein Spektrum über einen Wellenlängenbereich aufnehmen und dessen Peaks und Täler finden.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Quantifizierung: Konzentrationen mit einer Formel oder einer Kalibrierkurve berechnen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Farbe: Farbwerte auf mehr als 30 Farbskalen bestimmen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Tervalin®-Wasseranalytik</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Tervalin®-Testkits tragen einen Barcode. Scannen Sie ihn, und das Gerät wählt die Methode.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Methode starten</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Es gibt mehrere Möglichkeiten, eine Methode zu starten. Die nächsten Seiten zeigen sie.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Start aus der Methodenliste</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Wählen Sie eine Methode in der Methodenliste und tippen Sie auf Start.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Start durch langes Tippen</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Halten Sie eine Methode in der Liste gedrückt, um sie sofort zu starten.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Start aus den Favoriten</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Öffnen Sie die Favoritenliste und tippen Sie auf die gewünschte Methode.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Start aus dem Methodeneditor</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Tippen Sie beim Bearbeiten einer Methode auf Start, um sie mit den aktuellen Parametern auszuführen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Start per 2D-Barcode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Halten Sie den 2D-Barcode eines Testkits vor den Leser, um dessen Methode zu starten.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Online-Hilfe</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Tippen Sie auf das Fragezeichen und dann auf einen Parameter, um seine Beschreibung zu lesen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Verbessern Sie Ihr Datenmanagement</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Spektren analysieren, bearbeiten und vergleichen</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Gerät mit KovaDirect verbinden</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Datumsformat</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Zeitformat</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Tonsignal</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Routinemodus</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Blindwert abfragen</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Variable Wellenlänge</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>KovaDirect-Warnung</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Lampen-Ruhemodus (nur VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Lampenstunden</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Lampe Blitzanzahl</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>SNR Gerät</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW Gerät</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Tervalin®-Version</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>SNR optische Einheit</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW optische Einheit</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Tervalin-Methoden</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>OS-Version</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID Hauptplatine</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>CPU-Version</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Lampe zurücksetzen</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>JJJJ/MM/TT</translation>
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
      <translation>1 Stunde</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 Stunden</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 Stunden</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 Stunden</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Nie</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Tag</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Monat</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Jahr</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Stunde</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Minute</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Der Probenblindwert wurde nicht gemessen. Probenblindwert jetzt messen?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Der Reagenzienblindwert wurde nicht gemessen. Reagenzienblindwert jetzt messen?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Erneut messen?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Bereits gemessen: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Möchten Sie die Gerätefirmware aktualisieren? Schalten Sie das Gerät während des Updates nicht aus.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Benutzerdaten (Methoden, Ergebnisse und Einstellungen) behalten?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Die Tervalin®-Methoden wurden aktualisiert.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>Der USB-Stick wurde getrennt. Das Update wurde nicht abgeschlossen.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>Auf dem USB-Stick wurde keine Update-Datei gefunden.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>Auf dem USB-Stick wurde mehr als eine Update-Datei gefunden. Behalten Sie nur eine.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>Die Version der Update-Datei ist ungültig.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Derselbe Barcode ist bereits der Methode %1 zugeordnet. Bitte geben Sie einen anderen Barcode ein.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Möchten Sie die Lampenzähler zurücksetzen? Tun Sie dies nur nach einem Lampenwechsel.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Möchten Sie alle Ergebnisse löschen?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Drucker</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>USB-Stick</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Interner Barcodeleser</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>USB-Barcodeleser</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Peripherie</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Sprache</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Sprache wählen</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Abgleich</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Abgleiche</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Möchten Sie das Tutorial starten?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Führen Sie eine photometrische Messung durch. Tippen Sie auf dem Startbildschirm auf Photometrie.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Wählen Sie die Wellenlänge.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Tippen Sie auf die Schaltfläche Start.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Tutorial beenden</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Möchten Sie das Tutorial beenden?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Wiederholen</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Beenden</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Ende des Tutorials</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Sie haben das Tutorial abgeschlossen.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Wellenlänge löschen</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Möchten Sie die Wellenlänge löschen?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Doppelte Wellenlänge</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>Derselbe Wellenlängenwert wird bereits für Testpunkt %1 verwendet.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Aluminium</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Ammoniak, frei</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Ammonium</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimon</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsen</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>BSB</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Blei</translation>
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
      <translation>Bromat</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation>Bromat LR</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation>Bromat ULR</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation>CSB</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>CSB Hg-frei</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>CSB Meerwasser</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Cadmium</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Calcium</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>Chlor</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Chlordioxid</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Chlorid</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Chrombäder</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>Chromat</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>Cobalt</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>Cyanid</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Cyanursäure</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Eisen</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Flüchtige organische Säuren</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluorid</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldehyd</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Gesamthärte</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Gold</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hydrazin</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Iod</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Iodfarbzahl 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Iodfarbzahl 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Kalium</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Kupfer</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Kupferbäder</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnesium</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Mangan</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molybdän</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monochloramin</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Natrium (Düngemittel)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nickel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Nickelbäder</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrat</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrat Meerwasser</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation>Nitrat UV</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation>Nitrit</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation>Ozon</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>Palladium</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Phenol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Phosphat</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Platin</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Quecksilber</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Resthärte</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_254_title</source>
      <translation>SAK 254</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_436_title</source>
      <translation>SAK 436</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_µ254_title</source>
      <translation>SAK µ254</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_title</source>
      <translation>Sauerstoff</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Sauerstoffbinder</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Silber</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silikat</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Stickstoff</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sulfat</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sulfid</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sulfit</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Abfiltrierbare Stoffe</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Säurekapazität</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>TOC</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Tenside, anionisch</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Tenside, kationisch</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Tenside, nichtionisch</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Trübung</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Wasserstoffperoxid</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Zink</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Zinn</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Dunkelstromabgleich</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Systembasislinienabgleich</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Die Dunkelstromwerte wurden aktualisiert.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Versuchen Sie es erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren autorisierten Servicepartner.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Der Vorgang wurde abgebrochen. Die gespeicherten Dunkelstromwerte konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Die Systembasislinienwerte wurden aktualisiert.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Versuchen Sie es erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren autorisierten Servicepartner.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Update-Datei wird geprüft...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Prüfung erfolgreich. Das Gerät startet neu.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Prüfung fehlgeschlagen.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Name der Methode, wie in der Methodenliste angezeigt.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Position der Methode in der Favoritenliste (keine: kein Favorit).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Position der Methode in der Methodenliste.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Ausdruck der Ergebnisse nach der Messung: keiner, kurz oder lang.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Export der Ergebnisse auf den USB-Stick nach der Messung.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Export der Ergebnisse zu KovaDirect nach der Messung.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Probenidentifikation: keine, fest oder variabel (vor jeder Probe abgefragt).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Identifikationstext der Probe.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Barcode, der diese Methode beim Scannen startet.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Schichtdicke der Küvette: automatisch erkannt oder fest.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Schichtdicke, die bei fester Schichtdicke verwendet wird.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Einheit der Ergebnisse: Extinktion, Transmission oder beide.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Vor jeder Messung nach den Wellenlängen fragen.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Anzahl der zu messenden Wellenlängen (1 bis 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Wellenlänge 1 der Messung in nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Wellenlänge 2 der Messung in nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Wellenlänge 3 der Messung in nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Wellenlänge 4 der Messung in nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Wellenlänge 5 der Messung in nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Extinktion bei einer Hintergrundwellenlänge von jedem Ergebnis abziehen.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Wellenlänge der Hintergrundkorrektur.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Anzahl der Dezimalstellen von Extinktionsergebnissen.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Anzahl der Dezimalstellen von Transmissionsergebnissen.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Niedrigste Wellenlänge des Scans.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Höchste Wellenlänge des Scans.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Geschwindigkeit des Scans: niedrig, mittel oder hoch.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Abstand zwischen zwei Messpunkten des Scans in nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Einheit des Scans: Extinktion oder Transmission.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Erkennung von Peaks, Tälern, beidem oder keinem.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Empfindlichkeit der Peak- und Talerkennung.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Kleinste Extinktion, die als Peak oder Tal zählt.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Wie weit ein Peak oder Tal aus seiner Umgebung herausragen muss.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Niedrigste Wellenlänge der Peak- und Talerkennung.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Höchste Wellenlänge der Peak- und Talerkennung.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Schichtdicke, auf die die Ergebnisse normiert werden.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Name des Ergebnisses.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Einheit des Ergebnisses.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Anzahl der pro Probe berechneten Ergebnisse (1 bis 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Berechnung des Ergebnisses: Formel oder Kalibrierkurve.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Firmware vom USB-Stick aktualisieren.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Sprache der Benutzeroberfläche.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Farbergebnisse gegen Unter- und Obergrenzen prüfen.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Farbskala, auf der die Farbe bestimmt wird.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Untergrenze des Farbergebnisses.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Obergrenze des Farbergebnisses.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Gewicht der Probe in g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Normlichtart der Farbberechnung.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Normalbeobachter der Farbberechnung: 2° oder 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Wellenlängenschritt der Farbmessung.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Wellenlängenbereich der Farbmessung.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Niedrigste Wellenlänge der Farbmessung.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Höchste Wellenlänge der Farbmessung.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Verdünnungsfaktor der Probe.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Schritt des a-Werts.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Einheit des Farbergebnisses.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Refraktometrische Trockensubstanz der Probe in %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Faktor, mit dem das Farbergebnis normiert wird.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Verdünnung der Probe.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Ergebnisform des Analyten.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Verdünnungsfaktor der Probe.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Einheit des Ergebnisses.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Ergebnis um die Trübung der Probe korrigieren.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Wählen Sie die Sprache der Benutzeroberfläche.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Format, in dem Datumsangaben angezeigt werden.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Format, in dem Uhrzeiten angezeigt werden: 24 h oder am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Datum und Uhrzeit des Geräts einstellen.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Signalton bei Tastendruck und am Ende einer Messung.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>Im Routinemodus können Methoden gestartet, aber nicht geändert werden.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Vor jeder Messung nach einem neuen Blindwert fragen.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Warnen, wenn die Ergebnisse nicht an KovaDirect gesendet werden können.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Zeit ohne Messung, nach der die Lampe ausgeschaltet wird (nur VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Stunden, die die Lampe eingeschaltet war.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Anzahl der Blitze der Lampe.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Seriennummer des Geräts.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Firmwareversion des Geräts.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Version der Tervalin®-Methodendaten.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Seriennummer der optischen Einheit.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Firmwareversion der optischen Einheit.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Version des Betriebssystems.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Kennung der Hauptplatine.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Version des Prozessors.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Systeminformation auf den USB-Stick exportieren.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Lampenzähler nach einem Lampenwechsel zurücksetzen.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Dunkelstrom und Systembasislinie des Geräts abgleichen.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Tag des Monats.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Monat des Jahres.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Jahr.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Stunde des Tages.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minute der Stunde.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Kennung des Referenzmaterials.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Datum, an dem der Test zuletzt durchgeführt wurde.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Referenzwellenlänge des Tests.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Kennung des Zertifikats des Referenzmaterials.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Wellenlänge des Tests.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Kalibrierunsicherheit des Referenzmaterials.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Für den Test verwendetes Medium.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Einheit der Testergebnisse.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Dauer des Tests.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Zeit zwischen zwei Messungen des Tests.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Größte Abweichung, bei der der Test bestanden ist.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Verfallsdatum des Referenzmaterials.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Chargennummer des Referenzmaterials.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Referenzwert des Referenzmaterials.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Vom Test erwartete Extinktion.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Toleranz des Tests.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Obergrenze des Farbergebnisses.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Untergrenze des Farbergebnisses.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Bedienfeld</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Photometrie</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Favoriten</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Quantifizierung</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Farbe</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Optionen</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Sprache</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Abgleich</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnose</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Werkzeuge</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Werksreset</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Firmware-Update</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Tervalin®-Update</translation>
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
      <translation>Peripherie</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Druckertest</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Leistungstest</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Setup</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Werkzeuge</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Änd.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Methodenname</translation>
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
      <translation>Unerwartet</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Warnung</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Das Formelformat muss korrigiert werden.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Methodenauswahl</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Scannen Sie den 2D-Barcode oder tippen Sie auf das Symbol rechts, um die ersten 6 Ziffern der Katalognummer einzugeben.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Hardwarefehler</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Systemfehler</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Starten Sie das Gerät neu. Wenn das Problem weiterhin besteht, wenden Sie sich an den Service.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Extinktion Mittelwert (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Probenraum prüfen</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Stellen Sie sicher, dass nichts den Lichtstrahl blockiert und der Deckel geschlossen ist.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Prüfen Sie die Datenpunkte der Kurve.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Start per Barcode</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Scannen Sie den Barcode einer Methode mit dem USB-Barcodeleser, um sie zu starten.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Wählen Sie Ihre Probeneinwaage.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Referenzprobe einsetzen %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Referenzprobe</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Allgemein</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Messen und überschreiben</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Messen und Mittelwert bilden</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Servicehistorie</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Service</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Langformat</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Kurzformat</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Testhistorie</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Probenfaktoren</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Eigene</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Drucken... Bitte warten.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Drucken fehlgeschlagen. Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Kein Drucker angeschlossen.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Werksreset</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Alle Methoden, Ergebnisse und Einstellungen werden gelöscht.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Werksreset bestätigen</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Ref.-Ext.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Ungültige Dauer und Intervall</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>Die Dauer muss ein Vielfaches des Intervalls sein.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Peak</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Ref.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Abw.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Ext.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>Referenzmaterial-ID</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>Zertifikat-ID</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Abweichung</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Kal.-Unsicherh.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Gerätespezifikation</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Ref.-Ext.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Gem. Ext.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Photom. Rauschen</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Max. Abw. von Null (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Soll-Extinktion</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Ist-Extinktion</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Photom. Drift</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Streulicht</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Ungültige Formel</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>Die Formel ist ungültig. Korrigieren Sie die Formel.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Photometrie</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Quantifizierung</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Farbe</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Leistungstests</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Datum</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Formateinstellungen</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Zuckerfarbe</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Zuckerfarbe GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Zuckerfarbe GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Zuckerfarbe GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Erk. min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Erk. max.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Wellenlängen, bei denen Extinktion (A1 bis A5) oder Transmission (T1 bis T5) für die Formel gemessen wird.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>In der Formel verwendete Konstanten (a bis j).</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Hilfswerte (x, y, z), die für jede Probe abgefragt und in der Formel verwendet werden.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Durch Formeln berechnete Ergebnisse.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Name des Ergebnisses der Kalibrierkurve.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Einheit des Ergebnisses der Kalibrierkurve.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Wellenlänge, bei der die Standards und Proben gemessen werden.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Ergebnis gegen Unter- und Obergrenze prüfen.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Untergrenze des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Obergrenze des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Typ der Kalibrierkurve: linear, quadratisch oder kubisch.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Kalibrierkurve durch den Nullpunkt zwingen.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Standards der Kalibrierkurve mit ihren Konzentrationen und Extinktionen.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Ausdruck der Ergebnisse des Leistungstests.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Wellenlänge des Streulichttests.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Wellenlänge des Drifttests.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Referenzwerte des Tests der photometrischen Richtigkeit.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Wellenlänge des Rauschtests.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Zustand der Druckerverbindung.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Zustand des USB-Sticks.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Zustand der Verbindung zu KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Zustand des USB-Barcodelesers.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Zustand des internen Barcodelesers für Testkits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Probenidentifikation von Testkit-Messungen.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Export der Ergebnisse nach der Messung.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Form, in der das Ergebnis angegeben wird.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Referenzwellenlänge des Testpunkts.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Referenzextinktion des Testpunkts.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Name der Wellenlänge.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Wellenlänge in nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Name des Hilfswerts.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Standardwert des Hilfswerts.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Formel des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Messungen pro Datenpunkt.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Konzentration des Standards.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Extinktion des Standards.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Name des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Einheit des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Ergebnis gegen Unter- und Obergrenze prüfen.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Untergrenze des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Obergrenze des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Anzahl der Dezimalstellen des Ergebnisses.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Inbetriebnahme</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Letzter Service</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Serviceintervall</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Nächster Service</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Erinnerung</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Tage vor Fälligkeit</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Datum der Inbetriebnahme des Geräts.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Datum des letzten Service.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Tage zwischen zwei Services.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Datum, an dem der nächste Service fällig ist.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Vor Fälligkeit des Service erinnern.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Tage vor dem Fälligkeitsdatum, an denen die Erinnerung erscheint.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Service-Einstellungen</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Servicehistorie</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Noch kein Service eingetragen.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Leeren Sie den Küvettenhalter.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Lampen-Ruhemodus</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>Der Export war erfolgreich.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Ext. max. Abw.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Transm. max. Abw.</translation>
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
      <translation>ABGELAUFEN</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Ref.
Wellen-
längen</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Ergebnishistorie</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Die Firmware der optischen Einheit wird aktualisiert. Schalten Sie das Gerät nicht aus.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>Der USB-Stick ist nicht bereit. Warten Sie einige Sekunden und versuchen Sie es erneut.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Da die Initialisierung des Geräts fehlgeschlagen ist, sind derzeit keine Messungen möglich. Starten Sie das Gerät neu. Wenn der Fehler weiterhin besteht, wenden Sie sich an Ihren VELDACOR-Servicepartner.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>Die Lampe hat das Ende ihrer Lebensdauer erreicht. Ersetzen Sie die Lampe umgehend. Tippen Sie auf 'Weiter', um zum Startbildschirm zurückzukehren.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Ref.-Werte</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Optik-Firmware wird aktualisiert...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Methoden-Import/Export</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>Chargen-ID</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Trotzdem fortfahren</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Formel eingeben</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Hesk-Kommunikation unterbrochen. Starten Sie das Gerät neu.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Kehren Sie zum Startbildschirm zurück, um den Service zu starten.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Basislinienebenheit</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Wellenl.-Richtigkeit</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Photom. Richtigkeit</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Konz.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>Noch %1 Tag bis zur Fälligkeit. Weitere Informationen unter Setup &gt; Werkzeuge &gt; QD-Service &gt; Optionen.</numerusform>
        <numerusform>Noch %1 Tage bis zur Fälligkeit. Weitere Informationen unter Setup &gt; Werkzeuge &gt; QD-Service &gt; Optionen.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>Service ist fällig.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>Tage</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>Das letzte Update der Gerätefirmware erfordert ein Update auf die passende Firmware der optischen Einheit.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>Das letzte Update der Firmware der optischen Einheit erfordert ein Update auf die passende Gerätefirmware.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Firmware-Kompatibilität</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>Die Drucker-Testseite wurde gedruckt.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Methode überschreiben</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Möchten Sie die Methode «%1» auf Position %2 durch die Methode «%3» vom USB-Stick überschreiben?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Möchten Sie den Datenexport zu KovaDirect aktivieren?
Eine Verbindung zu KovaDirect ist erforderlich.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Die Lampenzähler wurden zurückgesetzt.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Die gespeicherten Blindwerte dieser Methoden konnten nicht gelöscht werden: %1. Messen Sie einen neuen Blindwert, bevor Sie mit ihnen messen.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Schließen Sie einen USB-Stick mit der Update-Datei an.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>Auf dem USB-Stick fehlt die Update-Datei %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>Die Update-Datei %1 auf dem USB-Stick konnte nicht gelesen werden.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>Die Update-Datei %1 auf dem USB-Stick ist leer.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>Die Update-Datei %1 auf dem USB-Stick ist keine normale Datei. Das Gerät hat sie nicht geöffnet.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>Auf dem USB-Stick wurde kein Update-Paket gefunden.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Update nicht gestartet. Ihre Daten sind noch nicht zurück: Starten Sie das Gerät neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Keine Methode verfügbar</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>Auf dieser Position ist keine Methode vorhanden.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Einige Dateien sind nicht aufgeführt: Verknüpfungen, Pipes und Gerätedateien auf dem USB-Stick werden nicht gelesen.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Offen</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Geschlossen</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Basislinienabgleich</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Deckelstatus</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Barcode</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Position Probenhalter</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Filterposition</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Aktuelle Wellenlänge</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Aktuelle Probenenergie</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Aktuelle Referenzenergie</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Aktuelle Verstärkung</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Am Gerät ist ein kritischer System- oder Hardwarefehler aufgetreten. Bitte starten Sie das Gerät neu und verbinden Sie es erneut mit KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operatoren</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Da die Gerätefirmware herabgestuft wurde, werden die alten Methoden und Ergebnisse gelöscht.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Es wurden mehr als %1 Ergebnisse gespeichert. Dies kann das Gerät verlangsamen. Es wird empfohlen, die Ergebnisse zu löschen.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Exportieren...  Bitte warten. Das Fenster schließt automatisch.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Extinktion Analyt</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Favoriten</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Import/Export</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Katalog</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Die Daten konnten nicht an KovaDirect gesendet werden.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Für Leistungstests sind nur 10-mm-Küvetten zulässig.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Das Update der Tervalin®-Methoden ist fehlgeschlagen.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Eine Tervalin®-Methodendatei auf dem USB-Stick ist größer als 4 MB. Das Gerät hat sie nicht gelesen.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>Die Dateien auf dem USB-Stick sind keine Tervalin®-Methodendateien für dieses Gerät. Verwenden Sie die Update-Dateien so, wie sie geliefert wurden.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Deckel offen</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Der Deckel wurde geöffnet. Schließen Sie den Deckel.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Falsche Daten von KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>Das Gerät ist beschäftigt.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>Der Gerätezustand lässt den Befehl nicht zu.</translation>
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
      <translation>Geben Sie die Probeneinwaage ein.</translation>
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
      <translation>Grenzwertstatus</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Streulicht</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Firmware-Update-Datei nicht verfügbar</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>USB-Stick nicht verfügbar</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>Das Gerät ist nicht im Expertenmodus.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>Kein USB-Stick angeschlossen. Schließen Sie einen USB-Stick an.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Kein USB-Stick</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>Die Kurve hat keine Datenpunkte.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Keine Datenpunkte</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Formelfehler</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>Die Update-Datei ist für eine andere Version.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Extinktion [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Ergebnisname %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Kategorien</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmission [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Wellenlängen</translation>
    </message>
  </context>
</TS>
