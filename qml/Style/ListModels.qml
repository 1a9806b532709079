pragma Singleton
import QtQuick 2.12

// The option lists of the parameter and setup pickers; each row has the role
// `value`. Lists of translated texts follow the language.
QtObject {
    readonly property ListModel exportToUsbListModel: TranslatedList {
        texts: [_uvtr.exportNoStr, _uvtr.exportShortStr, _uvtr.exportLongStr]
    }
    readonly property ListModel printOutListModel: TranslatedList {
        texts: [_uvtr.printNoStr, _uvtr.printShortStr, _uvtr.printLongStr]
    }
    readonly property ListModel sampleIDListModel: TranslatedList {
        texts: [_uvtr.sampleNoneStr, _uvtr.sampleFixedStr, _uvtr.sampleVariableStr]
    }
    readonly property ListModel photometricUnitListModel: TranslatedList {
        texts: [_uvtr.absorbanceUnitStr, _uvtr.transmittanceUnitStr, _uvtr.bothStr]
    }
    readonly property ListModel waveLengthsListModel: TranslatedList { texts: ["1", "2", "3", "4", "5"] }
    readonly property ListModel decimalsAListModel: TranslatedList { texts: ["0", "1", "2", "3", "4"] }
    readonly property ListModel decimalsTListModel: TranslatedList { texts: ["0", "1", "2"] }
    readonly property ListModel pathLengthFixedListModel: TranslatedList {
        texts: ["10 mm", "16 mm", "20 mm", "30 mm", "40 mm", "1 inch", "50 mm", "0.1 mm", "0.2 mm", "0.5 mm",
                "1 mm", "2 mm", "5 mm"]
    }
    readonly property ListModel weightListModel: TranslatedList { texts: ["5 g", "10 g", "20 g"] }
    readonly property ListModel illuminantListModel: TranslatedList { texts: ["A", "C", "D65"] }
    readonly property ListModel yellownessIlluminantListModel: TranslatedList { texts: ["C", "D65"] }
    readonly property ListModel observerListModel: TranslatedList { texts: ["2°", "10°"] }
    readonly property ListModel stepSizeListModel: TranslatedList { texts: ["1 nm", "5 nm", "10 nm"] }
    readonly property ListModel colorUnitListModel: TranslatedList { texts: ["mg l⁻¹ Pt", "mg/l Pt/Co", "CU"] }
    readonly property ListModel step_nmListModel: TranslatedList { texts: ["0.5 nm", "1 nm", "2 nm", "5 nm", "10 nm"] }
    readonly property ListModel performanceTestWavelengthEUVListModel: TranslatedList {
        texts: ["198 nm", "220 nm", "340 nm"]
    }
    readonly property ListModel performanceTestWavelengthCommonListModel: TranslatedList { texts: ["340 nm"] }
    readonly property ListModel pathLengthListModel: TranslatedList { texts: [_uvtr.pathAutoStr, _uvtr.pathFixedStr] }
    // The colour scales of a UV instrument, and the 25 of them a VIS
    // instrument measures (not the scales at 254 nm and the organic
    // constituents).
    readonly property ListModel colorScaleListModelForEUV: TranslatedList {
        texts: [_uvtr.colorAvStr, _uvtr.colorAsbcStr, _uvtr.colorAstmStr, _uvtr.colorChromaticityStr,
                _uvtr.colorCiecolordiffStr, _uvtr.colorCielabStr, _uvtr.colorCieluvStr, _uvtr.colorColor410Str,
                _uvtr.colorColor7887Str, _uvtr.colorEbcStr, _uvtr.colorGardnerStr, _uvtr.colorGloriesStr,
                _uvtr.colorHazenStr, _uvtr.colorHessivesStr, _uvtr.colorIodineStr, _uvtr.colorOivwineStr,
                _uvtr.colorSacu254corrStr, _uvtr.colorSacu254Str, _uvtr.colorSaca254Str, _uvtr.colorSaca436Str,
                _uvtr.colorSayboltStr, _uvtr.colorSugar137Str, _uvtr.colorSugar2310Str, _uvtr.colorSugar239Str,
                _uvtr.colorSugar91238Str, _uvtr.colorTvStr, _uvtr.colorTxtytzStr, _uvtr.colorUvabs254Str,
                _uvtr.colorOrgconstStr, _uvtr.colorYellownessStr]
    }
    readonly property ListModel colorScaleListModelForEV: TranslatedList {
        texts: [_uvtr.colorAvStr, _uvtr.colorAsbcStr, _uvtr.colorAstmStr, _uvtr.colorChromaticityStr,
                _uvtr.colorCiecolordiffStr, _uvtr.colorCielabStr, _uvtr.colorCieluvStr, _uvtr.colorColor410Str,
                _uvtr.colorColor7887Str, _uvtr.colorEbcStr, _uvtr.colorGardnerStr, _uvtr.colorGloriesStr,
                _uvtr.colorHazenStr, _uvtr.colorHessivesStr, _uvtr.colorIodineStr, _uvtr.colorOivwineStr,
                _uvtr.colorSaca436Str, _uvtr.colorSayboltStr, _uvtr.colorSugar137Str, _uvtr.colorSugar2310Str,
                _uvtr.colorSugar239Str, _uvtr.colorSugar91238Str, _uvtr.colorTvStr, _uvtr.colorTxtytzStr,
                _uvtr.colorYellownessStr]
    }
    // The colour screens' names of the two lists.
    readonly property ListModel colorScaleListModelForKUV: colorScaleListModelForEUV
    readonly property ListModel colorScaleListModelForKV: colorScaleListModelForEV
    readonly property ListModel scanSpeedListModel: TranslatedList {
        texts: [_uvtr.scanLowStr, _uvtr.scanMediumStr, _uvtr.scanHighStr]
    }
    readonly property ListModel scanUnitListModel: TranslatedList {
        texts: [_uvtr.unitAbsorbanceStr, _uvtr.unitTransmittanceStr]
    }
    readonly property ListModel peaksValleysListModel: TranslatedList {
        texts: [_uvtr.peakNoStr, _uvtr.peakPeakStr, _uvtr.peakValleyStr, _uvtr.peakBothStr]
    }
    readonly property ListModel sensitivityListModel: TranslatedList {
        texts: [_uvtr.senLowStr, _uvtr.senHighStr, _uvtr.senOwnStr]
    }
    readonly property ListModel quantificationCalibListModel: TranslatedList {
        texts: [_uvtr.calFormulaStr, _uvtr.calCurveStr]
    }
    readonly property ListModel curveTypeListModel: TranslatedList {
        texts: [_uvtr.curveLinearStr, _uvtr.curveQuadraticStr, _uvtr.curveCubicStr]
    }
    readonly property ListModel dateFormatListModel: TranslatedList {
        texts: [_uvtr.dateDStr, _uvtr.dateMStr, _uvtr.dateYStr]
    }
    readonly property ListModel timeFormatListModel: TranslatedList { texts: [_uvtr.time24hStr, _uvtr.timeAMPMStr] }
    readonly property ListModel lampSleepListModel: TranslatedList {
        texts: [_uvtr.sleep1Str, _uvtr.sleep2Str, _uvtr.sleep3Str, _uvtr.sleep5Str, _uvtr.sleepNeverStr]
    }
    readonly property ListModel performanceTestNoiseListModel: TranslatedList {
        texts: [_uvtr.absorbance_RMSStr, _uvtr.tMax_MinStr]
    }
    readonly property ListModel performanceTestDriftListModel: TranslatedList {
        texts: [_uvtr.absorbanceStr, _uvtr.transmittanceStr]
    }
    readonly property ListModel selectVISAdjustmentListModel: TranslatedList {
        texts: [_uvtr.adjustSystembaselineStr, _uvtr.adjustDarkcurrentStr]
    }
    readonly property ListModel selectUVAdjustmentListModel: TranslatedList { texts: [_uvtr.adjustSystembaselineStr] }
    readonly property ListModel fwUpdateWithSpectroListModel: TranslatedList {
        texts: [_uvtr.eFirmwareUpdateType_InstrumentStr, _uvtr.eFirmwareUpdateType_OpticalUnitStr,
                _uvtr.eFirmwareUpdateType_TervalinStr]
    }
    readonly property ListModel fwUpdateWithoutSpectroListModel: TranslatedList {
        texts: [_uvtr.eFirmwareUpdateType_InstrumentStr, _uvtr.eFirmwareUpdateType_OpticalUnitStr]
    }
    readonly property ListModel colorWavelengthRangeListModel: TranslatedList {
        texts: [_nonuvtr.getColorWavelengthRange_1Str(), _nonuvtr.getColorWavelengthRange_2Str()]
    }
    // Fixed texts, read once when the list is made.
    readonly property ListModel selectLanguageListModel: TranslatedList {
        texts: [_nonuvtr.getELanguage_EnglishStr(), _nonuvtr.getELanguage_ChineseStr(), _nonuvtr.getELanguage_GermanStr(), _nonuvtr.getELanguage_SpanishStr(), _nonuvtr.getELanguage_FrenchStr(), _nonuvtr.getELanguage_ItalianStr(), _nonuvtr.getELanguage_JapaneseStr(), _nonuvtr.getELanguage_PortugueseStr(), _nonuvtr.getELanguage_ThaiStr(), _nonuvtr.getELanguage_TurkishStr(), _nonuvtr.getELanguage_KoreanStr(), _nonuvtr.getELanguage_PolishStr(), _nonuvtr.getELanguage_BahasaStr(), _nonuvtr.getELanguage_RussianStr()]
    }
}
