#pragma once
// The program's translator: catalogues "yex_<code>.qm".
//
// Two instances exist while the user interface runs, one per kind; each
// constructor makes itself the instance of its kind. The kind-false instance
// also translates the texts of the error records.

#include "translator/TranslatorBase.h"

namespace translator {

class UVTranslator : public TranslatorBase
{
    Q_OBJECT
public:
    explicit UVTranslator(bool kind);
    ~UVTranslator() override;

    // The instance of the kind, or null.
    static UVTranslator* instance(bool kind);

    // The name of an unknown result state ("vuviz_eResultType_UnknownStr").
    QString getEResultType_UnknownStr() const { return translate("vuviz_eResultType_UnknownStr"); }
    QString getBoolYesStr() const { return translate("vuviz_common_boolean_yes_text"); }
    QString getBoolNoStr() const { return translate("vuviz_common_boolean_no_text"); }
    QString getEColorScale_astmStr() const { return translate("vuviz_eColorScale_astmStr"); }

Q_SIGNALS:
    void translationsChanged();

protected:
    void onLanguageLoaded() override;
    const char* filePrefix() const override { return "yex"; }
};

} // namespace translator
