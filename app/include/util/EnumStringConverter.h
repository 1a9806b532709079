#pragma once
// Display texts of the enumeration values kept in method, result and settings
// records. Each conversion takes the value as an integer and answers either
// the text of a translation key in the user-interface language (the
// kind-false UVTranslator) or a fixed text that is the same in every
// language; a value its table does not list gives an empty text.
//
// One instance exists while the user interface runs: the HMI plug-in makes it
// at start and keeps it to the end. Its constructor makes it the process-wide
// converter unless one is registered already, and its destructor clears the
// registration only when it holds it, so a stray second instance can never
// leave the process without a converter. Conversions may come from any
// thread: they are serialised by the converter's mutex, inside which the
// translator takes its own (converter first, then translator).

#include <QMutex>
#include <QObject>
#include <QString>

namespace util {

class EnumStringConverter : public QObject
{
    Q_OBJECT
public:
    EnumStringConverter();
    ~EnumStringConverter() override;

    // The process-wide converter; null before it is made and after it is gone.
    static EnumStringConverter* instance();
    // A conversion on the process-wide converter; empty without one.
    static QString text(QString (EnumStringConverter::*conversion)(int), int value);

    QString getEAnalysisTypeStr(int value);
    QString getEInstrumentTypeStr(int value);
    QString getEUnitStr(int value);
    QString getEPathLengthTypeStr(int value);
    QString getECuvettePositionStr(int value);
    // As getECuvettePositionStr, but the short path lengths (0.1 to 5 mm)
    // name the 10 mm holder they sit in.
    QString getECuvettePositionHolderStr(int value);
    QString getEColorScaleStr(int value);
    QString getELanguageStr(int value);
    QString getEResultStr(int value);
    QString getEDateFormatStr(int value);
    QString getETimeFormatStr(int value);
    QString getEFileFormatStr(int value);
    QString getEFirmwareUpdateTypeStr(int value);
    QString getEGUIDEPopupTypeStr(int value);
    QString getEMemoryCopyActionStr(int value);
    QString getEImportExportStr(int value);
    QString getEPrintoutTypeStr(int value);
    QString getEExportToUSBTypeStr(int value);
    QString getESampleIDTypeStr(int value);
    QString getESampleSizeEntryTypeStr(int value);
    QString getECalibrationModeStr(int value);
    QString getETemperatureTypeStr(int value);
    QString getEMeasurementStatusStr(int value);
    QString getEFontStyleStr(int value);
    QString getEDecimalsStr(int value);
    QString getEScanSpeedStr(int value);
    QString getEPeakValleyTypeStr(int value);
    QString getESensitivityStr(int value);
    QString getEEventWaitResultStr(int value);
    QString getESampleResultStatusStr(int value);
    QString getECalculationTypeStr(int value);
    QString getECurveTypeStr(int value);
    QString getEResultNumStr(int value);
    QString getEAuxValueStr(int value);
    QString getEIlluminantStr(int value);
    QString getEObserverStr(int value);

    // These two take no lock.
    QString getBoolYesNoStr(bool value);
    QString getBoolOnOffStr(bool value);

private:
    QMutex m_mutex;
};

} // namespace util
