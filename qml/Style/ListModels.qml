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
    // Fixed texts, read once when the list is made.
    readonly property ListModel selectLanguageListModel: TranslatedList {
        texts: [_nonuvtr.getELanguage_EnglishStr(), _nonuvtr.getELanguage_ChineseStr(), _nonuvtr.getELanguage_GermanStr(), _nonuvtr.getELanguage_SpanishStr(), _nonuvtr.getELanguage_FrenchStr(), _nonuvtr.getELanguage_ItalianStr(), _nonuvtr.getELanguage_JapaneseStr(), _nonuvtr.getELanguage_PortugueseStr(), _nonuvtr.getELanguage_ThaiStr(), _nonuvtr.getELanguage_TurkishStr(), _nonuvtr.getELanguage_KoreanStr(), _nonuvtr.getELanguage_PolishStr(), _nonuvtr.getELanguage_BahasaStr(), _nonuvtr.getELanguage_RussianStr()]
    }
}
