#pragma once
// What the keyboard pages bind to besides their model: the button and info
// labels, the acceptance check (lengths of text keyboards, limits and digits
// of number keyboards, then the model's validator), the disabled keys and
// the clipboard state. A refused value goes to the error presenter.

#include "context/shared/InteractionContext.h"
#include "core/decfloat.h"

#include <functional>
#include <optional>

namespace model {
class KeyboardInteractionModel;
}

namespace context {

class AbstractKeyboardInteractionContext : public InteractionContext
{
    Q_OBJECT
    Q_PROPERTY(QString cancelButtonLabel MEMBER m_cancelButtonLabel CONSTANT)
    Q_PROPERTY(QString previewButtonLabel MEMBER m_previewButtonLabel CONSTANT)
    Q_PROPERTY(QString editButtonLabel MEMBER m_editButtonLabel CONSTANT)
    Q_PROPERTY(QString okButtonLabel MEMBER m_okButtonLabel CONSTANT)
    Q_PROPERTY(QString proposalButtonLabel MEMBER m_proposalButtonLabel CONSTANT)
    Q_PROPERTY(QString sampleIdButtonLabel MEMBER m_sampleIdButtonLabel CONSTANT)
    Q_PROPERTY(QString sampleSizeButtonLabel MEMBER m_sampleSizeButtonLabel CONSTANT)
    Q_PROPERTY(QString minValueLabel MEMBER m_minValueLabel CONSTANT)
    Q_PROPERTY(QString maxValueLabel MEMBER m_maxValueLabel CONSTANT)
    Q_PROPERTY(QString minLengthLabel MEMBER m_minLengthLabel CONSTANT)
    Q_PROPERTY(QString maxLengthLabel MEMBER m_maxLengthLabel CONSTANT)
    Q_PROPERTY(QString digitsLabel MEMBER m_digitsLabel CONSTANT)
public:
    using ErrorPresenter = std::function<void(const QString& message)>;

    explicit AbstractKeyboardInteractionContext(const QString& source);

    void setErrorPresenter(ErrorPresenter presenter) { m_errorPresenter = std::move(presenter); }
    model::KeyboardInteractionModel* keyboard() const;

    Q_INVOKABLE bool clipboardEmpty() const;
    // The number check of the model's value, nothing else.
    Q_INVOKABLE bool validNumber() const;
    // True when the keyboard may answer Ok; a number keyboard's accepted
    // value is rewritten in canonical decimal form.
    Q_INVOKABLE bool validate();
    Q_INVOKABLE bool keyDisabled(const QString& key) const;

protected:
    // The number rule of the keyboard: the generic one lets -1 pass a limit
    // where the keyboard offers "∞".
    virtual bool numberPasses(const std::optional<decfloat>& value) const;
    // The message for a number that did not pass.
    virtual QString numberRefused(const QString& value) const;
    void presentError(const QString& message) const;
    // The catalogue's texts for the buttons, the limit labels and the
    // invalid-value message, in the current language.
    void takeCatalogueLabels();

    QString m_cancelButtonLabel = QStringLiteral("Cancel");
    QString m_previewButtonLabel = QStringLiteral("Preview");
    QString m_editButtonLabel = QStringLiteral("Edit");
    QString m_okButtonLabel = QStringLiteral("OK");
    QString m_proposalButtonLabel = QStringLiteral("Proposal");
    QString m_sampleIdButtonLabel = QStringLiteral("Sample ID");
    QString m_sampleSizeButtonLabel = QStringLiteral("Sample size");
    QString m_minValueLabel = QStringLiteral("Min. value");
    QString m_maxValueLabel = QStringLiteral("Max. value");
    QString m_minLengthLabel = QStringLiteral("Min. length");
    QString m_maxLengthLabel = QStringLiteral("Max. length");
    QString m_digitsLabel = QStringLiteral("Digits");
    QString m_invalidValueMessage = QStringLiteral("The entered value %1 is invalid.");

private:
    ErrorPresenter m_errorPresenter;
};

// The concrete context of the kit's generic keyboard page.
class KeyboardInteractionContext : public AbstractKeyboardInteractionContext
{
    Q_OBJECT
public:
    explicit KeyboardInteractionContext(const QString& source) : AbstractKeyboardInteractionContext(source) {}
    // The program's keyboard: its texts from the catalogue.
    static KeyboardInteractionContext* translated(const QString& source)
    {
        auto* context = new KeyboardInteractionContext(source);
        context->takeCatalogueLabels();
        return context;
    }
};

} // namespace context
