#pragma once
// The formula keyboard: the popup ("qrc:/Popups/formulaKeyboard_popup.qml",
// type 2052) over an application keyboard model in its formula variant, and
// its selection windows ("qrc:/Popups/formulaKeyboard_valSelPopup.qml",
// type 2051). The popup enables only the token groups that fit the text
// before the cursor, inserts a chosen token at the cursor and checks the
// formula on OK.

#include "context/shared/InteractionContext.h"
#include "model/BrelantisKeyboardInteractionModel.h"
#include "model/FormulaKeyboard_InteractionModel.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace hmi {
class InteractionController;
}

namespace context {

// The selection window's context: the page answers a choice through choose.
class FormulaKeyboard_InteractionContext : public InteractionContext
{
    Q_OBJECT
public:
    FormulaKeyboard_InteractionContext()
        : InteractionContext(QStringLiteral("qrc:/Popups/formulaKeyboard_valSelPopup.qml"))
    {
    }
    // The user picked entry index (0 to 9).
    Q_INVOKABLE void choose(int index);
};

class FormulaKeyboard_PopupContext : public InteractionContext
{
    Q_OBJECT
    Q_PROPERTY(bool ATBtnEnable READ ATBtnEnable WRITE setATBtnEnable NOTIFY ATBtnEnableChanged)
    Q_PROPERTY(bool constantsBtnEnable READ constantsBtnEnable WRITE setConstantsBtnEnable NOTIFY
                   constantsBtnEnableChanged)
    Q_PROPERTY(bool operatorsBtnEnable READ operatorsBtnEnable WRITE setOperatorsBtnEnable NOTIFY
                   operatorsBtnEnableChanged)
    Q_PROPERTY(bool AuxBtnEnable READ AuxBtnEnable WRITE setAuxBtnEnable NOTIFY AuxBtnEnableChanged)
public:
    using ErrorPresenter = std::function<void(const QString& message)>;
    using FormulaSelectionData = model::BrelantisKeyboardInteractionModel::FormulaSelectionData;

    explicit FormulaKeyboard_PopupContext(hmi::InteractionController* controller);
    ~FormulaKeyboard_PopupContext() override;

    void setErrorPresenter(ErrorPresenter presenter) { m_errorPresenter = std::move(presenter); }
    const model::SFormuWnd_SelInfo& currentSelectionInfo() const { return m_selInfo; }
    // The selection info of window type wndType (taking the data over on the
    // first call); showFormulaSelWnd shows it.
    const model::SFormuWnd_SelInfo& prepareSelection(int wndType);

    // The formula check; a failure goes to the error presenter.
    Q_INVOKABLE bool validate();
    // The cursor's position and the up to two characters before it.
    Q_INVOKABLE void checkCursorPos(int cursorPos, const QString& cursorStr);
    Q_INVOKABLE void showFormulaSelWnd(int wndType);

    // The check of a formula text, as validate does it.
    static bool formulaValid(const QString& formula);

public Q_SLOTS:
    void formulaSelOK(int strIdx);
    bool ATBtnEnable() const { return m_atEnable; }
    bool constantsBtnEnable() const { return m_constantsEnable; }
    bool operatorsBtnEnable() const { return m_operatorsEnable; }
    bool AuxBtnEnable() const { return m_auxEnable; }
    void setATBtnEnable(bool enable);
    void setConstantsBtnEnable(bool enable);
    void setOperatorsBtnEnable(bool enable);
    void setAuxBtnEnable(bool enable);

Q_SIGNALS:
    void ATBtnEnableChanged();
    void constantsBtnEnableChanged();
    void operatorsBtnEnableChanged();
    void AuxBtnEnableChanged();
    void insertData(int cursorPos, const QString& cursorStr);

private:
    enum class CursorState
    {
        Start,
        Locked,
        AfterOperand,
        AfterOperator,
    };
    void applyState(CursorState state);
    QStringList dataList(int index) const;
    model::KeyboardInteractionModel* keyboardModel() const;

    hmi::InteractionController* m_controller;
    std::unique_ptr<FormulaSelectionData> m_data;
    bool m_dataTaken = false;
    model::SFormuWnd_SelInfo m_selInfo;
    ErrorPresenter m_errorPresenter;
    QStringList m_factorInsertTexts;
    int m_cursorPos = 0;
    bool m_atEnable = true;
    bool m_constantsEnable = true;
    bool m_operatorsEnable = true;
    bool m_auxEnable = true;
    bool m_openParenthesis = false;
    bool m_closeParenthesis = false;
    bool m_sampleFactors = false;
    bool m_plusMinus = false;
    bool m_otherOperators = false;
};

} // namespace context
