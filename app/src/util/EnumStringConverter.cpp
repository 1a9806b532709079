#include "util/EnumStringConverter.h"

#include "translator/UVTranslator.h"

#include <QMutexLocker>

#include <atomic>

namespace util {

namespace enumtext_detail {

std::atomic<EnumStringConverter*> g_converter{nullptr};

// One value of an enumeration: its translation key, or a fixed text.
struct EnumText
{
    int value;
    const char* text;
    bool translated;
};

constexpr bool Key = true;
constexpr bool Fixed = false;

QString textOf(const EnumText& entry)
{
    if (!entry.translated)
        return QString::fromUtf8(entry.text);
    // Without a translator the key stands for itself, as it does for a key
    // the loaded catalogue lacks.
    if (translator::UVTranslator* tr = translator::UVTranslator::instance(false))
        return tr->translate(entry.text);
    return QString::fromUtf8(entry.text);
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
    {0, "vuviz_eAnalysisType_undefinedStr", Key},    {1, "vuviz_eAnalysisType_photometricStr", Key},
    {2, "vuviz_eAnalysisType_scanStr", Key},         {3, "vuviz_eAnalysisType_quantificationStr", Key},
    {4, "vuviz_eAnalysisType_colorStr", Key},        {5, "vuviz_eAnalysisType_tervalinStr", Key},
    {6, "vuviz_eAnalysisType_performanceStr", Key},  {7, "vuviz_eAnalysisType_performanceStr", Key},
    {8, "vuviz_eAnalysisType_performanceStr", Key},  {9, "vuviz_eAnalysisType_favoritesStr", Key},
    {10, "vuviz_eAnalysisType_performanceStr", Key}, {11, "vuviz_eAnalysisType_performanceStr", Key},
    {12, "vuviz_eAnalysisType_performanceStr", Key}, {13, "vuviz_eAnalysisType_performanceStr", Key},
};

constexpr EnumText getEInstrumentTypeStr[] = {
    {0, "vuviz_eInstrumentType_UndefinedStr", Key},
    {1, "vuviz_eInstrumentType_VISStr", Key},
    {2, "vuviz_eInstrumentType_UVStr", Key},
};

constexpr EnumText getEUnitStr[] = {
    {0, "noUnit", Fixed},
    {1, "vuviz_eUnit_absorbanceStr", Key},
    {2, "vuviz_eUnit_transmittanceStr", Key},
    {3, "vuviz_eUnit_bothStr", Key},
    {4, "vuviz_eUnit_gStr", Key},
    {5, "vuviz_eUnit_nmStr", Key},
    {6, "vuviz_eUnit_mmStr", Key},
    {7, "vuviz_eUnit_inchStr", Key},
    {8, "vuviz_eUnit_cmStr", Key},
};

constexpr EnumText getEPathLengthTypeStr[] = {
    {0, "vuviz_ePathLengthType_AutoStr", Key},
    {1, "vuviz_ePathLengthType_FixedStr", Key},
};

constexpr EnumText getECuvettePositionStr[] = {
    {0, "vuviz_eCuvettePosition_noneStr", Key},
    {1, "10.0 mm", Fixed},
    {2, "Ø16.0 mm", Fixed},
    {3, "13.0 mm", Fixed},
    {4, "20.0 mm", Fixed},
    {5, "30.0 mm", Fixed},
    {6, "40.0 mm", Fixed},
    {7, "1.0 inch", Fixed},
    {8, "50.0 mm", Fixed},
    {9, "0.1 mm", Fixed},
    {10, "0.2 mm", Fixed},
    {11, "0.5 mm", Fixed},
    {12, "1.0 mm", Fixed},
    {13, "2.0 mm", Fixed},
    {14, "5.0 mm", Fixed},
};

constexpr EnumText getECuvettePositionHolderStr[] = {
    {0, "vuviz_eCuvettePosition_noneStr", Key},
    {1, "10.0 mm", Fixed},
    {2, "Ø16.0 mm", Fixed},
    {3, "13.0 mm", Fixed},
    {4, "20.0 mm", Fixed},
    {5, "30.0 mm", Fixed},
    {6, "40.0 mm", Fixed},
    {7, "1.0 inch", Fixed},
    {8, "50.0 mm", Fixed},
    {9, "10.0 mm", Fixed},
    {10, "10.0 mm", Fixed},
    {11, "10.0 mm", Fixed},
    {12, "10.0 mm", Fixed},
    {13, "10.0 mm", Fixed},
    {14, "10.0 mm", Fixed},
};

constexpr EnumText getEColorScaleStr[] = {
    {0, "vuviz_eColorScale_noneStr", Key},         {1, "vuviz_eColorScale_avStr", Key},
    {2, "vuviz_eColorScale_asbcStr", Key},         {3, "vuviz_eColorScale_astmStr", Key},
    {4, "vuviz_eColorScale_chromaticityStr", Key}, {5, "vuviz_eColorScale_ciecolordiffStr", Key},
    {6, "vuviz_eColorScale_cielabStr", Key},       {7, "vuviz_eColorScale_cieluvStr", Key},
    {8, "vuviz_eColorScale_color410Str", Key},     {9, "vuviz_eColorScale_color7887Str", Key},
    {10, "vuviz_eColorScale_ebcStr", Key},         {11, "vuviz_eColorScale_gardner", Key},
    {12, "vuviz_eColorScale_gloriesStr", Key},     {13, "vuviz_eColorScale_hazenStr", Key},
    {14, "vuviz_eColorScale_hessives", Key},       {15, "vuviz_eColorScale_iodineStr", Key},
    {16, "vuviz_eColorScale_oivwine", Key},        {17, "vuviz_eColorScale_sacu254corrStr", Key},
    {18, "vuviz_eColorScale_sacu254Str", Key},     {19, "vuviz_eColorScale_saca254Str", Key},
    {20, "vuviz_eColorScale_saca436Str", Key},     {21, "vuviz_eColorScale_saybolt", Key},
    {22, "vuviz_eColorScale_sugar137Str", Key},    {23, "vuviz_eColorScale_sugar2310Str", Key},
    {24, "vuviz_eColorScale_sugar239Str", Key},    {25, "vuviz_eColorScale_sugar1238Str", Key},
    {26, "vuviz_eColorScale_tvStr", Key},          {27, "vuviz_eColorScale_txtytzStr", Key},
    {28, "vuviz_eColorScale_uvabs254Str", Key},    {29, "vuviz_eColorScale_orgconst", Key},
    {30, "vuviz_eColorScale_yellownessStr", Key},
};

constexpr EnumText getELanguageStr[] = {
    {0, "English", Fixed},           {1, "中文", Fixed},     {2, "Deutsch", Fixed}, {3, "Español", Fixed},
    {4, "Français", Fixed},          {5, "Italiano", Fixed}, {6, "日本語", Fixed},  {7, "Português", Fixed},
    {8, "ภาษาไทย", Fixed},           {9, "Türkçe", Fixed},   {10, "한국어", Fixed}, {11, "Polski", Fixed},
    {12, "Bahasa Indonesia", Fixed}, {13, "Русский", Fixed}, {14, "Empty", Fixed},
};

constexpr EnumText getEResultStr[] = {
    {0, "vuviz_eResultType_UnknownStr", Key},
    {1, "vuviz_eResultType_OKStr", Key},
    {2, "OUT_RANGE", Fixed},
    {3, "RESULT_LOWER_LIMIT", Fixed},
    {4, "RESULT_UPPER_LIMIT", Fixed},
    {5, "TEMPERATURE_LOWER_LIMIT", Fixed},
    {6, "TEMPERATURE_UPPER_LIMIT", Fixed},
    {7, "ERROR", Fixed},
};

constexpr EnumText getEDateFormatStr[] = {{0, "EUR", Fixed}, {1, "US", Fixed}, {2, "YearFirst", Fixed}};

constexpr EnumText getETimeFormatStr[] = {
    {0, "vuviz_eTimeFormat_24hStr", Key},
    {1, "vuviz_eTimeFormat_AmPmStr", Key},
};

constexpr EnumText getEFileFormatStr[] = {
    {0, "vuviz_eTimeFormat_NoneStr", Key},
    {1, "vuviz_eFileFormat_PDFStr", Key},
    {2, "vuviz_eFileFormat_CSVStr", Key},
};

constexpr EnumText getEFirmwareUpdateTypeStr[] = {
    {0, "vuviz_eFirmwareUpdateType_InstrumentStr", Key},
    {1, "vuviz_eFirmwareUpdateType_OpticalUnitStr", Key},
    {2, "vuviz_eFirmwareUpdateType_TervalinStr", Key},
};

constexpr EnumText getEGUIDEPopupTypeStr[] = {
    {0, "vuviz_eGUIDEPopupType_InfoStr", Key},
    {1, "vuviz_eGUIDEPopupType_WarningStr", Key},
    {2, "vuviz_eGUIDEPopupType_ErrorStr", Key},
};

constexpr EnumText getEMemoryCopyActionStr[] = {
    {0, "vuviz_eMemoryCopyAction_ImportStr", Key},
    {1, "vuviz_eMemoryCopyAction_ExportStr", Key},
};

constexpr EnumText getEImportExportStr[] = {
    {0, "vuviz_eImportExport_ExportStr", Key},
    {1, "vuviz_eImportExport_ImportStr", Key},
};

// The export choices read the printout keys.
constexpr EnumText getEPrintoutTypeStr[] = {
    {0, "vuviz_eMemoryCopyAction_NoStr", Key},
    {1, "vuviz_eMemoryCopyAction_ShortStr", Key},
    {2, "vuviz_eMemoryCopyAction_LongStr", Key},
};

constexpr EnumText getESampleIDTypeStr[] = {
    {0, "vuviz_eSampleIDType_NoneStr", Key},
    {1, "vuviz_eSampleIDType_FixedStr", Key},
    {2, "vuviz_eSampleIDType_VariableStr", Key},
};

constexpr EnumText getESampleSizeEntryTypeStr[] = {
    {0, "vuviz_eSampleSizeEntryType_FixedStr", Key},
    {1, "vuviz_eSampleSizeEntryType_VariableStr", Key},
};

constexpr EnumText getECalibrationModeStr[] = {
    {0, "vuviz_eCalibrationMode_LinearStr", Key},
    {1, "Segment", Fixed},
};

constexpr EnumText getETemperatureTypeStr[] = {{0, "Centigrade", Fixed}, {1, "degree_fahrenheit", Fixed}};

constexpr EnumText getEMeasurementStatusStr[] = {
    {0, "vuviz_eMeasurementStatus_StartStr", Key},
    {1, "vuviz_eMeasurementStatus_StopStr", Key},
    {2, "vuviz_eMeasurementStatus_ErrorStr", Key},
    {3, "vuviz_eMeasurementStatus_DoneStr", Key},
};

constexpr EnumText getEFontStyleStr[] = {
    {0, "vuviz_eFontStyle_InvalidStr", Key},
    {1, "vuviz_eFontStyle_NormalStr", Key},
    {2, "Bold", Fixed},
    {3, "Italic", Fixed},
};

constexpr EnumText getEDecimalsStr[] = {
    {0, "0", Fixed}, {1, "1", Fixed}, {2, "2", Fixed}, {3, "3", Fixed}, {4, "4", Fixed}};

// 0 (none), 2 and 4 (the in-between speeds) have no text.
constexpr EnumText getEScanSpeedStr[] = {
    {1, "vuviz_eScanSpeed_HighStr", Key},
    {3, "vuviz_eScanSpeed_MediumStr", Key},
    {5, "vuviz_eScanSpeed_LowStr", Key},
};

constexpr EnumText getEPeakValleyTypeStr[] = {
    {0, "vuviz_ePeakValleyType_NoStr", Key},
    {1, "vuviz_ePeakValleyType_PeakStr", Key},
    {2, "vuviz_ePeakValleyType_ValleyStr", Key},
    {3, "vuviz_ePeakValleyType_BothStr", Key},
};

constexpr EnumText getESensitivityStr[] = {
    {0, "vuviz_eSensitivity_LowStr", Key},
    {1, "vuviz_eSensitivity_HighStr", Key},
    {2, "vuviz_eSensitivity_OwnStr", Key},
};

constexpr EnumText getEEventWaitResultStr[] = {
    {1, "vuviz_eEventWaitResult_OkStr", Key},
    {2, "vuviz_eEventWaitResult_TimeoutStr", Key},
    {3, "vuviz_eEventWaitResult_ErrorStr", Key},
};

constexpr EnumText getESampleResultStatusStr[] = {
    {0, "vuviz_eSampleResultStatus_OKStr", Key},
    {1, "vuviz_eSampleResultStatus_ExcludedStr", Key},
    {2, "vuviz_eSampleResultStatus_ErrorStr", Key},
    {3, "NotDone", Fixed},
};

constexpr EnumText getECalculationTypeStr[] = {
    {0, "vuviz_eCalculationType_noneStr", Key},
    {1, "vuviz_eCalculationType_formulaStr", Key},
    {2, "vuviz_eCalculationType_curveStr", Key},
};

constexpr EnumText getECurveTypeStr[] = {
    {0, "vuviz_eCurveType_linearStr", Key},
    {1, "vuviz_eCurveType_quadraticStr", Key},
    {2, "vuviz_eCurveType_cubicStr", Key},
};

constexpr EnumText getEResultNumStr[] = {
    {0, "vuviz_eResultNum_noneStr", Key}, {1, "1", Fixed}, {2, "2", Fixed}, {3, "3", Fixed}, {4, "4", Fixed},
};

constexpr EnumText getEAuxValueStr[] = {{0, "0", Fixed}, {1, "1", Fixed}, {2, "2", Fixed}, {3, "3", Fixed}};

constexpr EnumText getEIlluminantStr[] = {{0, "A", Fixed}, {1, "D65", Fixed}, {2, "C", Fixed}};

constexpr EnumText getEObserverStr[] = {{0, "2°", Fixed}, {1, "10°", Fixed}};

constexpr EnumText kYesNo[] = {{0, "vuviz_common_boolean_no_text", Key},
                               {1, "vuviz_common_boolean_yes_text", Key}};

constexpr EnumText kOnOff[] = {{0, "Off", Fixed}, {1, "On", Fixed}};

} // namespace enumtext_detail

EnumStringConverter::EnumStringConverter() : QObject(nullptr)
{
    enumtext_detail::g_converter.store(this);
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
ENUMTEXT_CONVERSION(getECuvettePositionHolderStr)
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

QString EnumStringConverter::getEExportToUSBTypeStr(int value)
{
    QMutexLocker lock(&m_mutex);
    return enumtext_detail::lookup(enumtext_detail::getEPrintoutTypeStr, value);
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
