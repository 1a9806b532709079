<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Connecter la clé USB</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Branchez une clé USB pour continuer.</translation>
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
      <translation>Fermer</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Ignorer</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Phase de préchauffage de l'instrument : %1 min %2 s
Les mesures ne sont pas recommandées avant la fin du préchauffage.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Continuer</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Initialisation du filtre</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Initialisation du réseau</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Étalonnage longueur d'onde</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Init. source lumineuse</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Imprimer</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Sélectionnez le format d'impression.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Bienvenue !</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Appuyez sur 'Continuer' pour suivre le tutoriel KovaSetup.
Pour en savoir plus sur votre instrument : voir sa page produit sur le site web du fabricant.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Aide en ligne</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Pour une description des paramètres, appuyez sur le point d'interrogation.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Info</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Annuler la mesure</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Aperçu</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Proposition</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Valeur min.</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Valeur max.</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Chiffres</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>La valeur saisie %1 n'est pas valide.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>La valeur saisie '%1' est hors plage. 
Valeur min. :%2 
Valeur max. :%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Saisissez une valeur.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Longueur min.</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Longueur max.</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Blanc</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Blanc (isooctane)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Blanc + échantillon</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Mesure</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Données photom.</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Étalon</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Échant.</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Résultats</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Références</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Longueurs d'onde</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Transm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Pics</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Vallées</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Export KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Exporter sur USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Nom</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Valeur</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Forme de citation</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Unité</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Corr. du fond</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>Corr. λ</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Mesurer le blanc</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Afficher le graphique</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Supprimer tous les points</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Plus</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>État</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Long. d'onde max.</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Long. d'onde min.</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Plage de longueurs d'onde</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalisation</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Vitesse de scan</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Pas de scan</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Pics/Vallées</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Donn.</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Sensibilité</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Seuil</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Proéminence</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Détection λ min.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Détection λ max.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Absorbance</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Résultat %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Nom du résultat</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Nom du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Unité du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>État du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Formule du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Limites du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Limite inf. du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Limite sup. du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Décimales du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Facteur d'échantillon</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Nom du facteur d'échantillon %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Facteur d'échantillon %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Unité du résultat</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>État du résultat</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Résultat %1 Unité %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Texte de la formule</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbance à</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Corr. d'absorbance</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Corr. de transmittance</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Type de calcul</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Abs./Transm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Absorbance/Transmittance</translation>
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
      <translation>Pas</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Valeurs auxiliaires</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Limites du résultat</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Limite inférieure</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Limite supérieure</translation>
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
      <translation>Limite inf. Couleur 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Limite sup. Couleur 410</translation>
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
      <translation>Limite inf. couleur du sucre</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Limite sup. couleur du sucre</translation>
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
      <translation>Limite inf. const. org.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Limite sup. const. org.</translation>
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
      <translation>Décimales</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Décimales (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Décimales (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Nombre de résultats</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Trajet optique norm.</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Points de mesure</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Point de mesure</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Prise d'essai</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Illuminant</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Observateur</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Mesures</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Concentration</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Absorbance</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Mesurer le blanc</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Afficher le graphique</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Tout supprimer</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Lg d'onde</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Longueur d'onde 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Longueur d'onde 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Longueur d'onde 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Longueur d'onde 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Longueur d'onde 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Val. par défaut</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ mesure</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ mes.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Courbe</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Forcer par 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Indice anisidine</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Tristimulus X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Tristimulus Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Tristimulus Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Tristimulus X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Tristimulus Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Tristimulus Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Chromaticité x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Chromaticité y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Chromaticité z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Chromaticité x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Chromaticité y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Chromaticité z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Couleur de la bière</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Couleur EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Contrôle de turbidité</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Indice de jaunissement</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Échec du contrôle de turbidité. Filtrez l'échantillon et mesurez à nouveau.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Forme de citation %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Lot blanc réactif util.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Date de péremption du kit de test</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Blanc réactif utilisateur</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Heure blanc réactif util.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Lot du kit de test</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmittance</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Nom de la méthode</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Position dans les favoris</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Position</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Impression</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID échantillon</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Trajet optique</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Trajet optique (fixe)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Code-barres méth.</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Actif</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Non</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Oui</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID matériau de réf.</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Longueurs d'onde de référence</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Val. réf.</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID du certificat</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Dernière exécution</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Incert. étal.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Absorbance de réf.</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Milieu de test</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Durée</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Intervalle</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Limite</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Absorbance RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T max - min</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Numéro de lot</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Date de péremption</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Abs. visée</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolérance</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Solution</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Tout</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Pics/Vallées</translation>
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
      <translation>Mise à jour FW</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>MAJ firmware unité optique</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>MAJ firmware instrument</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Date/Heure</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Catégorie appl.</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Type d'instrument</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>N° série instrument</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Version FW</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Opérateur</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Expert</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Routine</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Photométrie</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Quantification</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Couleur</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Aucun</translation>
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
      <translation>FW instrument</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>FW unité optique</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Méthodes Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Non</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Court</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Long</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Aucun</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fixe</translation>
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
      <translation>Les deux</translation>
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
      <translation>pouce</translation>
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
      <translation>Ligne de base syst.</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Courant d'obscurité</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Arrêt</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Linéaire</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Arrêt</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Fixe</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Basse</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Moyenne</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Haute</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Non</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Pics</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Vallées</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Les deux</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Basse</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Haute</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Personnalisée</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>aucun</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Aucun</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Formule</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Courbe d'étal.</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Linéaire</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Quadratique</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Cubique</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>aucun</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Non défini</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Favoris</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Test de perf.</translation>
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
      <translation>Avertissement</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Non défini</translation>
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
      <translation>Importer</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Exporter</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Importer</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Exporter</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Fixe</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variable</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Inconnu</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Échec</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Exéc.</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Terminé</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Non valide</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>La différence entre les longueurs d'onde maximale et minimale doit être divisible par le 'Pas'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Délai dépassé</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Exclu</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Trajet optique de référence d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Échelle de couleur</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>aucun</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Indice anisidine</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Valeurs tristimulus</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Chromaticité</translation>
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
      <translation>Écart de couleur CIE</translation>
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
      <translation>Indice de jaunissement</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Couleur 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Couleur EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Couleur du sucre GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Couleur du sucre GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Couleur du sucre GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Couleur du sucre GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Indice de couleur iode</translation>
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
      <translation>Couleur ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Couleur Gardner</translation>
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
      <translation>OIV CIELab couleur du vin</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>Abs. UV const. org.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalisation</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>MSR en %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Facteur de dilution f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Aucun</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Favoris</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Spectre</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Graphe</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Échant.</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Norme</translation>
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
      <translation>Modifier
méthode</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Démarrer
méthode</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Importer/
Exporter</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Modifier le test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Démarrer le test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Points de test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Point de test</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Couvercle ouvert</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Veuillez fermer le couvercle.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Supprimer les points de mesure</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Voulez-vous supprimer tous les points de mesure ?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Points de mesure insuffisants</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Il n'y a pas assez de points de mesure pour calculer la courbe. Mesurez d'autres points.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Supprimer la courbe</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Voulez-vous supprimer la courbe d'étalonnage ?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Mettre à jour la courbe</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Les points de mesure ont changé. Voulez-vous mettre à jour la courbe d'étalonnage ?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Supprimer le point de mesure</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Voulez-vous supprimer le point de mesure sélectionné ?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Absorbances manquantes</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Tous les points de mesure n'ont pas d'absorbance. Mesurez les points manquants.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Aucun blanc mesuré</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Un blanc valide est nécessaire avant de mesurer des points. Voulez-vous mesurer un blanc ?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Mauvais trajet optique</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Tournez le carrousel de cuves sur une position de mesure avec le trajet optique %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Support mal placé</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Le support de cuve n'est pas dans une position de mesure valide.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Le carrousel de cuves a été tourné après le blanc. Mesurez le blanc dans la nouvelle position de mesure.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Le carrousel de cuves a été tourné. Effectuez le réglage du zéro dans la nouvelle position de mesure.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Annuler la mesure</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Voulez-vous annuler la mesure ?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Supprimer la définition du résultat</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Voulez-vous supprimer la définition du résultat ?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Le résultat n'a pas pu être enregistré.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>La méthode n'a pas pu être enregistrée.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>La mémoire de l'appareil est pleine. Supprimez les résultats ou méthodes dont vous n'avez plus besoin.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>Le fichier est plus grand que toute la mémoire de l'instrument. Il ne peut pas être copié.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>%1 résultat sur %2 n'a pas pu être supprimé.</numerusform>
        <numerusform>%1 résultats sur %2 n'ont pas pu être supprimés.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Un résultat en cours d'utilisation ne peut pas être supprimé. Réessayez plus tard.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>La mémoire de l'instrument n'a pas pu être écrite.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>La mémoire de l'appareil est pleine et il ne reste plus de place, même pour supprimer. Contactez votre représentant du service agréé.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>La concentration n'est pas valide. Saisissez une autre valeur.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Importer de la clé USB vers la position %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>La date n'est pas valide. Vérifiez la date.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Verrouillé</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect a verrouillé l'instrument.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Exporter de la position %1 vers la clé USB</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Importation réussie</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>La méthode «%1» a été importée en position %2. La méthode «%3» a été écrasée.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Échec de l'importation</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>La méthode n'a pas pu être importée. Vérifiez le fichier sur la clé USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>Le fichier dépasse 1 Mo et ne peut pas être importé.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>La clé USB est introuvable.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Exportation réussie</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>La méthode «%1» de la position %2 a été exportée sur la clé USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Échec de l'exportation</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Une erreur s'est produite lors de l'exportation. Vérifiez que la clé USB dispose d'assez d'espace libre et réessayez.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>%1 fichier sur %2 a été écrit sur la clé USB.</numerusform>
        <numerusform>%1 fichiers sur %2 ont été écrits sur la clé USB.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Un dossier ou un fichier de la clé USB est un lien. Rien n'a été lu ni écrit par ce lien.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>La clé USB est protégée en écriture. Rien n'y a été écrit.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Un fichier de la clé USB n'est pas un fichier ordinaire. L'instrument ne l'a pas ouvert.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Blanc éch.</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Connecté</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Déconnecté</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Solution non réagie</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Solution réagie</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Résultat</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Réglages</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Réglages (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Blancs</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Blanc éch.</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Blanc réactif</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Blanc échantillon et réactif</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Mesure rapide</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Dilution</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Différenciation</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Facteur de dilution</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Corr. de turbidité</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Réglage du zéro</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Sans blanc échantillon</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Blanc réactif</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Sans blanc réactif</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Plage de concentration</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Sélectionnez la plage de concentration.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Insérez l'échantillon A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Insérez l'échantillon B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Insérez le blanc %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Insérez l'échantillon %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Insérez l'étalon %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Insérez la solution non réagie %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Insérez la solution réagie %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Insérez la cuve de zéro %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Insérez le blanc échantillon %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Insérez le blanc réactif %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - fermez le couvercle pour démarrer</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Infos système</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norme : </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Réussi</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Échec</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Mesurer à nouveau ? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Déjà mesuré : %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Redémarrez l'instrument. Si le problème persiste, contactez votre représentant du service agréé.
Contact du service : voir la page de contact sur le site web du fabricant.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Erreur d'initialisation</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>La source lumineuse arrive en fin de vie. Un remplacement de la lampe est recommandé.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Faible intensité lumineuse</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Retirez toute cuve du compartiment de mesure et fermez le couvercle.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Retirez toute cuve du compartiment de mesure et fermez le couvercle avant l'ajustage.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Vérifier compartiment</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Échec de l'exportation des résultats sur USB. Vérifiez la connexion et la clé USB (p. ex. mémoire pleine).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>%1 résultat sur %2 a été exporté.</numerusform>
        <numerusform>%1 résultats sur %2 ont été exportés.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Erreur d'exportation</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Référence article</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Réactif périmé</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Le réactif est périmé. Les résultats peuvent être incorrects.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Heure du réglage du zéro</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Absorbance de l'analyte A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Absorbance de l'analyte B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Aucun</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Valeur de correction de turbidité</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Aucune méthode ne correspond au numéro saisi.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutoriel</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Sélectionnez le trajet optique</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Tournez le carrousel de cuves jusqu'à ce que le trajet optique de votre cuve soit en position de mesure.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Changez le support de cuve</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Sortez le support de cuve du compartiment et insérez le support adapté à votre type de cuve.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Cinq types de mesure</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>L'instrument propose des mesures photométriques, de scan, de quantification, de couleur et Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Photométrie : mesurez l'absorbance ou la transmittance à cinq longueurs d'onde au maximum.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Scan : enregistrez un spectre sur une plage de longueurs d'onde et trouvez ses pics et vallées.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Quantification : calculez des concentrations avec une formule ou une courbe d'étalonnage.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Couleur : déterminez des valeurs de couleur sur plus de 30 échelles de couleur.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Analyse de l'eau Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Les kits de test Tervalin® portent un code-barres. Scannez-le et l'instrument sélectionne la méthode.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Démarrer une méthode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Il existe plusieurs façons de démarrer une méthode. Les pages suivantes les présentent.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Démarrer depuis la liste des méthodes</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Sélectionnez une méthode dans la liste des méthodes et appuyez sur Démarrer.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Démarrer par un appui long</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Maintenez le doigt sur une méthode de la liste pour la démarrer immédiatement.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Démarrer depuis les favoris</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Ouvrez la liste des favoris et appuyez sur la méthode à exécuter.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Démarrer depuis l'éditeur de méthodes</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Pendant la modification d'une méthode, appuyez sur Démarrer pour l'exécuter avec les paramètres actuels.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Démarrer par code-barres 2D</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Présentez le code-barres 2D d'un kit de test devant le lecteur pour démarrer sa méthode.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Aide en ligne</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Appuyez sur le point d'interrogation, puis sur un paramètre pour lire sa description.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Améliorez la gestion de vos données</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analysez, traitez et comparez des spectres</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Connectez l'instrument à KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Format de date</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Format d'heure</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Date/Heure</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Signal sonore</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Mode routine</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Demander le blanc</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Longueur d'onde variable</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Avertissement KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Veille de la lampe (VIS uniquement)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Heures lampe</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Éclairs lampe</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>N° série instrument</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW instrument</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Version Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>N° série unité opt.</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW unité optique</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Méthodes Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Version du SE</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID carte mère</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Version du CPU</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Exporter</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Réinitialiser la lampe</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>JJ/MM/AAAA</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>MM/JJ/AAAA</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>AAAA/MM/JJ</translation>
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
      <translation>1 heure</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 heures</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 heures</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 heures</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Jamais</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Jour</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Mois</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Année</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Heure</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Minute</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Le blanc échantillon n'a pas été mesuré. Mesurer le blanc échantillon maintenant ?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Le blanc réactif n'a pas été mesuré. Mesurer le blanc réactif maintenant ?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Mesurer à nouveau ?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Déjà mesuré : %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Voulez-vous mettre à jour le firmware de l'instrument ? N'éteignez pas l'instrument pendant la mise à jour.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Conserver les données utilisateur (méthodes, résultats et réglages) ?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Les méthodes Tervalin® ont été mises à jour.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>La clé USB a été déconnectée. La mise à jour n'a pas été terminée.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>Aucun fichier de mise à jour n'a été trouvé sur la clé USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>Plusieurs fichiers de mise à jour ont été trouvés sur la clé USB. N'en conservez qu'un seul.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>La version du fichier de mise à jour n'est pas valide.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Le même code-barres est déjà attribué à la méthode %1. Veuillez saisir un autre code-barres.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Voulez-vous réinitialiser les compteurs de la lampe ? Faites-le uniquement après le remplacement de la lampe.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Voulez-vous supprimer tous les résultats ?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Imprimante</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>Clé USB</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Lecteur interne</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>Douchette USB</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Périphériques</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Langue</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Sélectionnez la langue</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Ajustage</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Ajustages</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Tutoriel</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Voulez-vous démarrer le tutoriel ?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Effectuez une mesure photométrique. Appuyez sur Photométrie dans l'écran d'accueil.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Sélectionnez la longueur d'onde.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Appuyez sur le bouton Démarrer.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Quitter le tutoriel</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Voulez-vous quitter le tutoriel ?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Répéter</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Quitter</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Fin du tutoriel</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Vous avez terminé le tutoriel.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Supprimer la longueur d'onde</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Voulez-vous supprimer la longueur d'onde ?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Longueur d'onde en double</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>La même valeur de longueur d'onde est déjà utilisée pour le point de test %1.</translation>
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
      <translation>Ammoniac libre</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Ammonium</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimoine</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsenic</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>DBO</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Plomb</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>Bore</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>Brome</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_title</source>
      <translation>Bromate</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation>Bromate LR</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation>Bromate ULR</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation>DCO</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>DCO sans Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>DCO eau de mer</translation>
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
      <translation>Chlore</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Dioxyde de chlore</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Chlorure</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Bains de chrome</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>Chromate</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>Cobalt</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>Cyanure</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Acide cyanurique</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Fer</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Acides organiques volatils</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluorure</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldéhyde</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Dureté totale</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Or</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hydrazine</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Iode</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Indice de couleur iode 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Indice de couleur iode 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potassium</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Cuivre</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Bains de cuivre</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnésium</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Manganèse</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molybdène</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monochloramine</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sodium (engrais)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nickel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Bains de nickel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrate</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrate eau de mer</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation>Nitrate UV</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation>Nitrite</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation>Ozone</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>Palladium</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Phénol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Phosphate</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Platine</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Mercure</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Dureté résiduelle</translation>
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
      <translation>Oxygène</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Piégeurs d'oxygène</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Argent</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silicate</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Azote</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sulfate</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sulfure</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sulfite</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Matières en suspension</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Capacité acide</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>COT</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Tensioactifs anioniques</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Tensioactifs cationiques</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Tensioactifs non ioniques</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Turbidité</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Peroxyde d'hydrogène</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Zinc</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Étain</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Ajustage du courant d'obscurité</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Ajustage de la ligne de base système</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Les valeurs du courant d'obscurité ont été mises à jour.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Réessayez. Si le problème persiste, contactez votre représentant du service agréé.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Le processus a été arrêté. Les valeurs enregistrées du courant d'obscurité n'ont pas pu être mises à jour.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Les valeurs de la ligne de base système ont été mises à jour.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Réessayez. Si le problème persiste, contactez votre représentant du service agréé.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Vérification du fichier de mise à jour...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Vérification réussie. L'instrument redémarre.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Échec de la vérification.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Nom de la méthode, tel qu'affiché dans la liste des méthodes.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Position de la méthode dans la liste des favoris (aucun : pas un favori).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Position de la méthode dans la liste des méthodes.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Impression des résultats après la mesure : aucune, courte ou longue.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Exportation des résultats sur la clé USB après la mesure.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Exportation des résultats vers KovaDirect après la mesure.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Identification de l'échantillon : aucune, fixe ou variable (demandée avant chaque échantillon).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Texte d'identification de l'échantillon.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Code-barres qui démarre cette méthode lorsqu'il est scanné.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Trajet optique de la cuve : détecté automatiquement ou fixe.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Trajet optique utilisé lorsque le trajet optique est fixe.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Unité des résultats : absorbance, transmittance ou les deux.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Demander les longueurs d'onde avant chaque mesure.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Nombre de longueurs d'onde à mesurer (1 à 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Longueur d'onde 1 de la mesure en nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Longueur d'onde 2 de la mesure en nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Longueur d'onde 3 de la mesure en nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Longueur d'onde 4 de la mesure en nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Longueur d'onde 5 de la mesure en nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Soustraire l'absorbance à une longueur d'onde de fond de chaque résultat.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Longueur d'onde de la correction du fond.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Nombre de décimales des résultats d'absorbance.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Nombre de décimales des résultats de transmittance.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Longueur d'onde la plus basse du scan.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Longueur d'onde la plus haute du scan.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Vitesse du scan : basse, moyenne ou haute.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Distance entre deux points mesurés du scan en nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Unité du scan : absorbance ou transmittance.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Détection des pics, des vallées, des deux ou d'aucun.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Sensibilité de la détection des pics et vallées.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Plus petite absorbance comptée comme pic ou vallée.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>De combien un pic ou une vallée doit se détacher de son voisinage.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Longueur d'onde la plus basse de la détection des pics et vallées.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Longueur d'onde la plus haute de la détection des pics et vallées.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Trajet optique auquel les résultats sont normalisés.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Nom du résultat.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Unité du résultat.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Nombre de résultats calculés par échantillon (1 à 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Calcul du résultat : formule ou courbe d'étalonnage.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Mettre à jour le firmware depuis la clé USB.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Langue de l'interface utilisateur.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Vérifier les résultats de couleur par rapport aux limites inférieure et supérieure.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Échelle de couleur sur laquelle la couleur est déterminée.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Limite inférieure du résultat de couleur.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Limite supérieure du résultat de couleur.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Poids de l'échantillon en g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Illuminant normalisé du calcul de couleur.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Observateur de référence du calcul de couleur : 2° ou 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Pas de longueur d'onde de la mesure de couleur.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Plage de longueurs d'onde de la mesure de couleur.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Longueur d'onde la plus basse de la mesure de couleur.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Longueur d'onde la plus haute de la mesure de couleur.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Facteur de dilution de l'échantillon.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Pas de la valeur a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Unité du résultat de couleur.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Matière sèche réfractométrique de l'échantillon en %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Facteur de normalisation du résultat de couleur.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Dilution de l'échantillon.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Forme de résultat de l'analyte.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Facteur de dilution de l'échantillon.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Unité du résultat.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Corriger le résultat en fonction de la turbidité de l'échantillon.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Sélectionnez la langue de l'interface utilisateur.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Format d'affichage des dates.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Format d'affichage des heures : 24 h ou am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Régler la date et l'heure de l'instrument.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Émettre un signal à chaque appui de touche et à la fin d'une mesure.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>En mode routine, les méthodes peuvent être démarrées mais pas modifiées.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Demander un nouveau blanc avant chaque mesure.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Avertir lorsque les résultats ne peuvent pas être envoyés à KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Durée sans mesure après laquelle la lampe s'éteint (VIS uniquement).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Heures de fonctionnement de la lampe.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Nombre d'éclairs de la lampe.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Numéro de série de l'instrument.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Version du firmware de l'instrument.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Version des données de méthodes Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Numéro de série de l'unité optique.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Version du firmware de l'unité optique.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Version du système d'exploitation.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identification de la carte mère.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Version du processeur.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Exporter les informations système sur la clé USB.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Réinitialiser les compteurs de la lampe après un remplacement de la lampe.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Ajuster le courant d'obscurité et la ligne de base système de l'instrument.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Jour du mois.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Mois de l'année.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Année.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Heure du jour.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minute de l'heure.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identification du matériau de référence.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Date de la dernière exécution du test.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Longueur d'onde de référence du test.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identification du certificat du matériau de référence.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Longueur d'onde du test.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Incertitude d'étalonnage du matériau de référence.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Milieu utilisé pour le test.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Unité des résultats du test.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Durée du test.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Temps entre deux mesures du test.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Écart maximal pour lequel le test est réussi.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Date de péremption du matériau de référence.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Numéro de lot du matériau de référence.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Valeur de référence du matériau de référence.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Absorbance attendue par le test.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Tolérance du test.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Limite supérieure du résultat de couleur.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Limite inférieure du résultat de couleur.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Panneau de commande</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Photométrie</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Favoris</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Quantification</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Couleur</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Réglages</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Langue</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Ajustage</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnostic</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Boîte à outils</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Réinit. usine</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Mise à jour FW</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Mise à jour Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation>QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation>Tutoriel</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation>Périphériques</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Test imprim.</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Test de perf.</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Système</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Boîte à outils</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Mod.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Nom de la méthode</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Exéc.</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Inattendu</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Avertissement</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Le format de la formule doit être corrigé.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Choix de méthode</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Scannez le code-barres 2D ou touchez l'icône à droite pour saisir les 6 premiers chiffres du numéro de catalogue.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Erreur matérielle</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Erreur système</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Redémarrez l'instrument. Si le problème persiste, contactez le service.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Absorbance moyenne (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Vérifier le compartiment</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Assurez-vous que rien ne bloque le faisceau lumineux et que le couvercle est fermé.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Vérifiez les points de mesure de la courbe.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Démarrer par code-barres</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Scannez le code-barres d'une méthode avec le lecteur de code-barres USB pour la démarrer.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Choisissez votre prise d'essai.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Insérez l'échantillon de référence %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Échantillon de référence</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Général</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Mesurer et écraser</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Mesurer et calculer la moyenne</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Hist. maint.</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Maintenance</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Format long</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Format court</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Hist. tests</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Facteurs d'échantillon</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Défaut</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Perso.</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Impression... Veuillez patienter.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Échec de l'impression. Vérifiez l'imprimante et réessayez.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Aucune imprimante n'est connectée.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Réinit. usine</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Toutes les méthodes, tous les résultats et tous les paramètres seront supprimés.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Confirmer la réinitialisation usine</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Abs. réf.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Durée et intervalle non valides</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>La durée doit être un multiple de l'intervalle.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Pic</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Réf.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Écart</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>ID matériau de réf.</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID du certificat</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Écart</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Incert. étal.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Spécification de l'instrument</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Abs. réf.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Abs. mes.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Bruit photom.</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Écart max. du zéro (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Absorbance souhaitée</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Absorbance réelle</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Dérive photom.</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Lumière parasite</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Formule non valide</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>La formule n'est pas valide. Corrigez la formule.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Photométrie</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Quantification</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Couleur</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Tests de perf.</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Réglages du format</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Couleur du sucre</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Couleur du sucre GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Couleur du sucre GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Couleur du sucre GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Détect. min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Détect. max.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Longueurs d'onde auxquelles l'absorbance (A1 à A5) ou la transmittance (T1 à T5) est mesurée pour la formule.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Constantes (a à j) utilisées dans la formule.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Valeurs auxiliaires (x, y, z) demandées pour chaque échantillon et utilisées dans la formule.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Résultats calculés par des formules.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Nom du résultat de la courbe d'étalonnage.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Unité du résultat de la courbe d'étalonnage.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Longueur d'onde à laquelle les étalons et les échantillons sont mesurés.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Vérifier le résultat par rapport aux limites inférieure et supérieure.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Limite inférieure du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Limite supérieure du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Type de courbe d'étalonnage : linéaire, quadratique ou cubique.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Forcer la courbe d'étalonnage par zéro.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Étalons de la courbe d'étalonnage avec leurs concentrations et absorbances.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Impression des résultats du test de performance.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Longueur d'onde du test de lumière parasite.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Longueur d'onde du test de dérive.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Valeurs de référence du test d'exactitude photométrique.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Longueur d'onde du test de bruit.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>État de la connexion de l'imprimante.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>État de la clé USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>État de la connexion à KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>État du lecteur de code-barres USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>État du lecteur de code-barres interne pour les kits de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Identification de l'échantillon pour les mesures avec kits de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Exportation des résultats après la mesure.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Forme sous laquelle le résultat est exprimé.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Longueur d'onde de référence du point de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Absorbance de référence du point de test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Nom de la longueur d'onde.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Longueur d'onde en nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Nom de la valeur auxiliaire.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Valeur par défaut de la valeur auxiliaire.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Formule du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Mesures par point de mesure.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Concentration de l'étalon.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Absorbance de l'étalon.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Nom du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Unité du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Vérifier le résultat par rapport aux limites inférieure et supérieure.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Limite inférieure du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Limite supérieure du résultat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Nombre de décimales du résultat.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Mise en service</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Dernière maint.</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Intervalle maint.</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Prochaine maint.</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Rappel</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Jours av. échéance</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Date de la mise en service de l'instrument.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Date de la dernière maintenance.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Jours entre deux maintenances.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Date à laquelle la prochaine maintenance est due.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Rappeler avant l'échéance de la maintenance.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Jours avant l'échéance auxquels le rappel apparaît.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Réglages maintenance</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Hist. maint.</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Aucune maintenance enregistrée.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Videz le support de cuve.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Mode veille de la lampe</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Mise à jour</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>L'exportation a réussi.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Écart max. abs.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Écart max. transm.</translation>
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
      <translation>PÉRIMÉ</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Long.
d'onde
de réf.</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Historique des résultats</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Le firmware de l'unité optique est en cours de mise à jour. N'éteignez pas l'instrument.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>La clé USB n'est pas prête. Attendez quelques secondes et réessayez.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>L'initialisation de l'instrument ayant échoué, aucune mesure n'est actuellement possible. Redémarrez l'instrument. Si l'erreur persiste, contactez votre représentant du service VELDACOR.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>La lampe a atteint la fin de sa durée de vie. Remplacez la lampe immédiatement. Appuyez sur 'Continuer' pour revenir à l'écran d'accueil.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Val. réf.</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>MAJ firmware unité optique...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Import/export de méthodes</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID du lot</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Continuer quand même</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Saisir la formule</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Communication Hesk interrompue. Redémarrez l'instrument.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Revenez à l'écran d'accueil pour démarrer la maintenance.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Planéité lig. de base</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Exactitude en λ</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Exactitude photométrique</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Conc.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 jour avant l'échéance. Plus d'informations sous Système &gt; Boîte à outils &gt; QD-Service &gt; Réglages.</numerusform>
        <numerusform>%1 jours avant l'échéance. Plus d'informations sous Système &gt; Boîte à outils &gt; QD-Service &gt; Réglages.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>La maintenance est due.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>jours</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>La récente mise à jour du firmware de l'instrument nécessite la mise à jour du firmware correspondant de l'unité optique.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>La récente mise à jour du firmware de l'unité optique nécessite la mise à jour du firmware correspondant de l'instrument.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Compatibilité du firmware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>La page de test de l'imprimante a été imprimée.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Écraser la méthode</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Voulez-vous écraser la méthode «%1» en position %2 par la méthode «%3» de la clé USB ?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Voulez-vous activer l'exportation des données vers KovaDirect ?
Une connexion à KovaDirect sera nécessaire.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Les compteurs de la lampe ont été réinitialisés.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Les blancs enregistrés de ces méthodes n'ont pas pu être effacés : %1. Mesurez un nouveau blanc avant de mesurer avec elles.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Connectez une clé USB contenant le fichier de mise à jour.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>La clé USB ne contient pas le fichier de mise à jour %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>Le fichier de mise à jour %1 de la clé USB n'a pas pu être lu.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>Le fichier de mise à jour %1 de la clé USB est vide.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>Le fichier de mise à jour %1 de la clé USB n'est pas un fichier ordinaire. L'instrument ne l'a pas ouvert.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>Aucun paquet de mise à jour n'a été trouvé sur la clé USB.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Mise à jour non lancée. Vos données n'ont pas pu être remises en place : redémarrez l'instrument pour les récupérer.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Aucune méthode disponible</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>Il n'y a aucune méthode à cette position.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Certains fichiers ne sont pas listés : les liens, les tubes et les périphériques de la clé USB ne sont pas lus.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Ouvert</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Fermé</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Ajustage de la ligne de base</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>État du couvercle</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Code-barres</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Position du porte-échantillon</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Position du filtre</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Longueur d'onde actuelle</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Énergie échantillon actuelle</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Énergie de référence actuelle</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Gain actuel</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Une erreur système ou matérielle critique s'est produite sur l'instrument. Veuillez redémarrer l'instrument et le reconnecter à KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Opérateurs</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Firmware de l'instrument rétrogradé : les anciennes méthodes et les anciens résultats sont supprimés.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Plus de %1 résultats ont été enregistrés. Cela peut ralentir l'instrument. Il est conseillé de supprimer des résultats.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Exportation...  Veuillez patienter. La fenêtre se fermera automatiquement.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Absorbance de l'analyte</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Favoris</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Importer/Exporter</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Catalogue</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Les données n'ont pas pu être envoyées à KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Seules les cuves de 10 mm sont autorisées pour les tests de performance.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>La mise à jour des méthodes Tervalin® a échoué.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Un fichier de méthodes Tervalin® de la clé USB dépasse 4 Mo. L'instrument ne l'a pas lu.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>Les fichiers de la clé USB ne sont pas des fichiers de méthodes Tervalin® pour cet instrument. Utilisez les fichiers de mise à jour tels qu'ils ont été livrés.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Couvercle ouvert</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Le couvercle a été ouvert. Fermez le couvercle.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Données incorrectes de KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>L'instrument est occupé.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>L'état de l'instrument ne permet pas la commande.</translation>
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
      <translation>Saisissez la prise d'essai.</translation>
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
      <translation>État des limites</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Lumière parasite</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Fichier de mise à jour du firmware non disponible</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>Clé USB non disponible</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>L'instrument n'est pas en mode expert.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>Aucune clé USB n'est connectée. Connectez une clé USB.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Pas de clé USB</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>La courbe n'a aucun point de mesure.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Aucun point de mesure</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Erreur de formule</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>Le fichier de mise à jour est destiné à une autre version.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbance [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Nom du résultat %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Catégories</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmittance [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Longueurs d'onde</translation>
    </message>
  </context>
</TS>
