<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation type="unfinished">USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation type="unfinished">Please connect a USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_usb_drive_icon_text</source>
      <translation type="unfinished">USB</translation>
    </message>
    <message>
      <source>twf-6-popup-ok-button-text</source>
      <translation type="unfinished">OK</translation>
    </message>
    <message>
      <source>twf-7-popup-close-button-text</source>
      <translation type="unfinished">Close</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation type="unfinished">Cancel</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation type="unfinished">Skip</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation type="unfinished">Instrument warm-up phase: %1 min %2 s
Measurements are not recommended until warm-up is completed.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation type="unfinished">Continue</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation type="unfinished">Filter initialization</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation type="unfinished">Grating initialization</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation type="unfinished">Wavelength calibration</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation type="unfinished">Light source initialization</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation type="unfinished">Print</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation type="unfinished">Select the printout format.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation type="unfinished">Welcome!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation type="unfinished">Tap 'Continue' to go through the KovaSetup tutorial.
More about your instrument: see its product page on the maker's website.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation type="unfinished">Online help</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation type="unfinished">For a description of the parameters, tap the question mark.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation type="unfinished">Info</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation type="unfinished">Cancel measurement</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation type="unfinished">Preview</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation type="unfinished">Proposal</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation type="unfinished">Min. value</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation type="unfinished">Max. value</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation type="unfinished">Digits</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation type="unfinished">The entered value %1 is invalid.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation type="unfinished">The entered value '%1' is out of range. 
Min.value:%2 
Max.value:%3</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation type="unfinished">Min. length</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation type="unfinished">Max. length</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation type="unfinished">Blank</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation type="unfinished">Blank (isooctane)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation type="unfinished">Blank and sample</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation type="unfinished">Measurement</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation type="unfinished">Photometric data</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation type="unfinished">Standard</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation type="unfinished">Sample</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation type="unfinished">Results</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation type="unfinished">Reference</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation type="unfinished">Number of wavelengths</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation type="unfinished">Transm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation type="unfinished">Peaks</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation type="unfinished">Valleys</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation type="unfinished">Export to KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation type="unfinished">Export to USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation type="unfinished">Name</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation type="unfinished">Value</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation type="unfinished">Citation</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation type="unfinished">Unit</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation type="unfinished">Background corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation type="unfinished">λ corr.</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation type="unfinished">Measure blank</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation type="unfinished">Show graph</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation type="unfinished">Delete all data points</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation type="unfinished">More</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation type="unfinished">Status</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation type="unfinished">Max. wavelength</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation type="unfinished">Min. wavelength</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation type="unfinished">Wavelength range</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation type="unfinished">Normalization</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation type="unfinished">Scan speed</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation type="unfinished">Scan step</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation type="unfinished">Peaks/Valleys</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation type="unfinished">Data</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation type="unfinished">Sensitivity</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation type="unfinished">Threshold</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation type="unfinished">Prominence</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation type="unfinished">Detect minimum</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation type="unfinished">Detect maximum</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation type="unfinished">Abs. [A]</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation type="unfinished">Result %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation type="unfinished">Result name</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation type="unfinished">Result %1 name</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation type="unfinished">Result %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation type="unfinished">Result %1 unit</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation type="unfinished">Result %1 status</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation type="unfinished">Result %1 formula</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation type="unfinished">Result %1 limits</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation type="unfinished">Result %1 lower limit</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation type="unfinished">Result %1 upper limit</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation type="unfinished">Result %1 decimal places</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation type="unfinished">Sample factor</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation type="unfinished">Sample factor %1 name</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation type="unfinished">Sample factor %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation type="unfinished">Result unit</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation type="unfinished">Result status</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation type="unfinished">Result %1 Unit %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation type="unfinished">Formula text</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation type="unfinished">Absorbance at</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation type="unfinished">Absorbance corr.</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation type="unfinished">Transmittance corr.</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation type="unfinished">Calculation type</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation type="unfinished">Abs./Transm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation type="unfinished">Absorbance/Transmittance</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation type="unfinished">Constants</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation type="unfinished">Constant</translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation type="unfinished">Step</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation type="unfinished">Auxiliary values</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation type="unfinished">Result limits</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation type="unfinished">Lower limit</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation type="unfinished">Upper limit</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation type="unfinished">Lower limit AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation type="unfinished">Upper limit AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation type="unfinished">Lower limit X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation type="unfinished">Upper limit X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation type="unfinished">Lower limit Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation type="unfinished">Upper limit Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation type="unfinished">Lower limit Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation type="unfinished">Upper limit Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation type="unfinished">Lower limit x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation type="unfinished">Upper limit x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation type="unfinished">Lower limit y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation type="unfinished">Upper limit y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation type="unfinished">Lower limit z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation type="unfinished">Upper limit z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation type="unfinished">Lower limit L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation type="unfinished">Upper limit L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation type="unfinished">Lower limit a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation type="unfinished">Upper limit a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation type="unfinished">Lower limit b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation type="unfinished">Upper limit b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation type="unfinished">Lower limit u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation type="unfinished">Upper limit u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation type="unfinished">Lower limit v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation type="unfinished">Upper limit v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation type="unfinished">Lower limit C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation type="unfinished">Upper limit C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation type="unfinished">Lower limit C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation type="unfinished">Upper limit C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation type="unfinished">Lower limit S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation type="unfinished">Upper limit S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation type="unfinished">Lower limit ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation type="unfinished">Upper limit ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation type="unfinished">Lower limit Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation type="unfinished">Upper limit Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation type="unfinished">Lower limit Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation type="unfinished">Upper limit Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation type="unfinished">Lower limit ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation type="unfinished">Upper limit ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation type="unfinished">Lower limit ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation type="unfinished">Upper limit ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation type="unfinished">Lower limit °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation type="unfinished">Upper limit °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation type="unfinished">Lower limit EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation type="unfinished">Upper limit EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation type="unfinished">Lower limit I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation type="unfinished">Upper limit I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation type="unfinished">Lower limit T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation type="unfinished">Upper limit T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation type="unfinished">Lower limit APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation type="unfinished">Upper limit APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation type="unfinished">Lower limit YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation type="unfinished">Upper limit YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation type="unfinished">Lower limit Color 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation type="unfinished">Upper limit Color 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation type="unfinished">Lower limit α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation type="unfinished">Upper limit α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation type="unfinished">Lower limit α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation type="unfinished">Upper limit α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation type="unfinished">Lower limit α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation type="unfinished">Upper limit α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation type="unfinished">Lower limit Sugar color</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation type="unfinished">Upper limit Sugar color</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation type="unfinished">Lower limit ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation type="unfinished">Upper limit ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation type="unfinished">Lower limit SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation type="unfinished">Upper limit SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation type="unfinished">Lower limit SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation type="unfinished">Upper limit SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation type="unfinished">Lower limit SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation type="unfinished">Upper limit SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation type="unfinished">Lower limit SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation type="unfinished">Upper limit SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation type="unfinished">Lower limit Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation type="unfinished">Upper limit Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation type="unfinished">Lower limit Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation type="unfinished">Upper limit Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation type="unfinished">Lower limit Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation type="unfinished">Upper limit Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation type="unfinished">Lower limit Org. const.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation type="unfinished">Upper limit Org. const.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation type="unfinished">Lower limit UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation type="unfinished">Upper limit UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation type="unfinished">Lower limit ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation type="unfinished">Upper limit ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation type="unfinished">Lower limit Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation type="unfinished">Upper limit Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation type="unfinished">Lower limit HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation type="unfinished">Upper limit HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation type="unfinished">Lower limit Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation type="unfinished">Upper limit Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation type="unfinished">Lower limit L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation type="unfinished">Upper limit L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation type="unfinished">Lower limit a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation type="unfinished">Upper limit a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation type="unfinished">Lower limit b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation type="unfinished">Upper limit b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation type="unfinished">Lower limit C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation type="unfinished">Upper limit C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation type="unfinished">Lower limit hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation type="unfinished">Upper limit hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation type="unfinished">Decimal places</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation type="unfinished">Decimals A</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation type="unfinished">Decimals %T</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation type="unfinished">Number of results</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation type="unfinished">Norm. path length</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation type="unfinished">Data points</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation type="unfinished">Data point</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation type="unfinished">Sample weight</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation type="unfinished">Illuminant</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation type="unfinished">Observer</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation type="unfinished">a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation type="unfinished">Measurements</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation type="unfinished">Concentration</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation type="unfinished">Absorbance</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation type="unfinished">Measure blank</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation type="unfinished">Show graph</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation type="unfinished">Delete all</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation type="unfinished">Wavelength</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation type="unfinished">Wavelength 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation type="unfinished">Wavelength 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation type="unfinished">Wavelength 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation type="unfinished">Wavelength 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation type="unfinished">Wavelength 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation type="unfinished">Default value</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation type="unfinished">λ measure</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation type="unfinished">λ meas.</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation type="unfinished">Curve</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation type="unfinished">Force through 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation type="unfinished">R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation type="unfinished">Anisidine value</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation type="unfinished">Tristimulus X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation type="unfinished">Tristimulus Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation type="unfinished">Tristimulus Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation type="unfinished">Tristimulus X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation type="unfinished">Tristimulus Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation type="unfinished">Tristimulus Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation type="unfinished">Chromaticity x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation type="unfinished">Chromaticity y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation type="unfinished">Chromaticity z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation type="unfinished">Chromaticity x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation type="unfinished">Chromaticity y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation type="unfinished">Chromaticity z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation type="unfinished">Beer color</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation type="unfinished">EBC color</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation type="unfinished">Turbidity check</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation type="unfinished">Yellowness index</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation type="unfinished">Turbidity check failed. Filter the sample and measure again.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation type="unfinished">Citation %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation type="unfinished">User reagent blank lot</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation type="unfinished">Test kit expiry date</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation type="unfinished">User reagent blank</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation type="unfinished">User reagent blank time</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation type="unfinished">Test kit lot</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation type="unfinished">Transmittance</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation type="unfinished">Method name</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation type="unfinished">Favorite position</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation type="unfinished">Position</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation type="unfinished">Printout</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation type="unfinished">Sample ID</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation type="unfinished">ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation type="unfinished">Path length</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation type="unfinished">Fixed path length</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation type="unfinished">Method barcode</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation type="unfinished">Active</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation type="unfinished">No</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation type="unfinished">Yes</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation type="unfinished">Reference material ID</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation type="unfinished">Reference wavelengths</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation type="unfinished">Reference values</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation type="unfinished">Certificate ID</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation type="unfinished">Last performed</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation type="unfinished">Calibration uncertainty</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation type="unfinished">Ref. absorbance</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation type="unfinished">Test media</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation type="unfinished">Duration</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation type="unfinished">Interval</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation type="unfinished">Limit</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation type="unfinished">Absorbance RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation type="unfinished">T max - min</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation type="unfinished">Lot number</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation type="unfinished">Expiry date</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation type="unfinished">Desired abs.</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation type="unfinished">Tolerance</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation type="unfinished">Solution</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation type="unfinished">All data</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation type="unfinished">Peaks/Valleys</translation>
    </message>
    <message>
      <source>vuviz_lamda_text</source>
      <translation type="unfinished">λ [nm]</translation>
    </message>
    <message>
      <source>vuviz_setup_firmware_text</source>
      <translation type="unfinished">Firmware</translation>
    </message>
    <message>
      <source>vuviz_setup_firmwareupdate_text</source>
      <translation type="unfinished">Firmware update</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation type="unfinished">Optical unit FW update</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation type="unfinished">Instrument FW update</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation type="unfinished">Date/Time</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation type="unfinished">Application category</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation type="unfinished">Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation type="unfinished">Instrument type</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation type="unfinished">Instrument SNR</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation type="unfinished">FW version</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation type="unfinished">Operator</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation type="unfinished">Expert</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation type="unfinished">Routine</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation type="unfinished">Photometric</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation type="unfinished">Scan</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation type="unfinished">Quantification</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation type="unfinished">Color</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation type="unfinished">Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation type="unfinished">None</translation>
    </message>
    <message>
      <source>vuviz_eFileFormat_PDFStr</source>
      <translation type="unfinished">PDF</translation>
    </message>
    <message>
      <source>vuviz_eFileFormat_CSVStr</source>
      <translation type="unfinished">CSV</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_InstrumentStr</source>
      <translation type="unfinished">Instrument FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation type="unfinished">Optical unit FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation type="unfinished">Tervalin® methods</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation type="unfinished">No</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation type="unfinished">Short</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation type="unfinished">Long</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation type="unfinished">None</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation type="unfinished">Fixed</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation type="unfinished">Variable</translation>
    </message>
    <message>
      <source>vuviz_eUnit_absorbanceStr</source>
      <translation type="unfinished">A</translation>
    </message>
    <message>
      <source>vuviz_eUnit_transmittanceStr</source>
      <translation type="unfinished">%T</translation>
    </message>
    <message>
      <source>vuviz_eUnit_bothStr</source>
      <translation type="unfinished">Both</translation>
    </message>
    <message>
      <source>vuviz_eUnit_gStr</source>
      <translation type="unfinished">g</translation>
    </message>
    <message>
      <source>vuviz_eUnit_nmStr</source>
      <translation type="unfinished">nm</translation>
    </message>
    <message>
      <source>vuviz_eUnit_mmStr</source>
      <translation type="unfinished">mm</translation>
    </message>
    <message>
      <source>vuviz_eUnit_inchStr</source>
      <translation type="unfinished">inch</translation>
    </message>
    <message>
      <source>vuviz_eUnit_cmStr</source>
      <translation type="unfinished">cm</translation>
    </message>
    <message>
      <source>vuviz_eUnit_mgperLStr</source>
      <translation type="unfinished">mg/L</translation>
    </message>
    <message>
      <source>vuviz_adjustment_systembaselineStr</source>
      <translation type="unfinished">System baseline</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation type="unfinished">Dark current</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation type="unfinished">Stop</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation type="unfinished">Linear</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation type="unfinished">Stop</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation type="unfinished">Auto</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation type="unfinished">Fixed</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation type="unfinished">Low</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation type="unfinished">Medium</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation type="unfinished">High</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation type="unfinished">No</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation type="unfinished">Peaks</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation type="unfinished">Valleys</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation type="unfinished">Both</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation type="unfinished">Low</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation type="unfinished">High</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation type="unfinished">Own</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation type="unfinished">none</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation type="unfinished">None</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation type="unfinished">Formula</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation type="unfinished">Calibration curve</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation type="unfinished">Linear</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation type="unfinished">Quadratic</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation type="unfinished">Cubic</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation type="unfinished">none</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation type="unfinished">Undefined</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation type="unfinished">Favorites</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation type="unfinished">Performance test</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinnivoraStr</source>
      <translation type="unfinished">Tervalin® Nivora – %1 nm</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_24hStr</source>
      <translation type="unfinished">24h</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_AmPmStr</source>
      <translation type="unfinished">am/pm</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_InfoStr</source>
      <translation type="unfinished">Info</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation type="unfinished">Warning</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation type="unfinished">Error</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation type="unfinished">Undefined</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_VISStr</source>
      <translation type="unfinished">Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UVStr</source>
      <translation type="unfinished">Kova UV</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ImportStr</source>
      <translation type="unfinished">Import</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation type="unfinished">Export</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation type="unfinished">Import</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation type="unfinished">Export</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation type="unfinished">Fixed</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation type="unfinished">Variable</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation type="unfinished">Unknown</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation type="unfinished">OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation type="unfinished">Failed</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation type="unfinished">Start</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation type="unfinished">Done</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation type="unfinished">Error</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation type="unfinished">Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation type="unfinished">Invalid</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation type="unfinished">The difference between the maximum and minimum wavelength must be divisible by 'Step'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation type="unfinished">OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation type="unfinished">Timeout</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation type="unfinished">Error</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation type="unfinished">OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation type="unfinished">Excluded</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation type="unfinished">Error</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation type="unfinished">Reference path d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation type="unfinished">Color scale</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation type="unfinished">none</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation type="unfinished">Anisidine value</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation type="unfinished">Tristimulus values</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation type="unfinished">Chromaticity</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_cielabStr</source>
      <translation type="unfinished">CIELAB</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_cieluvStr</source>
      <translation type="unfinished">CIELUV</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_ciecolordiffStr</source>
      <translation type="unfinished">CIE color difference</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_asbcStr</source>
      <translation type="unfinished">ASBC</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_ebcStr</source>
      <translation type="unfinished">EBC</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gloriesStr</source>
      <translation type="unfinished">Glories</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_hazenStr</source>
      <translation type="unfinished">Hazen (APHA, Pt/Co)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_yellownessStr</source>
      <translation type="unfinished">Yellowness Index</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation type="unfinished">Color 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation type="unfinished">Color EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation type="unfinished">Sugar Color GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation type="unfinished">Sugar Color GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation type="unfinished">Sugar Color GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation type="unfinished">Sugar Color GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation type="unfinished">Iodine color number</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saca254Str</source>
      <translation type="unfinished">SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saca436Str</source>
      <translation type="unfinished">SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_color7887_a436Str</source>
      <translation type="unfinished">α(436)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_color7887_a525Str</source>
      <translation type="unfinished">α(525)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_color7887_a620Str</source>
      <translation type="unfinished">α(620)</translation>
    </message>
    <message>
      <source>vuviz_colorresult_hessive_HIStr</source>
      <translation type="unfinished">HI</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sacu254Str</source>
      <translation type="unfinished">SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sacu254corrStr</source>
      <translation type="unfinished">SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_txtytzStr</source>
      <translation type="unfinished">Tx,Ty,Tz</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_uvabs254Str</source>
      <translation type="unfinished">UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation type="unfinished">UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation type="unfinished">ASTM color</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation type="unfinished">Gardner color</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_hessives</source>
      <translation type="unfinished">Hess-Ives</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saybolt</source>
      <translation type="unfinished">Saybolt</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_oivwine</source>
      <translation type="unfinished">OIV CIELab WineColor</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation type="unfinished">UV Abs. Org. Const.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation type="unfinished">Normalization</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation type="unfinished">RDS in %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation type="unfinished">Dilution factor f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation type="unfinished">None</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation type="unfinished">Favorites</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation type="unfinished">Spectrum</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation type="unfinished">Chart</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation type="unfinished">Sample</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation type="unfinished">Norm.</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamin</source>
      <translation type="unfinished">λ min</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamax</source>
      <translation type="unfinished">λ max</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation type="unfinished">Edit method</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation type="unfinished">Start method</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation type="unfinished">Import method</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation type="unfinished">Edit test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation type="unfinished">Start test</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation type="unfinished">Test points</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation type="unfinished">Test point</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation type="unfinished">Lid is open</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation type="unfinished">Please close the lid.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation type="unfinished">Delete data points</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation type="unfinished">Do you want to delete all data points?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation type="unfinished">Insufficient data points</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation type="unfinished">There are not enough data points to calculate the curve. Measure more data points.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation type="unfinished">Delete curve</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation type="unfinished">Do you want to delete the calibration curve?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation type="unfinished">Update curve</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation type="unfinished">The data points have changed. Do you want to update the calibration curve?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation type="unfinished">Delete data point</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation type="unfinished">Do you want to delete the selected data point?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation type="unfinished">Absorbances missing</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation type="unfinished">Not all data points have an absorbance. Measure the missing data points.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation type="unfinished">No blank measured</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation type="unfinished">A valid blank is required before measuring data points. Do you want to measure a blank?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation type="unfinished">Wrong path length</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation type="unfinished">Rotate the cuvette carousel to a measurement position with the path length %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation type="unfinished">Invalid holder position</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation type="unfinished">The cuvette holder is not in a valid measurement position.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation type="unfinished">Leave measurement</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation type="unfinished">Do you want to leave the measurement? Results that were not saved are lost.</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation type="unfinished">Delete result definition</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation type="unfinished">Do you want to delete the result definition?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation type="unfinished">Error</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation type="unfinished">The concentration is not valid. Enter a different value.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation type="unfinished">Import from USB flash drive to Position %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation type="unfinished">The date is not valid. Check the date.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation type="unfinished">Locked</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation type="unfinished">KovaDirect has locked the instrument.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation type="unfinished">Export from position %1 to the USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation type="unfinished">Import successful</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation type="unfinished">Method «%1» has been imported to position %2. The method «%3» has been overwritten.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation type="unfinished">Import failed</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation type="unfinished">The method could not be imported. Check the file on the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation type="unfinished">The USB flash drive could not be found.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation type="unfinished">Export successful</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation type="unfinished">Method «%1» from position %2 was exported to the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation type="unfinished">Export failed</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation type="unfinished">An error occurred during export. Check that there is sufficient storage in the USB flash drive and try again.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation type="unfinished">Sample blank</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation type="unfinished">Connected</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation type="unfinished">Disconnected</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation type="unfinished">Unreacted solution</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation type="unfinished">Reacted solution</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation type="unfinished">Result</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation type="unfinished">Settings</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation type="unfinished">Settings (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation type="unfinished">Blanks</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation type="unfinished">Sample blank</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation type="unfinished">Reagent blank</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation type="unfinished">Sample and reagent blank</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation type="unfinished">Rapid measurement</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation type="unfinished">Dilution</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation type="unfinished">Differentiation</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation type="unfinished">Dilution factor</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation type="unfinished">Turbidity correction</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation type="unfinished">Zero adjustment</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation type="unfinished">No sample blank</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation type="unfinished">Reagent blank</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation type="unfinished">No reagent blank</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation type="unfinished">Concentration range</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation type="unfinished">Select the concentration range.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation type="unfinished">Insert sample A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation type="unfinished">Insert sample B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation type="unfinished">Insert blank %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation type="unfinished">Insert sample %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation type="unfinished">Insert standard %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation type="unfinished">Insert unreacted solution %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation type="unfinished">Insert reacted solution %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation type="unfinished">Insert zero cell %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation type="unfinished">Insert sample blank %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation type="unfinished">Insert reagent blank %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation type="unfinished"> - close lid to start</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation type="unfinished">System information</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation type="unfinished">Norm: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation type="unfinished">Passed</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation type="unfinished">Failed</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation type="unfinished">Measure again? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation type="unfinished">Already measured: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation type="unfinished">The instrument could not be initialized. Restart the instrument.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation type="unfinished">Initialization error</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation type="unfinished">The light source is about to run out. A lamp replacement is recommended.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation type="unfinished">Low light intensity</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation type="unfinished">Remove any cuvette from the analysis compartment and close the lid.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation type="unfinished">Remove any cuvette from the analysis compartment and close the lid before the adjustment.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation type="unfinished">Check analysis compartment</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation type="unfinished">Result export to USB failed. Check the connection and the USB flash drive (e.g. storage full).</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation type="unfinished">Export error</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation type="unfinished">Article number</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation type="unfinished">Reagent expired</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation type="unfinished">The reagent has expired. Results may be incorrect.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation type="unfinished">Zero adjustment time</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation type="unfinished">Analyte absorbance A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation type="unfinished">Analyte absorbance B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation type="unfinished">None</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation type="unfinished">Turbidity correction value</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation type="unfinished">No method matches the number entered.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation type="unfinished">Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation type="unfinished">Select the path length</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation type="unfinished">Turn the cuvette carousel until the path length of your cuvette is in the measurement position.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation type="unfinished">Change the cuvette holder</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation type="unfinished">Lift the cuvette holder out of the compartment and insert the holder for your cuvette type.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation type="unfinished">Five types of measurement</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation type="unfinished">The instrument offers photometric, scan, quantification, color and Tervalin® measurements.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation type="unfinished">Photometric: measure absorbance or transmittance at up to five wavelengths.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation type="unfinished">Scan: record a spectrum over a wavelength range and find its peaks and valleys.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation type="unfinished">Quantification: calculate concentrations with a formula or a calibration curve.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation type="unfinished">Color: determine color values on more than 30 color scales.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation type="unfinished">Tervalin® water testing</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation type="unfinished">Tervalin® test kits carry a barcode. Scan it and the instrument selects the method.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation type="unfinished">Start a method</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation type="unfinished">There are several ways to start a method. The next pages show them.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation type="unfinished">Start from the method list</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation type="unfinished">Select a method in the method list and tap Start.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation type="unfinished">Start by a long tap</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation type="unfinished">Touch and hold a method in the list to start it at once.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation type="unfinished">Start from the favorites</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation type="unfinished">Open the favorites list and tap the method you want to run.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation type="unfinished">Start from the method editor</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation type="unfinished">While you edit a method, tap Start to run it with the current parameters.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation type="unfinished">Start by 2D barcode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation type="unfinished">Hold the 2D barcode of a test kit in front of the reader to start its method.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation type="unfinished">Online help</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation type="unfinished">Tap the question mark and then a parameter to read its description.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation type="unfinished">Improve your data management</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation type="unfinished">Analyze, process and compare spectra</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation type="unfinished">Connect the instrument to KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation type="unfinished">Date format</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation type="unfinished">Time format</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation type="unfinished">Date/Time</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation type="unfinished">Audio signal</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation type="unfinished">Routine mode</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation type="unfinished">Prompt for blank</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation type="unfinished">Prompt for wavelength</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation type="unfinished">KovaDirect warning</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation type="unfinished">Lamp sleep (VIS only)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation type="unfinished">Lamp usage hours</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation type="unfinished">Lamp usage flashes</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation type="unfinished">SNR instrument</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation type="unfinished">FW instrument</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation type="unfinished">Tervalin® version</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation type="unfinished">SNR optical unit</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation type="unfinished">FW optical unit</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation type="unfinished">Tervalin® methods</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation type="unfinished">OS version</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation type="unfinished">ID mainboard</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation type="unfinished">CPU version</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation type="unfinished">Export</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation type="unfinished">Lamp reset</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation type="unfinished">DD.MM.YYYY</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation type="unfinished">MM/DD/YYYY</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation type="unfinished">YYYY-MM-DD</translation>
    </message>
    <message>
      <source>vuviz_etimeformat_24h_text</source>
      <translation type="unfinished">24 h</translation>
    </message>
    <message>
      <source>vuviz_etimeformat_am_pm_text</source>
      <translation type="unfinished">am/pm</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_1_hour_text</source>
      <translation type="unfinished">1 hour</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation type="unfinished">2 hours</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation type="unfinished">3 hours</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation type="unfinished">5 hours</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation type="unfinished">Never</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation type="unfinished">Day</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation type="unfinished">Month</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation type="unfinished">Year</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation type="unfinished">Hour</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation type="unfinished">Minute</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation type="unfinished">The sample blank has not been measured. Measure the sample blank now?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation type="unfinished">The reagent blank has not been measured. Measure the reagent blank now?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation type="unfinished">Measure again?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation type="unfinished">Already measured: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation type="unfinished">Do you want to update the instrument firmware? Do not switch the instrument off during the update.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation type="unfinished">The Tervalin® methods have been updated.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation type="unfinished">The USB flash drive was disconnected. The update was not completed.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation type="unfinished">No update file was found on the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation type="unfinished">More than one update file was found on the USB flash drive. Keep only one.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation type="unfinished">The version of the update file is not valid.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation type="unfinished">The same barcode string has been assigned to method %1. Please input a different barcode.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation type="unfinished">Do you want to reset the lamp usage counters? Do this only after the lamp has been replaced.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation type="unfinished">Do you want to delete all results?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation type="unfinished">Printer</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation type="unfinished">USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation type="unfinished">KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation type="unfinished">Internal barcode reader</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation type="unfinished">USB barcode reader</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation type="unfinished">Peripheral check</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation type="unfinished">Language</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation type="unfinished">Select language.</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation type="unfinished">Adjustment</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation type="unfinished">Adjustments</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation type="unfinished">Tutorial</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation type="unfinished">Do you want to start the tutorial?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation type="unfinished">Perform a photometric measurement. Tap Photometric on the home screen.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation type="unfinished">Select the wavelength.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation type="unfinished">Tap the Start button.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation type="unfinished">Exit tutorial</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation type="unfinished">Do you want to exit the tutorial?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation type="unfinished">Repeat</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation type="unfinished">Exit</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation type="unfinished">End of tutorial</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation type="unfinished">You have completed the tutorial.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation type="unfinished">Delete wavelength</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation type="unfinished">Do you want to delete the wavelength?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation type="unfinished">Duplicated wavelength</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation type="unfinished">The same wavelength value has already been used for test point %1.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation type="unfinished">AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation type="unfinished">Aluminium</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation type="unfinished">Ammonia, free</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation type="unfinished">Ammonium</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation type="unfinished">Antimony</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation type="unfinished">Arsenic</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation type="unfinished">BOD</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation type="unfinished">Lead</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation type="unfinished">Boron</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation type="unfinished">Bromine</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_title</source>
      <translation type="unfinished">Bromate</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation type="unfinished">Bromate LR</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation type="unfinished">Bromate ULR</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation type="unfinished">COD</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation type="unfinished">COD Hg-free</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation type="unfinished">COD seawater</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation type="unfinished">Cadmium</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation type="unfinished">Calcium</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation type="unfinished">Chlorine</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation type="unfinished">Chlorine dioxide</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation type="unfinished">Chloride</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation type="unfinished">Chromium baths</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation type="unfinished">Chromate</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation type="unfinished">Cobalt</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation type="unfinished">Cyanide</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation type="unfinished">Cyanuric acid</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation type="unfinished">Iron</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation type="unfinished">Volatile organic acids</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation type="unfinished">Fluoride</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation type="unfinished">Formaldehyde</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation type="unfinished">Total hardness</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation type="unfinished">Gold</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation type="unfinished">Hydrazine</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation type="unfinished">Iodine</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation type="unfinished">Iodine color number 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation type="unfinished">Iodine color number 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation type="unfinished">Potassium</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation type="unfinished">Copper</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation type="unfinished">Copper baths</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation type="unfinished">Magnesium</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation type="unfinished">Manganese</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation type="unfinished">Molybdenum</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation type="unfinished">Monochloramine</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation type="unfinished">Sodium (fertilizer)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation type="unfinished">Nickel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation type="unfinished">Nickel baths</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation type="unfinished">Nitrate</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation type="unfinished">Nitrate seawater</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation type="unfinished">Nitrate UV</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation type="unfinished">Nitrite</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation type="unfinished">Ozone</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation type="unfinished">Palladium</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation type="unfinished">Phenol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation type="unfinished">Phosphate</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation type="unfinished">Platinum</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation type="unfinished">Mercury</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation type="unfinished">Residual hardness</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_254_title</source>
      <translation type="unfinished">SAC 254</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_436_title</source>
      <translation type="unfinished">SAC 436</translation>
    </message>
    <message>
      <source>vuviz_spectro_sac_µ254_title</source>
      <translation type="unfinished">SAC µ254</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_title</source>
      <translation type="unfinished">Oxygen</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation type="unfinished">Oxygen scavengers</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation type="unfinished">Silver</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation type="unfinished">Silicate</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation type="unfinished">Nitrogen</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation type="unfinished">Sulfate</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation type="unfinished">Sulfide</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation type="unfinished">Sulfite</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation type="unfinished">Suspended solids</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation type="unfinished">Acid capacity</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation type="unfinished">TOC</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation type="unfinished">Surfactants, anionic</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation type="unfinished">Surfactants, cationic</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation type="unfinished">Surfactants, nonionic</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation type="unfinished">Turbidity</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation type="unfinished">Hydrogen peroxide</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation type="unfinished">Zinc</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation type="unfinished">Tin</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation type="unfinished">pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation type="unfinished">Dark current adjustment</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation type="unfinished">System baseline adjustment</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation type="unfinished">Dark current values have been updated.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation type="unfinished">Try again. If the problem persists, contact your authorized service representative.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation type="unfinished">The process was stopped. The stored dark current values could not be updated.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation type="unfinished">System baseline values have been updated.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation type="unfinished">Try again. If the problem persists, contact your authorized service representative.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation type="unfinished">Verifying update file...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation type="unfinished">Verification successful. The instrument restarts.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation type="unfinished">Verification failed.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation type="unfinished">Name of the method, as shown in the method list.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation type="unfinished">Position of the method in the favorites list (none: not a favorite).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation type="unfinished">Position of the method in the method list.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation type="unfinished">Printout of the results after the measurement: none, short or long.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation type="unfinished">Export of the results to the USB flash drive after the measurement.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation type="unfinished">Export of the results to KovaDirect after the measurement.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation type="unfinished">Sample identification: none, fixed or variable (asked before each sample).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation type="unfinished">Identification text of the sample.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation type="unfinished">Barcode that starts this method when it is scanned.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation type="unfinished">Path length of the cuvette: detected automatically or fixed.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation type="unfinished">Path length used when the path length is fixed.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation type="unfinished">Unit of the results: absorbance, transmittance or both.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation type="unfinished">Ask for the wavelengths before each measurement.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation type="unfinished">Number of wavelengths to measure (1 to 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation type="unfinished">Wavelength 1 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation type="unfinished">Wavelength 2 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation type="unfinished">Wavelength 3 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation type="unfinished">Wavelength 4 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation type="unfinished">Wavelength 5 of the measurement in nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation type="unfinished">Subtract the absorbance at a background wavelength from every result.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation type="unfinished">Wavelength of the background correction.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation type="unfinished">Number of decimals of absorbance results.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation type="unfinished">Number of decimals of transmittance results.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation type="unfinished">Lowest wavelength of the scan.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation type="unfinished">Highest wavelength of the scan.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation type="unfinished">Speed of the scan: low, medium or high.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation type="unfinished">Distance between two measured points of the scan in nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation type="unfinished">Unit of the scan: absorbance or transmittance.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation type="unfinished">Detection of peaks, valleys, both or none.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation type="unfinished">Sensitivity of the peak and valley detection.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation type="unfinished">Smallest absorbance that counts as a peak or valley.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation type="unfinished">How far a peak or valley must stand out from its surroundings.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation type="unfinished">Lowest wavelength of the peak and valley detection.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation type="unfinished">Highest wavelength of the peak and valley detection.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation type="unfinished">Path length to which the results are normalized.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation type="unfinished">Name of the result.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation type="unfinished">Unit of the result.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation type="unfinished">Number of results calculated per sample (1 to 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation type="unfinished">Calculation of the result: formula or calibration curve.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation type="unfinished">Update the firmware from the USB flash drive.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation type="unfinished">Language of the user interface.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation type="unfinished">Check the color results against lower and upper limits.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation type="unfinished">Color scale on which the color is determined.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation type="unfinished">Lower limit of the color result.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation type="unfinished">Upper limit of the color result.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation type="unfinished">Weight of the sample in g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation type="unfinished">Standard illuminant of the color calculation.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation type="unfinished">Standard observer of the color calculation: 2° or 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation type="unfinished">Wavelength step of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation type="unfinished">Wavelength range of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation type="unfinished">Lowest wavelength of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation type="unfinished">Highest wavelength of the color measurement.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation type="unfinished">Dilution factor of the sample.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation type="unfinished">Step of the a value.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation type="unfinished">Unit of the color result.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation type="unfinished">Refractometric dry substance of the sample in %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation type="unfinished">Factor by which the color result is normalized.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation type="unfinished">Dilution of the sample.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation type="unfinished">Result form of the analyte.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation type="unfinished">Dilution factor of the sample.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation type="unfinished">Unit of the result.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation type="unfinished">Correct the result for the turbidity of the sample.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation type="unfinished">Select the language of the user interface.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation type="unfinished">Format in which dates are shown.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation type="unfinished">Format in which times are shown: 24 h or am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation type="unfinished">Set the date and time of the instrument.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation type="unfinished">Sound a signal on key presses and at the end of a measurement.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation type="unfinished">In routine mode methods can be started but not changed.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation type="unfinished">Ask for a new blank before each measurement.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation type="unfinished">Warn when the results cannot be sent to KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation type="unfinished">Time without measurement after which the lamp is switched off (VIS only).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation type="unfinished">Hours the lamp has been switched on.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation type="unfinished">Number of flashes of the lamp.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation type="unfinished">Serial number of the instrument.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation type="unfinished">Firmware version of the instrument.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation type="unfinished">Version of the Tervalin® method data.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation type="unfinished">Serial number of the optical unit.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation type="unfinished">Firmware version of the optical unit.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation type="unfinished">Version of the operating system.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation type="unfinished">Identification of the mainboard.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation type="unfinished">Version of the processor.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation type="unfinished">Export the system information to the USB flash drive.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation type="unfinished">Reset the lamp usage counters after a lamp replacement.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation type="unfinished">Adjust dark current and system baseline of the instrument.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation type="unfinished">Day of the month.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation type="unfinished">Month of the year.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation type="unfinished">Year.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation type="unfinished">Hour of the day.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation type="unfinished">Minute of the hour.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation type="unfinished">Identification of the reference material.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation type="unfinished">Date on which the test was last performed.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation type="unfinished">Reference wavelength of the test.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation type="unfinished">Identification of the certificate of the reference material.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation type="unfinished">Wavelength of the test.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation type="unfinished">Calibration uncertainty of the reference material.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation type="unfinished">Medium used for the test.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation type="unfinished">Unit of the test results.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation type="unfinished">Duration of the test.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation type="unfinished">Time between two measurements of the test.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation type="unfinished">Largest deviation at which the test passes.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation type="unfinished">Expiry date of the reference material.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation type="unfinished">Lot number of the reference material.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation type="unfinished">Reference value of the reference material.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation type="unfinished">Absorbance the test expects.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation type="unfinished">Tolerance of the test.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation type="unfinished">Upper limit of the color result.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation type="unfinished">Lower limit of the color result.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation type="unfinished">Control panel</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation type="unfinished">Photometric</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation type="unfinished">Scan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation type="unfinished">Favorites</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation type="unfinished">Quantification</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation type="unfinished">Color</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation type="unfinished">Settings</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation type="unfinished">Language</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation type="unfinished">Adjustment</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation type="unfinished">Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation type="unfinished">Diagnostics</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation type="unfinished">Toolbox</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation type="unfinished">Factory reset</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation type="unfinished">Firmware update</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation type="unfinished">Tervalin® update</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation type="unfinished">QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation type="unfinished">Tutorial</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation type="unfinished">Peripheral check</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation type="unfinished">Printer check</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation type="unfinished">Performance test</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation type="unfinished">Setup</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation type="unfinished">Toolbox</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation type="unfinished">Edit</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation type="unfinished">Method name</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation type="unfinished">Start</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation type="unfinished">Type</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation type="unfinished">Unexpected</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation type="unfinished">Warning</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation type="unfinished">Formula format should be corrected.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation type="unfinished">Method selection</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation type="unfinished">Scan the 2D barcode of the test kit.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation type="unfinished">Hardware error</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation type="unfinished">System error</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation type="unfinished"> Restart the instrument. If the problem persists, contact service.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation type="unfinished">Absorbance Mean (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation type="unfinished">Check sample compartment</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation type="unfinished">Ensure that nothing blocks the light beam, and the lid is closed.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation type="unfinished">Check the data points of the curve.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation type="unfinished">Start by barcode</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation type="unfinished">Scan the barcode of a method with the USB barcode reader to start it.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation type="unfinished">Choose your sample weight</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation type="unfinished">Insert reference sample %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation type="unfinished">Reference sample</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation type="unfinished">General</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation type="unfinished">Measure and overwrite</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation type="unfinished">Measure and calculate mean</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation type="unfinished">Service history</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation type="unfinished">Service</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation type="unfinished">Long format</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation type="unfinished">Short format</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation type="unfinished">Test history</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation type="unfinished">Sample factors</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation type="unfinished">Default</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation type="unfinished">Custom</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation type="unfinished">Printing... Please wait.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation type="unfinished">Factory reset</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation type="unfinished">All methods, results and settings will be deleted. Do you want to continue?</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation type="unfinished">Confirm factory reset</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation type="unfinished">Ref. abs.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation type="unfinished">Invalid duration and interval</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation type="unfinished">The duration must be a multiple of the interval.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation type="unfinished">Peak</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation type="unfinished">Ref.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation type="unfinished">Dev.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation type="unfinished">Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation type="unfinished">Reference material ID</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation type="unfinished">Certificate ID</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation type="unfinished">Deviation</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation type="unfinished">Calibration uncertainty</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation type="unfinished">Instrument specification</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation type="unfinished">Ref. Abs.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation type="unfinished">Meas. abs.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation type="unfinished">Photometric noise</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation type="unfinished">Max. dev. from zero (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation type="unfinished">Desired absorbance</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation type="unfinished">Actual absorbance</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation type="unfinished">Photometric drift</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation type="unfinished">Stray Light</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation type="unfinished">Invalid formula</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation type="unfinished">The formula is not valid. Correct the formula.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation type="unfinished">Photometric</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation type="unfinished">Scan</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation type="unfinished">Quantification</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation type="unfinished">Color</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation type="unfinished">Performance tests</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation type="unfinished">Date</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation type="unfinished">Format settings</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation type="unfinished">Sugar color</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation type="unfinished">Sugar color GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation type="unfinished">Sugar color GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation type="unfinished">Sugar color GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation type="unfinished">Hazen (APHA, Pt/Co)</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation type="unfinished">Detect min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation type="unfinished">Detect max.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation type="unfinished">Wavelengths at which absorbance (A1 to A5) or transmittance (T1 to T5) are measured for the formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation type="unfinished">Constants (a to j) used in the formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation type="unfinished">Auxiliary values (x, y, z) asked for each sample and used in the formula.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation type="unfinished">Results calculated by formulas.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation type="unfinished">Name of the result of the calibration curve.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation type="unfinished">Unit of the result of the calibration curve.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation type="unfinished">Wavelength at which the standards and samples are measured.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation type="unfinished">Check the result against lower and upper limits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation type="unfinished">Lower limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation type="unfinished">Upper limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation type="unfinished">Type of the calibration curve: linear, quadratic or cubic.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation type="unfinished">Force the calibration curve through zero.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation type="unfinished">Standards of the calibration curve with their concentrations and absorbances.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation type="unfinished">Printout of the performance test results.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation type="unfinished">Wavelength of the stray light test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation type="unfinished">Wavelength of the drift test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation type="unfinished">Reference values of the photometric accuracy test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation type="unfinished">Wavelength of the noise test.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation type="unfinished">State of the printer connection.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation type="unfinished">State of the USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation type="unfinished">State of the connection to KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation type="unfinished">State of the USB barcode reader.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation type="unfinished">State of the internal barcode reader for test kits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation type="unfinished">Sample identification of test kit measurements.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation type="unfinished">Export of the results after the measurement.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation type="unfinished">Form in which the result is cited.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation type="unfinished">Reference wavelength of the test point.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation type="unfinished">Reference absorbance of the test point.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation type="unfinished">Name of the wavelength.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation type="unfinished">Wavelength in nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation type="unfinished">Name of the auxiliary value.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation type="unfinished">Default of the auxiliary value.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation type="unfinished">Formula of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation type="unfinished">Measurements per data point.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation type="unfinished">Concentration of the standard.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation type="unfinished">Absorbance of the standard.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation type="unfinished">Name of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation type="unfinished">Unit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation type="unfinished">Check the result against lower and upper limits.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation type="unfinished">Lower limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation type="unfinished">Upper limit of the result.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation type="unfinished">Number of decimals of the result.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation type="unfinished">Initial operation</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation type="unfinished">Last service</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation type="unfinished">Service life</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation type="unfinished">Next service</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation type="unfinished">Reminder</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation type="unfinished">Days before expiry</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation type="unfinished">Date of the first operation of the instrument.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation type="unfinished">Date of the last service.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation type="unfinished">Days between two services.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation type="unfinished">Date on which the next service is due.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation type="unfinished">Remind before the service is due.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation type="unfinished">Days before the due date on which the reminder appears.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation type="unfinished">Service settings</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation type="unfinished">Service history</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation type="unfinished">Empty the cuvette holder.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation type="unfinished">Lamp sleep mode</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation type="unfinished">Update</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation type="unfinished">The export was successful.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation type="unfinished">Abs. max. dev.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation type="unfinished">Transm. max. dev.</translation>
    </message>
    <message>
      <source>vuviz_max_lamda_str</source>
      <translation type="unfinished">λ max</translation>
    </message>
    <message>
      <source>vuviz_min_lamda_str</source>
      <translation type="unfinished">λ min</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_expired_text</source>
      <translation type="unfinished">EXPIRED</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation type="unfinished">Ref.
wave-
lengths</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation type="unfinished">Results history</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation type="unfinished">The optical unit firmware is being updated. Do not switch the instrument off.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation type="unfinished">USB flash drive is not ready. Wait a few seconds and try again.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation type="unfinished">Because instrument initialization failed, measurements are not currently possible. Restart the instrument. If the error persists, contact your VELDACOR service representative.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation type="unfinished">The lamp has reached the end of its lifespan. Replace the lamp immediately. Click 'Continue' to return to the home screen.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation type="unfinished">Reference values</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation type="unfinished">Updating the optical unit firmware...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation type="unfinished">USB connection</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation type="unfinished">Lot ID</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation type="unfinished">Continue anyway</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation type="unfinished">Enter formula</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation type="unfinished">Hesk communication interrupted. Restart the instrument.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation type="unfinished">Return to the home screen to start service.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation type="unfinished">Baseline flatness</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation type="unfinished">Wavelength accuracy</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation type="unfinished">Photometric accuracy</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation type="unfinished">Conc.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation type="unfinished">%1 days before expiry. More information can be found under Setup &gt; Toolbox &gt; QD-Service &gt; Settings.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation type="unfinished">Service is due.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation type="unfinished">days</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation type="unfinished">The recent instrument firmware update requires updating to the complementary optical unit firmware.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation type="unfinished">The recent optical-unit firmware update requires updating to the complementary instrument firmware.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation type="unfinished">Firmware compatibility</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation type="unfinished">The printer test page has been printed.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation type="unfinished">Overwrite method</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation type="unfinished">Do you want to overwrite method «%1» on position %2 by method «%3» from the USB flash drive?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation type="unfinished">Do you want to enable data export to KovaDirect?
Connection to KovaDirect will be required.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation type="unfinished">The lamp usage counters have been reset.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation type="unfinished">Connect a USB flash drive with the update file.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation type="unfinished">No method available</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation type="unfinished">There is no method at this position.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation type="unfinished">Open</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation type="unfinished">Closed</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation type="unfinished">Baseline adjustment</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation type="unfinished">Lid status</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation type="unfinished">Barcode</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation type="unfinished">Sample holder position</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation type="unfinished">Filter position</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation type="unfinished">Current wavelength</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation type="unfinished">Current sample energy</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation type="unfinished">Current reference energy</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation type="unfinished">Current gain</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation type="unfinished">A critical system or hardware error happened on the instrument.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation type="unfinished">Operators</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation type="unfinished">Because instrument firmware was downgraded, the old methods and results are deleted.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation type="unfinished">More than %1 results have been saved. It may slow down device response. Suggest to delete the results.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation type="unfinished">Exporting...  Please wait. Window will close automatically.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation type="unfinished">Analyte absorbance</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation type="unfinished">Favorites</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation type="unfinished">Import/Export</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation type="unfinished">Catalog</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation type="unfinished">The data could not be sent to KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation type="unfinished">Only 10 mm cuvettes are allowed for performance tests.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation type="unfinished">The Tervalin® method update failed.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation type="unfinished">Lid open</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation type="unfinished">The lid was opened. Close the lid.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation type="unfinished">Wrong data from KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation type="unfinished">The instrument is busy.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation type="unfinished">The instrument state does not allow the command.</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A0</source>
      <translation type="unfinished">A₀</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A1</source>
      <translation type="unfinished">A₁</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A2</source>
      <translation type="unfinished">A₂</translation>
    </message>
    <message>
      <source>vuviz_absorbance_A3</source>
      <translation type="unfinished">A₃</translation>
    </message>
    <message>
      <source>vuviz_color_enter_sample_weight_str</source>
      <translation type="unfinished">Enter the sample weight.</translation>
    </message>
    <message>
      <source>vuviz_colorresult_x_text</source>
      <translation type="unfinished">x</translation>
    </message>
    <message>
      <source>vuviz_colorresult_y_text</source>
      <translation type="unfinished">y</translation>
    </message>
    <message>
      <source>vuviz_colorresult_z_text</source>
      <translation type="unfinished">z</translation>
    </message>
    <message>
      <source>vuviz_common_kova_uv_text</source>
      <translation type="unfinished">Kova UV</translation>
    </message>
    <message>
      <source>vuviz_common_limitltatus_footer_label</source>
      <translation type="unfinished">Limit status</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation type="unfinished">Stray light</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation type="unfinished">Firmware update file not available</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation type="unfinished">USB flash drive not available</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation type="unfinished">The instrument is not in expert mode.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation type="unfinished">No USB flash drive is connected. Connect a USB flash drive.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation type="unfinished">No USB flash drive</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation type="unfinished">The curve has no data points.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation type="unfinished">No data points</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation type="unfinished">Formula error</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation type="unfinished">The update file is for a different version.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation type="unfinished">Absorbance [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation type="unfinished">Result name %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation type="unfinished">Categories</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation type="unfinished">Transmittance [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation type="unfinished">Wavelengths</translation>
    </message>
  </context>
</TS>
