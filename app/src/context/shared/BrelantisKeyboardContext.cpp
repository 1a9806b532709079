#include "context/shared/BrelantisKeyboardContext.h"

#include "hmi/InteractionController.h"
#include "model/BrelantisKeyboardInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

using model::BrelantisKeyboardInteractionModel;
using model::KeyboardInteractionModel;

namespace {

constexpr uint32_t kInfoPopup = 5;
constexpr uint32_t kWarningQuestionPopup = 19;

void beep(int pattern)
{
    if (setup::SystemInfo* info = setup::SystemInfo::instance())
        info->BeepON(pattern);
}

// A limit shown with its sign.
QString signedText(const QString& limit)
{
    return limit.contains('-') ? limit : QStringLiteral("+") + limit;
}

} // namespace

void showKeyboardInfo(hmi::InteractionController* controller, const QString& message, int32_t priority)
{
    beep(1);
    if (controller == nullptr)
        return;
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        kInfoPopup, translator::UVTranslator::current().getEGUIDEPopupType_InfoStr(), message);
    popup->setPriority(priority);
    // The out-of-range message breaks into three lines of its own; its first
    // line wraps in several languages.
    popup->setSpecialForFiveLineText(true);
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    controller->startInteraction(started, false);
}

BrelantisKeyboardContext::BrelantisKeyboardContext(hmi::InteractionController* controller)
    : AbstractKeyboardInteractionContext(QStringLiteral("qrc:/Keyboards/BrelantisKeyboard.qml")),
      m_controller(controller)
{
    takeCatalogueLabels();
    m_editButtonLabel.clear();
    m_sampleIdButtonLabel.clear();
    m_sampleSizeButtonLabel.clear();
    m_outOfRangeMessage = translator::UVTranslator::current().getKeyboardValidationOutOfRangeText();
    m_noValueMessage = translator::UVTranslator::current().getKeyboardValidationNoValueText();
    setErrorPresenter([controller](const QString& message) {
        showKeyboardInfo(controller, message, model::kAboveLockVisible);
    });
}

bool BrelantisKeyboardContext::numberPasses(const std::optional<decfloat>& value) const
{
    const KeyboardInteractionModel* model = keyboard();
    if (model == nullptr || !value)
        return false;
    auto min = model->minimum();
    auto max = model->maximum();
    const auto* brelantis = qobject_cast<const BrelantisKeyboardInteractionModel*>(model);
    // Signed limits may come in either order.
    if (brelantis != nullptr && brelantis->signedLimits() && min && max && *max < *min)
        std::swap(min, max);
    if ((min && *value < *min) || (max && *value > *max))
        return false;
    return model->digitsAllowed(*value);
}

QString BrelantisKeyboardContext::numberRefused(const QString& value) const
{
    // Nothing entered: a value is asked for, no range named. A form the
    // keys cannot make ("1e3", letters) is named as such, not as a range.
    if (KeyboardInteractionModel::holdsNoValue(value))
        return m_noValueMessage;
    if (!KeyboardInteractionModel::parseKeyedNumber(value))
        return m_invalidValueMessage.arg(value);
    const KeyboardInteractionModel* model = keyboard();
    const QString shown = value.length() > 8 ? value.left(5) + QStringLiteral("...") : value;
    const auto* brelantis = qobject_cast<const BrelantisKeyboardInteractionModel*>(model);
    const bool signedLimits = brelantis != nullptr && brelantis->signedLimits();
    return m_outOfRangeMessage.arg(shown, signedLimits ? signedText(model->minValue()) : model->minValue(),
                                   signedLimits ? signedText(model->maxValue()) : model->maxValue());
}

bool BrelantisKeyboardContext::onStep(const QString& text) const
{
    const auto* model = qobject_cast<const BrelantisKeyboardInteractionModel*>(keyboard());
    if (model == nullptr || !model->step() || model->step()->isZero())
        return true;
    const std::optional<decfloat> value = KeyboardInteractionModel::parseNumber(text);
    if (!value)
        return true;
    decfloat rest = *value;
    rest %= *model->step();
    return rest.isZero();
}

bool BrelantisKeyboardContext::cancelShowPop(bool showpop)
{
    if (!showpop)
        return false;
    beep(2);
    if (m_controller == nullptr)
        return true;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        kWarningQuestionPopup, tr.getPopupLeaveMeasTitleStr(), tr.getPopupLeaveMeasContentStr());
    // The handler goes with this context: an answer after the keyboard has
    // gone reaches nothing.
    connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, this,
            [this](int answer) {
                if (answer == model::OkCancelPopupInteractionModel::Yes)
                    signal(KeyboardInteractionModel::KeyboardResult_Cancel);
            });
    popup->setPriority(model::kAboveLockVisible);
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    m_controller->startInteraction(started, false);
    return true;
}

} // namespace context
