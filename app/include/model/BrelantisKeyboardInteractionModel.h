#pragma once
// The application keyboard: the kit's keyboard model with the application's
// flags. Kind Other is shown by context::BrelantisKeyboardContext (type
// 2050); kind Formula by the formula keyboard popup (type 2052), which takes
// over the formula selection data.

#include "model/KeyboardInteractionModel.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace model {

class BrelantisKeyboardInteractionModel : public KeyboardInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(bool cancelShowPop READ cancelShowPop CONSTANT)
    Q_PROPERTY(bool showNP READ showNP CONSTANT)
    Q_PROPERTY(bool showChemkeyboard READ showChemkeyboard CONSTANT)
    Q_PROPERTY(bool specialForInputArticleNumber READ specialForInputArticleNumber CONSTANT)
public:
    enum EBrelantis_KeyboardType
    {
        BrelantisKeyboardType_Formula = 0,
        BrelantisKeyboardType_Other = 1,
    };
    Q_ENUM(EBrelantis_KeyboardType)

    // Wavelengths, constants, and the flag and text of the sample factors
    // x, y and z.
    using FormulaSelectionData = std::vector<QStringList>;

    static constexpr int32_t kOtherType = 2050;
    static constexpr int32_t kFormulaType = 2052;

    BrelantisKeyboardInteractionModel(const QString& title, const QString& value,
                                      EBrelantis_KeyboardType kind, bool fullscreen);
    // A formula keyboard over the selection data, configured with
    // setFormulaKeyboard(minLength, maxLength, multi-line).
    BrelantisKeyboardInteractionModel(EBrelantis_KeyboardType kind,
                                      std::unique_ptr<FormulaSelectionData> data, const QString& title,
                                      const QString& value, int minLength, int maxLength, bool fullscreen);
    ~BrelantisKeyboardInteractionModel() override;

    bool cancelShowPop() const { return m_cancelShowPop; }
    void setCancelShowPop(bool on) { m_cancelShowPop = on; }
    bool showNP() const { return m_showNP; }
    void setShowNP(bool on) { m_showNP = on; }
    bool showChemkeyboard() const { return m_showChemkeyboard; }
    void setShowChemkeyboard(bool on) { m_showChemkeyboard = on; }
    bool specialForInputArticleNumber() const { return m_specialForInputArticleNumber; }
    void setSpecialForInputArticleNumber(bool on) { m_specialForInputArticleNumber = on; }
    bool signedLimits() const { return m_signedLimits; }
    void setSignedLimits(bool on) { m_signedLimits = on; }
    // The step a number keyboard's value keeps to (a wavelength's half
    // nanometre); none by default.
    const std::optional<decfloat>& step() const { return m_step; }
    void setStep(const std::optional<decfloat>& step) { m_step = step; }
    EBrelantis_KeyboardType kind() const { return m_kind; }

    // Hands the selection data over (null once taken).
    std::unique_ptr<FormulaSelectionData> takeFormulaSelectionData() { return std::move(m_formulaData); }

    int32_t interactionType() const override
    {
        return m_kind == BrelantisKeyboardType_Formula ? kFormulaType : kOtherType;
    }

private:
    EBrelantis_KeyboardType m_kind;
    std::unique_ptr<FormulaSelectionData> m_formulaData;
    bool m_cancelShowPop = false;
    bool m_showNP = false;
    bool m_signedLimits = false;
    std::optional<decfloat> m_step;
    bool m_showChemkeyboard = true;
    bool m_specialForInputArticleNumber = false;
};

} // namespace model
