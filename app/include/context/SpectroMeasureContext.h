#pragma once
// The coded test-kit measurement screen ("SpectroMeasurement.qml") the main
// screen pushes once a test is chosen: the test's settings (citation, unit,
// print-out, export), its tabs and its first action. Until its runs are
// built it keeps what it was asked for and offers the way home and back to
// the main screen.

#include "context/UVContextBase.h"

#include <QString>

namespace context {

class SpectroMeasureContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(int spectroTab READ spectroTab WRITE setSpectroTab NOTIFY spectroTabChanged)
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(QString citationValue READ citationValue WRITE setCitationValue NOTIFY citationValueChanged)
    Q_PROPERTY(QString printOutValue READ printOutValue WRITE setPrintOutValue NOTIFY printOutValueChanged)
    Q_PROPERTY(int exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
public:
    // The first action the main screen asked for.
    enum class FirstAction
    {
        None,
        Zero,
        Sample,
        BarcodeScan,
    };

    SpectroMeasureContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);

    bool isHomeBtnVisible() const override { return true; }

    int spectroTab() const { return m_spectroTab; }
    QString unitValue() const { return m_unitValue; }
    QString citationValue() const { return m_citationValue; }
    QString printOutValue() const { return m_printOutValue; }
    int exportToUsbValue() const { return m_exportToUsbValue; }
    FirstAction firstAction() const { return m_firstAction; }
    bool zeroWithLamdaHidden() const { return m_zeroWithLamdaHidden; }

    // Set by the main screen before a zero run: the turbidity wavelength is
    // not shown.
    bool lamdaMeasureNotShow = false;

public Q_SLOTS:
    void setSpectroTab(int tab);
    void setUnitValue(const QString& value);
    void setCitationValue(const QString& value);
    void setPrintOutValue(const QString& value);
    void setExportToUsbValue(int value);
    void startZeroButtonEvent(bool isZero);
    void startButtonEvent();
    void startBarcodeAutoScan();
    // Pops the screen, then goHome.
    void goHomeButtonEvent();
    Q_INVOKABLE void homeClicked() { goHomeButtonEvent(); }

Q_SIGNALS:
    void spectroTabChanged();
    void unitValueChanged();
    void citationValueChanged();
    void printOutValueChanged();
    void exportToUsbValueChanged();

private:
    int m_spectroTab = 2;
    QString m_unitValue;
    QString m_citationValue;
    QString m_printOutValue;
    int m_exportToUsbValue = 0;
    FirstAction m_firstAction = FirstAction::None;
    bool m_zeroWithLamdaHidden = false;
};

} // namespace context
