<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Connect USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Plug in USB flash drive to proceed.</translation>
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
      <translation>Close</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Skip</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Instrument warm-up phase: %1 min %2 s
Measurements are not recommended until warm-up is completed.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Continue</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Filter initialization</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Grating initialization</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Wavelength calibration</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Light source initialization</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Select the printout format.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Welcome!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Tap 'Continue' to go through the KovaSetup tutorial.
More about your instrument: see its product page on the maker's website.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Online help</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>For a description of the parameters, tap the question mark.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Info</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Cancel measurement</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Preview</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Proposal</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Min. value</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Max. value</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Digits</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>The entered value %1 is invalid.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>The entered value '%1' is out of range. 
Min.value:%2 
Max.value:%3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Enter a value.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Min. length</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Max. length</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Blank</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Blank (isooctane)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Blank and sample</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Measurement</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Photometric data</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Sample</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Results</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>References</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Wavelengths</translation>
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
      <translation>Valleys</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Export to KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Export to USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Value</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Citation</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Background corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>λ corr.</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Measure blank</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Show graph</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Delete all data points</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>More</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Max. wavelength</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Min. wavelength</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Wavelength range</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalization</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Scan speed</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Scan step</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Peaks/Valleys</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Data</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Sensitivity</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Threshold</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Prominence</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Detect λ min.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Detect λ max.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Absorbance</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Result %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Result name</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Result %1 name</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Result %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Result %1 unit</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Result %1 status</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Result %1 formula</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Result %1 limits</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Result %1 lower limit</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Result %1 upper limit</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Result %1 decimal places</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Sample factor</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Sample factor %1 name</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Sample factor %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Result unit</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Result status</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Result %1 Unit %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Formula text</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbance at</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Absorbance corr.</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Transmittance corr.</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Calculation type</translation>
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
      <translation>Constants</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Constant </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Step</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Auxiliary values</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Result limits</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Lower limit</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Upper limit</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Lower limit AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Upper limit AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Lower limit X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Upper limit X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Lower limit Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Upper limit Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Lower limit Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Upper limit Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Lower limit x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Upper limit x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Lower limit y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Upper limit y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Lower limit z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Upper limit z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Lower limit L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Upper limit L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Lower limit a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Upper limit a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Lower limit b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Upper limit b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Lower limit u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Upper limit u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Lower limit v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Upper limit v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Lower limit C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Upper limit C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Lower limit C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Upper limit C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Lower limit S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Upper limit S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Lower limit ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Upper limit ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Lower limit Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Upper limit Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Lower limit Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Upper limit Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Lower limit ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Upper limit ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Lower limit ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Upper limit ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Lower limit °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Upper limit °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Lower limit EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Upper limit EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Lower limit I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Upper limit I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Lower limit T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Upper limit T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Lower limit APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Upper limit APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Lower limit YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Upper limit YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Lower limit Color 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Upper limit Color 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Lower limit α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Upper limit α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Lower limit α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Upper limit α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Lower limit α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Upper limit α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Lower limit Sugar color</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Upper limit Sugar color</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Lower limit ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Upper limit ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Lower limit SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Upper limit SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Lower limit SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Upper limit SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Lower limit SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Upper limit SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Lower limit SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Upper limit SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Lower limit Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Upper limit Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Lower limit Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Upper limit Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Lower limit Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Upper limit Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Lower limit Org. const.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Upper limit Org. const.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Lower limit UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Upper limit UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Lower limit ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Upper limit ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Lower limit Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Upper limit Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Lower limit HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Upper limit HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Lower limit Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Upper limit Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Lower limit L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Upper limit L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Lower limit a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Upper limit a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Lower limit b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Upper limit b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Lower limit C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Upper limit C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Lower limit hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Upper limit hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Decimal places</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Decimal places (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Decimal places (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Number of results</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Norm. path length</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Data points</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Data point</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Sample weight</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Illuminant</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Observer</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Measurements</translation>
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
      <translation>Measure blank</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Show graph</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Delete all</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Wavelength</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Wavelength 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Wavelength 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Wavelength 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Wavelength 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Wavelength 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Default value</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ measure</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ meas.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Curve</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Force through 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Anisidine value</translation>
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
      <translation>Chromaticity x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Chromaticity y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Chromaticity z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Chromaticity x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Chromaticity y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Chromaticity z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Beer color</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>EBC color</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Turbidity check</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Yellowness Index</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Turbidity check failed. Filter the sample and measure again.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Citation %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>User reagent blank lot</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Test kit expiry date</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>User reagent blank</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>User reagent blank time</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Test kit lot</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmittance</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Method name</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Favorites Nr.</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Position</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Printout</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>Sample ID</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Path length</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Path length (fixed)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Method barcode</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Active</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Yes</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>Reference material ID</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Reference wavelengths</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Reference values</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>Certificate ID</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Last performed</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Calib. uncertainty</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Ref. absorbance</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Test media</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Duration</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Interval</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Limit</translation>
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
      <translation>Lot number</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Expiry date</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Desired abs.</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolerance</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Solution</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>All data</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Peaks/Valleys</translation>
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
      <translation>Firmware update</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Optical unit FW update</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Instrument FW update</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Date/Time</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Application category</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Instrument type</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>Instrument SNR</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>FW version</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operator</translation>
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
      <translation>Photometric</translation>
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
      <translation>Color</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>None</translation>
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
      <translation>Instrument FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>Optical unit FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Tervalin® methods</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Short</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Long</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>None</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fixed</translation>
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
      <translation>Both</translation>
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
      <translation>System baseline</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Dark current</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Linear</translation>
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
      <translation>Fixed</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Low</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Medium</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>High</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>No</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Peaks</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Valleys</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Both</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Low</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>High</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Own</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>none</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>None</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Formula</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Calibration curve</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Quadratic</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Cubic</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>none</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Undefined</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Favorites</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Performance test</translation>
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
      <translation>Warning</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Undefined</translation>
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
      <translation>Fixed</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variable</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Unknown</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Failed</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Done</translation>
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
      <translation>Invalid</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>The difference between the maximum and minimum wavelength must be divisible by 'Step'.</translation>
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
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Excluded</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Reference path d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Color scale</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>none</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Anisidine value</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Tristimulus values</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Chromaticity</translation>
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
      <translation>CIE color difference</translation>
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
      <translation>Yellowness Index</translation>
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
      <translation>Sugar Color GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Sugar Color GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Sugar Color GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Sugar Color GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Iodine color number</translation>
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
      <translation>UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation>UV₂₅₄</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation>ASTM color</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Gardner color</translation>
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
      <translation>OIV CIELab WineColor</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>UV Abs. Org. Const.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalization</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS in %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Dilution factor f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>None</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Favorites</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>Spectrum</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>Chart</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>Sample</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Norm</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamin</source>
      <translation>λ min.</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamax</source>
      <translation>λ max.</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation>Edit
Method</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Start
Method</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Import/
Export</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Edit test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Start test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Test points</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Test point</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Lid is open</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Please close the lid.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Delete data points</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Do you want to delete all data points?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Insufficient data points</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>There are not enough data points to calculate the curve. Measure more data points.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Delete curve</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Do you want to delete the calibration curve?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Update curve</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>The data points have changed. Do you want to update the calibration curve?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Delete data point</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Do you want to delete the selected data point?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Absorbances missing</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Not all data points have an absorbance. Measure the missing data points.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>No blank measured</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>A valid blank is required before measuring data points. Do you want to measure a blank?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Wrong path length</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Rotate the cuvette carousel to a measurement position with the path length %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Invalid holder position</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>The cuvette holder is not in a valid measurement position.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>The cuvette carousel was turned after the blank. Measure the blank in the new measurement position.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>The cuvette carousel was turned. Carry out the zero adjustment in the new measurement position.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Cancel measurement</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Do you want to cancel the measurement?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Delete result definition</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Do you want to delete the result definition?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>The result could not be saved.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>The method could not be saved.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>The memory of the instrument is full. Delete results or methods that are no longer needed.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>The file is larger than the whole memory of the instrument. It cannot be copied.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>%1 of %2 results could not be deleted.</numerusform>
        <numerusform>%1 of %2 results could not be deleted.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>A result that is in use cannot be deleted. Try again later.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>The memory of the instrument could not be written.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>The memory of the instrument is full and has no room left even to delete. Contact your authorized service representative.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>The concentration is not valid. Enter a different value.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Import from USB flash drive to Position %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>The date is not valid. Check the date.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Locked</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect has locked the instrument.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Export from position %1 to the USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Import successful</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>Method «%1» has been imported to position %2. The method «%3» has been overwritten.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Import failed</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>The method could not be imported. Check the file on the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>The file is larger than 1 MB and cannot be imported.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>The USB flash drive could not be found.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Export successful</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>Method «%1» from position %2 was exported to the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Export failed</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>An error occurred during export. Check that there is sufficient storage in the USB flash drive and try again.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>%1 of %2 files was written to the USB flash drive.</numerusform>
        <numerusform>%1 of %2 files were written to the USB flash drive.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>A folder or file on the USB flash drive is a link. Nothing was read or written through it.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>The USB flash drive is write-protected. Nothing was written to it.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>A file on the USB flash drive is not a regular file. The instrument did not open it.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Sample blank</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Connected</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Disconnected</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Unreacted solution</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Reacted solution</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Result</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Settings (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Blanks</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Sample blank</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Reagent blank</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Sample and reagent blank</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Rapid measurement</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Dilution</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Differentiation</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Dilution factor</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Turbidity correction</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Zero adjustment</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>No sample blank</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Reagent blank</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>No reagent blank</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Concentration range</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Select the concentration range.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Insert sample A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Insert sample B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Insert blank %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Insert sample %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Insert standard %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Insert unreacted solution %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Insert reacted solution %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Insert zero cell %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Insert sample blank %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Insert reagent blank %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - close lid to start</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>System information</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norm: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Passed</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Failed</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Measure again? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Already measured: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Restart the instrument. If the problem persists, contact your authorized service representative.
Service contact: see the contact page on the maker's website.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Initialization error</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>The light source is about to run out. A lamp replacement is recommended.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Low light intensity</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Remove any cuvette from the analysis compartment and close the lid.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Remove any cuvette from the analysis compartment and close the lid before the adjustment.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Check analysis compartment</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Result export to USB failed. Check the connection and the USB flash drive (e.g. storage full).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>%1 of %2 results was exported.</numerusform>
        <numerusform>%1 of %2 results were exported.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Export error</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Article number</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reagent expired</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>The reagent has expired. Results may be incorrect.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Zero adjustment time</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Analyte absorbance A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Analyte absorbance B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>None</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Turbidity correction value</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>No method matches the number entered.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Select the path length</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Turn the cuvette carousel until the path length of your cuvette is in the measurement position.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Change the cuvette holder</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Lift the cuvette holder out of the compartment and insert the holder for your cuvette type.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Five types of measurement</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>The instrument offers photometric, scan, quantification, color and Tervalin® measurements.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Photometric: measure absorbance or transmittance at up to five wavelengths.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Scan: record a spectrum over a wavelength range and find its peaks and valleys.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Quantification: calculate concentrations with a formula or a calibration curve.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Color: determine color values on more than 30 color scales.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Tervalin® water testing</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Tervalin® test kits carry a barcode. Scan it and the instrument selects the method.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Start a method</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>There are several ways to start a method. The next pages show them.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Start from the method list</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Select a method in the method list and tap Start.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Start by a long tap</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Touch and hold a method in the list to start it at once.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Start from the favorites</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Open the favorites list and tap the method you want to run.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Start from the method editor</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>While you edit a method, tap Start to run it with the current parameters.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Start by 2D barcode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Hold the 2D barcode of a test kit in front of the reader to start its method.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Online help</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Tap the question mark and then a parameter to read its description.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Improve your data management</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analyze, process and compare spectra</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Connect the instrument to KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Date format</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Time format</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Date/Time</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Audio signal</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Routine mode</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Prompt for blank</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Variable wavelength</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>KovaDirect warning</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Lamp sleep (VIS only)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Lamp usage hours</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Lamp usage flashes</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>SNR instrument</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW instrument</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Tervalin® version</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>SNR optical unit</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW optical unit</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Tervalin® methods</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>OS version</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID mainboard</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>CPU version</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Lamp reset</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>DD/MM/YYYY</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>MM/DD/YYYY</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>YYYY/MM/DD</translation>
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
      <translation>1 hour</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 hours</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 hours</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 hours</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Never</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Day</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Month</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Year</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Hour</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Minute</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>The sample blank has not been measured. Measure the sample blank now?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>The reagent blank has not been measured. Measure the reagent blank now?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Measure again?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Already measured: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Do you want to update the instrument firmware? Do not switch the instrument off during the update.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Keep the user data (methods, results and settings)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>The Tervalin® methods have been updated.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>The USB flash drive was disconnected. The update was not completed.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>No update file was found on the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>More than one update file was found on the USB flash drive. Keep only one.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>The version of the update file is not valid.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>The same barcode string has been assigned to method %1. Please input a different barcode.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Do you want to reset the lamp usage counters? Do this only after the lamp has been replaced.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Do you want to delete all results?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Printer</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Internal barcode reader</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>USB barcode reader</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Peripheral check</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Select language</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Adjustment</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Adjustments</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Do you want to start the tutorial?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Perform a photometric measurement. Tap Photometric on the home screen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Select the wavelength.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Tap the Start button.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Exit tutorial</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Do you want to exit the tutorial?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Repeat</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>End of tutorial</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>You have completed the tutorial.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Delete wavelength</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Do you want to delete the wavelength?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Duplicated wavelength</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>The same wavelength value has already been used for test point %1.</translation>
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
      <translation>Ammonia, free</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Ammonium</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimony</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsenic</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>BOD</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Lead</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>Boron</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>Bromine</translation>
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
      <translation>COD</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>COD Hg-free</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>COD seawater</translation>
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
      <translation>Chlorine</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Chlorine dioxide</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Chloride</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Chromium baths</translation>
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
      <translation>Cyanide</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Cyanuric acid</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Iron</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Volatile organic acids</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluoride</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldehyde</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Total hardness</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Gold</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hydrazine</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Iodine</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Iodine color number 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Iodine color number 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potassium</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Copper</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Copper baths</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnesium</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>Manganese</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>Molybdenum</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monochloramine</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sodium (fertilizer)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nickel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Nickel baths</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrate</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrate seawater</translation>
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
      <translation>Phenol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Phosphate</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Platinum</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Mercury</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Residual hardness</translation>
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
      <translation>Oxygen</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Oxygen scavengers</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Silver</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silicate</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Nitrogen</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sulfate</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sulfide</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sulfite</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Suspended solids</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Acid capacity</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>TOC</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Surfactants, anionic</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Surfactants, cationic</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Surfactants, nonionic</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Turbidity</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Hydrogen peroxide</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Zinc</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Tin</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Dark current adjustment</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>System baseline adjustment</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Dark current values have been updated.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Try again. If the problem persists, contact your authorized service representative.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>The process was stopped. The stored dark current values could not be updated.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>System baseline values have been updated.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Try again. If the problem persists, contact your authorized service representative.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Verifying update file...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Verification successful. The instrument restarts.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Verification failed.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Name of the method, as shown in the method list.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Position of the method in the favorites list (none: not a favorite).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Position of the method in the method list.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Printout of the results after the measurement: none, short or long.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Export of the results to the USB flash drive after the measurement.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Export of the results to KovaDirect after the measurement.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Sample identification: none, fixed or variable (asked before each sample).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Identification text of the sample.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Barcode that starts this method when it is scanned.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Path length of the cuvette: detected automatically or fixed.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Path length used when the path length is fixed.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Unit of the results: absorbance, transmittance or both.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Ask for the wavelengths before each measurement.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Number of wavelengths to measure (1 to 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Wavelength 1 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Wavelength 2 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Wavelength 3 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Wavelength 4 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Wavelength 5 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Subtract the absorbance at a background wavelength from every result.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Wavelength of the background correction.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Number of decimals of absorbance results.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Number of decimals of transmittance results.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Lowest wavelength of the scan.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Highest wavelength of the scan.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Speed of the scan: low, medium or high.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Distance between two measured points of the scan in nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Unit of the scan: absorbance or transmittance.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Detection of peaks, valleys, both or none.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Sensitivity of the peak and valley detection.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Smallest absorbance that counts as a peak or valley.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>How far a peak or valley must stand out from its surroundings.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Lowest wavelength of the peak and valley detection.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Highest wavelength of the peak and valley detection.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Path length to which the results are normalized.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Name of the result.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Unit of the result.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Number of results calculated per sample (1 to 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Calculation of the result: formula or calibration curve.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Update the firmware from the USB flash drive.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Language of the user interface.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Check the color results against lower and upper limits.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Color scale on which the color is determined.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Lower limit of the color result.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Upper limit of the color result.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Weight of the sample in g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Standard illuminant of the color calculation.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Standard observer of the color calculation: 2° or 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Wavelength step of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Wavelength range of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Lowest wavelength of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Highest wavelength of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Dilution factor of the sample.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Step of the a value.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Unit of the color result.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Refractometric dry substance of the sample in %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Factor by which the color result is normalized.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Dilution of the sample.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Result form of the analyte.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Dilution factor of the sample.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Unit of the result.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Correct the result for the turbidity of the sample.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Select the language of the user interface.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Format in which dates are shown.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Format in which times are shown: 24 h or am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Set the date and time of the instrument.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Sound a signal on key presses and at the end of a measurement.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>In routine mode methods can be started but not changed.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Ask for a new blank before each measurement.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Warn when the results cannot be sent to KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Time without measurement after which the lamp is switched off (VIS only).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Hours the lamp has been switched on.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Number of flashes of the lamp.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Serial number of the instrument.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Firmware version of the instrument.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Version of the Tervalin® method data.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Serial number of the optical unit.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Firmware version of the optical unit.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Version of the operating system.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identification of the mainboard.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Version of the processor.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Export the system information to the USB flash drive.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Reset the lamp usage counters after a lamp replacement.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Adjust dark current and system baseline of the instrument.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Day of the month.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Month of the year.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Year.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Hour of the day.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Minute of the hour.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identification of the reference material.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Date on which the test was last performed.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Reference wavelength of the test.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identification of the certificate of the reference material.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Wavelength of the test.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Calibration uncertainty of the reference material.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Medium used for the test.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Unit of the test results.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Duration of the test.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Time between two measurements of the test.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Largest deviation at which the test passes.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Expiry date of the reference material.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Lot number of the reference material.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Reference value of the reference material.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Absorbance the test expects.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Tolerance of the test.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Upper limit of the color result.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Lower limit of the color result.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Control panel</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Photometric</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Favorites</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Quantification</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Color</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Adjustment</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnostics</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Toolbox</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Factory reset</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Firmware update</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Tervalin® update</translation>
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
      <translation>Peripheral check</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Printer check</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Performance test</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Setup</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Toolbox</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Edit</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Method name</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Unexpected</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Formula format should be corrected.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Method selection</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Scan the 2D barcode or tap the icon on the right to enter the first 6 catalog number digits.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Hardware error</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>System error</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Restart the instrument. If the problem persists, contact service.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Absorbance Mean (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Check sample compartment</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Ensure that nothing blocks the light beam, and the lid is closed.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Check the data points of the curve.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Start by barcode</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Scan the barcode of a method with the USB barcode reader to start it.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Choose your sample weight.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Insert reference sample %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Reference sample</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>General</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Measure and overwrite</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Measure and calculate mean</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Service history</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Service</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Long format</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Short format</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Test history</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Sample factors</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Default</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Custom</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Printing... Please wait.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Printing failed. Check the printer and try again.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>No printer is connected.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Factory reset</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>All methods, results and settings will be deleted.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Confirm factory reset</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Ref. abs</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Invalid duration and interval</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>The duration must be a multiple of the interval.</translation>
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
      <translation>Dev.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>Reference material ID</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>Certificate ID</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Deviation</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Calibration uncertainty</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Instrument specification</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Ref. Abs.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Meas. abs.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Photometric Noise</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Max. dev. from zero (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Desired absorbance</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Actual absorbance</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Photometric Drift</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Stray Light</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Invalid formula</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>The formula is not valid. Correct the formula.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Photometric</translation>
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
      <translation>Color</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Performance tests</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Format settings</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Sugar color</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Sugar color GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Sugar color GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Sugar color GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Detect min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Detect max.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Wavelengths at which absorbance (A1 to A5) or transmittance (T1 to T5) are measured for the formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Constants (a to j) used in the formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Auxiliary values (x, y, z) asked for each sample and used in the formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Results calculated by formulas.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Name of the result of the calibration curve.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Unit of the result of the calibration curve.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Wavelength at which the standards and samples are measured.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Check the result against lower and upper limits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Lower limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Upper limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Type of the calibration curve: linear, quadratic or cubic.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Force the calibration curve through zero.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Standards of the calibration curve with their concentrations and absorbances.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Printout of the performance test results.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Wavelength of the stray light test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Wavelength of the drift test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Reference values of the photometric accuracy test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Wavelength of the noise test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>State of the printer connection.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>State of the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>State of the connection to KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>State of the USB barcode reader.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>State of the internal barcode reader for test kits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Sample identification of test kit measurements.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Export of the results after the measurement.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Form in which the result is cited.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Reference wavelength of the test point.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Reference absorbance of the test point.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Name of the wavelength.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Wavelength in nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Name of the auxiliary value.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Default of the auxiliary value.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Formula of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Measurements per data point.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Concentration of the standard.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Absorbance of the standard.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Name of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Unit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Check the result against lower and upper limits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Lower limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Upper limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Number of decimals of the result.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Initial operation</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Last service</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Service life</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Next service</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Reminder</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Days before expiry</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Date of the first operation of the instrument.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Date of the last service.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Days between two services.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Date on which the next service is due.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Remind before the service is due.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Days before the due date on which the reminder appears.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Service settings</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Service history</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>No service has been recorded yet.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Empty the cuvette holder.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Lamp sleep mode</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>The export was successful.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Abs. max. dev.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Transm. max. dev.</translation>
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
      <translation>EXPIRED</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Ref.
wave-
lengths</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Results history</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>The optical unit firmware is being updated. Do not switch the instrument off.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>USB flash drive is not ready. Wait a few seconds and try again.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Because instrument initialization failed, measurements are not currently possible. Restart the instrument. If the error persists, contact your VELDACOR service representative.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>The lamp has reached the end of its lifespan. Replace the lamp immediately. Click 'Continue' to return to the home screen.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Reference values</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Updating the optical unit firmware...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Method Import/Export</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>Lot ID</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Continue anyway</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Enter formula</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Hesk communication interrupted. Restart the instrument.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Return to the home screen to start service.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Baseline Flatness</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Wavelength Accuracy</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Photometric Accuracy</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Conc.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 day before expiry. More information can be found under Setup &gt; Toolbox &gt; QD-Service &gt; Settings.</numerusform>
        <numerusform>%1 days before expiry. More information can be found under Setup &gt; Toolbox &gt; QD-Service &gt; Settings.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>Service is due.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>days</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>The recent instrument firmware update requires updating to the complementary optical unit firmware.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>The recent optical-unit firmware update requires updating to the complementary instrument firmware.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Firmware compatibility</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>The printer test page has been printed.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Overwrite method</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Do you want to overwrite method «%1» on position %2 by method «%3» from the USB flash drive?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Do you want to enable data export to KovaDirect?
Connection to KovaDirect will be required.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>The lamp usage counters have been reset.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>The stored blanks of these methods could not be cleared: %1. Measure a new blank before measuring with them.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Connect a USB flash drive with the update file.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>The USB flash drive does not hold the update file %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>The update file %1 on the USB flash drive could not be read.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>The update file %1 on the USB flash drive is empty.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>The update file %1 on the USB flash drive is not a regular file. The instrument did not open it.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>No update bundle was found on the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Update not started. Your data could not be put back: restart the instrument to get it back.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>No method available</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>There is no method at this position.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Some files are not listed: links, pipes and devices on the USB flash drive are not read.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Closed</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Baseline adjustment</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Lid status</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Barcode</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Sample holder position</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Filter position</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Current wavelength</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Current sample energy</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Current reference energy</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Current gain</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>A critical system or hardware error happened on the instrument. Please reboot the instrument and reconnect it to KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operators</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Because instrument firmware was downgraded, the old methods and results are deleted.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>More than %1 results have been saved. It may slow down device response. Suggest to delete the results.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Exporting...  Please wait. Window will close automatically.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Analyte absorbance</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Favorites</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Import/Export</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Catalog</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>The data could not be sent to KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Only 10 mm cuvettes are allowed for performance tests.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>The Tervalin® method update failed.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>A Tervalin® method file on the USB flash drive is larger than 4 MB. The instrument did not read it.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>The files on the USB flash drive are not Tervalin® method files for this instrument. Use the update files as delivered.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Lid open</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>The lid was opened. Close the lid.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Wrong data from KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>The instrument is busy.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>The instrument state does not allow the command.</translation>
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
      <translation>Enter the sample weight.</translation>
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
      <translation>Limit status</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Stray light</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Firmware update file not available</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>USB flash drive not available</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>The instrument is not in expert mode.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>No USB flash drive is connected. Connect a USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>No USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>The curve has no data points.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>No data points</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Formula error</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>The update file is for a different version.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbance [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Result name %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Categories</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmittance [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Wavelengths</translation>
    </message>
  </context>
</TS>
