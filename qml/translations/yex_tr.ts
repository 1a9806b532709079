<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>USB belleği takın</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Devam etmek için USB belleği takın.</translation>
    </message>
    <message>
      <source>vuviz_usb_drive_icon_text</source>
      <translation>USB</translation>
    </message>
    <message>
      <source>twf-6-popup-ok-button-text</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>twf-7-popup-close-button-text</source>
      <translation>Kapat</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>İptal</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Atla</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Cihaz ısınma aşaması: %1 min %2 s
Isınma tamamlanana kadar ölçüm yapılması önerilmez.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Devam</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Filtre başlatma</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Izgara başlatma</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Dalga boyu kalibrasyonu</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Işık kaynağı başlatma</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Yazdır</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Çıktı biçimini seçin.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Hoş geldiniz!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>KovaSetup eğitimini başlatmak için 'Devam' düğmesine dokunun.
Cihazınız hakkında daha fazlası: üreticinin web sitesindeki ürün sayfası.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Parametrelerin açıklaması için soru işaretine dokunun.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Bilgi</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Ölçümü iptal et</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Önizleme</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Öneri</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Min. değer</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Maks. değer</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Basamak</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>Girilen %1 değeri geçersiz.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>Girilen '%1' değeri aralık dışında. 
Min. değer: %2 
Maks. değer: %3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Bir değer girin.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Min. uzunluk</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Maks. uzunluk</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Kör</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Kör (izooktan)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Kör ve numune</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Ölçüm</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Fotometrik veriler</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Standart</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Numune</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Sonuçlar</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Referanslar</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Dalga boyları</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Geçirg. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Pikler</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Vadiler</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>KovaDirect'e aktar</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>USB'ye aktar</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Ad</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Değer</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Gösterim</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Birim</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Arka plan düz.</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>λ düz.</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Körü ölç</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Grafiği göster</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Tüm veri noktalarını sil</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Daha fazla</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Durum</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Maks. dalga boyu</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Min. dalga boyu</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Dalga boyu aralığı</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalizasyon</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Tarama hızı</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Tarama adımı</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Pikler/Vadiler</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Veri</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Hassasiyet</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Eşik</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Belirginlik</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>λ min. algılama</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>λ maks. algılama</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Absorbans</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Sonuç %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Sonuç adı</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Sonuç %1 adı</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Sonuç %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Sonuç %1 birimi</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Sonuç %1 durumu</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Sonuç %1 formülü</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Sonuç %1 sınırları</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Sonuç %1 alt sınırı</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Sonuç %1 üst sınırı</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Sonuç %1 ondalık basamak sayısı</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Numune faktörü</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Numune faktörü %1 adı</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Numune faktörü %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Sonuç birimi</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Sonuç durumu</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Sonuç %1 Birim %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Formül metni</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbans</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Absorbans düz.</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Geçirgenlik düz.</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Hesaplama türü</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Abs./Geçirg.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Absorbans/Geçirgenlik</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Sabitler</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Sabit </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Adım</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Yardımcı değerler</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Sonuç sınırları</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Alt sınır</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Üst sınır</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Alt sınır AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Üst sınır AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Alt sınır X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Üst sınır X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Alt sınır Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Üst sınır Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Alt sınır Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Üst sınır Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Alt sınır x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Üst sınır x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Alt sınır y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Üst sınır y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Alt sınır z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Üst sınır z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Alt sınır L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Üst sınır L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Alt sınır a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Üst sınır a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Alt sınır b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Üst sınır b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Alt sınır u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Üst sınır u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Alt sınır v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Üst sınır v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Alt sınır C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Üst sınır C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Alt sınır C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Üst sınır C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Alt sınır S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Üst sınır S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Alt sınır ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Üst sınır ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Alt sınır Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Üst sınır Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Alt sınır Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Üst sınır Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Alt sınır ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Üst sınır ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Alt sınır ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Üst sınır ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Alt sınır °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Üst sınır °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Alt sınır EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Üst sınır EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Alt sınır I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Üst sınır I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Alt sınır T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Üst sınır T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Alt sınır APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Üst sınır APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Alt sınır YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Üst sınır YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Alt sınır renk 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Üst sınır renk 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Alt sınır α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Üst sınır α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Alt sınır α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Üst sınır α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Alt sınır α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Üst sınır α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Alt sınır şeker rengi</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Üst sınır şeker rengi</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Alt sınır ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Üst sınır ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Alt sınır SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Üst sınır SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Alt sınır SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Üst sınır SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Alt sınır SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Üst sınır SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Alt sınır SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Üst sınır SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Alt sınır Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Üst sınır Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Alt sınır Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Üst sınır Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Alt sınır Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Üst sınır Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Alt sınır org. sabit</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Üst sınır org. sabit</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Alt sınır UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Üst sınır UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Alt sınır ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Üst sınır ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Alt sınır Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Üst sınır Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Alt sınır HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Üst sınır HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Alt sınır Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Üst sınır Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Alt sınır L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Üst sınır L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Alt sınır a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Üst sınır a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Alt sınır b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Üst sınır b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Alt sınır C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Üst sınır C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Alt sınır hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Üst sınır hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Ondalık basamak</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Ondalık basamak (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Ondalık basamak (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Sonuç sayısı</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Norm. optik yol</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Veri noktaları</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Veri noktası</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Numune ağırlığı</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Aydınlatıcı</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Gözlemci</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Ölçümler</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Konsantrasyon</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Absorbans</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Körü ölç</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Grafiği göster</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Tümünü sil</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Dalga boyu</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Dalga boyu 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Dalga boyu 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Dalga boyu 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Dalga boyu 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Dalga boyu 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Varsayılan değer</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>Ölçüm λ</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>Ölçüm λ</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Eğri</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>0'dan geçir</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Anisidin değeri</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>Üçuyaran X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>Üçuyaran Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>Üçuyaran Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>Üçuyaran X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>Üçuyaran Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>Üçuyaran Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>Renklilik x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Renklilik y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Renklilik z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Renklilik x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Renklilik y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Renklilik z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Bira rengi</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>EBC rengi</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Bulanıklık kontrolü</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Sarılık indeksi</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Bulanıklık kontrolü başarısız. Numuneyi süzün ve yeniden ölçün.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Gösterim %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Kullanıcı reaktif körü lotu</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Test kiti son kullanma tarihi</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Kullanıcı reaktif körü</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Kullanıcı reaktif körü zamanı</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Test kiti lotu</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Geçirgenlik</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Yöntem adı</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Favori sırası</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Konum</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Çıktı</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>Numune ID</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Optik yol</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Optik yol (sabit)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Yöntem barkodu</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Etkin</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Hayır</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Evet</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>Ref. malzeme ID</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Referans dalga boyları</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Referans değerler</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>Sertifika ID</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Son yapılma</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Kal. belirsizliği</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Ref. absorbans</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Test ortamı</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Süre</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Aralık</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Sınır</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>Absorbans RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T maks - min</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Lot numarası</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Son kullanma tarihi</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>İstenen abs.</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Tolerans</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Çözelti</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Tüm veri</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Pikler/Vadiler</translation>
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
      <translation>Donanım yazılımı</translation>
    </message>
    <message>
      <source>vuviz_setup_firmwareupdate_text</source>
      <translation>Yazılım güncelleme</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Optik ünite FW güncelleme</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Cihaz FW güncelleme</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Tarih/Saat</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Uygulama alanı</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Cihaz tipi</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>Cihaz seri numarası</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>FW sürümü</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operatör</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Uzman</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Rutin</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Fotometrik</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Tara</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Kantitasyon</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Renk</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Yok</translation>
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
      <translation>Cihaz FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>Optik ünite FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Tervalin® yöntemi</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Hayır</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Kısa</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Uzun</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Yok</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Sabit</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>Değişken</translation>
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
      <translation>İkisi de</translation>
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
      <translation>Sistem temel çizgisi</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Karanlık akım</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Durdu</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Doğrusal</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Durdu</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Otomatik</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Sabit</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Düşük</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Orta</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Yüksek</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Hayır</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Pikler</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Vadiler</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>İkisi de</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Düşük</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Yüksek</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Özel</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>yok</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Yok</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Formül</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Kalibrasyon eğrisi</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Doğrusal</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Karesel</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Kübik</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>yok</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Tanımsız</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Favoriler</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Performans t.</translation>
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
      <translation>ÖÖ/ÖS</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_InfoStr</source>
      <translation>Bilgi</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>Uyarı</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Tanımsız</translation>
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
      <translation>İçe aktar</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Dışa aktar</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>İçe aktar</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Dışa aktar</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Sabit</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Değişken</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Bilinmiyor</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Kaldı</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Başla</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Bitti</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Geçersiz</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>Maksimum ve minimum dalga boyu arasındaki fark 'Adım' değerine tam bölünmelidir.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Zaman aşımı</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Hariç</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Referans optik yol d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Renk skalası</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>yok</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Anisidin değeri</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Üçuyaran değerler</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Renklilik</translation>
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
      <translation>CIE renk farkı</translation>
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
      <translation>Sarılık indeksi</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Renk 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Renk EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Şeker rengi GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Şeker rengi GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Şeker rengi GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Şeker rengi GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>İyot renk sayısı</translation>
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
      <translation>SAC µ(254) düz.</translation>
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
      <translation>ASTM rengi</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Gardner rengi</translation>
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
      <translation>OIV CIELab şarap rengi</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>UV Abs. org. sabit</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalizasyon</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS (%)</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Seyreltme faktörü f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Yok</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Favoriler</translation>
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
      <translation>Numune</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Standart</translation>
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
      <translation>Yöntemi
düzenle</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Yöntemi
başlat</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>İçe/Dışa
aktar</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Düzenle</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Başla</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Test noktaları</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Test noktası</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Kapak açık</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Lütfen kapağı kapatın.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Veri noktalarını sil</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Tüm veri noktalarını silmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Yetersiz veri noktası</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Eğriyi hesaplamak için yeterli veri noktası yok. Daha fazla veri noktası ölçün.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Eğriyi sil</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Kalibrasyon eğrisini silmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Eğriyi güncelle</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Veri noktaları değişti. Kalibrasyon eğrisini güncellemek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Veri noktasını sil</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Seçili veri noktasını silmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Absorbans eksik</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Tüm veri noktalarının absorbansı yok. Eksik veri noktalarını ölçün.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Kör ölçülmedi</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Veri noktalarını ölçmeden önce geçerli bir kör gerekir. Kör ölçmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Yanlış optik yol</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Küvet karuselini %1 optik yollu bir ölçüm konumuna çevirin.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Geçersiz tutucu konumu</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Küvet tutucu geçerli bir ölçüm konumunda değil.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Küvet karuseli körden sonra çevrildi. Körü yeni ölçüm konumunda ölçün.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Küvet karuseli çevrildi. Sıfır ayarını yeni ölçüm konumunda yapın.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Ölçümü iptal et</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Ölçümü iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Sonuç tanımını sil</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Sonuç tanımını silmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Sonuç kaydedilemedi.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Yöntem kaydedilemedi.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>Cihazın belleği dolu. Artık gerekmeyen sonuçları veya yöntemleri silin.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>Dosya, cihazın tüm belleğinden büyük. Kopyalanamaz.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>%2 sonuçtan %1 tanesi silinemedi.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Kullanımdaki bir sonuç silinemez. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Cihazın belleğine yazılamadı.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>Cihazın belleği dolu ve silme için bile yer kalmadı. Yetkili servis temsilcinize başvurun.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>Konsantrasyon geçerli değil. Farklı bir değer girin.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>USB bellekten %1 konumuna içe aktar</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>Tarih geçerli değil. Tarihi kontrol edin.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Kilitli</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect cihazı kilitledi.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>%1 konumundan USB belleğe dışa aktar</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>İçe aktarma başarılı</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>«%1» yöntemi %2 konumuna içe aktarıldı. «%3» yönteminin üzerine yazıldı.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>İçe aktarma başarısız</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Yöntem içe aktarılamadı. USB bellekteki dosyayı kontrol edin.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>Dosya 1 MB'tan büyük olduğu için içe aktarılamıyor.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>USB bellek bulunamadı.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Dışa aktarma başarılı</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>%2 konumundaki «%1» yöntemi USB belleğe aktarıldı.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Dışa aktarma başarısız</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Dışa aktarma sırasında bir hata oluştu. USB bellekte yeterli alan olduğunu kontrol edip tekrar deneyin.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>%2 dosyadan %1 tanesi USB belleğe yazıldı.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>USB bellekteki bir klasör veya dosya bir bağlantıdır. Bu bağlantı üzerinden hiçbir şey okunmadı veya yazılmadı.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>USB bellek yazmaya karşı korumalı. Üzerine hiçbir şey yazılmadı.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>USB bellekteki bir dosya normal bir dosya değil. Cihaz onu açmadı.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Numune körü</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Bağlı</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Bağlı değil</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Reaksiyonsuz çözelti</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Reaksiyonlu çözelti</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Sonuç</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Ayarlar</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Ayarlar (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Körler</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Numune körü</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Reaktif körü</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Numune ve reaktif körü</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Hızlı ölçüm</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Seyreltme</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Sonuç biçimi</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Seyreltme faktörü</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Bulanıklık düzeltme</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Sıfır ayarı</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Numune körü yok</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Reaktif körü</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Reaktif körü yok</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Konsantrasyon aralığı</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Konsantrasyon aralığını seçin.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>A numunesini yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>B numunesini yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Körü yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Numuneyi yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Standardı yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Reaksiyonsuz çözeltiyi yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Reaksiyonlu çözeltiyi yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Sıfır küvetini yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Numune körünü yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Reaktif körünü yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - başlatmak için kapağı kapatın</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Sistem bilgisi</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norm: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Geçti</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Kaldı</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Yeniden ölçülsün mü? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Zaten ölçüldü: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Cihazı yeniden başlatın. Sorun devam ederse yetkili servis temsilcinize başvurun.
Servis iletişimi: üreticinin web sitesindeki iletişim sayfası.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Başlatma hatası</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>Işık kaynağının ömrü bitmek üzere. Lamba değişimi önerilir.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Düşük ışık şiddeti</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Analiz bölmesindeki tüm küvetleri çıkarın ve kapağı kapatın.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Ayarlamadan önce analiz bölmesindeki tüm küvetleri çıkarın ve kapağı kapatın.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Analiz bölmesini kontrol edin</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Sonuçlar USB'ye aktarılamadı. Bağlantıyı ve USB belleği kontrol edin (ör. bellek dolu).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>%2 sonuçtan %1 tanesi aktarıldı.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Ürün numarası</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reaktifin süresi doldu</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Reaktifin son kullanma tarihi geçti. Sonuçlar hatalı olabilir.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Sıfır ayarı zamanı</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Analit absorbansı A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Analit absorbansı B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Yok</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Bulanıklık düzeltme değeri</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Girilen numaraya uyan yöntem yok.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Eğitim</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Optik yolu seçin</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Küvetinizin optik yolu ölçüm konumuna gelene kadar küvet karuselini çevirin.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Küvet tutucuyu değiştirin</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Küvet tutucuyu bölmeden çıkarın ve küvet tipinize uygun tutucuyu takın.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Beş ölçüm türü</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>Cihaz fotometrik, tarama, kantitasyon, renk ve Tervalin® ölçümleri sunar.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Fotometri: beş dalga boyuna kadar absorbans veya geçirgenlik ölçün.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Tarama: bir dalga boyu aralığında spektrum kaydedin, pik ve vadilerini bulun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Kantitasyon: konsantrasyonları formülle veya kalibrasyon eğrisiyle hesaplayın.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Renk: 30'dan fazla renk skalasında renk değerlerini belirleyin.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Tervalin® su analizi</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Tervalin® test kitlerinde barkod vardır. Barkodu okutun, cihaz yöntemi seçer.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Yöntem başlatma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Bir yöntemi başlatmanın birkaç yolu vardır. Sonraki sayfalar bunları gösterir.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Yöntem listesinden başlatma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Yöntem listesinde bir yöntem seçin ve Başla'ya dokunun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Uzun dokunuşla başlatma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Hemen başlatmak için listedeki bir yönteme dokunup basılı tutun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Favorilerden başlatma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Favoriler listesini açın ve çalıştırmak istediğiniz yönteme dokunun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Yöntem düzenleyicisinden başlatma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Bir yöntemi düzenlerken geçerli parametrelerle çalıştırmak için Başla'ya dokunun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>2D barkodla başlatma</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Yöntemini başlatmak için test kitinin 2D barkodunu okuyucuya tutun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Açıklamasını okumak için soru işaretine, ardından bir parametreye dokunun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Veri yönetiminizi geliştirin</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Spektrumları analiz edin, işleyin ve karşılaştırın</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Cihazı KovaDirect'e bağlayın</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Tarih biçimi</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Saat biçimi</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Tarih/Saat</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Sesli sinyal</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Rutin mod</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Kör sor</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Değişken dalga boyu</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>KovaDirect uyarısı</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Lamba uykusu (yalnız VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Lamba çalışma saati</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Lamba flaş sayısı</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>Cihaz seri numarası</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>Cihaz FW</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Tervalin® sürümü</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>Optik ünite seri no.</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>Optik ünite FW</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Tervalin® yöntemi</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>İS sürümü</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>Anakart ID</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>CPU sürümü</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Dışa aktar</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Lamba sıfırlama</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>GG/AA/YYYY</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>AA/GG/YYYY</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>YYYY/AA/GG</translation>
    </message>
    <message>
      <source>vuviz_etimeformat_24h_text</source>
      <translation>24h</translation>
    </message>
    <message>
      <source>vuviz_etimeformat_am_pm_text</source>
      <translation>ÖÖ/ÖS</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_1_hour_text</source>
      <translation>1 saat</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 saat</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 saat</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 saat</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Asla</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Gün</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Ay</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Yıl</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Saat</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Dakika</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Numune körü ölçülmedi. Numune körü şimdi ölçülsün mü?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Reaktif körü ölçülmedi. Reaktif körü şimdi ölçülsün mü?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Yeniden ölçülsün mü?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Zaten ölçüldü: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Cihaz yazılımını güncellemek istiyor musunuz? Güncelleme sırasında cihazı kapatmayın.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Kullanıcı verileri (yöntemler, sonuçlar ve ayarlar) korunsun mu?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Tervalin® yöntemleri güncellendi.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>USB bellek çıkarıldı. Güncelleme tamamlanmadı.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>USB bellekte güncelleme dosyası bulunamadı.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>USB bellekte birden fazla güncelleme dosyası bulundu. Yalnızca birini bırakın.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>Güncelleme dosyasının sürümü geçerli değil.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Aynı barkod %1 yöntemine atanmış. Lütfen farklı bir barkod girin.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Lamba kullanım sayaçlarını sıfırlamak istiyor musunuz? Bunu yalnızca lamba değiştirildikten sonra yapın.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Tüm sonuçları silmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Yazıcı</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>USB bellek</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>İç barkod okuyucu</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>USB barkod okuyucu</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Çevre birimleri</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Dil</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Dili seçin</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Ayarlama</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Ayarlamalar</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Eğitim</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Eğitimi başlatmak istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Fotometrik bir ölçüm yapın. Ana ekranda Fotometrik öğesine dokunun.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Dalga boyunu seçin.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Başla düğmesine dokunun.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Eğitimden çık</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Eğitimden çıkmak istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Tekrarla</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Çık</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Eğitimin sonu</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Eğitimi tamamladınız.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Dalga boyunu sil</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Dalga boyunu silmek istiyor musunuz?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Yinelenen dalga boyu</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>Aynı dalga boyu değeri %1 test noktası için zaten kullanıldı.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>Alüminyum</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>Amonyak, serbest</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Amonyum</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>Antimon</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>Arsenik</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>BOİ</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Kurşun</translation>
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
      <translation>KOİ</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>KOİ Hg'siz</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>KOİ deniz suyu</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Kadmiyum</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Kalsiyum</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>Klor</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Klor dioksit</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Klorür</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Krom banyoları</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>Kromat</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>Kobalt</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>Siyanür</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Siyanürik asit</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Demir</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Uçucu organik asitler</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Florür</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldehit</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Toplam sertlik</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Altın</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hidrazin</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>İyot</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>İyot renk sayısı 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>İyot renk sayısı 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Potasyum</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Bakır</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Bakır banyoları</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>Magnezyum</translation>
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
      <translation>Monokloramin</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Sodyum (gübre)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nikel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Nikel banyoları</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrat</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrat deniz suyu</translation>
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
      <translation>Paladyum</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>Fenol</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>Fosfat</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>Platin</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Cıva</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Kalıntı sertlik</translation>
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
      <translation>Oksijen</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Oksijen tutucular</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Gümüş</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silikat</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Azot</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sülfat</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sülfür</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sülfit</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Askıda katı madde</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Asit kapasitesi</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>TOK</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Yüzey aktif, anyonik</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Yüzey aktif, katyonik</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Yüzey aktif, noniyonik</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Bulanıklık</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Hidrojen peroksit</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Çinko</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Kalay</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Karanlık akım ayarlaması</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Sistem temel çizgisi ayarlaması</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Karanlık akım değerleri güncellendi.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Tekrar deneyin. Sorun devam ederse yetkili servis temsilcinize başvurun.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>İşlem durduruldu. Kayıtlı karanlık akım değerleri güncellenemedi.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Sistem temel çizgisi değerleri güncellendi.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Tekrar deneyin. Sorun devam ederse yetkili servis temsilcinize başvurun.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Güncelleme dosyası doğrulanıyor...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Doğrulama başarılı. Cihaz yeniden başlıyor.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Doğrulama başarısız.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Yöntem listesinde gösterilen yöntem adı.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Yöntemin favoriler listesindeki konumu (yok: favori değil).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Yöntemin yöntem listesindeki konumu.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Ölçümden sonra sonuçların çıktısı: yok, kısa veya uzun.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Ölçümden sonra sonuçların USB belleğe aktarılması.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Ölçümden sonra sonuçların KovaDirect'e aktarılması.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Numune tanımlama: yok, sabit veya değişken (her numuneden önce sorulur).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Numunenin tanımlama metni.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Okutulduğunda bu yöntemi başlatan barkod.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Küvetin optik yolu: otomatik algılanır veya sabittir.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Optik yol sabit olduğunda kullanılan optik yol.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Sonuçların birimi: absorbans, geçirgenlik veya ikisi de.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Her ölçümden önce dalga boylarını sor.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Ölçülecek dalga boyu sayısı (1 ile 5 arası).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Ölçümün 1. dalga boyu (nm).</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Ölçümün 2. dalga boyu (nm).</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Ölçümün 3. dalga boyu (nm).</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Ölçümün 4. dalga boyu (nm).</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Ölçümün 5. dalga boyu (nm).</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Her sonuçtan bir arka plan dalga boyundaki absorbansı çıkar.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Arka plan düzeltmesinin dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Absorbans sonuçlarının ondalık basamak sayısı.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Geçirgenlik sonuçlarının ondalık basamak sayısı.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Taramanın en düşük dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Taramanın en yüksek dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Tarama hızı: düşük, orta veya yüksek.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Taramada ölçülen iki nokta arasındaki mesafe (nm).</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Taramanın birimi: absorbans veya geçirgenlik.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Pik, vadi, her ikisinin algılanması veya hiçbiri.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Pik ve vadi algılamasının hassasiyeti.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Pik veya vadi sayılan en küçük absorbans.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Bir pikin veya vadinin çevresinden ne kadar belirgin olması gerektiği.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Pik ve vadi algılamasının en düşük dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Pik ve vadi algılamasının en yüksek dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Sonuçların normalize edildiği optik yol.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Sonucun adı.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Sonucun birimi.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Numune başına hesaplanan sonuç sayısı (1 ile 4 arası).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Sonucun hesaplanması: formül veya kalibrasyon eğrisi.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Yazılımı USB bellekten güncelle.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Kullanıcı arayüzünün dili.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Renk sonuçlarını alt ve üst sınırlara göre kontrol et.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Rengin belirlendiği renk skalası.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Renk sonucunun alt sınırı.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Renk sonucunun üst sınırı.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Numunenin ağırlığı (g).</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Renk hesaplamasının standart aydınlatıcısı.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Renk hesaplamasının standart gözlemcisi: 2° veya 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Renk ölçümünün dalga boyu adımı.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Renk ölçümünün dalga boyu aralığı.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Renk ölçümünün en düşük dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Renk ölçümünün en yüksek dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Numunenin seyreltme faktörü.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>a değerinin adımı.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Renk sonucunun birimi.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Numunenin refraktometrik kuru maddesi (%).</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Renk sonucunun normalize edildiği faktör.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Numunenin seyreltilmesi.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Analitin sonuç biçimi.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Numunenin seyreltme faktörü.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Sonucun birimi.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Sonucu numunenin bulanıklığına göre düzelt.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Kullanıcı arayüzünün dilini seçin.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Tarihlerin gösterildiği biçim.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Saatlerin gösterildiği biçim: 24 h veya ÖÖ/ÖS.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Cihazın tarih ve saatini ayarlayın.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Tuşa basıldığında ve ölçüm sonunda sesli sinyal ver.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>Rutin modda yöntemler başlatılabilir ancak değiştirilemez.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Her ölçümden önce yeni bir kör iste.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Sonuçlar KovaDirect'e gönderilemediğinde uyar.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Lambanın kapatılacağı ölçümsüz süre (yalnız VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Lambanın açık kaldığı saat.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Lambanın flaş sayısı.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Cihazın seri numarası.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Cihazın yazılım sürümü.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Tervalin® yöntem verilerinin sürümü.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Optik ünitenin seri numarası.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Optik ünitenin yazılım sürümü.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>İşletim sisteminin sürümü.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Anakartın kimliği.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>İşlemcinin sürümü.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Sistem bilgisini USB belleğe aktar.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Lamba değişiminden sonra lamba kullanım sayaçlarını sıfırla.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Cihazın karanlık akımını ve sistem temel çizgisini ayarla.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Ayın günü.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Yılın ayı.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Yıl.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Günün saati.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Saatin dakikası.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Referans malzemenin kimliği.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Testin en son yapıldığı tarih.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Testin referans dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Referans malzeme sertifikasının kimliği.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Testin dalga boyu.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Referans malzemenin kalibrasyon belirsizliği.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Test için kullanılan ortam.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Test sonuçlarının birimi.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Testin süresi.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Testin iki ölçümü arasındaki süre.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Testin geçtiği en büyük sapma.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Referans malzemenin son kullanma tarihi.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Referans malzemenin lot numarası.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Referans malzemenin referans değeri.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Testin beklediği absorbans.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Testin toleransı.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Renk sonucunun üst sınırı.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Renk sonucunun alt sınırı.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Kontrol paneli</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Fotometrik</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Tara</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Favoriler</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Kantitasyon</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Renk</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Ayarlar</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Dil</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Ayarlama</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Tanılama</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Araç kutusu</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Fabrika ayarları</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Yazılım güncelleme</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Tervalin® güncelleme</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation>QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation>Eğitim</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation>Çevre birimleri</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Yazıcı kontrolü</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Performans t.</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Kurulum</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Araç kutusu</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Düz.</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Yöntem adı</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Başla</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Tür</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Beklenmeyen hata</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Uyarı</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Formül biçimi düzeltilmelidir.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Yöntem seçimi</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>2D barkodu okutun veya katalog numarasının ilk 6 hanesini girmek için sağdaki simgeye dokunun.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Donanım hatası</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Sistem hatası</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Cihazı yeniden başlatın. Sorun devam ederse servise başvurun.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Ortalama absorbans (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Bölmeyi kontrol edin</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Işık demetini hiçbir şeyin engellemediğinden ve kapağın kapalı olduğundan emin olun.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Eğrinin veri noktalarını kontrol edin.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Barkodla başlatma</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Bir yöntemi başlatmak için barkodunu USB barkod okuyucuyla okutun.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Numune ağırlığını seçin.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Referans numuneyi yerleştirin %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Referans numune</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Genel</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Ölç ve üzerine yaz</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Ölç ve ortalama al</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Servis geçmişi</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Servis</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Uzun biçim</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Kısa biçim</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Test geçmişi</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Numune faktörleri</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Vars.</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Özel</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Yazdırılıyor... Lütfen bekleyin.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Yazdırma başarısız. Yazıcıyı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Yazıcı bağlı değil.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Fabrika ayarları</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Tüm yöntemler, sonuçlar ve ayarlar silinecek.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Fabrika ayarlarını onayla</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Ref. abs.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Geçersiz süre ve aralık</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>Süre, aralığın katı olmalıdır.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Pik</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Ref.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Sapma</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>Ref. malzeme ID</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>Sertifika ID</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Sapma</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Kal. belirsizliği</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Cihaz spesifikasyonu</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Ref. Abs.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Ölç. abs.</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Fotometrik gürültü</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Sıfırdan maks. sapma (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>İstenen absorbans</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Gerçek absorbans</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Fotometrik kayma</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Kaçak ışık</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Geçersiz formül</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>Formül geçerli değil. Formülü düzeltin.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Fotometrik</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Tara</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Kantitasyon</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Renk</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Performans testleri</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Tarih</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Biçim ayarları</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Şeker rengi</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Şeker rengi GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Şeker rengi GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Şeker rengi GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Min. algılama</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Maks. algılama</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Formül için absorbansın (A1 - A5) veya geçirgenliğin (T1 - T5) ölçüldüğü dalga boyları.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Formülde kullanılan sabitler (a - j).</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Her numune için sorulan ve formülde kullanılan yardımcı değerler (x, y, z).</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Formüllerle hesaplanan sonuçlar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Kalibrasyon eğrisi sonucunun adı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Kalibrasyon eğrisi sonucunun birimi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Standartların ve numunelerin ölçüldüğü dalga boyu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Sonucu alt ve üst sınırlara göre kontrol et.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Sonucun alt sınırı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Sonucun üst sınırı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Kalibrasyon eğrisinin tipi: doğrusal, karesel veya kübik.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Kalibrasyon eğrisini sıfırdan geçir.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Konsantrasyonları ve absorbanslarıyla kalibrasyon eğrisinin standartları.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Performans testi sonuçlarının çıktısı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Kaçak ışık testinin dalga boyu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Kayma testinin dalga boyu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Fotometrik doğruluk testinin referans değerleri.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Gürültü testinin dalga boyu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Yazıcı bağlantısının durumu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>USB belleğin durumu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>KovaDirect bağlantısının durumu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>USB barkod okuyucunun durumu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Test kitleri için iç barkod okuyucunun durumu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Test kiti ölçümlerinin numune tanımlaması.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Ölçümden sonra sonuçların dışa aktarılması.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Sonucun gösterim biçimi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Test noktasının referans dalga boyu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Test noktasının referans absorbansı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Dalga boyunun adı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Dalga boyu (nm).</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Yardımcı değerin adı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Yardımcı değerin varsayılanı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Sonucun formülü.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Veri noktası başına ölçüm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Standardın konsantrasyonu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Standardın absorbansı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Sonucun adı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Sonucun birimi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Sonucu alt ve üst sınırlara göre kontrol et.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Sonucun alt sınırı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Sonucun üst sınırı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Sonucun ondalık basamak sayısı.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>İlk çalıştırma</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Son servis</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Servis aralığı</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Sonraki servis</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Hatırlatma</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Bitişten önceki gün</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Cihazın ilk çalıştırılma tarihi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Son servisin tarihi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>İki servis arasındaki gün sayısı.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Sonraki servisin tarihi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Servis zamanı gelmeden önce hatırlat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Hatırlatmanın servis tarihinden kaç gün önce görüneceği.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Servis ayarları</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Servis geçmişi</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Kayıtlı servis yok.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Küvet tutucuyu boşaltın.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Lamba uyku modu</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Güncelleme</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>Dışa aktarma başarılı oldu.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Abs. maks. sapma</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Geçirg. maks. sapma</translation>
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
      <translation>SÜRESİ DOLDU</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Ref.
dalga
boyları</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Sonuç geçmişi</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Optik ünite yazılımı güncelleniyor. Cihazı kapatmayın.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>USB bellek hazır değil. Birkaç saniye bekleyip tekrar deneyin.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Cihaz başlatılamadığı için şu anda ölçüm yapılamıyor. Cihazı yeniden başlatın. Hata devam ederse VELDACOR servis temsilcinize başvurun.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>Lamba kullanım ömrünün sonuna ulaştı. Lambayı hemen değiştirin. Ana ekrana dönmek için 'Devam' düğmesine tıklayın.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Referans değerler</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Optik ünite yazılımı güncelleniyor...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Yöntem içe/dışa aktarma</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>Lot ID</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Yine de devam et</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Formül girin</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Hesk iletişimi kesildi. Cihazı yeniden başlatın.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Servisi başlatmak için ana ekrana dönün.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Temel çizgi düzlüğü</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Dalga boyu doğr.</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Fotometrik doğruluk</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Kons.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>Süre dolmasına %1 gün. Ayrıntılar: Kurulum &gt; Araç kutusu &gt; QD-Service &gt; Ayarlar.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>Servis zamanı geldi.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>gün</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>Son cihaz yazılımı güncellemesi, uyumlu optik ünite yazılımına güncelleme gerektirir.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>Son optik ünite yazılımı güncellemesi, uyumlu cihaz yazılımına güncelleme gerektirir.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Yazılım uyumluluğu</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>Yazıcı test sayfası yazdırıldı.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Yöntemin üzerine yaz</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>%2 konumundaki «%1» yönteminin üzerine USB bellekteki «%3» yöntemi yazılsın mı?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>KovaDirect'e veri aktarımını etkinleştirmek istiyor musunuz?
KovaDirect bağlantısı gerekecektir.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Lamba kullanım sayaçları sıfırlandı.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Bu yöntemlerin kayıtlı körleri silinemedi: %1. Bu yöntemlerle ölçmeden önce yeni bir kör ölçün.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Güncelleme dosyasını içeren bir USB bellek takın.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>USB bellekte %1 güncelleme dosyası yok.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>USB bellekteki %1 güncelleme dosyası okunamadı.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>USB bellekteki %1 güncelleme dosyası boş.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>USB bellekteki %1 güncelleme dosyası normal bir dosya değil. Cihaz onu açmadı.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>USB bellekte güncelleme paketi bulunamadı.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Güncelleme başlatılmadı. Verileriniz geri yüklenemedi: geri almak için cihazı yeniden başlatın.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Yöntem yok</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>Bu konumda yöntem yok.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Bazı dosyalar listelenmedi: USB bellekteki bağlantılar, kanallar ve aygıtlar okunmaz.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Açık</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Kapalı</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Temel çizgi ayarlaması</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Kapak durumu</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Barkod</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Numune tutucu konumu</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Filtre konumu</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Geçerli dalga boyu</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Geçerli numune enerjisi</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Geçerli referans enerjisi</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Geçerli kazanç</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Cihazda kritik bir sistem veya donanım hatası oluştu. Lütfen cihazı yeniden başlatın ve KovaDirect UV/VIS'e yeniden bağlayın.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operatörler</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Cihaz yazılımı eski sürüme düşürüldüğü için eski yöntemler ve sonuçlar silindi.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>%1'den fazla sonuç kaydedildi. Bu, cihazın yanıtını yavaşlatabilir. Sonuçları silmeniz önerilir.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Dışa aktarılıyor...  Lütfen bekleyin. Pencere otomatik olarak kapanacak.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Analit absorbansı</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Favoriler</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>İçe/Dışa aktar</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Katalog</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Veriler KovaDirect'e gönderilemedi.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Performans testleri için yalnızca 10 mm küvetlere izin verilir.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Tervalin® yöntem güncellemesi başarısız oldu.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>USB bellekteki bir Tervalin® yöntem dosyası 4 MB'tan büyük. Cihaz onu okumadı.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>USB bellekteki dosyalar bu cihaz için Tervalin® yöntem dosyaları değil. Güncelleme dosyalarını teslim edildiği gibi kullanın.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Kapak açık</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Kapak açıldı. Kapağı kapatın.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>KovaDirect'ten hatalı veri.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>Cihaz meşgul.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>Cihazın durumu bu komuta izin vermiyor.</translation>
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
      <translation>Numune ağırlığını girin.</translation>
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
      <translation>Sınır durumu</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Kaçak ışık</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>Yazılım güncelleme dosyası yok</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>USB bellek kullanılamıyor</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>Cihaz uzman modunda değil.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>USB bellek takılı değil. Bir USB bellek takın.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>USB bellek yok</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>Eğrinin veri noktası yok.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Veri noktası yok</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Formül hatası</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>Güncelleme dosyası farklı bir sürüm içindir.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbans [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Sonuç adı %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Kategoriler</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Geçirgenlik [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Dalga boyları</translation>
    </message>
  </context>
</TS>
