<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
  <context>
    <name></name>
    <message>
      <source>vuviz_prompt_usb_stick_tabbar_text</source>
      <translation>USB 메모리 연결</translation>
    </message>
    <message>
      <source>vuviz_prompt_usb_stick_text</source>
      <translation>계속하려면 USB 메모리를 꽂으십시오.</translation>
    </message>
    <message>
      <source>vuviz_usb_drive_icon_text</source>
      <translation>USB</translation>
    </message>
    <message>
      <source>twf-6-popup-ok-button-text</source>
      <translation>확인</translation>
    </message>
    <message>
      <source>twf-7-popup-close-button-text</source>
      <translation>닫기</translation>
    </message>
    <message>
      <source>twf-7-popup-cancel-button-text</source>
      <translation>취소</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-button-text</source>
      <translation>건너뛰기</translation>
    </message>
    <message>
      <source>twf-7-popup-skip-warm-up-PopText_230</source>
      <translation>기기 예열 단계: %1분 %2초
예열이 완료될 때까지 측정하지 않는 것이 좋습니다.</translation>
    </message>
    <message>
      <source>twf-7-popup-continue-button-text</source>
      <translation>계속</translation>
    </message>
    <message>
      <source>twf-warmup-filterinit-label</source>
      <translation>필터 초기화</translation>
    </message>
    <message>
      <source>twf-warmup-gratinginit-label</source>
      <translation>회절격자 초기화</translation>
    </message>
    <message>
      <source>twf-warmup-wavelengthcalib-label</source>
      <translation>파장 보정</translation>
    </message>
    <message>
      <source>twf-warmup-lightsourceinit-label</source>
      <translation>광원 초기화</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-title-text</source>
      <translation>인쇄</translation>
    </message>
    <message>
      <source>twf-5-print-selection-popup-content_PopText_5</source>
      <translation>인쇄 형식을 선택하십시오.</translation>
    </message>
    <message>
      <source>twf-5-welcome-popup-title-text</source>
      <translation>환영합니다!</translation>
    </message>
    <message>
      <source>vuviz_welcome_popup_content_PopText_217</source>
      <translation>KovaSetup 튜토리얼을 진행하려면 '계속'을 누르십시오.
기기에 대한 자세한 내용은 제조사 웹사이트의 제품 페이지를 참조하십시오.</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_popup_title_text</source>
      <translation>온라인 도움말</translation>
    </message>
    <message>
      <source>vuviz_onlineHelp_Poptext_218</source>
      <translation>매개변수 설명을 보려면 물음표를 누르십시오.</translation>
    </message>
    <message>
      <source>twf-5-info-popup-title-text</source>
      <translation>정보</translation>
    </message>
    <message>
      <source>vuviz_popup_cancel_measurement_button_text</source>
      <translation>측정 취소</translation>
    </message>
    <message>
      <source>twf-8-keyboard-preview-button-text</source>
      <translation>미리보기</translation>
    </message>
    <message>
      <source>twf-9-keyboard-proposal-button-text</source>
      <translation>제안</translation>
    </message>
    <message>
      <source>twf-10-keyboard-min-value-label</source>
      <translation>최소값</translation>
    </message>
    <message>
      <source>twf-11-keyboard-max-value-label</source>
      <translation>최대값</translation>
    </message>
    <message>
      <source>twf-12-keyboard-digits-label</source>
      <translation>자릿수</translation>
    </message>
    <message>
      <source>twf-13-keyboard-validation-failed-text</source>
      <translation>입력한 값 %1이(가) 잘못되었습니다.</translation>
    </message>
    <message>
      <source>keyboard-validation-PopText_1</source>
      <translation>입력한 값 '%1'이(가) 범위를 벗어났습니다. 
