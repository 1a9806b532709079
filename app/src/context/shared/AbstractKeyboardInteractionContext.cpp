#include "context/shared/AbstractKeyboardInteractionContext.h"

#include "model/KeyboardInteractionModel.h"
#include "translator/UVTranslator.h"

#include <QClipboard>
#include <QGuiApplication>

namespace context {

using model::KeyboardInteractionModel;

AbstractKeyboardInteractionContext::AbstractKeyboardInteractionContext(const QString& source)
    : InteractionContext(source)
{
}

void AbstractKeyboardInteractionContext::takeCatalogueLabels()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    m_cancelButtonLabel = tr.getPopupCancelButtonText();
    m_previewButtonLabel = tr.getKeyboardPreviewButtonText();
    m_okButtonLabel = tr.getPopupOkButtonText();
    m_proposalButtonLabel = tr.getKeyboardProposalButtonText();
    m_minValueLabel = tr.getKeyboardMinValueText();
    m_maxValueLabel = tr.getKeyboardMaxValueText();
    m_minLengthLabel = tr.getKeyboardMinLengthText();
    m_maxLengthLabel = tr.getKeyboardMaxLengthText();
    m_digitsLabel = tr.getKeyboardDigitsText();
    m_invalidValueMessage = tr.getKeyboardValidationFailedText();
}

KeyboardInteractionModel* AbstractKeyboardInteractionContext::keyboard() const
{
    return qobject_cast<KeyboardInteractionModel*>(interactionModel());
}

bool AbstractKeyboardInteractionContext::clipboardEmpty() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr || clipboard->text(QClipboard::Clipboard).isEmpty();
}

bool AbstractKeyboardInteractionContext::validNumber() const
{
    const KeyboardInteractionModel* model = keyboard();
    return model != nullptr && numberPasses(KeyboardInteractionModel::parseKeyedNumber(model->value()));
}

bool AbstractKeyboardInteractionContext::numberPasses(const std::optional<decfloat>& value) const
{
    const KeyboardInteractionModel* model = keyboard();
    if (!value)
        return false;
    const bool infinite = model->infiniteEnabled() && *value == decfloat(-1);
    if (const auto min = model->minimum(); min && *value < *min && !infinite)
        return false;
    if (const auto max = model->maximum(); max && *value > *max && !infinite)
        return false;
    return model->digitsAllowed(*value);
}

QString AbstractKeyboardInteractionContext::numberRefused(const QString& value) const
{
    return m_invalidValueMessage.arg(value);
}

void AbstractKeyboardInteractionContext::presentError(const QString& message) const
{
    if (m_errorPresenter)
        m_errorPresenter(message);
}

bool AbstractKeyboardInteractionContext::validate()
{
    KeyboardInteractionModel* model = keyboard();
    if (model == nullptr)
        return false;
    if (model->isNumberType()) {
        const auto value = KeyboardInteractionModel::parseKeyedNumber(model->value());
        if (!numberPasses(value)) {
            presentError(numberRefused(model->value()));
            return false;
        }
        decfloat canonical = *value;
        if (canonical.isZero() && canonical.isNegative())
            canonical *= decfloat(-1);
        model->setValue(QString::fromStdString(canonical.toString()));
    } else {
        const int length = model->value().toUcs4().size();
        if (length < model->minLength() || (model->maxLength() != -1 && length > model->maxLength())) {
            presentError(m_invalidValueMessage.arg(model->value()));
            return false;
        }
    }
    if (const auto& validator = model->validator()) {
        QString message;
        if (!validator(model->value(), message)) {
            presentError(message);
            return false;
        }
    }
    return true;
}

bool AbstractKeyboardInteractionContext::keyDisabled(const QString& key) const
{
    const KeyboardInteractionModel* model = keyboard();
    return model != nullptr && model->keyDisabled(key);
}

} // namespace context
