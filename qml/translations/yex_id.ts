<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>Sambungkan flash disk USB</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>Pasang flash disk USB untuk melanjutkan.</translation>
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
      <translation>Tutup</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>Batal</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>Lewati</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>Fase pemanasan instrumen: %1 min %2 s
Pengukuran tidak disarankan sebelum pemanasan selesai.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>Lanjut</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>Inisialisasi filter</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>Inisialisasi kisi</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>Kalibrasi panjang gelombang</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>Inisialisasi sumber cahaya</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>Cetak</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>Pilih format cetakan.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>Selamat datang!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>Ketuk 'Lanjut' untuk mengikuti tutorial KovaSetup.
Info lebih lanjut tentang instrumen Anda: lihat halaman produknya di situs web pembuat.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>Bantuan online</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>Untuk deskripsi parameter, ketuk tanda tanya.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>Info</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>Batalkan pengukuran</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>Pratinjau</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>Usulan</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>Nilai min.</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>Nilai maks.</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>Digit</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>Nilai yang dimasukkan %1 tidak valid.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>Nilai yang dimasukkan '%1' di luar rentang. 
Nilai min.: %2 
Nilai maks.: %3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>Masukkan nilai.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>Panjang min.</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>Panjang maks.</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>Blanko</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>Blanko (isooktana)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>Blanko dan sampel</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Pengukuran</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>Data fotometrik</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>Standar</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>Sampel</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>Hasil</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>Referensi</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>Panjang gelombang</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>Transm. [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>Puncak</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>Lembah</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>Ekspor ke KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>Ekspor ke USB</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>Nama</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>Nilai</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>Bentuk sitasi</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>Satuan</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>Koreksi latar</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>λ koreksi</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>Ukur blanko</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>Tampilkan grafik</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>Hapus semua titik data</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>Lainnya</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>Panjang gel. maks.</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>Panjang gel. min.</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>Rentang panjang gelombang</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>Normalisasi</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>Kecepatan pindai</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>Langkah pindai</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>Puncak/Lemb.</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>Data</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>Sensitivitas</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>Ambang</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>Prominensi</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>Deteksi λ min.</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>Deteksi λ maks.</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>Absorbansi</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>Hasil %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>Nama hasil</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>Nama hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>Hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>Satuan hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>Status hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>Rumus hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>Batas hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>Batas bawah hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>Batas atas hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>Desimal hasil %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>Faktor sampel</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>Nama faktor sampel %1</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>Faktor sampel %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>Satuan hasil</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>Status hasil</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>Hasil %1 Satuan %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>Teks rumus</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>Absorbansi pada</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>Koreksi absorbansi</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>Koreksi transmitansi</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>Jenis perhitungan</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>Abs./Transm.</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>Absorbansi/Transmitansi</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>Konstanta</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>Konstanta </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>Langkah</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>Nilai bantu</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>Batas hasil</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>Batas bawah</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>Batas atas</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>Batas bawah AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>Batas atas AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>Batas bawah X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>Batas atas X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>Batas bawah Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>Batas atas Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>Batas bawah Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>Batas atas Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>Batas bawah x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>Batas atas x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>Batas bawah y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>Batas atas y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>Batas bawah z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>Batas atas z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>Batas bawah L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>Batas atas L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>Batas bawah a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>Batas atas a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>Batas bawah b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>Batas atas b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>Batas bawah u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>Batas atas u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>Batas bawah v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>Batas atas v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>Batas bawah C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>Batas atas C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>Batas bawah C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>Batas atas C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>Batas bawah S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>Batas atas S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>Batas bawah ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>Batas atas ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>Batas bawah Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>Batas atas Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>Batas bawah Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>Batas atas Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>Batas bawah ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>Batas atas ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>Batas bawah ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>Batas atas ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>Batas bawah °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>Batas atas °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>Batas bawah EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>Batas atas EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>Batas bawah I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>Batas atas I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>Batas bawah T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>Batas atas T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>Batas bawah APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>Batas atas APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>Batas bawah YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>Batas atas YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>Batas bawah warna 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>Batas atas warna 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>Batas bawah α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>Batas atas α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>Batas bawah α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>Batas atas α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>Batas bawah α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>Batas atas α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>Batas bawah warna gula</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>Batas atas warna gula</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>Batas bawah ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>Batas atas ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>Batas bawah SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>Batas atas SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>Batas bawah SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>Batas atas SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>Batas bawah SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>Batas atas SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>Batas bawah SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>Batas atas SAC µ(254) corr.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>Batas bawah Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>Batas atas Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>Batas bawah Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>Batas atas Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>Batas bawah Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>Batas atas Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>Batas bawah konst. org.</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>Batas atas konst. org.</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>Batas bawah UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>Batas atas UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>Batas bawah ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>Batas atas ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>Batas bawah Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>Batas atas Gardner</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>Batas bawah HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>Batas atas HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>Batas bawah Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>Batas atas Saybolt</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>Batas bawah L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>Batas atas L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>Batas bawah a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>Batas atas a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>Batas bawah b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>Batas atas b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>Batas bawah C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>Batas atas C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>Batas bawah hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>Batas atas hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>Tempat desimal</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>Tempat desimal (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>Tempat desimal (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>Jumlah hasil</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>Panjang jalur norm.</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>Titik data</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>Titik data</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>Berat sampel</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>Iluminan</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>Pengamat</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>Pengukuran</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>Konsentrasi</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>Absorbansi</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>Ukur blanko</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>Tampilkan grafik</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>Hapus semua</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>Pjg. gel.</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>Panjang gel. 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>Panjang gel. 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>Panjang gel. 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>Panjang gel. 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>Panjang gel. 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>Nilai bawaan</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>λ ukur</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>λ ukur</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>Kurva</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>Paksa lewat 0</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>Nilai anisidin</translation>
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
      <translation>Kromatisitas x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>Kromatisitas y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>Kromatisitas z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>Kromatisitas x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>Kromatisitas y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>Kromatisitas z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>Warna bir</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>Warna EBC</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>Cek kekeruhan</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>Indeks kekuningan</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>Cek kekeruhan gagal. Saring sampel dan ukur lagi.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>Bentuk sitasi %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>Lot blanko reagen pengguna</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>Tanggal kedaluwarsa kit uji</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>Blanko reagen pengguna</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>Waktu blanko reagen pengguna</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>Lot kit uji</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>Transmitansi</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>Nama metode</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>Posisi favorit</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>Posisi</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>Cetakan</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>ID sampel</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>Panjang jalur</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>Panjang jalur (tetap)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>Barcode metode</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>Aktif</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>Tidak</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Ya</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>ID bahan referensi</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>Panjang gelombang referensi</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>Nilai referensi</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>ID sertifikat</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>Terakhir dilakukan</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>Ketidakpst. kal.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>Absorbansi ref.</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>Media uji</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>Durasi</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>Interval</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>Batas</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>RMS absorbansi</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T maks - min</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>Nomor lot</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>Tanggal kedaluwarsa</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>Abs. target</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>Toleransi</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>Larutan</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>Semua</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>Puncak/Lemb.</translation>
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
      <translation>Pembaruan firmware</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>Pembaruan FW unit optik</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>Pembaruan FW instrumen</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>Tanggal/Waktu</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>Kategori aplikasi</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>Jenis instrumen</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>No. seri instrumen</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>Versi FW</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>Operator</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>Ahli</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>Rutin</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>Fotometri</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>Pindai</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>Kuantifikasi</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>Warna</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>Tidak ada</translation>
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
      <translation>FW instrumen</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>FW unit optik</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Metode Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>Tidak</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>Pendek</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>Panjang</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>Tidak ada</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Tetap</translation>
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
      <translation>Keduanya</translation>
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
      <translation>Garis dasar sistem</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>Arus gelap</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>Setop</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>Setop</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>Otomatis</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Tetap</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>Rendah</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>Sedang</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>Tinggi</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>Tidak</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>Puncak</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>Lembah</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>Keduanya</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>Rendah</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>Tinggi</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>Kustom</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>tidak ada</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>Tidak ada</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>Rumus</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>Kurva kalibrasi</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>Kuadratik</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>Kubik</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>tidak ada</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>Tidak terdefinisi</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>Favorit</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>Uji kinerja</translation>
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
      <translation>Peringatan</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>Galat</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>Tidak terdefinisi</translation>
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
      <translation>Impor</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>Ekspor</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>Impor</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>Ekspor</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>Tetap</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>Variabel</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>Tidak diketahui</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>Gagal</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>Jalan</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>Selesai</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>Galat</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>Tidak valid</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>Selisih panjang gelombang maksimum dan minimum harus habis dibagi 'Langkah'.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>Waktu habis</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>Galat</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>Dikecualikan</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>Galat</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>Jalur referensi d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>Skala warna</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>tidak ada</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>Nilai anisidin</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>Nilai tristimulus</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>Kromatisitas</translation>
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
      <translation>Perbedaan warna CIE</translation>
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
      <translation>Indeks kekuningan</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>Warna 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>Warna EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>Warna gula GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>Warna gula GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>Warna gula GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>Warna gula GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>Bilangan warna iodin</translation>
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
      <translation>UV Abs. 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation>UV₂₅₄</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation>Warna ASTM</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>Warna Gardner</translation>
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
      <translation>Warna anggur OIV CIELab</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>UV Abs. konst. org.</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>Normalisasi</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS dalam %</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>Faktor pengenceran f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>Tidak ada</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>Favorit</translation>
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
      <translation>Sampel</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>Standar</translation>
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
      <translation>Ubah
metode</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>Mulai
metode</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>Impor/
Ekspor</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>Ubah</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>Mulai</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>Titik uji</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>Titik uji</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>Penutup terbuka</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>Tutup penutupnya.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>Hapus titik data</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>Apakah Anda ingin menghapus semua titik data?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>Titik data kurang</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>Titik data tidak cukup untuk menghitung kurva. Ukur lebih banyak titik data.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>Hapus kurva</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>Apakah Anda ingin menghapus kurva kalibrasi?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>Perbarui kurva</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>Titik data telah berubah. Apakah Anda ingin memperbarui kurva kalibrasi?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>Hapus titik data</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>Apakah Anda ingin menghapus titik data yang dipilih?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>Absorbansi belum ada</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>Tidak semua titik data memiliki absorbansi. Ukur titik data yang belum ada.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>Blanko belum diukur</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>Blanko yang valid diperlukan sebelum mengukur titik data. Apakah Anda ingin mengukur blanko?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>Panjang jalur salah</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>Putar karosel kuvet ke posisi pengukuran dengan panjang jalur %1.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>Posisi dudukan tidak valid</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>Dudukan kuvet tidak berada di posisi pengukuran yang valid.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>Karosel kuvet diputar setelah blanko. Ukur blanko di posisi pengukuran yang baru.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>Karosel kuvet diputar. Lakukan penyetelan nol di posisi pengukuran yang baru.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>Batalkan pengukuran</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>Apakah Anda ingin membatalkan pengukuran?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>Hapus definisi hasil</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>Apakah Anda ingin menghapus definisi hasil?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>Galat</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>Hasil tidak dapat disimpan.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>Metode tidak dapat disimpan.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>Memori instrumen penuh. Hapus hasil atau metode yang tidak diperlukan lagi.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>File lebih besar daripada seluruh memori instrumen. File tidak dapat disalin.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>%1 dari %2 hasil tidak dapat dihapus.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>Hasil yang sedang digunakan tidak dapat dihapus. Coba lagi nanti.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>Memori instrumen tidak dapat ditulis.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>Memori instrumen penuh dan tidak ada ruang tersisa, bahkan untuk menghapus. Hubungi perwakilan servis resmi Anda.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>Konsentrasi tidak valid. Masukkan nilai lain.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>Impor dari flash disk USB ke posisi %1</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>Tanggal tidak valid. Periksa tanggal.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>Terkunci</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect telah mengunci instrumen.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>Ekspor dari posisi %1 ke flash disk USB</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>Impor berhasil</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>Metode «%1» telah diimpor ke posisi %2. Metode «%3» telah ditimpa.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>Impor gagal</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>Metode tidak dapat diimpor. Periksa file di flash disk USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>File lebih besar dari 1 MB dan tidak dapat diimpor.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>Flash disk USB tidak ditemukan.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>Ekspor berhasil</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>Metode «%1» dari posisi %2 telah diekspor ke flash disk USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>Ekspor gagal</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>Terjadi galat saat ekspor. Pastikan ruang penyimpanan flash disk USB cukup, lalu coba lagi.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>%1 dari %2 file telah ditulis ke flash disk USB.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>Sebuah folder atau file pada flash disk USB adalah tautan. Tidak ada yang dibaca atau ditulis melaluinya.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>Flash disk USB dilindungi dari penulisan. Tidak ada yang ditulis ke dalamnya.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>Sebuah file pada flash disk USB bukan file biasa. Instrumen tidak membukanya.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>Blanko sampel</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>Terhubung</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>Terputus</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>Larutan tak bereaksi</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>Larutan bereaksi</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>Hasil</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>Setelan</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>Setelan (%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>Blanko</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>Blanko sampel</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>Blanko reagen</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>Blanko sampel dan reagen</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>Pengukuran cepat</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>Pengenceran</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>Bentuk hasil</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>Faktor pengenceran</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>Koreksi kekeruhan</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>Penyetelan nol</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>Tanpa blanko sampel</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>Blanko reagen</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>Tanpa blanko reagen</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>Rentang konsentrasi</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>Pilih rentang konsentrasi.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>Masukkan sampel A %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>Masukkan sampel B %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>Masukkan blanko %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>Masukkan sampel %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>Masukkan standar %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>Masukkan larutan tak bereaksi %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>Masukkan larutan bereaksi %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>Masukkan kuvet nol %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>Masukkan blanko sampel %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>Masukkan blanko reagen %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - tutup penutup untuk mulai</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>Informasi sistem</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>Norma: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>Lulus</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>Gagal</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>Ukur lagi? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>Sudah diukur: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>Nyalakan ulang instrumen. Jika masalah berlanjut, hubungi perwakilan servis resmi Anda.
Kontak servis: lihat halaman kontak di situs web pembuat.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>Galat inisialisasi</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>Sumber cahaya hampir habis. Penggantian lampu disarankan.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>Intensitas cahaya rendah</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>Keluarkan semua kuvet dari ruang analisis dan tutup penutupnya.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>Keluarkan semua kuvet dari ruang analisis dan tutup penutupnya sebelum penyetelan.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>Periksa ruang analisis</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>Ekspor hasil ke USB gagal. Periksa sambungan dan flash disk USB (mis. penyimpanan penuh).</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>%1 dari %2 hasil telah diekspor.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>Galat ekspor</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>Nomor artikel</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>Reagen kedaluwarsa</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>Reagen telah kedaluwarsa. Hasil mungkin tidak benar.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>Waktu penyetelan nol</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>Absorbansi analit A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>Absorbansi analit B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>Tidak ada</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>Nilai koreksi kekeruhan</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>Tidak ada metode yang cocok dengan nomor yang dimasukkan.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>Pilih panjang jalur</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>Putar karosel kuvet hingga panjang jalur kuvet Anda berada di posisi pengukuran.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>Ganti dudukan kuvet</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>Angkat dudukan kuvet dari ruang dan pasang dudukan untuk jenis kuvet Anda.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>Lima jenis pengukuran</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>Instrumen menyediakan pengukuran fotometri, pindai, kuantifikasi, warna, dan Tervalin®.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>Fotometri: ukur absorbansi atau transmitansi pada maksimal lima panjang gelombang.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>Pindai: rekam spektrum pada rentang panjang gelombang dan temukan puncak serta lembahnya.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>Kuantifikasi: hitung konsentrasi dengan rumus atau kurva kalibrasi.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>Warna: tentukan nilai warna pada lebih dari 30 skala warna.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Pengujian air Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Kit uji Tervalin® memiliki barcode. Pindai barcode dan instrumen akan memilih metodenya.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>Memulai metode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>Ada beberapa cara untuk memulai metode. Halaman berikut menunjukkannya.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>Mulai dari daftar metode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>Pilih metode di daftar metode lalu ketuk Jalan.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>Mulai dengan ketuk lama</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>Sentuh dan tahan metode di daftar untuk langsung memulainya.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>Mulai dari favorit</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>Buka daftar favorit dan ketuk metode yang ingin dijalankan.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>Mulai dari editor metode</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>Saat mengedit metode, ketuk Jalan untuk menjalankannya dengan parameter saat ini.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>Mulai dengan barcode 2D</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>Arahkan barcode 2D kit uji ke pembaca untuk memulai metodenya.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>Bantuan online</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>Ketuk tanda tanya, lalu parameter untuk membaca deskripsinya.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>Tingkatkan pengelolaan data Anda</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>Analisis, olah, dan bandingkan spektrum</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>Hubungkan instrumen ke KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>Format tanggal</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>Format waktu</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>Tanggal/Waktu</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>Sinyal suara</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>Mode rutin</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>Minta blanko</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>Panjang gelombang variabel</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>Peringatan KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>Lampu tidur (hanya VIS)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>Jam pakai lampu</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>Jumlah kilat lampu</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>No. seri instrumen</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>FW instrumen</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Versi Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>No. seri unit optik</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>FW unit optik</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Metode Tervalin®</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>Versi OS</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>ID mainboard</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>Versi CPU</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>Ekspor</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>Reset lampu</translation>
    </message>
    <message>
      <source>vuviz_edateformat_dd_mm_yyyy_text</source>
      <translation>HH/BB/TTTT</translation>
    </message>
    <message>
      <source>vuviz_edateformat_mm_dd_yyyy_text</source>
      <translation>BB/HH/TTTT</translation>
    </message>
    <message>
      <source>vuviz_edateformat_yyyy_mm_dd_text</source>
      <translation>TTTT/BB/HH</translation>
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
      <translation>1 jam</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2 jam</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3 jam</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5 jam</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>Tidak pernah</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>Hari</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>Bulan</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>Tahun</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>Jam</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>Menit</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>Blanko sampel belum diukur. Ukur blanko sampel sekarang?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>Blanko reagen belum diukur. Ukur blanko reagen sekarang?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>Ukur lagi?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>Sudah diukur: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>Apakah Anda ingin memperbarui firmware instrumen? Jangan matikan instrumen selama pembaruan.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>Simpan data pengguna (metode, hasil, dan setelan)?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Metode Tervalin® telah diperbarui.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>Flash disk USB terlepas. Pembaruan tidak selesai.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>Tidak ada file pembaruan di flash disk USB.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>Ditemukan lebih dari satu file pembaruan di flash disk USB. Simpan hanya satu.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>Versi file pembaruan tidak valid.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>Barcode yang sama sudah ditetapkan untuk metode %1. Masukkan barcode lain.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>Apakah Anda ingin mereset penghitung pemakaian lampu? Lakukan ini hanya setelah lampu diganti.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>Apakah Anda ingin menghapus semua hasil?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>Printer</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>Flash disk USB</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>Pemindai internal</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>Pemindai USB</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>Cek periferal</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>Bahasa</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>Pilih bahasa</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>Penyetelan</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>Penyetelan</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>Tutorial</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>Apakah Anda ingin memulai tutorial?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>Lakukan pengukuran fotometri. Ketuk Fotometri di layar utama.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>Pilih panjang gelombang.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>Ketuk tombol Jalan.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>Keluar dari tutorial</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>Apakah Anda ingin keluar dari tutorial?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>Ulangi</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>Keluar</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>Akhir tutorial</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>Anda telah menyelesaikan tutorial.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>Hapus panjang gelombang</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>Apakah Anda ingin menghapus panjang gelombang?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>Panjang gelombang ganda</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>Nilai panjang gelombang yang sama sudah digunakan untuk titik uji %1.</translation>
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
      <translation>Amonia, bebas</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>Amonium</translation>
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
      <translation>BOD</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>Timbal</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>Boron</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>Bromin</translation>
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
      <translation>COD</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>COD bebas Hg</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>COD air laut</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>Kadmium</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>Kalsium</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>Klorin</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>Klorin dioksida</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>Klorida</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>Bak krom</translation>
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
      <translation>Sianida</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>Asam sianurat</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>Besi</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>Asam organik volatil</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>Fluorida</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>Formaldehida</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>Kesadahan total</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>Emas</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>Hidrazin</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>Iodin</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>Bilangan warna iodin 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>Bilangan warna iodin 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>Kalium</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>Tembaga</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>Bak tembaga</translation>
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
      <translation>Molibdenum</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>Monokloramin</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>Natrium (pupuk)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>Nikel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>Bak nikel</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>Nitrat</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>Nitrat air laut</translation>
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
      <translation>Paladium</translation>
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
      <translation>Platina</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>Merkuri</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>Kesadahan sisa</translation>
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
      <translation>Oksigen</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>Pengikat oksigen</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>Perak</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>Silikat</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>Nitrogen</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>Sulfat</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>Sulfida</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>Sulfit</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>Padatan tersuspensi</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>Kapasitas asam</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>TOC</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>Surfaktan, anionik</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>Surfaktan, kationik</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>Surfaktan, nonionik</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>Kekeruhan</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>Hidrogen peroksida</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>Seng</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>Timah</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>Penyetelan arus gelap</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>Penyetelan garis dasar sistem</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>Nilai arus gelap telah diperbarui.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>Coba lagi. Jika masalah berlanjut, hubungi perwakilan servis resmi Anda.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>Proses dihentikan. Nilai arus gelap yang tersimpan tidak dapat diperbarui.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>Nilai garis dasar sistem telah diperbarui.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>Coba lagi. Jika masalah berlanjut, hubungi perwakilan servis resmi Anda.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>Memverifikasi file pembaruan...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>Verifikasi berhasil. Instrumen dimulai ulang.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>Verifikasi gagal.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Nama metode, seperti ditampilkan di daftar metode.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>Posisi metode di daftar favorit (tidak ada: bukan favorit).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>Posisi metode di daftar metode.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>Cetakan hasil setelah pengukuran: tidak ada, pendek, atau panjang.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>Ekspor hasil ke flash disk USB setelah pengukuran.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>Ekspor hasil ke KovaDirect setelah pengukuran.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>Identifikasi sampel: tidak ada, tetap, atau variabel (ditanyakan sebelum tiap sampel).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>Teks identifikasi sampel.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>Barcode yang memulai metode ini saat dipindai.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>Panjang jalur kuvet: dideteksi otomatis atau tetap.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>Panjang jalur yang dipakai bila panjang jalur tetap.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>Satuan hasil: absorbansi, transmitansi, atau keduanya.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>Tanyakan panjang gelombang sebelum tiap pengukuran.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>Jumlah panjang gelombang yang diukur (1 sampai 5).</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>Panjang gelombang 1 pengukuran dalam nm.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>Panjang gelombang 2 pengukuran dalam nm.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>Panjang gelombang 3 pengukuran dalam nm.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>Panjang gelombang 4 pengukuran dalam nm.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>Panjang gelombang 5 pengukuran dalam nm.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>Kurangkan absorbansi pada panjang gelombang latar dari setiap hasil.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>Panjang gelombang koreksi latar.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>Jumlah desimal hasil absorbansi.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>Jumlah desimal hasil transmitansi.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>Panjang gelombang terendah pemindaian.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>Panjang gelombang tertinggi pemindaian.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>Kecepatan pemindaian: rendah, sedang, atau tinggi.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>Jarak antara dua titik ukur pemindaian dalam nm.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>Satuan pemindaian: absorbansi atau transmitansi.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>Deteksi puncak, lembah, keduanya, atau tidak ada.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>Sensitivitas deteksi puncak dan lembah.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>Absorbansi terkecil yang dihitung sebagai puncak atau lembah.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>Seberapa jauh puncak atau lembah harus menonjol dari sekitarnya.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>Panjang gelombang terendah deteksi puncak dan lembah.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>Panjang gelombang tertinggi deteksi puncak dan lembah.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>Panjang jalur yang menjadi acuan normalisasi hasil.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>Nama hasil.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>Satuan hasil.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>Jumlah hasil yang dihitung per sampel (1 sampai 4).</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>Perhitungan hasil: rumus atau kurva kalibrasi.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>Perbarui firmware dari flash disk USB.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>Bahasa antarmuka pengguna.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>Periksa hasil warna terhadap batas bawah dan atas.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>Skala warna tempat warna ditentukan.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>Batas bawah hasil warna.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>Batas atas hasil warna.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>Berat sampel dalam g.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>Iluminan standar perhitungan warna.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>Pengamat standar perhitungan warna: 2° atau 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>Langkah panjang gelombang pengukuran warna.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>Rentang panjang gelombang pengukuran warna.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>Panjang gelombang terendah pengukuran warna.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>Panjang gelombang tertinggi pengukuran warna.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>Faktor pengenceran sampel.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>Langkah nilai a.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>Satuan hasil warna.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>Bahan kering refraktometrik sampel dalam %.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>Faktor normalisasi hasil warna.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>Pengenceran sampel.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>Bentuk hasil analit.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>Faktor pengenceran sampel.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>Satuan hasil.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>Koreksi hasil terhadap kekeruhan sampel.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>Pilih bahasa antarmuka pengguna.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>Format tampilan tanggal.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>Format tampilan waktu: 24 h atau am/pm.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>Atur tanggal dan waktu instrumen.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>Bunyikan sinyal saat tombol ditekan dan di akhir pengukuran.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>Dalam mode rutin, metode dapat dimulai tetapi tidak dapat diubah.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>Minta blanko baru sebelum tiap pengukuran.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>Beri peringatan bila hasil tidak dapat dikirim ke KovaDirect.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>Waktu tanpa pengukuran sebelum lampu dimatikan (hanya VIS).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>Jumlah jam lampu menyala.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>Jumlah kilatan lampu.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>Nomor seri instrumen.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>Versi firmware instrumen.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Versi data metode Tervalin®.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>Nomor seri unit optik.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>Versi firmware unit optik.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>Versi sistem operasi.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>Identifikasi mainboard.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>Versi prosesor.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>Ekspor informasi sistem ke flash disk USB.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>Reset penghitung pemakaian lampu setelah penggantian lampu.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>Setel arus gelap dan garis dasar sistem instrumen.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>Hari dalam bulan.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>Bulan dalam tahun.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>Tahun.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>Jam dalam hari.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>Menit dalam jam.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>Identifikasi bahan referensi.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>Tanggal terakhir uji dilakukan.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>Panjang gelombang referensi uji.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>Identifikasi sertifikat bahan referensi.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>Panjang gelombang uji.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>Ketidakpastian kalibrasi bahan referensi.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>Media yang digunakan untuk uji.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>Satuan hasil uji.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>Durasi uji.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>Waktu antara dua pengukuran uji.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>Penyimpangan terbesar yang masih lulus uji.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>Tanggal kedaluwarsa bahan referensi.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>Nomor lot bahan referensi.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>Nilai referensi bahan referensi.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>Absorbansi yang diharapkan uji.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>Toleransi uji.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>Batas atas hasil warna.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>Batas bawah hasil warna.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>Panel kontrol</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>Fotometri</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>Pindai</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>Favorit</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>Kuantifikasi</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>Warna</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>Setelan</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>Bahasa</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>Penyetelan</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>Diagnostik</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>Perkakas</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>Reset pabrik</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>Pembaruan firmware</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Pembaruan Tervalin®</translation>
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
      <translation>Cek periferal</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>Cek printer</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>Uji kinerja</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>Konfigurasi</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>Perkakas</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>Ubah</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>Nama metode</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>Jalan</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>Jenis</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>Galat tak terduga</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>Peringatan</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>Format rumus perlu diperbaiki.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>Pemilihan metode</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>Pindai barcode 2D atau ketuk ikon di sebelah kanan untuk memasukkan 6 digit pertama nomor katalog.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>Galat perangkat keras</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>Galat sistem</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> Nyalakan ulang instrumen. Jika masalah berlanjut, hubungi servis.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>Rerata absorbansi (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>Periksa ruang sampel</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>Pastikan tidak ada yang menghalangi berkas cahaya dan penutup tertutup.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>Periksa titik data kurva.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>Mulai dengan barcode</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>Pindai barcode metode dengan pemindai USB untuk memulainya.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>Pilih berat sampel Anda.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>Masukkan sampel referensi %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>Sampel referensi</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>Umum</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>Ukur dan timpa</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>Ukur dan hitung rerata</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>Riwayat servis</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>Servis</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>Format panjang</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>Format pendek</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>Riwayat uji</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>Faktor sampel</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>Bawaan</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>Kustom</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>Mencetak... Harap tunggu.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>Pencetakan gagal. Periksa printer dan coba lagi.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>Tidak ada printer yang tersambung.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>Reset pabrik</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>Semua metode, hasil, dan pengaturan akan dihapus.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>Konfirmasi reset pabrik</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>Abs. ref.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>Durasi dan interval tidak valid</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>Durasi harus kelipatan interval.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>Pk.</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>Ref.</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>Peny.</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>Abs.</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>ID bahan referensi</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>ID sertifikat</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>Penyimpangan</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>Ketidakpst. kal.</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>Spesifikasi instrumen</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>Abs. ref.</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>Abs. ukur</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>Derau fotometrik</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>Peny. maks. dari nol (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>Absorbansi target</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>Absorbansi aktual</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>Drift fotometrik</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>Cahaya sesat</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>Rumus tidak valid</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>Rumus tidak valid. Perbaiki rumus.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>Fotometri</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>Pindai</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>Kuantifikasi</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>Warna</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>Uji kinerja</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>Tanggal</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>Pengaturan format</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>Warna gula</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>Warna gula GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>Warna gula GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>Warna gula GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>Deteksi min.</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>Deteksi maks.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>Panjang gelombang tempat absorbansi (A1 sampai A5) atau transmitansi (T1 sampai T5) diukur untuk rumus.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>Konstanta (a sampai j) yang digunakan dalam rumus.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>Nilai bantu (x, y, z) yang ditanyakan untuk tiap sampel dan digunakan dalam rumus.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>Hasil yang dihitung dengan rumus.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>Nama hasil kurva kalibrasi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>Satuan hasil kurva kalibrasi.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>Panjang gelombang tempat standar dan sampel diukur.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>Periksa hasil terhadap batas bawah dan atas.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>Batas bawah hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>Batas atas hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>Jenis kurva kalibrasi: linear, kuadratik, atau kubik.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>Paksa kurva kalibrasi melalui nol.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>Standar kurva kalibrasi beserta konsentrasi dan absorbansinya.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>Cetakan hasil uji kinerja.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>Panjang gelombang uji cahaya sesat.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>Panjang gelombang uji drift.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>Nilai referensi uji akurasi fotometrik.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>Panjang gelombang uji derau.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>Status sambungan printer.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>Status flash disk USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>Status sambungan ke KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>Status pemindai barcode USB.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>Status pemindai barcode internal untuk kit uji.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>Identifikasi sampel untuk pengukuran kit uji.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>Ekspor hasil setelah pengukuran.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>Bentuk penulisan hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>Panjang gelombang referensi titik uji.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>Absorbansi referensi titik uji.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>Nama panjang gelombang.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>Panjang gelombang dalam nm.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>Nama nilai bantu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>Nilai bawaan nilai bantu.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>Rumus hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>Pengukuran per titik data.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>Konsentrasi standar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>Absorbansi standar.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>Nama hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>Satuan hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>Periksa hasil terhadap batas bawah dan atas.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>Batas bawah hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>Batas atas hasil.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>Jumlah desimal hasil.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>Operasi awal</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>Servis terakhir</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>Interval servis</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>Servis berikutnya</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>Pengingat</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>Hari sebelum tempo</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>Tanggal operasi pertama instrumen.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>Tanggal servis terakhir.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>Jumlah hari antara dua servis.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>Tanggal jatuh tempo servis berikutnya.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>Ingatkan sebelum servis jatuh tempo.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>Jumlah hari sebelum jatuh tempo saat pengingat muncul.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>Pengaturan servis</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>Riwayat servis</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>Belum ada servis yang tercatat.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>Kosongkan dudukan kuvet.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>Mode tidur lampu</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>Pembaruan</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>Ekspor berhasil.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>Peny. maks. abs.</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>Peny. maks. transm.</translation>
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
      <translation>KEDALUWARSA</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>Panjang
gel.
ref.</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>Riwayat hasil</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>Firmware unit optik sedang diperbarui. Jangan matikan instrumen.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>Flash disk USB belum siap. Tunggu beberapa detik dan coba lagi.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>Karena inisialisasi instrumen gagal, pengukuran saat ini tidak dapat dilakukan. Nyalakan ulang instrumen. Jika galat berlanjut, hubungi perwakilan servis VELDACOR Anda.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>Lampu telah mencapai akhir masa pakainya. Segera ganti lampu. Klik 'Lanjut' untuk kembali ke layar utama.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>Nilai referensi</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>Memperbarui firmware unit optik...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>Impor/ekspor metode</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>ID lot</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>Tetap lanjutkan</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>Masukkan rumus</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Komunikasi Hesk terputus. Nyalakan ulang instrumen.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>Kembali ke layar utama untuk memulai servis.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>Kerataan grs. dasar</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>Akurasi pjg. gel.</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>Akurasi fotometrik</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>Kons.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>%1 hari sebelum jatuh tempo. Info lebih lanjut di Konfigurasi &gt; Perkakas &gt; QD-Service &gt; Setelan.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>Servis sudah jatuh tempo.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>hari</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>Pembaruan firmware instrumen terbaru memerlukan pembaruan firmware unit optik yang sesuai.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>Pembaruan firmware unit optik terbaru memerlukan pembaruan firmware instrumen yang sesuai.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>Kompatibilitas firmware</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>Halaman uji printer telah dicetak.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>Timpa metode</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>Apakah Anda ingin menimpa metode «%1» di posisi %2 dengan metode «%3» dari flash disk USB?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>Apakah Anda ingin mengaktifkan ekspor data ke KovaDirect?
Sambungan ke KovaDirect akan diperlukan.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>Penghitung pemakaian lampu telah direset.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>Blanko tersimpan dari metode berikut tidak dapat dihapus: %1. Ukur blanko baru sebelum mengukur dengan metode tersebut.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>Sambungkan flash disk USB yang berisi file pembaruan.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>Flash disk USB tidak berisi file pembaruan %1.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>File pembaruan %1 pada flash disk USB tidak dapat dibaca.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>File pembaruan %1 pada flash disk USB kosong.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>File pembaruan %1 pada flash disk USB bukan file biasa. Instrumen tidak membukanya.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>Tidak ada paket pembaruan di flash disk USB.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>Pembaruan tidak dimulai. Data Anda belum dapat dikembalikan: nyalakan ulang instrumen untuk memulihkannya.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>Tidak ada metode</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>Tidak ada metode di posisi ini.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>Beberapa file tidak ditampilkan: tautan, pipa, dan perangkat pada flash disk USB tidak dibaca.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>Terbuka</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>Tertutup</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>Penyetelan garis dasar</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>Status penutup</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>Barcode</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>Posisi dudukan sampel</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>Posisi filter</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>Panjang gelombang saat ini</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>Energi sampel saat ini</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>Energi referensi saat ini</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>Penguatan saat ini</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>Terjadi galat sistem atau perangkat keras kritis pada instrumen. Nyalakan ulang instrumen dan sambungkan kembali ke KovaDirect UV/VIS.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>Operator</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>Karena firmware instrumen diturunkan versinya, metode dan hasil lama dihapus.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>Lebih dari %1 hasil telah disimpan. Ini dapat memperlambat respons perangkat. Sebaiknya hapus hasil.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>Mengekspor...  Harap tunggu. Jendela akan tertutup otomatis.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>Absorbansi analit</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>Favorit</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>Impor/Ekspor</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>Katalog</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>Data tidak dapat dikirim ke KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>Hanya kuvet 10 mm yang diizinkan untuk uji kinerja.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Pembaruan metode Tervalin® gagal.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>Sebuah file metode Tervalin® pada flash disk USB lebih besar dari 4 MB. Instrumen tidak membacanya.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>File pada flash disk USB bukan file metode Tervalin® untuk instrumen ini. Gunakan file pembaruan sebagaimana dikirimkan.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>Penutup terbuka</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>Penutup telah dibuka. Tutup penutupnya.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>Data salah dari KovaDirect.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>Instrumen sedang sibuk.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>Status instrumen tidak mengizinkan perintah ini.</translation>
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
      <translation>Masukkan berat sampel.</translation>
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
      <translation>Status batas</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>Cahaya sesat</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>File pembaruan firmware tidak ada</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>Flash disk USB tidak tersedia</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>Instrumen tidak dalam mode ahli.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>Tidak ada flash disk USB yang tersambung. Sambungkan flash disk USB.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>Tidak ada flash disk USB</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>Kurva tidak memiliki titik data.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>Tidak ada titik data</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>Galat rumus</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>File pembaruan untuk versi lain.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>Absorbansi [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>Nama hasil %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>Kategori</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>Transmitansi [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>Panjang gelombang</translation>
    </message>
  </context>
</TS>
