#include "context/shared/FormulaKeyboard_PopupContext.h"

#include "context/shared/BrelantisKeyboardContext.h"
#include "hmi/InteractionController.h"
#include "translator/UVTranslator.h"

namespace context {

using model::FormuSelWnd_Type;
using model::SFormuWnd_SelInfo;

namespace {
const char* const kOperators[SFormuWnd_SelInfo::kEntries] = {"+",  "-",  "*",  "/",  "",
                                                             "^2", "^3", "^4", "^5", ""};
const char* const kFactorLetters[] = {"x", "y", "z"};
constexpr int kMaxWavelengths = 5;

bool isLetter(QChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

void FormulaKeyboard_InteractionContext::choose(int index)
{
    if (auto* model = qobject_cast<model::FormulaKeyboard_InteractionModel*>(interactionModel()))
        model->markChosen();
    signal(index);
}

FormulaKeyboard_PopupContext::FormulaKeyboard_PopupContext(hmi::InteractionController* controller)
    : InteractionContext(QStringLiteral("qrc:/Popups/formulaKeyboard_popup.qml")), m_controller(controller)
{
    m_errorPresenter = [controller](const QString& message) {
        showKeyboardInfo(controller, message, model::kAboveNormal);
    };
}

FormulaKeyboard_PopupContext::~FormulaKeyboard_PopupContext() = default;

model::KeyboardInteractionModel* FormulaKeyboard_PopupContext::keyboardModel() const
{
    return qobject_cast<model::KeyboardInteractionModel*>(interactionModel());
}

QStringList FormulaKeyboard_PopupContext::dataList(int index) const
{
    if (m_data == nullptr || index >= static_cast<int>(m_data->size()))
        return {};
    return (*m_data)[static_cast<size_t>(index)];
}

template <typename Signal> static void change(QObject* self, bool& flag, bool value, Signal signal)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(static_cast<FormulaKeyboard_PopupContext*>(self)->*signal)();
}

void FormulaKeyboard_PopupContext::setATBtnEnable(bool enable)
{
    change(this, m_atEnable, enable, &FormulaKeyboard_PopupContext::ATBtnEnableChanged);
}
void FormulaKeyboard_PopupContext::setConstantsBtnEnable(bool enable)
{
    change(this, m_constantsEnable, enable, &FormulaKeyboard_PopupContext::constantsBtnEnableChanged);
}
void FormulaKeyboard_PopupContext::setOperatorsBtnEnable(bool enable)
{
    change(this, m_operatorsEnable, enable, &FormulaKeyboard_PopupContext::operatorsBtnEnableChanged);
}
void FormulaKeyboard_PopupContext::setAuxBtnEnable(bool enable)
{
    change(this, m_auxEnable, enable, &FormulaKeyboard_PopupContext::AuxBtnEnableChanged);
}

void FormulaKeyboard_PopupContext::applyState(CursorState state)
{
    const bool start = state == CursorState::Start;
    const bool operand = state == CursorState::AfterOperand;
    const bool oper = state == CursorState::AfterOperator;
    setATBtnEnable(start || oper);
    setConstantsBtnEnable(start || oper);
    setOperatorsBtnEnable(start || operand);
    setAuxBtnEnable(state != CursorState::Locked);
    m_openParenthesis = start || oper;
    m_closeParenthesis = operand;
    m_sampleFactors = start || oper;
    m_plusMinus = operand;
    m_otherOperators = operand;
}

void FormulaKeyboard_PopupContext::checkCursorPos(int cursorPos, const QString& cursorStr)
{
    m_cursorPos = cursorPos;
    const auto byCharacter = [this](QChar c) {
        if (c == 'A' || c == 'T' || c == '^')
            applyState(CursorState::Locked);
        else if ((c >= 'a' && c <= 'j') || (c >= 'x' && c <= 'z') || c == ')')
            applyState(CursorState::AfterOperand);
        else if (QStringLiteral("(+-*/").contains(c))
            applyState(CursorState::AfterOperator);
    };
    if (cursorPos <= 0) {
        applyState(CursorState::Start);
    } else if (cursorPos == 1) {
        if (cursorStr.size() == 1)
            byCharacter(cursorStr[0]);
    } else if (!cursorStr.isEmpty()) {
        const QChar d = cursorStr[cursorStr.size() - 1];
        if (d == 'A' || d == 'T' || d == '^')
            applyState(CursorState::Locked);
        else if (cursorStr.contains('A') || cursorStr.contains('T') || cursorStr.contains('^'))
            applyState(CursorState::AfterOperand);
        else
            byCharacter(d);
    }
}

const SFormuWnd_SelInfo& FormulaKeyboard_PopupContext::prepareSelection(int wndType)
{
    if (!m_dataTaken) {
        m_dataTaken = true;
        if (auto* keyboard = qobject_cast<model::BrelantisKeyboardInteractionModel*>(interactionModel()))
            m_data = keyboard->takeFormulaSelectionData();
    }
    m_selInfo = SFormuWnd_SelInfo();
    m_selInfo.windowType = wndType;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    switch (wndType) {
    case FormuSelWnd_Type::EFormuWndType_AbsorbTransmis: {
        m_selInfo.title = tr.getAandTStr();
        const QStringList wavelengths = dataList(0);
        for (int k = 0; k < std::min(static_cast<int>(wavelengths.size()), kMaxWavelengths); ++k) {
            const QString tail = QString::number(k + 1) + " (" + wavelengths[k] + " nm)";
            m_selInfo.texts[k] = "A" + tail;
            m_selInfo.texts[5 + k] = "T" + tail;
            m_selInfo.enables[k] = m_selInfo.enables[5 + k] = true;
        }
        break;
    }
    case FormuSelWnd_Type::EFormuWndType_Constants: {
        m_selInfo.title = tr.getConstantsStr();
        const QStringList constants = dataList(1);
        for (int k = 0; k < std::min(static_cast<int>(constants.size()), SFormuWnd_SelInfo::kEntries); ++k) {
            m_selInfo.texts[k] = QString(QChar('a' + k)) + " = " + constants[k];
            const auto value = model::KeyboardInteractionModel::parseNumber(constants[k]);
            m_selInfo.enables[k] = value && !value->isZero();
        }
        break;
    }
    case FormuSelWnd_Type::EFormuWndType_Operators:
        m_selInfo.title = tr.get1161QuanOperatorsStr();
        for (int k = 0; k < SFormuWnd_SelInfo::kEntries; ++k) {
            m_selInfo.texts[k] = QString::fromLatin1(kOperators[k]);
            m_selInfo.enables[k] = k < 2 ? m_plusMinus : (k == 4 || k == 9 ? false : m_otherOperators);
        }
        break;
    case FormuSelWnd_Type::EFormuWndType_AuxValue: {
        m_selInfo.title = tr.getSampleFactorsStr();
        m_selInfo.texts[0] = "(";
        m_selInfo.texts[1] = ")";
        m_selInfo.enables[0] = m_openParenthesis;
        m_selInfo.enables[1] = m_closeParenthesis;
        m_factorInsertTexts = QStringList{"(", ")"};
        const QStringList factors = dataList(2);
        for (int f = 0; f < 3 && 2 * f + 1 < factors.size(); ++f) {
            if (factors[2 * f] != QLatin1String("true"))
                continue;
            const int entry = static_cast<int>(m_factorInsertTexts.size());
            m_selInfo.texts[entry] = QString::fromLatin1(kFactorLetters[f]) + " (" + factors[2 * f + 1] + ")";
            m_selInfo.enables[entry] = m_sampleFactors;
            m_factorInsertTexts << QString::fromLatin1(kFactorLetters[f]);
        }
        break;
    }
    default:
        break;
    }
    return m_selInfo;
}

void FormulaKeyboard_PopupContext::showFormulaSelWnd(int wndType)
{
    auto window = std::make_unique<model::FormulaKeyboard_InteractionModel>(prepareSelection(wndType));
    connect(window.get(), &model::FormulaKeyboard_InteractionModel::interaction_response, this,
            &FormulaKeyboard_PopupContext::formulaSelOK);
    if (m_controller == nullptr)
        return;
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(window);
    m_controller->startInteraction(started, true);
}

void FormulaKeyboard_PopupContext::formulaSelOK(int strIdx)
{
    const model::KeyboardInteractionModel* keyboard = keyboardModel();
    if (keyboard == nullptr || strIdx < 0)
        return;
    if (keyboard->maxLength() >= 0 && keyboard->value().length() >= keyboard->maxLength())
        return;
    QString token;
    switch (m_selInfo.windowType) {
    case FormuSelWnd_Type::EFormuWndType_AbsorbTransmis: {
        const int n = std::min(static_cast<int>(dataList(0).size()), kMaxWavelengths);
        if (strIdx < n)
            token = "A" + QString::number(strIdx + 1);
        else if (strIdx >= 5 && strIdx < 5 + n)
            token = "T" + QString::number(strIdx - 4);
        break;
    }
    case FormuSelWnd_Type::EFormuWndType_Constants:
        if (strIdx < std::min(static_cast<int>(dataList(1).size()), SFormuWnd_SelInfo::kEntries))
            token = QChar('a' + strIdx);
        break;
    case FormuSelWnd_Type::EFormuWndType_Operators:
        if (strIdx < SFormuWnd_SelInfo::kEntries)
            token = QString::fromLatin1(kOperators[strIdx]);
        break;
    case FormuSelWnd_Type::EFormuWndType_AuxValue:
        if (strIdx < m_factorInsertTexts.size())
            token = m_factorInsertTexts[strIdx];
        break;
    default:
        break;
    }
    Q_EMIT insertData(m_cursorPos, token);
}

bool FormulaKeyboard_PopupContext::formulaValid(const QString& formula)
{
    if (formula.isEmpty())
        return true;
    const QString operators = QStringLiteral("+-*/");
    if (formula.size() == 1 && QStringLiteral("+-*/^()").contains(formula[0]))
        return false;
    if (QStringLiteral("^+-").contains(formula[0]))
        return false;
    QString s = formula;
    for (int k = 1; k <= 5; ++k)
        s.replace("A" + QString::number(k), QString(QChar('A' + k - 1)));
    for (int k = 1; k <= 5; ++k)
        s.replace("T" + QString::number(k), QString(QChar('F' + k - 1)));
    for (int k = 2; k <= 5; ++k)
        s.replace("^" + QString::number(k), QStringLiteral("^"));

    bool valid = true;
    int depth = 0;
    const bool badStart = QStringLiteral("+-*/)").contains(s[0]);
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool hasNext = i + 1 < s.size();
        const QChar n = hasNext ? s[i + 1] : QChar();
        const QChar q = i > 0 ? s[i - 1] : QChar();
        bool passes = true;
        if (c == '(') {
            ++depth;
            passes = hasNext && n != '^' && n != ')' && !(i > 0 && (isLetter(q) || q == '^'));
        } else if (c == ')') {
            // Parentheses must nest: a ")" never closes more than was opened.
            passes = --depth >= 0 && !(hasNext && (n == '(' || isLetter(n)));
        } else if (operators.contains(c)) {
            passes = hasNext && !(operators.contains(n) || n == ')' || n == '^') && q != '(';
        } else if (c == '^') {
            passes = !(hasNext && (n == '^' || isLetter(n)));
        } else if (isLetter(c)) {
            passes = !(hasNext && isLetter(n));
        } else {
            continue;
        }
        if (!passes || badStart)
            valid = false;
    }
    return valid && depth == 0;
}

bool FormulaKeyboard_PopupContext::validate()
{
    const model::KeyboardInteractionModel* keyboard = keyboardModel();
    if (keyboard == nullptr)
        return false;
    if (formulaValid(keyboard->value()))
        return true;
    if (m_errorPresenter)
        m_errorPresenter(translator::UVTranslator::current().getErr_Formula());
    return false;
}

} // namespace context
