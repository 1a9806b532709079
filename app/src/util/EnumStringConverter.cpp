#include "util/EnumStringConverter.h"

#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QMutexLocker>

#include <atomic>

namespace util {

namespace enumtext_detail {

using translator::UVTranslator;
using util::NonTranslationStr;

std::atomic<EnumStringConverter*> g_converter{nullptr};

// The getter of a translated text (T) or of a fixed text (F).
struct Text
{
    QString (UVTranslator::*translated)() const;
    QString (*fixed)();
};
constexpr Text T(QString (UVTranslator::*getter)() const)
{
    return {getter, nullptr};
}
constexpr Text F(QString (*getter)())
{
    return {nullptr, getter};
}

// One value of an enumeration and its text.
struct EnumText
{
    int value;
    Text text;
};

QString textOf(const EnumText& entry)
{
    if (entry.text.fixed != nullptr)
        return entry.text.fixed();
    return (UVTranslator::current().*entry.text.translated)();
}

template <std::size_t N> QString lookup(const EnumText (&table)[N], int value)
{
    for (const EnumText& entry : table) {
        if (entry.value == value)
            return textOf(entry);
    }
    return QString();
}

// The tables, named after their conversion.

constexpr EnumText getEAnalysisTypeStr[] = {
    {0, T(&UVTranslator::getEAnalysisType_UndefinedStr)},
    {1, T(&UVTranslator::getEAnalysisType_PhotometricStr)},
    {2, T(&UVTranslator::getEAnalysisType_ScanStr)},
    {3, T(&UVTranslator::getEAnalysisType_QuantificationStr)},
    {4, T(&UVTranslator::getEAnalysisType_ColorStr)},
    {5, T(&UVTranslator::getEAnalysisType_TervalinStr)},
    {6, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
    {7, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
    {8, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
    {9, T(&UVTranslator::getEAnalysisType_FavoritesStr)},
    {10, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
    {11, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
    {12, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
    {13, T(&UVTranslator::getEAnalysisType_PerformanceStr)},
};

constexpr EnumText getEInstrumentTypeStr[] = {
    {0, T(&UVTranslator::getEInstrumentType_UndefinedStr)},
    {1, T(&UVTranslator::getEInstrumentType_VISStr)},
    {2, T(&UVTranslator::getEInstrumentType_UVStr)},
};

constexpr EnumText getEUnitStr[] = {
    {0, F(&NonTranslationStr::getEUnit_noUnitStr)},
    {1, T(&UVTranslator::getEUnit_absorbanceStr)},
    {2, T(&UVTranslator::getEUnit_transmittanceStr)},
    {3, T(&UVTranslator::getEUnit_bothStr)},
    {4, T(&UVTranslator::getEUnit_gStr)},
    {5, T(&UVTranslator::getEUnit_nmStr)},
    {6, T(&UVTranslator::getEUnit_mmStr)},
    {7, T(&UVTranslator::getEUnit_inchStr)},
    {8, T(&UVTranslator::getEUnit_cmStr)},
};

constexpr EnumText getEPathLengthTypeStr[] = {
    {0, T(&UVTranslator::getEPathLengthType_AutoStr)},
    {1, T(&UVTranslator::getEPathLengthType_FixedStr)},
};

constexpr EnumText getECuvettePositionStr[] = {
    {0, T(&UVTranslator::geteCuvettePosition_noneStr)},
    {1, F(&NonTranslationStr::geteCuvettePosition_10mmStr)},
    {2, F(&NonTranslationStr::geteCuvettePosition_16mmStr)},
    {3, F(&NonTranslationStr::geteCuvettePosition_13mmStr)},
    {4, F(&NonTranslationStr::geteCuvettePosition_20mmStr)},
    {5, F(&NonTranslationStr::geteCuvettePosition_30mmStr)},
    {6, F(&NonTranslationStr::geteCuvettePosition_40mmStr)},
    {7, F(&NonTranslationStr::geteCuvettePosition_1inchStr)},
    {8, F(&NonTranslationStr::geteCuvettePosition_50mmStr)},
    {9, F(&NonTranslationStr::geteCuvettePosition_01mmStr)},
    {10, F(&NonTranslationStr::geteCuvettePosition_02mmStr)},
    {11, F(&NonTranslationStr::geteCuvettePosition_05mmStr)},
    {12, F(&NonTranslationStr::geteCuvettePosition_1mmStr)},
    {13, F(&NonTranslationStr::geteCuvettePosition_2mmStr)},
    {14, F(&NonTranslationStr::geteCuvettePosition_5mmStr)},
};

constexpr EnumText getEColorScaleStr[] = {
    {0, T(&UVTranslator::getEColorScale_noneStr)},
    {1, T(&UVTranslator::getEColorScale_avStr)},
    {2, T(&UVTranslator::getEColorScale_asbcStr)},
    {3, T(&UVTranslator::getEColorScale_astmStr)},
    {4, T(&UVTranslator::getEColorScale_chromaticityStr)},
    {5, T(&UVTranslator::getEColorScale_ciecolordiffStr)},
    {6, T(&UVTranslator::getEColorScale_cielabStr)},
    {7, T(&UVTranslator::getEColorScale_cieluvStr)},
    {8, T(&UVTranslator::getEColorScale_color410Str)},
    {9, T(&UVTranslator::getEColorScale_color7887Str)},
    {10, T(&UVTranslator::getEColorScale_ebcStr)},
    {11, T(&UVTranslator::getEColorScale_gardnerStr)},
    {12, T(&UVTranslator::getEColorScale_gloriesStr)},
    {13, T(&UVTranslator::getEColorScale_hazenStr)},
    {14, T(&UVTranslator::getEColorScale_hessivesStr)},
    {15, T(&UVTranslator::getEColorScale_iodineStr)},
    {16, T(&UVTranslator::getEColorScale_oivwineStr)},
    {17, T(&UVTranslator::getEColorScale_sacu254corrStr)},
    {18, T(&UVTranslator::getEColorScale_sacu254Str)},
    {19, T(&UVTranslator::getEColorScale_saca254Str)},
    {20, T(&UVTranslator::getEColorScale_saca436Str)},
    {21, T(&UVTranslator::getEColorScale_sayboltStr)},
    {22, T(&UVTranslator::getEColorScale_sugar137Str)},
    {23, T(&UVTranslator::getEColorScale_sugar2310Str)},
    {24, T(&UVTranslator::getEColorScale_sugar239Str)},
    {25, T(&UVTranslator::getEColorScale_sugar91238Str)},
    {26, T(&UVTranslator::getEColorScale_tvStr)},
    {27, T(&UVTranslator::getEColorScale_txtytzStr)},
    {28, T(&UVTranslator::getEColorScale_uvabs254Str)},
    {29, T(&UVTranslator::getEColorScale_orgconstStr)},
    {30, T(&UVTranslator::getEColorScale_yellownessStr)},
};

constexpr EnumText getELanguageStr[] = {
    {0, F(&NonTranslationStr::getELanguage_EnglishStr)},
    {1, F(&NonTranslationStr::getELanguage_ChineseStr)},
    {2, F(&NonTranslationStr::getELanguage_GermanStr)},
    {3, F(&NonTranslationStr::getELanguage_SpanishStr)},
    {4, F(&NonTranslationStr::getELanguage_FrenchStr)},
    {5, F(&NonTranslationStr::getELanguage_ItalianStr)},
    {6, F(&NonTranslationStr::getELanguage_JapaneseStr)},
    {7, F(&NonTranslationStr::getELanguage_PortugueseStr)},
    {8, F(&NonTranslationStr::getELanguage_ThaiStr)},
    {9, F(&NonTranslationStr::getELanguage_TurkishStr)},
    {10, F(&NonTranslationStr::getELanguage_KoreanStr)},
    {11, F(&NonTranslationStr::getELanguage_PolishStr)},
    {12, F(&NonTranslationStr::getELanguage_BahasaStr)},
    {13, F(&NonTranslationStr::getELanguage_RussianStr)},
    {14, F(&NonTranslationStr::getELanguage_EmptyStr)},
};

constexpr EnumText getEResultStr[] = {
    {0, T(&UVTranslator::getEResultType_UnknownStr)},
    {1, T(&UVTranslator::getEResultType_OKStr)},
    {2, F(&NonTranslationStr::getEResult_OutRangeStr)},
    {3, F(&NonTranslationStr::getEResult_ResultLowerLimitStr)},
    {4, F(&NonTranslationStr::getEResult_ResultUpperLimitStr)},
    {5, F(&NonTranslationStr::getEResult_TemperatureLowerLimitStr)},
    {6, F(&NonTranslationStr::getEResult_TemperatureUpperLimitStr)},
    {7, F(&NonTranslationStr::getEResult_ErrorStr)},
};

constexpr EnumText getEDateFormatStr[] = {{0, F(&NonTranslationStr::getEDateFormat_EURStr)},
                                          {1, F(&NonTranslationStr::getEDateFormat_USStr)},
                                          {2, F(&NonTranslationStr::getEDateFormat_YearFirstStr)}};

constexpr EnumText getETimeFormatStr[] = {
    {0, T(&UVTranslator::getETimeFormat_24hStr)},
    {1, T(&UVTranslator::getETimeFormat_AmPmStr)},
};

constexpr EnumText getEFileFormatStr[] = {
    {0, T(&UVTranslator::getEFileFormat_NoneStr)},
    {1, T(&UVTranslator::getEFileFormat_PDFStr)},
    {2, T(&UVTranslator::getEFileFormat_CSVStr)},
};

constexpr EnumText getEFirmwareUpdateTypeStr[] = {
    {0, T(&UVTranslator::getEFirmwareUpdateType_InstrumentStr)},
    {1, T(&UVTranslator::getEFirmwareUpdateType_OpticalUnitStr)},
    {2, T(&UVTranslator::getEFirmwareUpdateType_TervalinStr)},
};

constexpr EnumText getEGUIDEPopupTypeStr[] = {
    {0, T(&UVTranslator::getEGUIDEPopupType_InfoStr)},
    {1, T(&UVTranslator::getEGUIDEPopupType_WarningStr)},
    {2, T(&UVTranslator::getEGUIDEPopupType_ErrorStr)},
};

constexpr EnumText getEMemoryCopyActionStr[] = {
    {0, T(&UVTranslator::getEMemoryCopyAction_ImportStr)},
    {1, T(&UVTranslator::getEMemoryCopyAction_ExportStr)},
};

constexpr EnumText getEImportExportStr[] = {
    {0, T(&UVTranslator::getEImportExport_ExportStr)},
    {1, T(&UVTranslator::getEImportExport_ImportStr)},
};

constexpr EnumText getEPrintoutTypeStr[] = {
    {0, T(&UVTranslator::getEPrintoutType_NoStr)},
    {1, T(&UVTranslator::getEPrintoutType_ShortStr)},
    {2, T(&UVTranslator::getEPrintoutType_LongStr)},
};

constexpr EnumText getEExportToUSBTypeStr[] = {
    {0, T(&UVTranslator::getEExportToUSBType_NoStr)},
    {1, T(&UVTranslator::getEExportToUSBType_ShortStr)},
    {2, T(&UVTranslator::getEExportToUSBType_LongStr)},
};

constexpr EnumText getESampleIDTypeStr[] = {
    {0, T(&UVTranslator::getESampleIDType_NoneStr)},
    {1, T(&UVTranslator::getESampleIDType_FixedStr)},
    {2, T(&UVTranslator::getESampleIDType_VariableStr)},
};

constexpr EnumText getESampleSizeEntryTypeStr[] = {
    {0, T(&UVTranslator::getESampleSizeEntryType_FixedStr)},
    {1, T(&UVTranslator::getESampleSizeEntryType_VariableStr)},
};

constexpr EnumText getECalibrationModeStr[] = {
    {0, T(&UVTranslator::getECalibrationMode_LinearStr)},
    {1, F(&NonTranslationStr::getECalibrationMode_SegmentStr)},
};

constexpr EnumText getETemperatureTypeStr[] = {{0, F(&NonTranslationStr::getETemperatureType_CentigradeStr)},
                                               {1, F(&NonTranslationStr::getETemperatureType_FahrenheitStr)}};

constexpr EnumText getEMeasurementStatusStr[] = {
    {0, T(&UVTranslator::getEMeasurementStatus_StartStr)},
    {1, T(&UVTranslator::getEMeasurementStatus_StopStr)},
    {2, T(&UVTranslator::getEMeasurementStatus_ErrorStr)},
    {3, T(&UVTranslator::getEMeasurementStatus_DoneStr)},
};

constexpr EnumText getEFontStyleStr[] = {
    {0, T(&UVTranslator::getEFontStyle_InvalidStr)},
    {1, T(&UVTranslator::getEFontStyle_NormalStr)},
    {2, F(&NonTranslationStr::getEFontStyle_BoldStr)},
    {3, F(&NonTranslationStr::getEFontStyle_ItalicStr)},
};

constexpr EnumText getEDecimalsStr[] = {{0, F(&NonTranslationStr::getEDecimals_0Str)},
                                        {1, F(&NonTranslationStr::getEDecimals_1Str)},
                                        {2, F(&NonTranslationStr::getEDecimals_2Str)},
                                        {3, F(&NonTranslationStr::getEDecimals_3Str)},
                                        {4, F(&NonTranslationStr::getEDecimals_4Str)}};

// 0 (none), 2 and 4 (the in-between speeds) have no text.
constexpr EnumText getEScanSpeedStr[] = {
    {1, T(&UVTranslator::getEScanSpeed_HighStr)},
    {3, T(&UVTranslator::getEScanSpeed_MediumStr)},
    {5, T(&UVTranslator::getEScanSpeed_LowStr)},
};

constexpr EnumText getEPeakValleyTypeStr[] = {
    {0, T(&UVTranslator::getEPeakValleyType_NoStr)},
    {1, T(&UVTranslator::getEPeakValleyType_PeakStr)},
    {2, T(&UVTranslator::getEPeakValleyType_ValleyStr)},
    {3, T(&UVTranslator::getEPeakValleyType_BothStr)},
};

constexpr EnumText getESensitivityStr[] = {
    {0, T(&UVTranslator::getESensitivity_LowStr)},
    {1, T(&UVTranslator::getESensitivity_HighStr)},
    {2, T(&UVTranslator::getESensitivity_OwnStr)},
};

constexpr EnumText getEEventWaitResultStr[] = {
    {1, T(&UVTranslator::getEEventWaitResult_OkStr)},
    {2, T(&UVTranslator::getEEventWaitResult_TimeoutStr)},
    {3, T(&UVTranslator::getEEventWaitResult_ErrorStr)},
};

constexpr EnumText getESampleResultStatusStr[] = {
    {0, T(&UVTranslator::getESampleResultStatus_OKStr)},
    {1, T(&UVTranslator::getESampleResultStatus_ExcludedStr)},
    {2, T(&UVTranslator::getESampleResultStatus_ErrorStr)},
    {3, F(&NonTranslationStr::getESampleResultStatus_NotDoneStr)},
};

constexpr EnumText getECalculationTypeStr[] = {
    {0, T(&UVTranslator::getECalculationType_noneStr)},
    {1, T(&UVTranslator::getECalculationType_formulaStr)},
    {2, T(&UVTranslator::getECalculationType_curveStr)},
};

constexpr EnumText getECurveTypeStr[] = {
    {0, T(&UVTranslator::getECurveType_linearStr)},
    {1, T(&UVTranslator::getECurveType_quadraticStr)},
    {2, T(&UVTranslator::getECurveType_cubicStr)},
};

constexpr EnumText getEResultNumStr[] = {
    {0, T(&UVTranslator::getEResultNum_noneStr)},   {1, F(&NonTranslationStr::getEResultNum_1Str)},
    {2, F(&NonTranslationStr::getEResultNum_2Str)}, {3, F(&NonTranslationStr::getEResultNum_3Str)},
    {4, F(&NonTranslationStr::getEResultNum_4Str)},
};

constexpr EnumText getEAuxValueStr[] = {{0, F(&NonTranslationStr::getEAuxValue_0Str)},
                                        {1, F(&NonTranslationStr::getEAuxValue_1Str)},
                                        {2, F(&NonTranslationStr::getEAuxValue_2Str)},
                                        {3, F(&NonTranslationStr::getEAuxValue_3Str)}};

constexpr EnumText getEIlluminantStr[] = {{0, F(&NonTranslationStr::getEIlluminant_AStr)},
                                          {1, F(&NonTranslationStr::getEIlluminant_D65Str)},
                                          {2, F(&NonTranslationStr::getEIlluminant_CStr)}};

constexpr EnumText getEObserverStr[] = {{0, F(&NonTranslationStr::getEObserver_2Str)},
                                        {1, F(&NonTranslationStr::getEObserver_10Str)}};

constexpr EnumText kYesNo[] = {{0, T(&UVTranslator::getBoolNoStr)}, {1, T(&UVTranslator::getBoolYesStr)}};

constexpr EnumText kOnOff[] = {{0, F(&NonTranslationStr::getBoolOffStr)},
                               {1, F(&NonTranslationStr::getBoolOnStr)}};

} // namespace enumtext_detail

EnumStringConverter::EnumStringConverter() : QObject(nullptr)
{
    EnumStringConverter* none = nullptr;
    enumtext_detail::g_converter.compare_exchange_strong(none, this);
}

EnumStringConverter::~EnumStringConverter()
{
    EnumStringConverter* self = this;
    enumtext_detail::g_converter.compare_exchange_strong(self, nullptr);
}

EnumStringConverter* EnumStringConverter::instance()
{
    return enumtext_detail::g_converter.load();
}

QString EnumStringConverter::text(QString (EnumStringConverter::*conversion)(int), int value)
{
    EnumStringConverter* converter = instance();
    return converter != nullptr ? (converter->*conversion)(value) : QString();
}

// A conversion: its table, read under the converter's mutex.
#define ENUMTEXT_CONVERSION(name)                                                                            \
    QString EnumStringConverter::name(int value)                                                             \
    {                                                                                                        \
        QMutexLocker lock(&m_mutex);                                                                         \
        return enumtext_detail::lookup(enumtext_detail::name, value);                                        \
    }

ENUMTEXT_CONVERSION(getEAnalysisTypeStr)
ENUMTEXT_CONVERSION(getEInstrumentTypeStr)
ENUMTEXT_CONVERSION(getEUnitStr)
ENUMTEXT_CONVERSION(getEPathLengthTypeStr)
ENUMTEXT_CONVERSION(getECuvettePositionStr)
ENUMTEXT_CONVERSION(getEColorScaleStr)
ENUMTEXT_CONVERSION(getELanguageStr)
ENUMTEXT_CONVERSION(getEResultStr)
ENUMTEXT_CONVERSION(getEDateFormatStr)
ENUMTEXT_CONVERSION(getETimeFormatStr)
ENUMTEXT_CONVERSION(getEFileFormatStr)
ENUMTEXT_CONVERSION(getEFirmwareUpdateTypeStr)
ENUMTEXT_CONVERSION(getEGUIDEPopupTypeStr)
ENUMTEXT_CONVERSION(getEMemoryCopyActionStr)
ENUMTEXT_CONVERSION(getEImportExportStr)
ENUMTEXT_CONVERSION(getEPrintoutTypeStr)
ENUMTEXT_CONVERSION(getEExportToUSBTypeStr)
ENUMTEXT_CONVERSION(getESampleIDTypeStr)
ENUMTEXT_CONVERSION(getESampleSizeEntryTypeStr)
ENUMTEXT_CONVERSION(getECalibrationModeStr)
ENUMTEXT_CONVERSION(getETemperatureTypeStr)
ENUMTEXT_CONVERSION(getEMeasurementStatusStr)
ENUMTEXT_CONVERSION(getEFontStyleStr)
ENUMTEXT_CONVERSION(getEDecimalsStr)
ENUMTEXT_CONVERSION(getEScanSpeedStr)
ENUMTEXT_CONVERSION(getEPeakValleyTypeStr)
ENUMTEXT_CONVERSION(getESensitivityStr)
ENUMTEXT_CONVERSION(getEEventWaitResultStr)
ENUMTEXT_CONVERSION(getESampleResultStatusStr)
ENUMTEXT_CONVERSION(getECalculationTypeStr)
ENUMTEXT_CONVERSION(getECurveTypeStr)
ENUMTEXT_CONVERSION(getEResultNumStr)
ENUMTEXT_CONVERSION(getEAuxValueStr)
ENUMTEXT_CONVERSION(getEIlluminantStr)
ENUMTEXT_CONVERSION(getEObserverStr)

#undef ENUMTEXT_CONVERSION

// The short path lengths (0.1 to 5 mm, values 9 to 14) sit in the 10 mm holder.
QString EnumStringConverter::getECuvettePositionHolderStr(int value)
{
    return getECuvettePositionStr(value >= 9 && value <= 14 ? 1 : value);
}

QString EnumStringConverter::getBoolYesNoStr(bool value)
{
    return enumtext_detail::textOf(enumtext_detail::kYesNo[value ? 1 : 0]);
}

QString EnumStringConverter::getBoolOnOffStr(bool value)
{
    return enumtext_detail::textOf(enumtext_detail::kOnOff[value ? 1 : 0]);
}

} // namespace util
