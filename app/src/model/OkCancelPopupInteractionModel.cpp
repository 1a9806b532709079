#include "model/OkCancelPopupInteractionModel.h"

#include "translator/UVTranslator.h"

namespace model {

namespace okcancel_detail {

using translator::UVTranslator;
using Result = OkCancelPopupInteractionModel::EOkCancelPopupResult;
using Label = QString (UVTranslator::*)() const;
using M = OkCancelPopupInteractionModel;

enum Icon
{
    kInfo,
    kError,
    kWarning
};

const char* const kIconSource[] = {"qrc:///icons/popup_info.png", "qrc:///icons/popup_error.png",
                                   "qrc:///icons/popup_warning.png"};

constexpr Label kOk = &UVTranslator::getPopupOkButtonText;
constexpr Label kClose = &UVTranslator::getPopupCloseButtonText;
constexpr Label kCancel = &UVTranslator::getPopupCancelButtonText;
constexpr Label kSkip = &UVTranslator::getPopupSkipButtonText;
constexpr Label kContinue = &UVTranslator::getPopupContinueButtonText;
constexpr Label kCancelMeasurement = &UVTranslator::getPopupCancelMeasurementButtonText;
constexpr Label kNo = &UVTranslator::getBoolNoStr;
constexpr Label kYes = &UVTranslator::getBoolYesStr;
constexpr Label kRepeat = &UVTranslator::getPopupRepeatStr;
constexpr Label kExit = &UVTranslator::getPopupExitStr;

// One kind: icon, the labels of buttons 1 to 3 (null: not shown), layout
// switches, whether it asks the user to decide, and what Button1/Escape,
// Button2, Button3 and Return report.
struct Kind
{
    Icon icon;
    Label buttons[3];
    uint8_t switches;
    bool choice;
    GenericPopupInteractionModel::ResultMap results;
};

constexpr Kind kKinds[] = {
    /* 0 */ {kInfo, {}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 1 */ {kInfo, {kCancel, nullptr, kOk}, 0, true, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 2 */ {kInfo, {nullptr, kNo, kYes}, 0, true, {M::Cancel, M::No, M::Yes, M::Yes}},
    /* 3 */ {kInfo, {kCancel}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 4 */ {kInfo, {kCancel, kNo, kYes}, 0, true, {M::Cancel, M::No, M::Yes, M::Yes}},
    /* 5 */ {kInfo, {nullptr, nullptr, kOk}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 6 */ {kInfo, {nullptr, nullptr, kOk}, M::kOnlineHelp, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 7 */ {kInfo, {nullptr, nullptr, kSkip}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 8 */ {kInfo, {kCancelMeasurement}, 0, false, {M::CancelMeasurement, M::No, M::Ok, M::Ok}},
    /* 9 */ {kInfo, {kContinue}, 0, false, {M::Continue, M::Continue, M::Ok, M::Ok}},
    /* 10 */ {kInfo, {kCancel, kContinue}, 0, true, {M::Cancel, M::Continue, M::Ok, M::Ok}},
    /* 11 */ {kInfo, {nullptr, kRepeat, kExit}, 0, true, {M::Cancel, M::Repeat, M::Exit, M::Exit}},
    /* 12 */ {kInfo, {nullptr, kSkip, kCancel}, 0, true, {M::Cancel, M::No, M::Yes, M::Exit}},
    /* 13 */
    {kInfo,
     {},
     M::kMeasure,
     true,
     {M::Cancel, M::MEASUREANDOVERWRITE, M::MEASUREANDCALCULATEMEAN, M::MEASUREANDCALCULATEMEAN}},
    /* 14 */ {kError, {}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 15 */ {kError, {kContinue}, 0, false, {M::Continue, M::No, M::Ok, M::Ok}},
    /* 16 */ {kError, {kClose}, 0, false, {M::Exit, M::No, M::Ok, M::Ok}},
    /* 17 */ {kError, {kOk}, 0, false, {M::Exit, M::No, M::Ok, M::Ok}},
    /* 18 */ {kWarning, {nullptr, nullptr, kOk}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}},
    /* 19 */ {kWarning, {nullptr, kNo, kYes}, 0, true, {M::Cancel, M::No, M::Yes, M::Yes}},
    /* 20 */ {kWarning, {kCancel, kNo, kYes}, 0, true, {M::Cancel, M::No, M::Yes, M::Yes}},
    /* 21 */ {kWarning, {kCancelMeasurement}, 0, false, {M::CancelMeasurement, M::No, M::Ok, M::Ok}},
    /* 22 */
    {kWarning,
     {kCancelMeasurement},
     M::kContinueAnyway,
     true,
     {M::CancelMeasurement, M::No, M::ContinueAnyway, M::ContinueAnyway}},
    /* 23 */ {kWarning, {kContinue}, 0, false, {M::Continue, M::No, M::Ok, M::Ok}},
    /* 24 */
    {kInfo, {}, M::kConcentrationRange, true, {M::Cancel, M::Selection1, M::Selection2, M::Selection2}},
    /* 25 */
    {kInfo, {}, M::kSampleFactors, true, {M::Selection3, M::Selection1, M::Selection2, M::Selection2}},
    /* 26 */ {kInfo, {kClose}, 0, false, {M::Exit, M::No, M::Ok, M::Ok}},
};
// Every kind above 26.
constexpr Kind kOtherKind = {kInfo, {}, 0, false, {M::Cancel, M::No, M::Ok, M::Ok}};

QString text(Label label)
{
    return (UVTranslator::current().*label)();
}

} // namespace okcancel_detail

OkCancelPopupInteractionModel::OkCancelPopupInteractionModel(uint32_t kind, const QString& title,
                                                             const QString& message)
    : ClosablePopupInteractionModel(
          title.isEmpty() ? okcancel_detail::text(&translator::UVTranslator::getInfoPopupTitleStr) : title,
          message),
      m_kind(kind)
{
    using namespace okcancel_detail;
    const Kind& row = kind < std::size(kKinds) ? kKinds[kind] : kOtherKind;
    m_titleIconSource = QString::fromLatin1(kIconSource[row.icon]);
    for (int i = 0; i < 3; ++i) {
        m_buttonVisible[i] = row.buttons[i] != nullptr;
        if (m_buttonVisible[i])
            m_buttonText[i] = text(row.buttons[i]);
    }
    m_switches = row.switches;
    m_offersChoice = row.choice;
    m_results = row.results;
}

bool OkCancelPopupInteractionModel::handleSignal(int32_t signalId)
{
    // Closing from code is no answer to a question.
    if (signalId == Return && bclosePopUp() && m_offersChoice)
        return deliver(m_result, Error);
    return deliver(m_result, mapSignal(signalId, m_results));
}

// Creator-set texts and switches: stored, and announced when they change.
template <typename T>
void OkCancelPopupInteractionModel::change(T& member, const T& value,
                                           void (OkCancelPopupInteractionModel::*changed)())
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*changed)();
}

void OkCancelPopupInteractionModel::setSpectroCRange1Text(const QString& text)
{
    change(m_spectroCRangeText[0], text, &OkCancelPopupInteractionModel::spectroCRange1TextChanged);
}

void OkCancelPopupInteractionModel::setSpectroCRange2Text(const QString& text)
{
    change(m_spectroCRangeText[1], text, &OkCancelPopupInteractionModel::spectroCRange2TextChanged);
}

void OkCancelPopupInteractionModel::setSampleFactor1Text(const QString& text)
{
    change(m_sampleFactorText[0], text, &OkCancelPopupInteractionModel::sampleFactor1TextChanged);
}

void OkCancelPopupInteractionModel::setSampleFactor2Text(const QString& text)
{
    change(m_sampleFactorText[1], text, &OkCancelPopupInteractionModel::sampleFactor2TextChanged);
}

void OkCancelPopupInteractionModel::setSampleFactor3Text(const QString& text)
{
    change(m_sampleFactorText[2], text, &OkCancelPopupInteractionModel::sampleFactor3TextChanged);
}

void OkCancelPopupInteractionModel::setSpecialForFiveLineText(bool on)
{
    change(m_fiveLineText, on, &OkCancelPopupInteractionModel::specialForFiveLineTextChanged);
}

void OkCancelPopupInteractionModel::setSpecialForVISWarmUp(bool on)
{
    change(m_visWarmUp, on, &OkCancelPopupInteractionModel::specialForVISWarmUpChanged);
}

} // namespace model
