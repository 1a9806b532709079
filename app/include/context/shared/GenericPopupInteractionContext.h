#pragma once
// The decoration of a kit popup page (title, icon, up to four buttons). The
// popup contexts of the application derive from it and only name their page.

#include "context/shared/InteractionContext.h"

namespace context {

class GenericPopupInteractionContext : public InteractionContext
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QString titleIconSource READ titleIconSource CONSTANT)
    Q_PROPERTY(QString button1Text READ button1Text CONSTANT)
    Q_PROPERTY(QString button2Text READ button2Text CONSTANT)
    Q_PROPERTY(QString button3Text READ button3Text CONSTANT)
    Q_PROPERTY(QString button4Text READ button4Text CONSTANT)
    Q_PROPERTY(QString button1IconSource READ button1IconSource CONSTANT)
    Q_PROPERTY(QString button2IconSource READ button2IconSource CONSTANT)
    Q_PROPERTY(QString button3IconSource READ button3IconSource CONSTANT)
    Q_PROPERTY(QString button4IconSource READ button4IconSource CONSTANT)
    Q_PROPERTY(bool button1GreenStyle READ button1GreenStyle CONSTANT)
    Q_PROPERTY(bool button2GreenStyle READ button2GreenStyle CONSTANT)
    Q_PROPERTY(bool button3GreenStyle READ button3GreenStyle CONSTANT)
    Q_PROPERTY(bool button4GreenStyle READ button4GreenStyle CONSTANT)
    Q_PROPERTY(bool button1Enabled READ button1Enabled NOTIFY button1EnabledChanged)
    Q_PROPERTY(bool button2Enabled READ button2Enabled NOTIFY button2EnabledChanged)
    Q_PROPERTY(bool button3Enabled READ button3Enabled NOTIFY button3EnabledChanged)
    Q_PROPERTY(bool button4Enabled READ button4Enabled NOTIFY button4EnabledChanged)
public:
    explicit GenericPopupInteractionContext(const QString& source);

    // One button of the footer.
    struct Button
    {
        QString text;
        QString iconSource;
        bool greenStyle = false;
        bool enabled = true;
    };

    QString titleText() const { return m_titleText; }
    QString titleIconSource() const { return m_titleIconSource; }
    QString button1Text() const { return m_buttons[0].text; }
    QString button2Text() const { return m_buttons[1].text; }
    QString button3Text() const { return m_buttons[2].text; }
    QString button4Text() const { return m_buttons[3].text; }
    QString button1IconSource() const { return m_buttons[0].iconSource; }
    QString button2IconSource() const { return m_buttons[1].iconSource; }
    QString button3IconSource() const { return m_buttons[2].iconSource; }
    QString button4IconSource() const { return m_buttons[3].iconSource; }
    bool button1GreenStyle() const { return m_buttons[0].greenStyle; }
    bool button2GreenStyle() const { return m_buttons[1].greenStyle; }
    bool button3GreenStyle() const { return m_buttons[2].greenStyle; }
    bool button4GreenStyle() const { return m_buttons[3].greenStyle; }
    bool button1Enabled() const { return m_buttons[0].enabled; }
    bool button2Enabled() const { return m_buttons[1].enabled; }
    bool button3Enabled() const { return m_buttons[2].enabled; }
    bool button4Enabled() const { return m_buttons[3].enabled; }

    // Called by the page when it is made and when it goes; nothing by
    // default.
    Q_INVOKABLE virtual void onCompleted() {}
    Q_INVOKABLE virtual void onDestruction() {}

Q_SIGNALS:
    void button1EnabledChanged();
    void button2EnabledChanged();
    void button3EnabledChanged();
    void button4EnabledChanged();

protected:
    // For a context that decorates its page itself: title, icon and the
    // footer buttons (index 0 to 3).
    void setTitle(const QString& text, const QString& iconSource);
    void setButton(int index, const Button& button);
    void setButtonEnabled(int index, bool enabled);

private:
    QString m_titleText;
    QString m_titleIconSource;
    Button m_buttons[4];
};

} // namespace context