최소값: %2 
최대값: %3</translation>
    </message>
    <message>
      <source>vuviz_keyboard_validation_no_value_text</source>
      <translation>값을 입력하십시오.</translation>
    </message>
    <message>
      <source>twf-14-keyboard-min-length-label</source>
      <translation>최소 길이</translation>
    </message>
    <message>
      <source>twf-15-keyboard-max-length-label</source>
      <translation>최대 길이</translation>
    </message>
    <message>
      <source>vuviz_blank_text</source>
      <translation>블랭크</translation>
    </message>
    <message>
      <source>vuviz_blank_isooctance_text</source>
      <translation>블랭크(이소옥탄)</translation>
    </message>
    <message>
      <source>vuviz_blankandsample_text</source>
      <translation>블랭크 및 시료</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>측정</translation>
    </message>
    <message>
      <source>vuviz_photo_data_text</source>
      <translation>광도 데이터</translation>
    </message>
    <message>
      <source>vuviz_standard_text</source>
      <translation>표준</translation>
    </message>
    <message>
      <source>vuviz_sample_text</source>
      <translation>시료</translation>
    </message>
    <message>
      <source>vuviz_results_text</source>
      <translation>결과</translation>
    </message>
    <message>
      <source>vuviz_reference_text</source>
      <translation>기준</translation>
    </message>
    <message>
      <source>vuviz_wavelengths_number_text</source>
      <translation>파장</translation>
    </message>
    <message>
      <source>vuviz_display_transmittance_t_text</source>
      <translation>투과율 [%]</translation>
    </message>
    <message>
      <source>vuviz_result_peaks_text</source>
      <translation>피크</translation>
    </message>
    <message>
      <source>vuviz_result_valleys_text</source>
      <translation>밸리</translation>
    </message>
    <message>
      <source>vuviz_result_export_direct_text</source>
      <translation>KovaDirect로 내보내기</translation>
    </message>
    <message>
      <source>vuviz_result_export_usb_text</source>
      <translation>USB로 내보내기</translation>
    </message>
    <message>
      <source>vuviz_result_name_label</source>
      <translation>이름</translation>
    </message>
    <message>
      <source>vuviz_result_value_label</source>
      <translation>값</translation>
    </message>
    <message>
      <source>vuviz_result_citation_label</source>
      <translation>표기 형식</translation>
    </message>
    <message>
      <source>vuviz_result_unit_label</source>
      <translation>단위</translation>
    </message>
    <message>
      <source>vuviz_result_backgroundcorr_text</source>
      <translation>배경 보정</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_corr_text</source>
      <translation>λ 보정</translation>
    </message>
    <message>
      <source>vuviz_pop_measureblank_text</source>
      <translation>블랭크 측정</translation>
    </message>
    <message>
      <source>vuviz_pop_showgraph_text</source>
      <translation>그래프 표시</translation>
    </message>
    <message>
      <source>vuviz_pop_deleteall_text</source>
      <translation>모든 데이터 점 삭제</translation>
    </message>
    <message>
      <source>vuviz_pop_more_text</source>
      <translation>더 보기</translation>
    </message>
    <message>
      <source>vuviz_status_label</source>
      <translation>상태</translation>
    </message>
    <message>
      <source>vuviz_result_max_wavelength_text</source>
      <translation>최대 파장</translation>
    </message>
    <message>
      <source>vuviz_result_min_wavelength_text</source>
      <translation>최소 파장</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_range_text</source>
      <translation>파장 범위</translation>
    </message>
    <message>
      <source>vuviz_result_normalization_text</source>
      <translation>정규화</translation>
    </message>
    <message>
      <source>vuviz_result_scanspeed_text</source>
      <translation>스캔 속도</translation>
    </message>
    <message>
      <source>vuviz_result_scanstep_text</source>
      <translation>스캔 간격</translation>
    </message>
    <message>
      <source>vuviz_result_peaksvalleys_text</source>
      <translation>피크/밸리</translation>
    </message>
    <message>
      <source>vuviz_result_data_text</source>
      <translation>데이터</translation>
    </message>
    <message>
      <source>vuviz_result_sensitivity_text</source>
      <translation>감도</translation>
    </message>
    <message>
      <source>vuviz_result_threshold_text</source>
      <translation>임계값</translation>
    </message>
    <message>
      <source>vuviz_result_prominence_text</source>
      <translation>돌출도</translation>
    </message>
    <message>
      <source>vuviz_result_detect_min_text</source>
      <translation>검출 λ 최소</translation>
    </message>
    <message>
      <source>vuviz_result_detect_max_text</source>
      <translation>검출 λ 최대</translation>
    </message>
    <message>
      <source>vuviz_display_absorbance_a_text</source>
      <translation>흡광도</translation>
    </message>
    <message>
      <source>vuviz_result_value_num_label</source>
      <translation>결과 %1</translation>
    </message>
    <message>
      <source>vuviz_resname_label</source>
      <translation>결과 이름</translation>
    </message>
    <message>
      <source>vuviz_result_num_name_label</source>
      <translation>결과 %1 이름</translation>
    </message>
    <message>
      <source>vuviz_result_num_value_label</source>
      <translation>결과 %1</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_label</source>
      <translation>결과 %1 단위</translation>
    </message>
    <message>
      <source>vuviz_result_num_status_label</source>
      <translation>결과 %1 상태</translation>
    </message>
    <message>
      <source>vuviz_result_num_formula_label</source>
      <translation>결과 %1 수식</translation>
    </message>
    <message>
      <source>vuviz_result_num_limits_label</source>
      <translation>결과 %1 한계</translation>
    </message>
    <message>
      <source>vuviz_result_num_lowlimit_label</source>
      <translation>결과 %1 하한</translation>
    </message>
    <message>
      <source>vuviz_result_num_uplimit_label</source>
      <translation>결과 %1 상한</translation>
    </message>
    <message>
      <source>vuviz_result_num_decplaces_label</source>
      <translation>결과 %1 소수 자릿수</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_label</source>
      <translation>시료 계수</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_num_name_label</source>
      <translation>시료 계수 %1 이름</translation>
    </message>
    <message>
      <source>vuviz_sample_factor_value_label</source>
      <translation>시료 계수 %1</translation>
    </message>
    <message>
      <source>vuviz_resunit_label</source>
      <translation>결과 단위</translation>
    </message>
    <message>
      <source>vuviz_resstatus_label</source>
      <translation>결과 상태</translation>
    </message>
    <message>
      <source>vuviz_result_num_unit_num_label</source>
      <translation>결과 %1 단위 %2</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formula_text_label</source>
      <translation>수식 텍스트</translation>
    </message>
    <message>
      <source>vuviz_absorbance_at_text_label</source>
      <translation>흡광도 @</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_corr_text</source>
      <translation>흡광도 보정</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_corr_text</source>
      <translation>투과율 보정</translation>
    </message>
    <message>
      <source>vuviz_quan_calculation_type_label</source>
      <translation>계산 유형</translation>
    </message>
    <message>
      <source>vuviz_quan_AandT_label</source>
      <translation>흡광도/투과율</translation>
    </message>
    <message>
      <source>vuviz_quan_quan_absorb_transm_label</source>
      <translation>흡광도/투과율</translation>
    </message>
    <message>
      <source>vuviz_quan_constants_label</source>
      <translation>상수</translation>
    </message>
    <message>
      <source>vuviz_quan_constant_label</source>
      <translation>상수 </translation>
    </message>
    <message>
      <source>vuviz_result_step_text</source>
      <translation>간격</translation>
    </message>
    <message>
      <source>vuviz_result_auxs_text</source>
      <translation>보조값</translation>
    </message>
    <message>
      <source>vuviz_result_reslimits_label</source>
      <translation>결과 한계</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_text</source>
      <translation>하한</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_text</source>
      <translation>상한</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_av_text</source>
      <translation>하한 AV</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_av_text</source>
      <translation>상한 AV</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_X_text</source>
      <translation>하한 X</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_X_text</source>
      <translation>상한 X</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Y_text</source>
      <translation>하한 Y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Y_text</source>
      <translation>상한 Y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_Z_text</source>
      <translation>하한 Z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_Z_text</source>
      <translation>상한 Z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_x_text</source>
      <translation>하한 x</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_x_text</source>
      <translation>상한 x</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_y_text</source>
      <translation>하한 y</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_y_text</source>
      <translation>상한 y</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_z_text</source>
      <translation>하한 z</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_z_text</source>
      <translation>상한 z</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_L_text</source>
      <translation>하한 L*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_L_text</source>
      <translation>상한 L*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a_text</source>
      <translation>하한 a*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a_text</source>
      <translation>상한 a*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b_text</source>
      <translation>하한 b*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b_text</source>
      <translation>상한 b*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_u_text</source>
      <translation>하한 u*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_u_text</source>
      <translation>상한 u*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_v_text</source>
      <translation>하한 v*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_v_text</source>
      <translation>상한 v*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab_text</source>
      <translation>하한 C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab_text</source>
      <translation>상한 C*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cuv_text</source>
      <translation>하한 C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cuv_text</source>
      <translation>상한 C*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_suv_text</source>
      <translation>하한 S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_suv_text</source>
      <translation>상한 S*uv</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaL_text</source>
      <translation>하한 ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaL_text</source>
      <translation>상한 ΔL*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaa_text</source>
      <translation>하한 Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaa_text</source>
      <translation>상한 Δa*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detab_text</source>
      <translation>하한 Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detab_text</source>
      <translation>상한 Δb*</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaCab_text</source>
      <translation>하한 ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaCab_text</source>
      <translation>상한 ΔC*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_detaEab_text</source>
      <translation>하한 ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_detaEab_text</source>
      <translation>상한 ΔE*ab</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_srm_text</source>
      <translation>하한 °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_srm_text</source>
      <translation>상한 °SRM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ebc_text</source>
      <translation>하한 EBC</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ebc_text</source>
      <translation>상한 EBC</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_i_text</source>
      <translation>하한 I</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_i_text</source>
      <translation>상한 I</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_t_text</source>
      <translation>하한 T</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_t_text</source>
      <translation>상한 T</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_apha_text</source>
      <translation>하한 APHA</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_apha_text</source>
      <translation>상한 APHA</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_yi_text</source>
      <translation>하한 YI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_yi_text</source>
      <translation>상한 YI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_color410_text</source>
      <translation>하한 색도 410</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_color410_text</source>
      <translation>상한 색도 410</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha436_text</source>
      <translation>하한 α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha436_text</source>
      <translation>상한 α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha525_text</source>
      <translation>하한 α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha525_text</source>
      <translation>상한 α(525)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_alpha620_text</source>
      <translation>하한 α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_alpha620_text</source>
      <translation>상한 α(620)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sugar_text</source>
      <translation>하한 당 색도</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sugar_text</source>
      <translation>상한 당 색도</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_icn_text</source>
      <translation>하한 ICN</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_icn_text</source>
      <translation>상한 ICN</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha254_text</source>
      <translation>하한 SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha254_text</source>
      <translation>상한 SAC α(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacalpha436_text</source>
      <translation>하한 SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacaplpha436_text</source>
      <translation>상한 SAC α(436)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254_text</source>
      <translation>하한 SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254_text</source>
      <translation>상한 SAC µ(254)</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_sacmuon254corr_text</source>
      <translation>하한 SAC µ(254) 보정</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_sacmuon254corr_text</source>
      <translation>상한 SAC µ(254) 보정</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tx_text</source>
      <translation>하한 Tx</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tx_text</source>
      <translation>상한 Tx</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_ty_text</source>
      <translation>하한 Ty</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_ty_text</source>
      <translation>상한 Ty</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_tz_text</source>
      <translation>하한 Tz</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_tz_text</source>
      <translation>상한 Tz</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_orgconst_text</source>
      <translation>하한 유기 성분</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_orgconst_text</source>
      <translation>상한 유기 성분</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_uv254_text</source>
      <translation>하한 UV 흡광도 254</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_uv254_text</source>
      <translation>상한 UV 흡광도 254</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_astm_text</source>
      <translation>하한 ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_astm_text</source>
      <translation>상한 ASTM</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_gardner_text</source>
      <translation>하한 가드너</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_gardner_text</source>
      <translation>상한 가드너</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hi_text</source>
      <translation>하한 HI</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hi_text</source>
      <translation>상한 HI</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_saybolt_text</source>
      <translation>하한 세이볼트</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_saybolt_text</source>
      <translation>상한 세이볼트</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_l10_text</source>
      <translation>하한 L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_l10_text</source>
      <translation>상한 L*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_a10_text</source>
      <translation>하한 a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_a10_text</source>
      <translation>상한 a*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_b10_text</source>
      <translation>하한 b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_b10_text</source>
      <translation>상한 b*₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_cab10_text</source>
      <translation>하한 C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_cab10_text</source>
      <translation>상한 C*ab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_lower_limit_hab10_text</source>
      <translation>하한 hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_upper_limit_hab10_text</source>
      <translation>상한 hab₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_decimal_place_text</source>
      <translation>소수 자릿수</translation>
    </message>
    <message>
      <source>vuviz_decimals_A_text</source>
      <translation>소수 자릿수 (A)</translation>
    </message>
    <message>
      <source>vuviz_decimals_T_text</source>
      <translation>소수 자릿수 (%T)</translation>
    </message>
    <message>
      <source>vuviz_result_resnumber_text</source>
      <translation>결과 수</translation>
    </message>
    <message>
      <source>vuviz_result_normal_pathlength_label</source>
      <translation>기준 광로 길이</translation>
    </message>
    <message>
      <source>vuviz_result_data_points_text</source>
      <translation>데이터 점</translation>
    </message>
    <message>
      <source>vuviz_result_data_point_text</source>
      <translation>데이터 점</translation>
    </message>
    <message>
      <source>vuviz_result_sampleweight_text</source>
      <translation>시료 무게</translation>
    </message>
    <message>
      <source>vuviz_Illuminant_Str</source>
      <translation>광원</translation>
    </message>
    <message>
      <source>vuviz_observer_text</source>
      <translation>관찰자</translation>
    </message>
    <message>
      <source>vuviz_result_a_text</source>
      <translation>a [mm⁻¹ (mg*l⁻¹ Pt)⁻¹]</translation>
    </message>
    <message>
      <source>vuviz_result_measurements_text</source>
      <translation>측정 횟수</translation>
    </message>
    <message>
      <source>vuviz_result_concentration_text</source>
      <translation>농도</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_text</source>
      <translation>흡광도</translation>
    </message>
    <message>
      <source>vuviz_measure_blank_text</source>
      <translation>블랭크 측정</translation>
    </message>
    <message>
      <source>vuviz_show_graph_text</source>
      <translation>그래프 표시</translation>
    </message>
    <message>
      <source>vuviz_del_all_text</source>
      <translation>모두 삭제</translation>
    </message>
    <message>
      <source>vuviz_result_wavelength_text</source>
      <translation>파장</translation>
    </message>
    <message>
      <source>vuviz_wavelength_1_text</source>
      <translation>파장 1</translation>
    </message>
    <message>
      <source>vuviz_wavelength_2_text</source>
      <translation>파장 2</translation>
    </message>
    <message>
      <source>vuviz_wavelength_3_text</source>
      <translation>파장 3</translation>
    </message>
    <message>
      <source>vuviz_wavelength_4_text</source>
      <translation>파장 4</translation>
    </message>
    <message>
      <source>vuviz_wavelength_5_text</source>
      <translation>파장 5</translation>
    </message>
    <message>
      <source>vuviz_result_default_value_text</source>
      <translation>기본값</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_measure_text</source>
      <translation>측정 파장</translation>
    </message>
    <message>
      <source>vuviz_result_lamada_meas_text</source>
      <translation>측정 λ</translation>
    </message>
    <message>
      <source>vuviz_result_curve_text</source>
      <translation>곡선</translation>
    </message>
    <message>
      <source>vuviz_result_force_text</source>
      <translation>원점 통과</translation>
    </message>
    <message>
      <source>vuviz_result_curvefittness_text</source>
      <translation>R²</translation>
    </message>
    <message>
      <source>vuviz_result_anisidine_text</source>
      <translation>아니시딘가</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_text</source>
      <translation>삼자극치 X</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_text</source>
      <translation>삼자극치 Y</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_text</source>
      <translation>삼자극치 Z</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_x_10_text</source>
      <translation>삼자극치 X₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_y_10_text</source>
      <translation>삼자극치 Y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_tristimulus_z_10_text</source>
      <translation>삼자극치 Z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_text</source>
      <translation>색도 좌표 x</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_text</source>
      <translation>색도 좌표 y</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_text</source>
      <translation>색도 좌표 z</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_x_10_text</source>
      <translation>색도 좌표 x₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_y_10_text</source>
      <translation>색도 좌표 y₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_chromaticity_z_10_text</source>
      <translation>색도 좌표 z₁₀</translation>
    </message>
    <message>
      <source>vuviz_result_beer_color_text</source>
      <translation>맥주 색도</translation>
    </message>
    <message>
      <source>vuviz_result_ebc_color_text</source>
      <translation>EBC 색도</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_check_text</source>
      <translation>탁도 검사</translation>
    </message>
    <message>
      <source>vuviz_result_yellow_index_text</source>
      <translation>황색도 지수</translation>
    </message>
    <message>
      <source>vuviz_result_turbidity_fail_remeasure_text</source>
      <translation>탁도 검사에 실패했습니다. 시료를 여과한 후 다시 측정하십시오.</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_citation_text</source>
      <translation>표기 형식 %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_lot_text</source>
      <translation>사용자 시약 블랭크 로트</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_testkitsexpired_text</source>
      <translation>테스트 키트 유효 기간</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_text</source>
      <translation>사용자 시약 블랭크</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_user_reagent_blank_time_text</source>
      <translation>사용자 시약 블랭크 시간</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_test_kit_lot_text</source>
      <translation>테스트 키트 로트</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_text</source>
      <translation>투과율</translation>
    </message>
    <message>
      <source>vuviz_common_method_name_label</source>
      <translation>메소드 이름</translation>
    </message>
    <message>
      <source>vuviz_common_favorite_position_label</source>
      <translation>즐겨찾기 번호</translation>
    </message>
    <message>
      <source>vuviz_common_performancetest_position_label</source>
      <translation>위치</translation>
    </message>
    <message>
      <source>vuviz_common_printout_label</source>
      <translation>인쇄</translation>
    </message>
    <message>
      <source>vuviz_common_sample_ID_label</source>
      <translation>시료 ID</translation>
    </message>
    <message>
      <source>vuviz_common_ID_label</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>vuviz_common_optical_length_label</source>
      <translation>광로 길이</translation>
    </message>
    <message>
      <source>vuviz_common_path_length_fixed_label</source>
      <translation>광로 길이 (고정)</translation>
    </message>
    <message>
      <source>vuviz_common_method_barcode_label</source>
      <translation>메소드 바코드</translation>
    </message>
    <message>
      <source>vuviz_common_active_label</source>
      <translation>활성</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_no_text</source>
      <translation>아니요</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>예</translation>
    </message>
    <message>
      <source>vuviz_common_reference_materialid_label</source>
      <translation>표준물질 ID</translation>
    </message>
    <message>
      <source>vuviz_common_reference_wavelengths_label</source>
      <translation>기준 파장</translation>
    </message>
    <message>
      <source>vuviz_common_reference_values_label</source>
      <translation>기준값</translation>
    </message>
    <message>
      <source>vuviz_common_certificate_id_label</source>
      <translation>인증서 ID</translation>
    </message>
    <message>
      <source>vuviz_common_last_performed_label</source>
      <translation>최근 수행</translation>
    </message>
    <message>
      <source>vuviz_common_calibration_uncertainty_label</source>
      <translation>교정 불확도</translation>
    </message>
    <message>
      <source>vuviz_common_ref_absorbance_label</source>
      <translation>기준 흡광도</translation>
    </message>
    <message>
      <source>vuviz_common_test_media_label</source>
      <translation>시험 매체</translation>
    </message>
    <message>
      <source>vuviz_common_duration_label</source>
      <translation>지속 시간</translation>
    </message>
    <message>
      <source>vuviz_common_interval_label</source>
      <translation>간격</translation>
    </message>
    <message>
      <source>vuviz_common_limit_label</source>
      <translation>한계</translation>
    </message>
    <message>
      <source>vuviz_absorbance_rms_label</source>
      <translation>흡광도 RMS</translation>
    </message>
    <message>
      <source>vuviz_t_maxmin_label</source>
      <translation>T 최대 - 최소</translation>
    </message>
    <message>
      <source>vuviz_common_lotnumber_label</source>
      <translation>로트 번호</translation>
    </message>
    <message>
      <source>vuviz_common_expirydate_label</source>
      <translation>유효 기간</translation>
    </message>
    <message>
      <source>vuviz_common_desiredabs_label</source>
      <translation>목표 흡광도</translation>
    </message>
    <message>
      <source>vuviz_common_tolerance_label</source>
      <translation>허용 오차</translation>
    </message>
    <message>
      <source>vuviz_common_solution_label</source>
      <translation>용액</translation>
    </message>
    <message>
      <source>vuviz_all_data_text</source>
      <translation>전체</translation>
    </message>
    <message>
      <source>vuviz_peak_valley_text</source>
      <translation>피크/밸리</translation>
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
      <translation>펌웨어</translation>
    </message>
    <message>
      <source>vuviz_setup_firmwareupdate_text</source>
      <translation>펌웨어 업데이트</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_optunit_text</source>
      <translation>광학 장치 펌웨어 업데이트</translation>
    </message>
    <message>
      <source>vuviz_setup_fwupdate_instrument_text</source>
      <translation>기기 펌웨어 업데이트</translation>
    </message>
    <message>
      <source>vuviz_common_date_time_label</source>
      <translation>날짜/시간</translation>
    </message>
    <message>
      <source>vuviz_setup_application_catalog_label</source>
      <translation>응용 분야</translation>
    </message>
    <message>
      <source>vuviz_common_kova_vis_text</source>
      <translation>Kova VIS</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_type_label</source>
      <translation>기기 유형</translation>
    </message>
    <message>
      <source>vuviz_common_instrument_snr_label</source>
      <translation>기기 일련번호</translation>
    </message>
    <message>
      <source>vuviz_common_fw_verion_label</source>
      <translation>FW 버전</translation>
    </message>
    <message>
      <source>vuviz_common_operator_name_label</source>
      <translation>작업자</translation>
    </message>
    <message>
      <source>vuviz_common_expert_label</source>
      <translation>전문가</translation>
    </message>
    <message>
      <source>vuviz_common_routin_label</source>
      <translation>루틴</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_photometricStr</source>
      <translation>광도 측정</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_scanStr</source>
      <translation>스캔</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_quantificationStr</source>
      <translation>정량</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_colorStr</source>
      <translation>색상</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_tervalinStr</source>
      <translation>Tervalin</translation>
    </message>
    <message>
      <source>vuviz_eTimeFormat_NoneStr</source>
      <translation>없음</translation>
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
      <translation>기기 FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_OpticalUnitStr</source>
      <translation>광학 장치 FW</translation>
    </message>
    <message>
      <source>vuviz_eFirmwareUpdateType_TervalinStr</source>
      <translation>Tervalin® 메소드</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_NoStr</source>
      <translation>아니요</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ShortStr</source>
      <translation>간단</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_LongStr</source>
      <translation>상세</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_NoneStr</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>고정</translation>
    </message>
    <message>
      <source>vuviz_eSampleIDType_VariableStr</source>
      <translation>가변</translation>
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
      <translation>둘 다</translation>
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
      <translation>인치</translation>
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
      <translation>시스템 기준선</translation>
    </message>
    <message>
      <source>vuviz_adjustment_darkcurrentStr</source>
      <translation>암전류</translation>
    </message>
    <message>
      <source>vuviz_eResultType_STOPPEDStr</source>
      <translation>정지</translation>
    </message>
    <message>
      <source>vuviz_eCalibrationMode_LinearStr</source>
      <translation>선형</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StopStr</source>
      <translation>정지</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_AutoStr</source>
      <translation>자동</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>고정</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_LowStr</source>
      <translation>낮음</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_MediumStr</source>
      <translation>중간</translation>
    </message>
    <message>
      <source>vuviz_eScanSpeed_HighStr</source>
      <translation>높음</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_NoStr</source>
      <translation>아니요</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_PeakStr</source>
      <translation>피크</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_ValleyStr</source>
      <translation>밸리</translation>
    </message>
    <message>
      <source>vuviz_ePeakValleyType_BothStr</source>
      <translation>둘 다</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_LowStr</source>
      <translation>낮음</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_HighStr</source>
      <translation>높음</translation>
    </message>
    <message>
      <source>vuviz_eSensitivity_OwnStr</source>
      <translation>사용자 지정</translation>
    </message>
    <message>
      <source>vuviz_eCuvettePosition_noneStr</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_noneStr</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_formulaStr</source>
      <translation>수식</translation>
    </message>
    <message>
      <source>vuviz_eCalculationType_curveStr</source>
      <translation>검량선</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_linearStr</source>
      <translation>선형</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_quadraticStr</source>
      <translation>2차</translation>
    </message>
    <message>
      <source>vuviz_eCurveType_cubicStr</source>
      <translation>3차</translation>
    </message>
    <message>
      <source>vuviz_eResultNum_noneStr</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_undefinedStr</source>
      <translation>정의되지 않음</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_favoritesStr</source>
      <translation>즐겨찾기</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_performanceStr</source>
      <translation>성능 시험</translation>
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
      <translation>오전/오후</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_InfoStr</source>
      <translation>정보</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_WarningStr</source>
      <translation>경고</translation>
    </message>
    <message>
      <source>vuviz_eGUIDEPopupType_ErrorStr</source>
      <translation>오류</translation>
    </message>
    <message>
      <source>vuviz_eInstrumentType_UndefinedStr</source>
      <translation>정의되지 않음</translation>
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
      <translation>가져오기</translation>
    </message>
    <message>
      <source>vuviz_eMemoryCopyAction_ExportStr</source>
      <translation>내보내기</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ImportStr</source>
      <translation>가져오기</translation>
    </message>
    <message>
      <source>vuviz_eImportExport_ExportStr</source>
      <translation>내보내기</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_FixedStr</source>
      <translation>고정</translation>
    </message>
    <message>
      <source>vuviz_eSampleSizeEntryType_VariableStr</source>
      <translation>가변</translation>
    </message>
    <message>
      <source>vuviz_eResultType_UnknownStr</source>
      <translation>알 수 없음</translation>
    </message>
    <message>
      <source>vuviz_eResultType_OKStr</source>
      <translation>확인</translation>
    </message>
    <message>
      <source>vuviz_eResultType_FailStr</source>
      <translation>실패</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_StartStr</source>
      <translation>시작</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_DoneStr</source>
      <translation>완료</translation>
    </message>
    <message>
      <source>vuviz_eMeasurementStatus_ErrorStr</source>
      <translation>오류</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_NormalStr</source>
      <translation>보통</translation>
    </message>
    <message>
      <source>vuviz_eFontStyle_InvalidStr</source>
      <translation>잘못됨</translation>
    </message>
    <message>
      <source>vuviz_wavelength_step_notvalid_Str_PopText_216</source>
      <translation>최대 파장과 최소 파장의 차이는 '간격'으로 나누어떨어져야 합니다.</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_OkStr</source>
      <translation>확인</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_TimeoutStr</source>
      <translation>시간 초과</translation>
    </message>
    <message>
      <source>vuviz_eEventWaitResult_ErrorStr</source>
      <translation>오류</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_OKStr</source>
      <translation>확인</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ExcludedStr</source>
      <translation>제외됨</translation>
    </message>
    <message>
      <source>vuviz_eSampleResultStatus_ErrorStr</source>
      <translation>오류</translation>
    </message>
    <message>
      <source>vuviz_reference_path_d_Str</source>
      <translation>기준 광로 d</translation>
    </message>
    <message>
      <source>vuviz_colorScale_Str</source>
      <translation>색도 척도</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_noneStr</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_avStr</source>
      <translation>아니시딘가</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_tvStr</source>
      <translation>삼자극치</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_chromaticityStr</source>
      <translation>색도 좌표</translation>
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
      <translation>CIE 색차</translation>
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
      <translation>황색도 지수</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color410Str</source>
      <translation>색도 410</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_color7887Str</source>
      <translation>색도 EN 7887</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar137Str</source>
      <translation>당 색도 GS1-7</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar239Str</source>
      <translation>당 색도 GS2-9</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar2310Str</source>
      <translation>당 색도 GS2-10</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_sugar1238Str</source>
      <translation>당 색도 GS9-8</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_iodineStr</source>
      <translation>요오드 색수</translation>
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
      <translation>SAC µ(254) 보정</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_txtytzStr</source>
      <translation>Tx,Ty,Tz</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_uvabs254Str</source>
      <translation>UV 흡광도 254</translation>
    </message>
    <message>
      <source>vuviz_result_name_uvabs254Str</source>
      <translation>UV₂₅₄</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_astmStr</source>
      <translation>ASTM 색도</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_gardner</source>
      <translation>가드너 색도</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_hessives</source>
      <translation>Hess-Ives</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_saybolt</source>
      <translation>세이볼트 색도</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_oivwine</source>
      <translation>OIV CIELab 와인 색도</translation>
    </message>
    <message>
      <source>vuviz_eColorScale_orgconst</source>
      <translation>UV 흡광도 유기 성분</translation>
    </message>
    <message>
      <source>vuviz_color_normalization_range_2</source>
      <translation>정규화</translation>
    </message>
    <message>
      <source>vuviz_color_rds</source>
      <translation>RDS (%)</translation>
    </message>
    <message>
      <source>vuviz_color_dilution_f</source>
      <translation>희석 계수 f</translation>
    </message>
    <message>
      <source>vuviz_favoritepos_0_text</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_favorites_text</source>
      <translation>즐겨찾기</translation>
    </message>
    <message>
      <source>vuviz_Spectrum_text</source>
      <translation>스펙트럼</translation>
    </message>
    <message>
      <source>vuviz_chart_text</source>
      <translation>그래프</translation>
    </message>
    <message>
      <source>vuviz_quantification_sample_text</source>
      <translation>시료</translation>
    </message>
    <message>
      <source>vuviz_color_norm</source>
      <translation>규격</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamin</source>
      <translation>λ 최소</translation>
    </message>
    <message>
      <source>vuviz_color_lamdamax</source>
      <translation>λ 최대</translation>
    </message>
    <message>
      <source>vuviz_methodlist_editmethod_text</source>
      <translation>메소드
편집</translation>
    </message>
    <message>
      <source>vuviz_methodlist_startmethod_text</source>
      <translation>메소드
시작</translation>
    </message>
    <message>
      <source>vuviz_methodlist_importmethod_text</source>
      <translation>가져오기/
내보내기</translation>
    </message>
    <message>
      <source>vuviz_performancetest_edittest_text</source>
      <translation>시험 편집</translation>
    </message>
    <message>
      <source>vuviz_performancetest_starttest_text</source>
      <translation>시험 시작</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoints_text</source>
      <translation>시험 포인트</translation>
    </message>
    <message>
      <source>vuviz_performancetest_testpoint_text</source>
      <translation>시험 포인트</translation>
    </message>
    <message>
      <source>vuviz_lid_is_open_text</source>
      <translation>덮개가 열려 있음</translation>
    </message>
    <message>
      <source>vuviz_popuplidisopencontent_PopText_3</source>
      <translation>덮개를 닫으십시오.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointstitle_text</source>
      <translation>데이터 점 삭제</translation>
    </message>
    <message>
      <source>vuviz_popupdeletedatapointscontent_text</source>
      <translation>모든 데이터 점을 삭제하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_insufficientdatapoints_title_text</source>
      <translation>데이터 점 부족</translation>
    </message>
    <message>
      <source>vuviz_curve_insufficientdatapoints_PopText_503</source>
      <translation>곡선을 계산하기에 데이터 점이 부족합니다. 데이터 점을 더 측정하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvetitle_text</source>
      <translation>곡선 삭제</translation>
    </message>
    <message>
      <source>vuviz_popupdeletecurvecontent_text</source>
      <translation>검량선을 삭제하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvetitle_text</source>
      <translation>곡선 업데이트</translation>
    </message>
    <message>
      <source>vuviz_popupupdatecurvecontent_PopText_256</source>
      <translation>데이터 점이 변경되었습니다. 검량선을 업데이트하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointtitle_text</source>
      <translation>데이터 점 삭제</translation>
    </message>
    <message>
      <source>vuviz_popupdeldatapointcontent_PopText_35</source>
      <translation>선택한 데이터 점을 삭제하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingtitle_text</source>
      <translation>흡광도 누락</translation>
    </message>
    <message>
      <source>vuviz_popupabsobancesmissingcontent_text</source>
      <translation>흡광도가 없는 데이터 점이 있습니다. 누락된 데이터 점을 측정하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_title</source>
      <translation>블랭크 미측정</translation>
    </message>
    <message>
      <source>vuviz_popup_noblankmeasure_content_PopText_255</source>
      <translation>데이터 점을 측정하기 전에 유효한 블랭크가 필요합니다. 블랭크를 측정하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizetitle_text</source>
      <translation>잘못된 광로 길이</translation>
    </message>
    <message>
      <source>vuviz_popupwrongcuvettesizecontent_PopText_206</source>
      <translation>셀 캐러셀을 광로 길이 %1의 측정 위치로 돌리십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_title_text</source>
      <translation>잘못된 홀더 위치</translation>
    </message>
    <message>
      <source>vuviz_popup_invalidholderpos_content_text</source>
      <translation>셀 홀더가 유효한 측정 위치에 있지 않습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_blank_text</source>
      <translation>블랭크 측정 후 셀 캐러셀이 회전되었습니다. 새 측정 위치에서 블랭크를 측정하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_holder_turned_measure_zero_text</source>
      <translation>셀 캐러셀이 회전되었습니다. 새 측정 위치에서 영점 조정을 하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_title_text</source>
      <translation>측정 취소</translation>
    </message>
    <message>
      <source>vuviz_popup_leave_meas_PopText_501</source>
      <translation>측정을 취소하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_title_text</source>
      <translation>결과 정의 삭제</translation>
    </message>
    <message>
      <source>vuviz_popup_del_res_def_content_text</source>
      <translation>결과 정의를 삭제하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_error_title_text</source>
      <translation>오류</translation>
    </message>
    <message>
      <source>vuviz_result_not_stored_PopText</source>
      <translation>결과를 저장할 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_method_not_stored_PopText</source>
      <translation>메소드를 저장할 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_store_full_PopText</source>
      <translation>기기의 메모리가 가득 찼습니다. 더 이상 필요 없는 결과나 메소드를 삭제하십시오.</translation>
    </message>
    <message>
      <source>vuviz_file_larger_than_memory_PopText</source>
      <translation>파일이 기기의 전체 메모리보다 큽니다. 복사할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_results_not_deleted_PopText</source>
      <translation>
        <numerusform>결과 %2개 중 %1개를 삭제할 수 없습니다.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_results_in_use_PopText</source>
      <translation>사용 중인 결과는 삭제할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
      <source>vuviz_store_not_written_PopText</source>
      <translation>기기의 메모리에 쓸 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_no_room_to_delete_PopText</source>
      <translation>기기의 메모리가 가득 차서 삭제할 공간조차 남아 있지 않습니다. 공인 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_concentration_error_PopText_34</source>
      <translation>농도가 유효하지 않습니다. 다른 값을 입력하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_import_text</source>
      <translation>USB 메모리에서 위치 %1(으)로 가져오기</translation>
    </message>
    <message>
      <source>vuviz_popInfo_242_datecheck</source>
      <translation>날짜가 유효하지 않습니다. 날짜를 확인하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_title_text</source>
      <translation>잠김</translation>
    </message>
    <message>
      <source>vuviz_popup_lock_PopText_66</source>
      <translation>KovaDirect가 기기를 잠갔습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_importandexport_export_text</source>
      <translation>위치 %1에서 USB 메모리로 내보내기</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_title_text</source>
      <translation>가져오기 성공</translation>
    </message>
    <message>
      <source>vuviz_popup_import_success_content_PopText_266</source>
      <translation>메소드 «%1»을(를) 위치 %2(으)로 가져왔습니다. 메소드 «%3»은(는) 덮어썼습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_title_text</source>
      <translation>가져오기 실패</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content_PopText_267</source>
      <translation>메소드를 가져올 수 없습니다. USB 메모리의 파일을 확인하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_too_large_PopText</source>
      <translation>파일이 1 MB보다 커서 가져올 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_import_failed_content1_PopText_268</source>
      <translation>USB 메모리를 찾을 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_title_text</source>
      <translation>내보내기 성공</translation>
    </message>
    <message>
      <source>vuviz_popup_export_success_PopText_262</source>
      <translation>위치 %2의 메소드 «%1»을(를) USB 메모리로 내보냈습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_title_text</source>
      <translation>내보내기 실패</translation>
    </message>
    <message>
      <source>vuviz_popup_export_failed_content_PopText_263</source>
      <translation>내보내는 중 오류가 발생했습니다. USB 메모리의 저장 공간이 충분한지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_export_files_written_count_text</source>
      <translation>
        <numerusform>파일 %2개 중 %1개를 USB 메모리에 기록했습니다.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_usb_stick_link_refused_text</source>
      <translation>USB 메모리의 폴더 또는 파일이 링크입니다. 링크를 통해 읽거나 쓴 내용은 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_read_only_text</source>
      <translation>USB 메모리가 쓰기 방지되어 있습니다. 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
      <source>vuviz_usb_stick_file_refused_text</source>
      <translation>USB 메모리의 파일이 일반 파일이 아닙니다. 장비가 이 파일을 열지 않았습니다.</translation>
    </message>
    <message>
      <source>vuviz_colorresultsampleblank_text</source>
      <translation>시료 블랭크</translation>
    </message>
    <message>
      <source>vuviz_periphal_connected_text</source>
      <translation>연결됨</translation>
    </message>
    <message>
      <source>vuviz_periphal_disconnected_text</source>
      <translation>연결 끊김</translation>
    </message>
    <message>
      <source>vuviz_colorresultunreacted_test_solution_text</source>
      <translation>미반응 용액</translation>
    </message>
    <message>
      <source>vuviz_colorresultreacted_solution_text</source>
      <translation>반응 용액</translation>
    </message>
    <message>
      <source>vuviz_result_text</source>
      <translation>결과</translation>
    </message>
    <message>
      <source>vuviz_settings_title_text</source>
      <translation>설정</translation>
    </message>
    <message>
      <source>vuviz_settingsD_title_text</source>
      <translation>설정(%1)</translation>
    </message>
    <message>
      <source>vuviz_blanks_title_text</source>
      <translation>블랭크</translation>
    </message>
    <message>
      <source>vuviz_blanksS_title_text</source>
      <translation>시료 블랭크</translation>
    </message>
    <message>
      <source>vuviz_blanksR_title_text</source>
      <translation>시약 블랭크</translation>
    </message>
    <message>
      <source>vuviz_blanksSR_title_text</source>
      <translation>시료 및 시약 블랭크</translation>
    </message>
    <message>
      <source>vuviz_spectro_rapid_measure_text</source>
      <translation>신속 측정</translation>
    </message>
    <message>
      <source>vuviz_dilution_title_text</source>
      <translation>희석</translation>
    </message>
    <message>
      <source>vuviz_Differentiation_title_text</source>
      <translation>표기 구분</translation>
    </message>
    <message>
      <source>vuviz_dilution_factor_title_text</source>
      <translation>희석 계수</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_title_text</source>
      <translation>탁도 보정</translation>
    </message>
    <message>
      <source>vuviz_zero_adjustment_title_text</source>
      <translation>영점 조정</translation>
    </message>
    <message>
      <source>vuviz_no_sample_blank_title_text</source>
      <translation>시료 블랭크 없음</translation>
    </message>
    <message>
      <source>vuviz_reagent_blank_title_text</source>
      <translation>시약 블랭크</translation>
    </message>
    <message>
      <source>vuviz_no_reagent_blank_title_text</source>
      <translation>시약 블랭크 없음</translation>
    </message>
    <message>
      <source>vuviz_concentration_range_text</source>
      <translation>농도 범위</translation>
    </message>
    <message>
      <source>vuviz_select_concentration_range_PopText_259</source>
      <translation>농도 범위를 선택하십시오.</translation>
    </message>
    <message>
      <source>vuviz_insert_a_text</source>
      <translation>시료 A 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_b_text</source>
      <translation>시료 B 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_blank_text</source>
      <translation>블랭크 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_text</source>
      <translation>시료 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_standard_text</source>
      <translation>표준 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_unreacted_text</source>
      <translation>미반응 용액 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reacted_text</source>
      <translation>반응 용액 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_zero_text</source>
      <translation>영점 셀 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_sample_blank_text</source>
      <translation>시료 블랭크 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_insert_reagent_blank_text</source>
      <translation>시약 블랭크 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_start_when_lid_closed_text</source>
      <translation> - 덮개를 닫으면 시작</translation>
    </message>
    <message>
      <source>vuviz_system_information_text</source>
      <translation>시스템 정보</translation>
    </message>
    <message>
      <source>vuviz_colorresult_norm_text</source>
      <translation>정규화: </translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_pass_freeturbidity_text</source>
      <translation>통과</translation>
    </message>
    <message>
      <source>vuviz_colorresult_asbc_fail_text</source>
      <translation>실패</translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_measureagain_text</source>
      <translation>다시 측정하시겠습니까? </translation>
    </message>
    <message>
      <source>vuviz_quant_datapoints_alreadmeasured_PopText_36</source>
      <translation>측정 완료: %1 %2, %3 (n = %4)</translation>
    </message>
    <message>
      <source>vuviz_system_initial_error_PopText_4</source>
      <translation>기기를 다시 시작하십시오. 문제가 계속되면 공인 서비스 담당자에게 문의하십시오.
서비스 연락처는 제조사 웹사이트의 연락처 페이지를 참조하십시오.</translation>
    </message>
    <message>
      <source>vuviz_system_initial_title_text</source>
      <translation>초기화 오류</translation>
    </message>
    <message>
      <source>vuviz_low_light_text</source>
      <translation>광원 수명이 거의 다 되었습니다. 램프 교체를 권장합니다.</translation>
    </message>
    <message>
      <source>vuviz_low_light_title</source>
      <translation>광량 부족</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_message_text</source>
      <translation>분석실에서 셀을 모두 꺼내고 덮개를 닫으십시오.</translation>
    </message>
    <message>
      <source>vuviz_adjust_checkchamber_PopInfo_513</source>
      <translation>조정 전에 분석실에서 셀을 모두 꺼내고 덮개를 닫으십시오.</translation>
    </message>
    <message>
      <source>vuviz_checkchamber_title</source>
      <translation>분석실 확인</translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_text</source>
      <translation>USB로 결과 내보내기에 실패했습니다. 연결 상태와 USB 메모리(예: 저장 공간 부족)를 확인하십시오.</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_result_export_written_count_text</source>
      <translation>
        <numerusform>결과 %2개 중 %1개를 내보냈습니다.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_result_export_to_usb_stick_error_title_text</source>
      <translation>내보내기 오류</translation>
    </message>
    <message>
      <source>vuviz_article_number_title_text</source>
      <translation>제품 번호</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_title_text</source>
      <translation>시약 만료</translation>
    </message>
    <message>
      <source>vuviz_reagent_expired_content_PopText_260</source>
      <translation>시약의 유효 기간이 지났습니다. 결과가 정확하지 않을 수 있습니다.</translation>
    </message>
    <message>
      <source>vuviz_spectro_zeroadjustment_time_text</source>
      <translation>영점 조정 시간</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_a_text</source>
      <translation>분석 대상 흡광도 A</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_b_text</source>
      <translation>분석 대상 흡광도 B</translation>
    </message>
    <message>
      <source>vuviz_spectro_none_text</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>vuviz_turbidity_correction_value_text</source>
      <translation>탁도 보정값</translation>
    </message>
    <message>
      <source>vuviz_spectro_nomatching_inputnumber_PopText_258</source>
      <translation>입력한 번호와 일치하는 메소드가 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_setting_page_title_text</source>
      <translation>튜토리얼</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_title_text</source>
      <translation>광로 길이 선택</translation>
    </message>
    <message>
      <source>vuviz_select_the_pathlength_page_content_text</source>
      <translation>사용하는 셀의 광로 길이가 측정 위치에 올 때까지 셀 캐러셀을 돌리십시오.</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_title_text</source>
      <translation>셀 홀더 교체</translation>
    </message>
    <message>
      <source>vuviz_change_the_cuvette_holder_page_content_text</source>
      <translation>셀 홀더를 시료실에서 꺼내고 사용하는 셀 유형에 맞는 홀더를 끼우십시오.</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_title_text</source>
      <translation>5가지 측정 유형</translation>
    </message>
    <message>
      <source>vuviz_five_different_types_of_measurements_page_content_text</source>
      <translation>이 기기는 광도, 스캔, 정량, 색상 및 Tervalin® 측정을 제공합니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_photometric_page_content_text</source>
      <translation>광도 측정: 최대 5개 파장에서 흡광도 또는 투과율을 측정합니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_scan_page_content_text</source>
      <translation>스캔: 파장 범위의 스펙트럼을 기록하고 피크와 밸리를 찾습니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_quantification_page_content_text</source>
      <translation>정량: 수식 또는 검량선으로 농도를 계산합니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_color_page_content_text</source>
      <translation>색상: 30가지 이상의 색도 척도로 색상 값을 구합니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_title_text</source>
      <translation>Tervalin® 수질 검사</translation>
    </message>
    <message>
      <source>vuviz_tutorial_tervalin_water_testing_page_content_text</source>
      <translation>Tervalin® 테스트 키트에는 바코드가 있습니다. 바코드를 스캔하면 기기가 메소드를 선택합니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_title_text</source>
      <translation>메소드 시작</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_page_content_text</source>
      <translation>메소드를 시작하는 방법은 여러 가지입니다. 다음 페이지에서 소개합니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_title_text</source>
      <translation>메소드 목록에서 시작</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_list_page_content_text</source>
      <translation>메소드 목록에서 메소드를 선택하고 '시작'을 누르십시오.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_title_text</source>
      <translation>길게 눌러 시작</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_long_click_page_content_text</source>
      <translation>목록에서 메소드를 길게 누르면 바로 시작됩니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_title_text</source>
      <translation>즐겨찾기에서 시작</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_favorites_list_page_content_text</source>
      <translation>즐겨찾기 목록을 열고 실행할 메소드를 누르십시오.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_title_text</source>
      <translation>메소드 편집기에서 시작</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_from_method_editor_page_content_text</source>
      <translation>메소드를 편집하는 동안 '시작'을 누르면 현재 매개변수로 실행됩니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_title_text</source>
      <translation>2D 바코드로 시작</translation>
    </message>
    <message>
      <source>vuviz_tutorial_start_a_method_by_2d_barcode_page_content_text</source>
      <translation>테스트 키트의 2D 바코드를 리더기에 대면 해당 메소드가 시작됩니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_title_text</source>
      <translation>온라인 도움말</translation>
    </message>
    <message>
      <source>vuviz_tutorial_online_help_page_content_text</source>
      <translation>물음표를 누른 다음 매개변수를 누르면 설명이 표시됩니다.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_improve_your_data_management_text</source>
      <translation>데이터 관리 개선</translation>
    </message>
    <message>
      <source>vuviz_tutorial_analyze_process_and_compare_spectra_text</source>
      <translation>스펙트럼 분석, 처리 및 비교</translation>
    </message>
    <message>
      <source>vuviz_tutorial_connect_instrument_to_kovadirect_text</source>
      <translation>기기를 KovaDirect에 연결</translation>
    </message>
    <message>
      <source>vuviz_date_format_text</source>
      <translation>날짜 형식</translation>
    </message>
    <message>
      <source>vuviz_time_format_text</source>
      <translation>시간 형식</translation>
    </message>
    <message>
      <source>vuviz_common_date_or_time_label</source>
      <translation>날짜/시간</translation>
    </message>
    <message>
      <source>vuviz_audio_signal_text</source>
      <translation>신호음</translation>
    </message>
    <message>
      <source>vuviz_routine_mode_text</source>
      <translation>루틴 모드</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_blank_text</source>
      <translation>블랭크 요청</translation>
    </message>
    <message>
      <source>vuviz_prompt_for_wavelength_text</source>
      <translation>가변 파장</translation>
    </message>
    <message>
      <source>vuviz_kova_direct_warning_text</source>
      <translation>KovaDirect 경고</translation>
    </message>
    <message>
      <source>vuviz_lamp_sleep_only_for_kvis_text</source>
      <translation>램프 절전(VIS 전용)</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_hours_text</source>
      <translation>램프 사용 시간</translation>
    </message>
    <message>
      <source>vuviz_lamp_nulber_of_usage_flashes_text</source>
      <translation>램프 점멸 횟수</translation>
    </message>
    <message>
      <source>vuviz_snr_instrument_text</source>
      <translation>기기 일련번호</translation>
    </message>
    <message>
      <source>vuviz_fw_instrument_text</source>
      <translation>기기 FW</translation>
    </message>
    <message>
      <source>vuviz_tervalin_version_text</source>
      <translation>Tervalin® 버전</translation>
    </message>
    <message>
      <source>vuviz_snr_optical_unit_text</source>
      <translation>광학 장치 일련번호</translation>
    </message>
    <message>
      <source>vuviz_fw_optical_unit_text</source>
      <translation>광학 장치 FW</translation>
    </message>
    <message>
      <source>vuviz_fw_tervalin_method_text</source>
      <translation>Tervalin® 메소드</translation>
    </message>
    <message>
      <source>vuviz_os_version_text</source>
      <translation>OS 버전</translation>
    </message>
    <message>
      <source>vuviz_id_mainboard_text</source>
      <translation>메인보드 ID</translation>
    </message>
    <message>
      <source>vuviz_cpu_version_text</source>
      <translation>CPU 버전</translation>
    </message>
    <message>
      <source>vuviz_export_text</source>
      <translation>내보내기</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_text</source>
      <translation>램프 초기화</translation>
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
      <translation>오전/오후</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_1_hour_text</source>
      <translation>1시간</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_2_hours_text</source>
      <translation>2시간</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_3_hours_text</source>
      <translation>3시간</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_5_hours_text</source>
      <translation>5시간</translation>
    </message>
    <message>
      <source>vuviz_elampsleep_never_text</source>
      <translation>안 함</translation>
    </message>
    <message>
      <source>vuviz_day_text</source>
      <translation>일</translation>
    </message>
    <message>
      <source>vuviz_month_text</source>
      <translation>월</translation>
    </message>
    <message>
      <source>vuviz_year_text</source>
      <translation>년</translation>
    </message>
    <message>
      <source>vuviz_hour_text</source>
      <translation>시</translation>
    </message>
    <message>
      <source>vuviz_minute_text</source>
      <translation>분</translation>
    </message>
    <message>
      <source>vuviz_popup_nosampleblankavailable_info_PopText_261</source>
      <translation>시료 블랭크가 측정되지 않았습니다. 지금 시료 블랭크를 측정하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_noreagentblankavailable_PopText_504</source>
      <translation>시약 블랭크가 측정되지 않았습니다. 지금 시약 블랭크를 측정하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentagain_title_text</source>
      <translation>다시 측정하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_measurereagentnumber_PopText_505</source>
      <translation>측정 완료: %1 (n = %2)</translation>
    </message>
    <message>
      <source>vuviz_popup_updateinstrument_PopText_115</source>
      <translation>기기 펌웨어를 업데이트하시겠습니까? 업데이트 중에는 기기 전원을 끄지 마십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_fwupdate_keep_userdata_text</source>
      <translation>사용자 데이터(메소드, 결과 및 설정)를 유지하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_sucess_info_507</source>
      <translation>Tervalin® 메소드가 업데이트되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_usbdisconn_info_508</source>
      <translation>USB 메모리가 분리되었습니다. 업데이트가 완료되지 않았습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_noupdatefiles_info_509</source>
      <translation>USB 메모리에서 업데이트 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_multiupdatefiles_info_510</source>
      <translation>USB 메모리에 업데이트 파일이 여러 개 있습니다. 하나만 남기십시오.</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_normversionerror_info_511</source>
      <translation>업데이트 파일의 버전이 유효하지 않습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_mtehodbarcode_PopText_67</source>
      <translation>같은 바코드 문자열이 메소드 %1에 지정되어 있습니다. 다른 바코드를 입력하십시오.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_content_PopText_252</source>
      <translation>램프 사용 카운터를 초기화하시겠습니까? 램프를 교체한 후에만 수행하십시오.</translation>
    </message>
    <message>
      <source>vuviz_delete_all_history_results_PopText_151</source>
      <translation>모든 결과를 삭제하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_peripheral_printer_text</source>
      <translation>프린터</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbstick_text</source>
      <translation>USB 메모리</translation>
    </message>
    <message>
      <source>vuviz_peripheral_kovadirect_text</source>
      <translation>KovaDirect</translation>
    </message>
    <message>
      <source>vuviz_peripheral_innerbarcode_text</source>
      <translation>내장 바코드 리더기</translation>
    </message>
    <message>
      <source>vuviz_peripheral_usbbarcode_text</source>
      <translation>USB 바코드 리더기</translation>
    </message>
    <message>
      <source>vuviz_peripheralcheck_pagetitle_text</source>
      <translation>주변 장치 확인</translation>
    </message>
    <message>
      <source>vuviz_setup_language_text</source>
      <translation>언어</translation>
    </message>
    <message>
      <source>vuviz_setup_selectlanguage_PopText_282</source>
      <translation>언어를 선택하십시오</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustment_text</source>
      <translation>조정</translation>
    </message>
    <message>
      <source>vuviz_setup_adjustments_text</source>
      <translation>조정</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_popup_title_text</source>
      <translation>튜토리얼</translation>
    </message>
    <message>
      <source>vuviz_kovasetup_tutorial_Poptext_219</source>
      <translation>튜토리얼을 시작하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_tutorial_perform_photometric_measurement_PopText_220</source>
      <translation>광도 측정을 수행합니다. 홈 화면에서 '광도 측정'을 누르십시오.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_select_wavelength_Poptext_221</source>
      <translation>파장을 선택하십시오.</translation>
    </message>
    <message>
      <source>vuviz_tutorial_click_start_button_PopText_222</source>
      <translation>'시작' 버튼을 누르십시오.</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_popup_title_text</source>
      <translation>튜토리얼 종료</translation>
    </message>
    <message>
      <source>vuviz_exit_tutorial_PopText_500</source>
      <translation>튜토리얼을 종료하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popup_repeat_text</source>
      <translation>반복</translation>
    </message>
    <message>
      <source>vuviz_popup_exit_text</source>
      <translation>종료</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_title_text</source>
      <translation>튜토리얼 끝</translation>
    </message>
    <message>
      <source>vuviz_end_of_kovasetup_tutorial_popup_content_PopText_224</source>
      <translation>튜토리얼을 완료했습니다.</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthtitle_text</source>
      <translation>파장 삭제</translation>
    </message>
    <message>
      <source>vuviz_popupdelwavelengthcontent_text</source>
      <translation>이 파장을 삭제하시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthtitle_PopText_245</source>
      <translation>파장 중복</translation>
    </message>
    <message>
      <source>vuviz_popupduplicatedwavelengthcontent_PopText_246</source>
      <translation>같은 파장 값이 이미 시험 포인트 %1에 사용되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_spectro_aox_title</source>
      <translation>AOX</translation>
    </message>
    <message>
      <source>vuviz_spectro_aluminium_title</source>
      <translation>알루미늄</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonia_free_title</source>
      <translation>유리 암모니아</translation>
    </message>
    <message>
      <source>vuviz_spectro_ammonium_title</source>
      <translation>암모늄</translation>
    </message>
    <message>
      <source>vuviz_spectro_antimony_title</source>
      <translation>안티몬</translation>
    </message>
    <message>
      <source>vuviz_spectro_arsenic_title</source>
      <translation>비소</translation>
    </message>
    <message>
      <source>vuviz_spectro_bod_title</source>
      <translation>BOD</translation>
    </message>
    <message>
      <source>vuviz_spectro_lead_title</source>
      <translation>납</translation>
    </message>
    <message>
      <source>vuviz_spectro_boron_title</source>
      <translation>붕소</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromine_title</source>
      <translation>브롬</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_title</source>
      <translation>브롬산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_lr_title</source>
      <translation>브롬산염 LR</translation>
    </message>
    <message>
      <source>vuviz_spectro_bromate_ulr_title</source>
      <translation>브롬산염 ULR</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_title</source>
      <translation>COD</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_hg_free_title</source>
      <translation>COD 무수은</translation>
    </message>
    <message>
      <source>vuviz_spectro_cod_seawater_title</source>
      <translation>COD 해수</translation>
    </message>
    <message>
      <source>vuviz_spectro_cadmium_title</source>
      <translation>카드뮴</translation>
    </message>
    <message>
      <source>vuviz_spectro_calcium_title</source>
      <translation>칼슘</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_title</source>
      <translation>염소</translation>
    </message>
    <message>
      <source>vuviz_spectro_chlorine_dioxide_title</source>
      <translation>이산화염소</translation>
    </message>
    <message>
      <source>vuviz_spectro_chloride_title</source>
      <translation>염화물</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromium_baths_title</source>
      <translation>크롬 도금액</translation>
    </message>
    <message>
      <source>vuviz_spectro_chromate_title</source>
      <translation>크롬산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_cobalt_title</source>
      <translation>코발트</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanide_title</source>
      <translation>시안화물</translation>
    </message>
    <message>
      <source>vuviz_spectro_cyanuric_acid_title</source>
      <translation>시아누르산</translation>
    </message>
    <message>
      <source>vuviz_spectro_iron_title</source>
      <translation>철</translation>
    </message>
    <message>
      <source>vuviz_spectro_volatile_organic_acids_title</source>
      <translation>휘발성 유기산</translation>
    </message>
    <message>
      <source>vuviz_spectro_fluoride_title</source>
      <translation>불소</translation>
    </message>
    <message>
      <source>vuviz_spectro_formaldehyde_title</source>
      <translation>포름알데히드</translation>
    </message>
    <message>
      <source>vuviz_spectro_total_hardness_title</source>
      <translation>총경도</translation>
    </message>
    <message>
      <source>vuviz_spectro_gold_title</source>
      <translation>금</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrazine_title</source>
      <translation>히드라진</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_title</source>
      <translation>요오드</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_340_title</source>
      <translation>요오드 색수 340</translation>
    </message>
    <message>
      <source>vuviz_spectro_iodine_color_number_445_title</source>
      <translation>요오드 색수 445</translation>
    </message>
    <message>
      <source>vuviz_spectro_potassium_title</source>
      <translation>칼륨</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_title</source>
      <translation>구리</translation>
    </message>
    <message>
      <source>vuviz_spectro_copper_baths_title</source>
      <translation>구리 도금액</translation>
    </message>
    <message>
      <source>vuviz_spectro_magnesium_title</source>
      <translation>마그네슘</translation>
    </message>
    <message>
      <source>vuviz_spectro_manganese_title</source>
      <translation>망간</translation>
    </message>
    <message>
      <source>vuviz_spectro_molybdenum_title</source>
      <translation>몰리브덴</translation>
    </message>
    <message>
      <source>vuviz_spectro_monochloramine_title</source>
      <translation>모노클로라민</translation>
    </message>
    <message>
      <source>vuviz_spectro_sodium_fertilizer_title</source>
      <translation>나트륨(비료)</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_title</source>
      <translation>니켈</translation>
    </message>
    <message>
      <source>vuviz_spectro_nickel_baths_title</source>
      <translation>니켈 도금액</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_title</source>
      <translation>질산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_seawater_title</source>
      <translation>질산염 해수</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrate_uv_title</source>
      <translation>질산염 UV</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrite_title</source>
      <translation>아질산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_ozone_title</source>
      <translation>오존</translation>
    </message>
    <message>
      <source>vuviz_spectro_palladium_title</source>
      <translation>팔라듐</translation>
    </message>
    <message>
      <source>vuviz_spectro_phenol_title</source>
      <translation>페놀</translation>
    </message>
    <message>
      <source>vuviz_spectro_phosphate_title</source>
      <translation>인산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_platinum_title</source>
      <translation>백금</translation>
    </message>
    <message>
      <source>vuviz_spectro_mercury_title</source>
      <translation>수은</translation>
    </message>
    <message>
      <source>vuviz_spectro_residual_hardness_title</source>
      <translation>잔류 경도</translation>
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
      <translation>산소</translation>
    </message>
    <message>
      <source>vuviz_spectro_oxygen_scavengers_title</source>
      <translation>탈산소제</translation>
    </message>
    <message>
      <source>vuviz_spectro_silver_title</source>
      <translation>은</translation>
    </message>
    <message>
      <source>vuviz_spectro_silicate_title</source>
      <translation>규산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_nitrogen_title</source>
      <translation>질소</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfate_title</source>
      <translation>황산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfide_title</source>
      <translation>황화물</translation>
    </message>
    <message>
      <source>vuviz_spectro_sulfite_title</source>
      <translation>아황산염</translation>
    </message>
    <message>
      <source>vuviz_spectro_suspended_solids_title</source>
      <translation>부유 물질</translation>
    </message>
    <message>
      <source>vuviz_spectro_acid_capacity_title</source>
      <translation>산 소비량</translation>
    </message>
    <message>
      <source>vuviz_spectro_toc_title</source>
      <translation>TOC</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_anionic_title</source>
      <translation>음이온 계면활성제</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_cationic_title</source>
      <translation>양이온 계면활성제</translation>
    </message>
    <message>
      <source>vuviz_spectro_surfactants_nonionic_title</source>
      <translation>비이온 계면활성제</translation>
    </message>
    <message>
      <source>vuviz_spectro_turbidity_title</source>
      <translation>탁도</translation>
    </message>
    <message>
      <source>vuviz_spectro_hydrogen_peroxide_title</source>
      <translation>과산화수소</translation>
    </message>
    <message>
      <source>vuviz_spectro_zinc_title</source>
      <translation>아연</translation>
    </message>
    <message>
      <source>vuviz_spectro_tin_title</source>
      <translation>주석</translation>
    </message>
    <message>
      <source>vuviz_spectro_ph_title</source>
      <translation>pH</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_title</source>
      <translation>암전류 조정</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_title</source>
      <translation>시스템 기준선 조정</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_ok_text</source>
      <translation>암전류 값이 업데이트되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_fail_text</source>
      <translation>다시 시도하십시오. 문제가 계속되면 공인 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
      <source>vuviz_adjust_darkcurrent_stop_text</source>
      <translation>작업이 중지되었습니다. 저장된 암전류 값을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_ok_text</source>
      <translation>시스템 기준선 값이 업데이트되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_adjust_systembaseline_fail_text</source>
      <translation>다시 시도하십시오. 문제가 계속되면 공인 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_in_progress_title</source>
      <translation>업데이트 파일 확인 중...</translation>
    </message>
    <message>
      <source>vuviz_info_validation_success_title</source>
      <translation>확인에 성공했습니다. 기기가 다시 시작됩니다.</translation>
    </message>
    <message>
      <source>vuviz_info_validation_fail_title</source>
      <translation>확인에 실패했습니다.</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>메소드 목록에 표시되는 메소드 이름입니다.</translation>
    </message>
    <message>
      <source>helpText_213_favoritePosition</source>
      <translation>즐겨찾기 목록에서 메소드의 위치입니다(없음: 즐겨찾기 아님).</translation>
    </message>
    <message>
      <source>helpText_274_position</source>
      <translation>메소드 목록에서 메소드의 위치입니다.</translation>
    </message>
    <message>
      <source>helpText_152_printOut</source>
      <translation>측정 후 결과 인쇄: 없음, 간단 또는 상세.</translation>
    </message>
    <message>
      <source>helpText_008_exportToUsb</source>
      <translation>측정 후 결과를 USB 메모리로 내보냅니다.</translation>
    </message>
    <message>
      <source>helpText_163_exportKovaDirect</source>
      <translation>측정 후 결과를 KovaDirect로 내보냅니다.</translation>
    </message>
    <message>
      <source>helpText_009_sampleID</source>
      <translation>시료 식별: 없음, 고정 또는 가변(각 시료 전에 입력).</translation>
    </message>
    <message>
      <source>helpText_013_id</source>
      <translation>시료의 식별 텍스트입니다.</translation>
    </message>
    <message>
      <source>helpText_010_methodBarcode</source>
      <translation>스캔하면 이 메소드를 시작하는 바코드입니다.</translation>
    </message>
    <message>
      <source>helpText_011_pathLength</source>
      <translation>셀의 광로 길이: 자동 감지 또는 고정.</translation>
    </message>
    <message>
      <source>helpText_275_pathLengthFixed</source>
      <translation>광로 길이가 고정일 때 사용하는 광로 길이입니다.</translation>
    </message>
    <message>
      <source>helpText_014_photometricUnit</source>
      <translation>결과 단위: 흡광도, 투과율 또는 둘 다.</translation>
    </message>
    <message>
      <source>helpText_017_promptForWavelengths</source>
      <translation>각 측정 전에 파장을 묻습니다.</translation>
    </message>
    <message>
      <source>helpText_015_waveLengths</source>
      <translation>측정할 파장 수(1~5)입니다.</translation>
    </message>
    <message>
      <source>helpText_276_waveLength1</source>
      <translation>측정 파장 1(nm)입니다.</translation>
    </message>
    <message>
      <source>helpText_277_waveLength2</source>
      <translation>측정 파장 2(nm)입니다.</translation>
    </message>
    <message>
      <source>helpText_278_waveLength3</source>
      <translation>측정 파장 3(nm)입니다.</translation>
    </message>
    <message>
      <source>helpText_279_waveLength4</source>
      <translation>측정 파장 4(nm)입니다.</translation>
    </message>
    <message>
      <source>helpText_280_waveLength5</source>
      <translation>측정 파장 5(nm)입니다.</translation>
    </message>
    <message>
      <source>helpText_189_photometricBackgroundCorr</source>
      <translation>모든 결과에서 배경 파장의 흡광도를 뺍니다.</translation>
    </message>
    <message>
      <source>helpText_160_lamda_corr</source>
      <translation>배경 보정 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_043_decimals_A</source>
      <translation>흡광도 결과의 소수 자릿수입니다.</translation>
    </message>
    <message>
      <source>helpText_190_decimals_T</source>
      <translation>투과율 결과의 소수 자릿수입니다.</translation>
    </message>
    <message>
      <source>helpText_019_minWaveLength</source>
      <translation>스캔의 최저 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_020_maxWaveLength</source>
      <translation>스캔의 최고 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_021_scanSpeed</source>
      <translation>스캔 속도: 낮음, 중간 또는 높음.</translation>
    </message>
    <message>
      <source>helpText_191_step_nm</source>
      <translation>스캔에서 두 측정 점 사이의 간격(nm)입니다.</translation>
    </message>
    <message>
      <source>helpText_022_scanUnit</source>
      <translation>스캔 단위: 흡광도 또는 투과율.</translation>
    </message>
    <message>
      <source>helpText_023_peaksValleys</source>
      <translation>피크, 밸리, 둘 다 검출 또는 검출 안 함.</translation>
    </message>
    <message>
      <source>helpText_024_sensitivity</source>
      <translation>피크 및 밸리 검출 감도입니다.</translation>
    </message>
    <message>
      <source>helpText_025_threshold</source>
      <translation>피크 또는 밸리로 인정되는 최소 흡광도입니다.</translation>
    </message>
    <message>
      <source>helpText_026_prominence</source>
      <translation>피크 또는 밸리가 주변보다 얼마나 두드러져야 하는지 나타냅니다.</translation>
    </message>
    <message>
      <source>helpText_027_detectMin</source>
      <translation>피크 및 밸리 검출의 최저 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_028_dectectMax</source>
      <translation>피크 및 밸리 검출의 최고 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_233_normParhLength</source>
      <translation>결과를 정규화할 기준 광로 길이입니다.</translation>
    </message>
    <message>
      <source>helpText_038_quantificationName</source>
      <translation>결과의 이름입니다.</translation>
    </message>
    <message>
      <source>helpText_039_quantificationUnit</source>
      <translation>결과의 단위입니다.</translation>
    </message>
    <message>
      <source>helpText_059_quantificationnumberOfResults</source>
      <translation>시료당 계산할 결과 수(1~4)입니다.</translation>
    </message>
    <message>
      <source>helpText_192_quantificationCalculation</source>
      <translation>결과 계산 방식: 수식 또는 검량선.</translation>
    </message>
    <message>
      <source>helpText_281_fwUpdate</source>
      <translation>USB 메모리에서 펌웨어를 업데이트합니다.</translation>
    </message>
    <message>
      <source>helpText_282_language</source>
      <translation>사용자 인터페이스 언어입니다.</translation>
    </message>
    <message>
      <source>helpText_283_colorResultLimits</source>
      <translation>색상 결과를 하한 및 상한과 비교합니다.</translation>
    </message>
    <message>
      <source>helpText_077_colorScale</source>
      <translation>색상을 구할 색도 척도입니다.</translation>
    </message>
    <message>
      <source>helpText_284_colorLowerlimit</source>
      <translation>색상 결과의 하한입니다.</translation>
    </message>
    <message>
      <source>helpText_285_colorUpperlimit</source>
      <translation>색상 결과의 상한입니다.</translation>
    </message>
    <message>
      <source>helpText_287_sampleWeigtht</source>
      <translation>시료 무게(g)입니다.</translation>
    </message>
    <message>
      <source>helpText_288_colorIlluminant</source>
      <translation>색상 계산의 표준 광원입니다.</translation>
    </message>
    <message>
      <source>helpText_289_colorObserver</source>
      <translation>색상 계산의 표준 관찰자: 2° 또는 10°.</translation>
    </message>
    <message>
      <source>helpText_290_colorStep</source>
      <translation>색상 측정의 파장 간격입니다.</translation>
    </message>
    <message>
      <source>helpText_291_colorWavelengthRange</source>
      <translation>색상 측정의 파장 범위입니다.</translation>
    </message>
    <message>
      <source>helpText_292_colorMinWavelength</source>
      <translation>색상 측정의 최저 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_293_colorMaxWavelength</source>
      <translation>색상 측정의 최고 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_294_colorDilutionfactor</source>
      <translation>시료의 희석 계수입니다.</translation>
    </message>
    <message>
      <source>helpText_295_coloraStep</source>
      <translation>a 값의 간격입니다.</translation>
    </message>
    <message>
      <source>helpText_296_colorUnit</source>
      <translation>색상 결과의 단위입니다.</translation>
    </message>
    <message>
      <source>helpText_297_colorRdsHelpText</source>
      <translation>시료의 굴절계 건조 고형분(%)입니다.</translation>
    </message>
    <message>
      <source>helpText_298_colorNormalizationfactor</source>
      <translation>색상 결과를 정규화하는 계수입니다.</translation>
    </message>
    <message>
      <source>helpText_299_spectroDilution</source>
      <translation>시료의 희석입니다.</translation>
    </message>
    <message>
      <source>helpText_300_spectroDifferentiation</source>
      <translation>분석 대상의 결과 표기 형식입니다.</translation>
    </message>
    <message>
      <source>helpText_301_spectroDilutionFactor</source>
      <translation>시료의 희석 계수입니다.</translation>
    </message>
    <message>
      <source>helpText_302_spectroUnit</source>
      <translation>결과의 단위입니다.</translation>
    </message>
    <message>
      <source>helpText_303_spectroTurbidityCorrection</source>
      <translation>시료의 탁도에 따라 결과를 보정합니다.</translation>
    </message>
    <message>
      <source>helpText_304_selectLanguage</source>
      <translation>사용자 인터페이스 언어를 선택합니다.</translation>
    </message>
    <message>
      <source>helpText_083_dateFormat</source>
      <translation>날짜 표시 형식입니다.</translation>
    </message>
    <message>
      <source>helpText_084_timeFormat</source>
      <translation>시간 표시 형식: 24시간 또는 오전/오후.</translation>
    </message>
    <message>
      <source>helpText_085_dateOrTime</source>
      <translation>기기의 날짜와 시간을 설정합니다.</translation>
    </message>
    <message>
      <source>helpText_086_audioSignal</source>
      <translation>키를 누를 때와 측정이 끝날 때 신호음을 울립니다.</translation>
    </message>
    <message>
      <source>helpText_087_routineMode</source>
      <translation>루틴 모드에서는 메소드를 시작할 수 있지만 변경할 수는 없습니다.</translation>
    </message>
    <message>
      <source>helpText_088_promptForBlank</source>
      <translation>각 측정 전에 새 블랭크를 요청합니다.</translation>
    </message>
    <message>
      <source>helpText_006_kovaDirectWarning</source>
      <translation>결과를 KovaDirect로 보낼 수 없을 때 경고합니다.</translation>
    </message>
    <message>
      <source>helpText_224_lampSleepOnlyForKVIS</source>
      <translation>측정이 없을 때 램프를 끄기까지의 시간입니다(VIS 전용).</translation>
    </message>
    <message>
      <source>helpText_094_lampUsageHours</source>
      <translation>램프가 켜져 있던 시간입니다.</translation>
    </message>
    <message>
      <source>helpText_095_lampUsageFlashs</source>
      <translation>램프의 점멸 횟수입니다.</translation>
    </message>
    <message>
      <source>helpText_096_snrInstrument</source>
      <translation>기기의 일련번호입니다.</translation>
    </message>
    <message>
      <source>helpText_097_fwInstrument</source>
      <translation>기기의 펌웨어 버전입니다.</translation>
    </message>
    <message>
      <source>helpText_098_tervalinVersion</source>
      <translation>Tervalin® 메소드 데이터의 버전입니다.</translation>
    </message>
    <message>
      <source>helpText_099_snrOptical</source>
      <translation>광학 장치의 일련번호입니다.</translation>
    </message>
    <message>
      <source>helpText_100_fwOpticalUnit</source>
      <translation>광학 장치의 펌웨어 버전입니다.</translation>
    </message>
    <message>
      <source>helpText_101_osVersion</source>
      <translation>운영 체제 버전입니다.</translation>
    </message>
    <message>
      <source>helpText_102_idMainboard</source>
      <translation>메인보드 식별 정보입니다.</translation>
    </message>
    <message>
      <source>helpText_103_cpuVersion</source>
      <translation>프로세서 버전입니다.</translation>
    </message>
    <message>
      <source>helpText_106_export</source>
      <translation>시스템 정보를 USB 메모리로 내보냅니다.</translation>
    </message>
    <message>
      <source>helpText_225_lampReset</source>
      <translation>램프 교체 후 램프 사용 카운터를 초기화합니다.</translation>
    </message>
    <message>
      <source>helpText_250_adjustment</source>
      <translation>기기의 암전류와 시스템 기준선을 조정합니다.</translation>
    </message>
    <message>
      <source>helpText_089_day</source>
      <translation>월의 일입니다.</translation>
    </message>
    <message>
      <source>helpText_090_month</source>
      <translation>연도의 월입니다.</translation>
    </message>
    <message>
      <source>helpText_091_year</source>
      <translation>연도입니다.</translation>
    </message>
    <message>
      <source>helpText_092_hour</source>
      <translation>하루 중 시입니다.</translation>
    </message>
    <message>
      <source>helpText_093_minute</source>
      <translation>시간 중 분입니다.</translation>
    </message>
    <message>
      <source>helpText_305_refMaterialID</source>
      <translation>표준물질의 식별 정보입니다.</translation>
    </message>
    <message>
      <source>helpText_306_lastPerformed</source>
      <translation>시험을 마지막으로 수행한 날짜입니다.</translation>
    </message>
    <message>
      <source>helpText_307_refWavelength</source>
      <translation>시험의 기준 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_308_certificateID</source>
      <translation>표준물질 인증서의 식별 정보입니다.</translation>
    </message>
    <message>
      <source>helpText_309_waveLength</source>
      <translation>시험 파장입니다.</translation>
    </message>
    <message>
      <source>helpText_310_calibUncertainty</source>
      <translation>표준물질의 교정 불확도입니다.</translation>
    </message>
    <message>
      <source>helpText_311_testMedia</source>
      <translation>시험에 사용하는 매체입니다.</translation>
    </message>
    <message>
      <source>helpText_312_unit</source>
      <translation>시험 결과의 단위입니다.</translation>
    </message>
    <message>
      <source>helpText_313_duration</source>
      <translation>시험의 지속 시간입니다.</translation>
    </message>
    <message>
      <source>helpText_314_interval</source>
      <translation>시험에서 두 측정 사이의 시간입니다.</translation>
    </message>
    <message>
      <source>helpText_315_limit</source>
      <translation>시험을 통과하는 최대 편차입니다.</translation>
    </message>
    <message>
      <source>helpText_316_expiryDate</source>
      <translation>표준물질의 유효 기간입니다.</translation>
    </message>
    <message>
      <source>helpText_317_lotNumber</source>
      <translation>표준물질의 로트 번호입니다.</translation>
    </message>
    <message>
      <source>helpText_318_refValue</source>
      <translation>표준물질의 기준값입니다.</translation>
    </message>
    <message>
      <source>helpText_319_desiredAbs</source>
      <translation>시험에서 기대하는 흡광도입니다.</translation>
    </message>
    <message>
      <source>helpText_320_tolerance</source>
      <translation>시험의 허용 오차입니다.</translation>
    </message>
    <message>
      <source>helpText_321_colorresultHighLimit</source>
      <translation>색상 결과의 상한입니다.</translation>
    </message>
    <message>
      <source>helpText_322_colorresultLowLimit</source>
      <translation>색상 결과의 하한입니다.</translation>
    </message>
    <message>
      <source>stringFileds_000_appControlTitle</source>
      <translation>제어판</translation>
    </message>
    <message>
      <source>stringFileds_000_photometricAppText</source>
      <translation>광도 측정</translation>
    </message>
    <message>
      <source>stringFileds_000_scanAppText</source>
      <translation>스캔</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritesAppText</source>
      <translation>즐겨찾기</translation>
    </message>
    <message>
      <source>stringFileds_000_quantificationAppText</source>
      <translation>정량</translation>
    </message>
    <message>
      <source>stringFileds_000_colorAppText</source>
      <translation>색상</translation>
    </message>
    <message>
      <source>stringFileds_000_setupSettingsText</source>
      <translation>설정</translation>
    </message>
    <message>
      <source>stringFileds_000_setupLanuageText</source>
      <translation>언어</translation>
    </message>
    <message>
      <source>stringFileds_000_setupAdjustmentText</source>
      <translation>조정</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTervalinText</source>
      <translation>Tervalin®</translation>
    </message>
    <message>
      <source>stringFileds_000_setupDiagnosticsText</source>
      <translation>진단</translation>
    </message>
    <message>
      <source>stringFileds_000_setupToolboxText</source>
      <translation>도구 상자</translation>
    </message>
    <message>
      <source>stringFileds_000_setupFactoryResetText</source>
      <translation>공장 초기화</translation>
    </message>
    <message>
      <source>stringFileds_000_setupfwupdateText</source>
      <translation>펌웨어 업데이트</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptervalinupdateText</source>
      <translation>Tervalin® 업데이트</translation>
    </message>
    <message>
      <source>stringFileds_000_setupqdserviceText</source>
      <translation>QD-Service</translation>
    </message>
    <message>
      <source>stringFileds_000_setuptutorialText</source>
      <translation>튜토리얼</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPeripheralCheck</source>
      <translation>주변 장치 확인</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPrinterCheck</source>
      <translation>프린터 확인</translation>
    </message>
    <message>
      <source>stringFileds_000_diagnosticsPerformanceTest</source>
      <translation>성능 시험</translation>
    </message>
    <message>
      <source>stringFileds_000_setupTitle</source>
      <translation>설정 메뉴</translation>
    </message>
    <message>
      <source>stringFileds_000_toolboxTitle</source>
      <translation>도구 상자</translation>
    </message>
    <message>
      <source>stringFileds_000_methodlistEditColName</source>
      <translation>편집</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistMName</source>
      <translation>메소드 이름</translation>
    </message>
    <message>
      <source>stringFileds_000_mflistStartTxt</source>
      <translation>시작</translation>
    </message>
    <message>
      <source>stringFileds_000_favoritelistTypeTxt</source>
      <translation>유형</translation>
    </message>
    <message>
      <source>error_01_errUnexpected</source>
      <translation>예기치 않은 오류</translation>
    </message>
    <message>
      <source>error_02_errDisplayBacklight</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_03_errConnectionFailure</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_04_errFilterDiscPostion</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_05_errGratingPosition</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_06_errWavelengthCheck</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_07_errFinalInspectionConnection</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_08_errEnergyCheck</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_09_errDarkCurrentCheck</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_10_errCellInvalidCommand</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_11_errSysBaseline</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_12_errCellCommunicationNoNewValues</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_13_errMeasureTimeout</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_14_errMeasureCellWrongState</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_15_errMeasureInvalidRange</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_16_errMeasureCellBootloader</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_17_errPeripheralIOCTL</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_18_errEeprom</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_19_errUserAborted</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_20_errGraphWrongState</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_21_errGraphResultRackUnavailable</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_22_errGraphMaxNumDPExceeded</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_23_errGraphMaxNumMarksExceeded</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_24_errGraphWrongChannelID</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_25_errGraphUnitNotSupported</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_26_errGraphInvalidPoint</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_27_errGraphOutOfMem</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_28_errGardnerStandardsNotFound</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_29_errResultNoResult</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_30_errResultInvalidDPContainer</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_31_errResultInvalidDPIndex</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_32_errResultInvalidState</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_33_errMFMissing</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_34_errPCConnectPhysicalConnUnavail</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_35_errPCConnectSessionNotActive</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_36_errPCConnectWrite</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_37_errOSVersionNotCompatible</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_38_errFWVersionNotCompatible</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_39_errSendScanBlank</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_40_errSystemInfo</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_41_errCellWrongState</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_42_errReportFileGeneration</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_43_errJob</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_44_errCannotStopMeasure</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_45_errCannotSuspendMeasure</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_46_errCannotResumeMeasure</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_47_errIgnoreCommand</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_48_errFile</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_49_errSendScanSingleWL</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_50_errSwitchDisc</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_51_errSingleModeEnergyScanParamsSetting</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_52_errConnectionTimeOut</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_53_errSystem</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>error_54_errwarning</source>
      <translation>경고</translation>
    </message>
    <message>
      <source>error_formula_errwarning_PopText_253</source>
      <translation>수식 형식을 수정해야 합니다.</translation>
    </message>
    <message>
      <source>vuviz_method_selection_title</source>
      <translation>메소드 선택</translation>
    </message>
    <message>
      <source>scan_2d_barcode_prompt_text</source>
      <translation>2D 바코드를 스캔하거나 오른쪽 아이콘을 눌러 카탈로그 번호의 처음 6자리를 입력하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1000_hardware_error</source>
      <translation>하드웨어 오류</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1103_system_error</source>
      <translation>시스템 오류</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1104_error_handling_info</source>
      <translation> 기기를 다시 시작하십시오. 문제가 계속되면 서비스에 문의하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1003_absorbance_mean_num</source>
      <translation>흡광도 평균 (n=%1)</translation>
    </message>
    <message>
      <source>vuviz_1004_check_sample_compartment_title</source>
      <translation>시료실 확인</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1005_check_sample_PopText_2</source>
      <translation>광선을 가리는 것이 없고 덮개가 닫혀 있는지 확인하십시오.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1006_quant_popup_check_datapoints_label</source>
      <translation>곡선의 데이터 점을 확인하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1007_tutorial_start_a_method_by_1d_barcode_page_title_text</source>
      <translation>바코드로 시작</translation>
    </message>
    <message>
      <source>vuviz_1008_tutorial_start_a_method_by_1d_barcode_page_content_text</source>
      <translation>USB 바코드 리더기로 메소드의 바코드를 스캔하면 시작됩니다.</translation>
    </message>
    <message>
      <source>vuviz_1009_choose_your_sample_weight_text</source>
      <translation>시료 무게를 선택하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1010_insert_reference_sample_text</source>
      <translation>기준 시료 넣기 %1</translation>
    </message>
    <message>
      <source>vuviz_1011_reference_sample_text</source>
      <translation>기준 시료</translation>
    </message>
    <message>
      <source>vuviz_1017_general_text</source>
      <translation>일반</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1018_measure_and_overwrite_text</source>
      <translation>측정 후 덮어쓰기</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1019_measure_and_calculate_mean_text</source>
      <translation>측정 후 평균 계산</translation>
    </message>
    <message>
      <source>vuviz_1022_service_history_text</source>
      <translation>서비스 이력</translation>
    </message>
    <message>
      <source>vuviz_1023_service_text</source>
      <translation>서비스</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1027_long_format_text</source>
      <translation>상세 형식</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1028_short_format_text</source>
      <translation>간단 형식</translation>
    </message>
    <message>
      <source>vuviz_1029_test_history_text</source>
      <translation>시험 이력</translation>
    </message>
    <message>
      <source>vuviz_1034_sample_factors_label</source>
      <translation>시료 계수</translation>
    </message>
    <message>
      <source>vuviz_1035_default_label</source>
      <translation>기본값</translation>
    </message>
    <message>
      <source>vuviz_1036_custom_label</source>
      <translation>맞춤</translation>
    </message>
    <message>
      <source>vuviz_Printer_WaitStr</source>
      <translation>인쇄 중... 잠시 기다리십시오.</translation>
    </message>
    <message>
      <source>vuviz_printing_failed_text</source>
      <translation>인쇄에 실패했습니다. 프린터를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
      <source>vuviz_no_printer_connected_text</source>
      <translation>연결된 프린터가 없습니다.</translation>
    </message>
    <message>
      <source>factory_reset_title</source>
      <translation>공장 초기화</translation>
    </message>
    <message>
      <source>factory_reset_warning_PopText_113</source>
      <translation>모든 메소드, 결과 및 설정이 삭제됩니다.</translation>
    </message>
    <message>
      <source>factory_reset_confirmation_info_title</source>
      <translation>공장 초기화 확인</translation>
    </message>
    <message>
      <source>vuviz_common_ref_abs_label</source>
      <translation>기준 Abs</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_title_label</source>
      <translation>지속 시간 및 간격 오류</translation>
    </message>
    <message>
      <source>vuviz_popup_invalid_durationandinterval_content_label</source>
      <translation>지속 시간은 간격의 배수여야 합니다.</translation>
    </message>
    <message>
      <source>vuviz_common_peak_header_label</source>
      <translation>피크</translation>
    </message>
    <message>
      <source>vuviz_common_ref_header_label</source>
      <translation>기준</translation>
    </message>
    <message>
      <source>vuviz_common_dev_header_label</source>
      <translation>편차</translation>
    </message>
    <message>
      <source>vuviz_common_abs_header_label</source>
      <translation>흡광도</translation>
    </message>
    <message>
      <source>vuviz_reference_material_id_label</source>
      <translation>표준물질 ID</translation>
    </message>
    <message>
      <source>vuviz_certification_id_label</source>
      <translation>인증서 ID</translation>
    </message>
    <message>
      <source>vuviz_deviation_label</source>
      <translation>편차</translation>
    </message>
    <message>
      <source>vuviz_calibration_uncertainty_label</source>
      <translation>교정 불확도</translation>
    </message>
    <message>
      <source>vuviz_instrument_specification_label</source>
      <translation>기기 사양</translation>
    </message>
    <message>
      <source>vuviz_ref_abs_label</source>
      <translation>기준 흡광도</translation>
    </message>
    <message>
      <source>vuviz_meas_abs_label</source>
      <translation>측정 흡광도</translation>
    </message>
    <message>
      <source>vuviz_photometric_noise_label</source>
      <translation>광도 노이즈</translation>
    </message>
    <message>
      <source>vuviz_maximum_deviation_from_zero_label</source>
      <translation>영점 최대 편차 (%1 – 1000 nm)</translation>
    </message>
    <message>
      <source>vuviz_desired_absorbance_label</source>
      <translation>목표 흡광도</translation>
    </message>
    <message>
      <source>vuviz_actual_absorbance_label</source>
      <translation>실제 흡광도</translation>
    </message>
    <message>
      <source>vuviz_photometric_drift_label</source>
      <translation>광도 드리프트</translation>
    </message>
    <message>
      <source>vuviz_stray_light_label</source>
      <translation>미광</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1001_invalid_formula_title</source>
      <translation>잘못된 수식</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1002_invalid_formula_PopText_506</source>
      <translation>수식이 유효하지 않습니다. 수식을 수정하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1012_method_list_photo</source>
      <translation>광도 측정</translation>
    </message>
    <message>
      <source>vuviz_1013_method_list_scan</source>
      <translation>스캔</translation>
    </message>
    <message>
      <source>vuviz_1014_method_list_quantification</source>
      <translation>정량</translation>
    </message>
    <message>
      <source>vuviz_1015_method_list_color</source>
      <translation>색상</translation>
    </message>
    <message>
      <source>vuviz_1021_performance_tests_text</source>
      <translation>성능 시험</translation>
    </message>
    <message>
      <source>vuviz_1024_date_text</source>
      <translation>날짜</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1026_format_settings_text</source>
      <translation>형식 설정</translation>
    </message>
    <message>
      <source>vuviz_1030_sugar_colorStr</source>
      <translation>당 색도</translation>
    </message>
    <message>
      <source>vuviz_1031_res_name_sugar239_text</source>
      <translation>당 색도 GS2-9</translation>
    </message>
    <message>
      <source>vuviz_1032_res_name_sugar2310_text</source>
      <translation>당 색도 GS2-10</translation>
    </message>
    <message>
      <source>vuviz_1033_res_name_sugar91238_text</source>
      <translation>당 색도 GS9-8</translation>
    </message>
    <message>
      <source>vuviz_1037_hazen_apha_ptco_label</source>
      <translation>Hazen, APHA, Pt/Co</translation>
    </message>
    <message>
      <source>vuviz_1038_result_detect_min_dot_text</source>
      <translation>검출 최소</translation>
    </message>
    <message>
      <source>vuviz_1039_result_detect_max_dot_text</source>
      <translation>검출 최대</translation>
    </message>
    <message>
      <source>vuviz_helpText_1040_quantAbsorbAndTransm</source>
      <translation>수식에 사용할 흡광도(A1~A5) 또는 투과율(T1~T5)을 측정하는 파장입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1041_constants</source>
      <translation>수식에 사용하는 상수(a~j)입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1042_auxvalues_PopText_72</source>
      <translation>시료마다 입력받아 수식에 사용하는 보조값(x, y, z)입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1043_formularesults</source>
      <translation>수식으로 계산한 결과입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1044_curvename</source>
      <translation>검량선 결과의 이름입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1045_curveunit</source>
      <translation>검량선 결과의 단위입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1046_curvemeaswave_PopText_73</source>
      <translation>표준과 시료를 측정하는 파장입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1047_curvereslimits</source>
      <translation>결과를 하한 및 상한과 비교합니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1048_curvelowerlimit</source>
      <translation>결과의 하한입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1049_curveupperlimit</source>
      <translation>결과의 상한입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1050_calibcurve_PopText_74</source>
      <translation>검량선 유형: 선형, 2차 또는 3차.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1051_forcezero_PopText_75</source>
      <translation>검량선이 원점을 통과하도록 합니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1052_curvedataponits</source>
      <translation>검량선의 표준과 해당 농도 및 흡광도입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1053_performanceprinter</source>
      <translation>성능 시험 결과를 인쇄합니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1054_straylight_wavelength</source>
      <translation>미광 시험의 파장입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1055_drift_wavelength</source>
      <translation>드리프트 시험의 파장입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1056_photoaccurcy_refvalue</source>
      <translation>광도 정확도 시험의 기준값입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1057_noise_wavelength</source>
      <translation>노이즈 시험의 파장입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1058_perhp_printer</source>
      <translation>프린터 연결 상태입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1059_perhp_usb</source>
      <translation>USB 메모리 상태입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1060_perhp_kovadirect</source>
      <translation>KovaDirect 연결 상태입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1061_perhp_barcode</source>
      <translation>USB 바코드 리더기 상태입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1062_perhp_tkkit</source>
      <translation>테스트 키트용 내장 바코드 리더기 상태입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1063_spectro_sampleid</source>
      <translation>테스트 키트 측정의 시료 식별입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1064_general_export</source>
      <translation>측정 후 결과 내보내기입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1065_spectrocitation</source>
      <translation>결과의 표기 형식입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1066_photoaccurcy_refwave</source>
      <translation>시험 포인트의 기준 파장입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1067_photoaccurcy_refabs</source>
      <translation>시험 포인트의 기준 흡광도입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1068_quantAandTname</source>
      <translation>파장의 이름입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1069_quantAandTvalue</source>
      <translation>파장(nm)입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1070_quantauxname</source>
      <translation>보조값의 이름입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1071_quantauxvalue</source>
      <translation>보조값의 기본값입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1072_resformula</source>
      <translation>결과의 수식입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1073_datapointmeas</source>
      <translation>데이터 점당 측정 횟수입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1074_concentration</source>
      <translation>표준의 농도입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1075_datapointabsorb</source>
      <translation>표준의 흡광도입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1076_formula_res_name</source>
      <translation>결과의 이름입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1077_formula_res_unit</source>
      <translation>결과의 단위입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1078_formula_res_limits</source>
      <translation>결과를 하한 및 상한과 비교합니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1079__formula_res_lowerlimit</source>
      <translation>결과의 하한입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1080__formula_res_upperlimit</source>
      <translation>결과의 상한입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1081__formula_res_decimal</source>
      <translation>결과의 소수 자릿수입니다.</translation>
    </message>
    <message>
      <source>vuviz_1082_initialOperation</source>
      <translation>최초 가동</translation>
    </message>
    <message>
      <source>vuviz_1083_lastService</source>
      <translation>최근 서비스</translation>
    </message>
    <message>
      <source>vuviz_1084_serviceLife</source>
      <translation>서비스 주기</translation>
    </message>
    <message>
      <source>vuviz_1085_nextService</source>
      <translation>다음 서비스</translation>
    </message>
    <message>
      <source>vuviz_1086_reminder</source>
      <translation>알림</translation>
    </message>
    <message>
      <source>vuviz_1087_daysBeforeExpiry</source>
      <translation>만료 전 일수</translation>
    </message>
    <message>
      <source>vuviz_helpText_1088_initialOperation</source>
      <translation>기기를 처음 가동한 날짜입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1089_lastService</source>
      <translation>최근 서비스 날짜입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1090_serviceLife</source>
      <translation>두 서비스 사이의 일수입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1091_nextService</source>
      <translation>다음 서비스 예정일입니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1092_reminder</source>
      <translation>서비스 예정일 전에 알립니다.</translation>
    </message>
    <message>
      <source>vuviz_helpText_1093_daysBeforeExpiry</source>
      <translation>예정일 며칠 전에 알림을 표시할지 정합니다.</translation>
    </message>
    <message>
      <source>vuviz_1094_serviceSettings_pageTitle</source>
      <translation>서비스 설정</translation>
    </message>
    <message>
      <source>vuviz_1095_serviceHistory_pageTitle</source>
      <translation>서비스 이력</translation>
    </message>
    <message>
      <source>vuviz_serviceHistory_empty_text</source>
      <translation>기록된 서비스가 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_1128_empty_the_holder_text</source>
      <translation>셀 홀더를 비우십시오.</translation>
    </message>
    <message>
      <source>vuviz_settings_lamp_sleep_mode</source>
      <translation>램프 절전 모드</translation>
    </message>
    <message>
      <source>vuviz_update_title_str</source>
      <translation>업데이트</translation>
    </message>
    <message>
      <source>vuviz_export_successful_PopText_514</source>
      <translation>내보내기에 성공했습니다.</translation>
    </message>
    <message>
      <source>vuviz_abs_max_dev_str</source>
      <translation>흡광도 최대 편차</translation>
    </message>
    <message>
      <source>vuviz_tran_max_dev_str</source>
      <translation>투과율 최대 편차</translation>
    </message>
    <message>
      <source>vuviz_max_lamda_str</source>
      <translation>λ 최대</translation>
    </message>
    <message>
      <source>vuviz_min_lamda_str</source>
      <translation>λ 최소</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_expired_text</source>
      <translation>만료됨</translation>
    </message>
    <message>
      <source>vuviz_ref_wavelengths_text</source>
      <translation>기준
파
장</translation>
    </message>
    <message>
      <source>vuviz_1129_results_history_text</source>
      <translation>결과 이력</translation>
    </message>
    <message>
      <source>vuviz_1130_optical_unit_update_PopText_515</source>
      <translation>광학 장치 펌웨어를 업데이트하는 중입니다. 기기 전원을 끄지 마십시오.</translation>
    </message>
    <message>
      <source>vuviz_1131_usb_not_ready_require_PopText_516</source>
      <translation>USB 메모리가 준비되지 않았습니다. 몇 초 후에 다시 시도하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1132_init_failed_require_restart_PopText_517</source>
      <translation>기기 초기화에 실패하여 현재 측정할 수 없습니다. 기기를 다시 시작하십시오. 오류가 계속되면 VELDACOR 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1133_light_source_run_out_PopText_518</source>
      <translation>램프 수명이 다했습니다. 즉시 램프를 교체하십시오. '계속'을 누르면 홈 화면으로 돌아갑니다.</translation>
    </message>
    <message>
      <source>vuviz_1134_methodlist_refValues_text</source>
      <translation>기준값</translation>
    </message>
    <message>
      <source>vuviz_1135_subboarding_fw_updating_text</source>
      <translation>광학 장치 펌웨어 업데이트 중...</translation>
    </message>
    <message>
      <source>vuviz_1136_usb_connect_page_title</source>
      <translation>메소드 가져오기/내보내기</translation>
    </message>
    <message>
      <source>vuviz_1137_lot_id_text</source>
      <translation>로트 ID</translation>
    </message>
    <message>
      <source>vuviz_1138_continue_anyway_button_text</source>
      <translation>그래도 계속</translation>
    </message>
    <message>
      <source>vuviz_1139_enter_formula_text</source>
      <translation>수식 입력</translation>
    </message>
    <message>
      <source>vuviz_1140_hesk_interrupt_restart_PopText_519</source>
      <translation>Hesk 통신이 중단되었습니다. 기기를 다시 시작하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1141_back_home_screen_PopText_520</source>
      <translation>서비스를 시작하려면 홈 화면으로 돌아가십시오.</translation>
    </message>
    <message>
      <source>vuviz_1142_PT_method_name_BF</source>
      <translation>기준선 평탄도</translation>
    </message>
    <message>
      <source>vuviz_1143_PT_method_name_WA</source>
      <translation>파장 정확도</translation>
    </message>
    <message>
      <source>vuviz_1144_PT_method_name_PA</source>
      <translation>광도 정확도</translation>
    </message>
    <message>
      <source>vuviz_1145_Concentration_Abbr_text</source>
      <translation>농도</translation>
    </message>
    <message numerus="yes">
      <source>vuviz_popInfo_1096_reminderBeforeReached_PopText_270</source>
      <translation>
        <numerusform>만료 %1일 전입니다. 자세한 내용은 설정 메뉴 &gt; 도구 상자 &gt; QD-Service &gt; 설정에서 확인하십시오.</numerusform>
      </translation>
    </message>
    <message>
      <source>vuviz_popInfo_1097_reminderExpired_PopText_271</source>
      <translation>서비스 기한이 되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_1098_days_text</source>
      <translation>일</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1099_opticalunitFwold</source>
      <translation>최근 기기 펌웨어 업데이트로 인해 대응하는 광학 장치 펌웨어로 업데이트해야 합니다.</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1100_instrumentFwold</source>
      <translation>최근 광학 장치 펌웨어 업데이트로 인해 대응하는 기기 펌웨어로 업데이트해야 합니다.</translation>
    </message>
    <message>
      <source>vuviz_1101_compatibilitytitle</source>
      <translation>펌웨어 호환성</translation>
    </message>
    <message>
      <source>vuviz_popInfo_1102_printercheck_108</source>
      <translation>프린터 테스트 페이지가 인쇄되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_1105_overwriting_method_PopTitle</source>
      <translation>메소드 덮어쓰기</translation>
    </message>
    <message>
      <source>vuviz_1106_overwriting_method_PopText_265</source>
      <translation>위치 %2의 메소드 «%1»을(를) USB 메모리의 메소드 «%3»(으)로 덮어쓰시겠습니까?</translation>
    </message>
    <message>
      <source>vuviz_1107_enable_data_export_to_KovaDirect_PopText_7</source>
      <translation>KovaDirect로 데이터 내보내기를 활성화하시겠습니까?
KovaDirect 연결이 필요합니다.</translation>
    </message>
    <message>
      <source>vuviz_1109_lamp_usage_reset_PopText_251</source>
      <translation>램프 사용 카운터가 초기화되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_lamp_reset_blanks_kept_PopText</source>
      <translation>다음 메소드에 저장된 블랭크를 지울 수 없습니다: %1. 이 메소드로 측정하기 전에 새 블랭크를 측정하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1111_connect_to_usb_flash_PopText_116</source>
      <translation>업데이트 파일이 있는 USB 메모리를 연결하십시오.</translation>
    </message>
    <message>
      <source>vuviz_update_file_missing_text</source>
      <translation>USB 메모리에 업데이트 파일(%1)이 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_read_text</source>
      <translation>USB 메모리의 업데이트 파일(%1)을 읽을 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_update_file_empty_text</source>
      <translation>USB 메모리의 업데이트 파일(%1)이 비어 있습니다.</translation>
    </message>
    <message>
      <source>vuviz_update_file_not_regular_text</source>
      <translation>USB 메모리의 업데이트 파일(%1)이 일반 파일이 아닙니다. 장비가 이 파일을 열지 않았습니다.</translation>
    </message>
    <message>
      <source>vuviz_update_bundle_missing_text</source>
      <translation>USB 메모리에서 업데이트 패키지를 찾을 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_update_user_data_not_back_text</source>
      <translation>업데이트가 시작되지 않았습니다. 데이터를 복원하지 못했습니다. 기기를 다시 시작하면 복원됩니다.</translation>
    </message>
    <message>
      <source>vuviz_1126_no_method_available_PopTitle</source>
      <translation>사용 가능한 메소드 없음</translation>
    </message>
    <message>
      <source>vuviz_1127_no_method_available_PopText_264</source>
      <translation>이 위치에 메소드가 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_import_files_left_out_text</source>
      <translation>일부 파일이 목록에 없습니다. USB 메모리의 링크, 파이프, 장치는 읽지 않습니다.</translation>
    </message>
    <message>
      <source>vuviz_1146_Lid_Open_text</source>
      <translation>열림</translation>
    </message>
    <message>
      <source>vuviz_1147_Lid_Close_text</source>
      <translation>닫힘</translation>
    </message>
    <message>
      <source>vuviz_1148_Baseline_adjustment_text</source>
      <translation>기준선 조정</translation>
    </message>
    <message>
      <source>vuviz_1149_Lid_status_text</source>
      <translation>덮개 상태</translation>
    </message>
    <message>
      <source>vuviz_1150_Barcode_text</source>
      <translation>바코드</translation>
    </message>
    <message>
      <source>vuviz_1151_Sample_holder_position_text</source>
      <translation>시료 홀더 위치</translation>
    </message>
    <message>
      <source>vuviz_1152_Filter_position_text</source>
      <translation>필터 위치</translation>
    </message>
    <message>
      <source>vuviz_1153_Current_wavelength_text</source>
      <translation>현재 파장</translation>
    </message>
    <message>
      <source>vuviz_1154_Current_sample_energy_text</source>
      <translation>현재 시료 에너지</translation>
    </message>
    <message>
      <source>vuviz_1155_Current_reference_energy_text</source>
      <translation>현재 기준 에너지</translation>
    </message>
    <message>
      <source>vuviz_1156_Current_gain_text</source>
      <translation>현재 이득</translation>
    </message>
    <message>
      <source>vuviz_1157_KDError_SWHWErr_text</source>
      <translation>기기에 심각한 시스템 또는 하드웨어 오류가 발생했습니다. 기기를 재부팅하고 KovaDirect UV/VIS에 다시 연결하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1161_quan_Operators_label</source>
      <translation>연산자</translation>
    </message>
    <message>
      <source>vuviz_1162_downgrade_instrument_text_PopText_530</source>
      <translation>기기 펌웨어가 다운그레이드되어 이전 메소드와 결과가 삭제됩니다.</translation>
    </message>
    <message>
      <source>vuviz_1163_History_Reach50_text_PopText_531</source>
      <translation>%1개가 넘는 결과가 저장되었습니다. 기기 응답이 느려질 수 있습니다. 결과를 삭제하는 것이 좋습니다.</translation>
    </message>
    <message>
      <source>vuviz_1164_History_Export_WaitStr</source>
      <translation>내보내는 중...  잠시 기다리십시오. 창이 자동으로 닫힙니다.</translation>
    </message>
    <message>
      <source>vuviz_spectro_analyte_absorbance_text</source>
      <translation>분석 대상 흡광도</translation>
    </message>
    <message>
      <source>vuviz_1016_method_list_favorites</source>
      <translation>즐겨찾기</translation>
    </message>
    <message>
      <source>vuviz_1020_imp_exp_text</source>
      <translation>가져오기/내보내기</translation>
    </message>
    <message>
      <source>vuviz_1025_catalog_text</source>
      <translation>카탈로그</translation>
    </message>
    <message>
      <source>vuviz_1108_data_unable_transmitted_to_kovadirect_PopText_161</source>
      <translation>데이터를 KovaDirect로 보낼 수 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_1110_cuvette_allowed_perforemance_PopText_239</source>
      <translation>성능 시험에는 10 mm 셀만 사용할 수 있습니다.</translation>
    </message>
    <message>
      <source>vuviz_1113_tervalin_method_update_failed_154</source>
      <translation>Tervalin® 메소드 업데이트에 실패했습니다.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_file_too_large_text</source>
      <translation>USB 메모리의 Tervalin® 메소드 파일이 4 MB보다 큽니다. 장비가 이 파일을 읽지 않았습니다.</translation>
    </message>
    <message>
      <source>vuviz_tervalin_files_not_methods_text</source>
      <translation>USB 메모리의 파일은 이 장비용 Tervalin® 메소드 파일이 아닙니다. 제공된 그대로의 업데이트 파일을 사용하십시오.</translation>
    </message>
    <message>
      <source>vuviz_1114_lid_detected_open_PopTitle</source>
      <translation>덮개 열림</translation>
    </message>
    <message>
      <source>vuviz_1115_lid_detected_open_PopText_502</source>
      <translation>덮개가 열렸습니다. 덮개를 닫으십시오.</translation>
    </message>
    <message>
      <source>vuviz_1158_KDError_WrongData_text</source>
      <translation>KovaDirect에서 받은 데이터가 잘못되었습니다.</translation>
    </message>
    <message>
      <source>vuviz_1159_KDError_Busy_text</source>
      <translation>기기가 사용 중입니다.</translation>
    </message>
    <message>
      <source>vuviz_1160_KDError_WrongState_text</source>
      <translation>기기 상태에서 이 명령을 실행할 수 없습니다.</translation>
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
      <translation>시료 무게를 입력하십시오.</translation>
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
      <translation>한계 상태</translation>
    </message>
    <message>
      <source>vuviz_eAnalysisType_straylightStr</source>
      <translation>미광</translation>
    </message>
    <message>
      <source>vuviz_error_fw_update_file_not_available_title</source>
      <translation>펌웨어 업데이트 파일 없음</translation>
    </message>
    <message>
      <source>vuviz_error_usb_stick_not_available_title</source>
      <translation>USB 메모리 사용 불가</translation>
    </message>
    <message>
      <source>vuviz_kd_error_instrument_not_under_expert_mode_title</source>
      <translation>기기가 전문가 모드가 아닙니다.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_PopText_12</source>
      <translation>연결된 USB 메모리가 없습니다. USB 메모리를 연결하십시오.</translation>
    </message>
    <message>
      <source>vuviz_no_usb_stick_connected_title_text</source>
      <translation>USB 메모리 없음</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_content_text</source>
      <translation>곡선에 데이터 점이 없습니다.</translation>
    </message>
    <message>
      <source>vuviz_popup_curve_nodatapoints_title_text</source>
      <translation>데이터 점 없음</translation>
    </message>
    <message>
      <source>vuviz_popup_fomula_error_text</source>
      <translation>수식 오류</translation>
    </message>
    <message>
      <source>vuviz_popup_updatetk_diffversionerror_info_512</source>
      <translation>업데이트 파일이 다른 버전용입니다.</translation>
    </message>
    <message>
      <source>vuviz_result_absorbance_a_text</source>
      <translation>흡광도 [A]</translation>
    </message>
    <message>
      <source>vuviz_result_namenum_label</source>
      <translation>결과 이름 %1</translation>
    </message>
    <message>
      <source>vuviz_result_spectro_categories_text</source>
      <translation>범주</translation>
    </message>
    <message>
      <source>vuviz_result_transmittance_t_text</source>
      <translation>투과율 [%T]</translation>
    </message>
    <message>
      <source>vuviz_result_wavelengths_text</source>
      <translation>파장</translation>
    </message>
  </context>
</TS>
