#pragma once
// The setup menu: six buttons that open the general settings, language,
// adjustment, diagnostics, toolbox and test-kit settings screens, and the
// home button. It relays the home screen's clock and format signals to the
// settings screen it opens, and the home requests of the adjustment,
// diagnostics and toolbox screens to the home screen. GUI thread only.

#include "context/shared/ContextBase.h"

namespace context {

class SetupContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(bool innerBarcodeReaderState READ innerBarcodeReaderState WRITE setInnerBarcodeReaderState NOTIFY
                   innerBarcodeReaderStateChanged)
public:
    static constexpr const char* kPage = "Setup.qml";

    // Takes the built-in barcode reader's state (the test-kit button shows
    // only with the reader).
    explicit SetupContext(hmi::ContextManager* contextManager);

    bool innerBarcodeReaderState() const { return m_innerBarcodeReaderState; }
    static QString contextName() { return QStringLiteral("SetupContext"); }

public Q_SLOTS:
    void setInnerBarcodeReaderState(bool state);
    // Each creates a new screen of its kind and pushes it.
    void settingsButtonEvent();
    void languageButtonEvent();
    void adjustmentButtonEvent();
    void diagnosticsButtonEvent();
    void toolboxButtonEvent();
    void tervalinButtonEvent();
    // Pops the menu, then emits goHome.
    void goHomeButtonEvent();

Q_SIGNALS:
    void goHome();
    void innerBarcodeReaderStateChanged();
    // Relays of the home screen's signals.
    void timeFormatChanged();
    void dataFormatChanged();
    void datetimeValueChanged();

private:
    void open(ContextBase* screen);
    // The screen's goHome reaches the home screen through this menu's.
    template <typename Screen> void openRelayingHome(Screen* screen);

    bool m_innerBarcodeReaderState = false;
};

} // namespace context
