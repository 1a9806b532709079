#pragma once
// The control panel ("_control_panel_context"): states and inputs set by
// hand from a window beside the main view that no page of the program loads.
// Some only keep a value for the panel; others act on the system: the USB
// observer's flags, the printer connection, the barcode delivery, the blank
// clearing of a lamp reset, the engineer file, the instrument edition and
// the limit-test values of the performance-test evaluation. GUI thread;
// the printer connection and the lamp reset run on a pool thread behind the
// waiting popup.

#include "context/shared/ContextBase.h"

#include <QString>

#include <atomic>
#include <string>

namespace context {

class ControlContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(bool lidCloseStatus READ lidCloseStatus WRITE setLidCloseStatus)
    Q_PROPERTY(bool powerStatus READ powerStatus WRITE setPowerStatus)
    Q_PROPERTY(int pathLength READ getPathLength WRITE setPathLength NOTIFY pathLengthChanged)
    Q_PROPERTY(QString barcodeNumber READ barcodeNumber WRITE setBarcodeNumber NOTIFY barcodeNumberChanged)
    Q_PROPERTY(int instrumentType READ getInstrumentType WRITE setInstrumentType NOTIFY instrumentTypeChanged)
public:
    explicit ControlContext(hmi::ContextManager* contextManager);

    // "UA01" in the engineer file's "instrument-type": 1, anything else 0.
    static int readEngineerInstrumentType(const std::string& path);
    // Writes the word into an existing engineer file; false when it is
    // missing, does not parse or has no such element.
    static bool writeEngineerInstrumentType(const std::string& path, const char* word);
    static std::string engineerFile();

public Q_SLOTS:
    bool lidCloseStatus() const;
    bool powerStatus() const;
    int getPathLength() const;
    QString barcodeNumber() const;
    int getInstrumentType() const;
    void setLidCloseStatus(bool status);
    void setPowerStatus(bool status = false);
    void setPathLength(int index);
    void setLampReset(bool reset);
    void setInnerBarcodeRDActive(bool active);
    void setBarcodeNumber(const QString& number);
    void setLotNumber(const QString& number);
    void setHandheldBR(const QString& barcode);
    void setUsbMemoryStickStatus(bool status);
    void setLinePrintStatus(bool status);
    void setInstrumentType(int eType);
    void setResult1(const QString& text) { setResult(0, text); }
    void setResult2(const QString& text) { setResult(1, text); }
    void setResult3(const QString& text) { setResult(2, text); }
    void setResult4(const QString& text) { setResult(3, text); }
    void setResult5(const QString& text) { setResult(4, text); }
    void setResult6(const QString& text) { setResult(5, text); }
    void setResultEn(bool enabled = false);

Q_SIGNALS:
    void pathLengthChanged();
    void barcodeNumberChanged();
    void instrumentTypeChanged();
    // The printer connection and the lamp reset ended on their thread.
    void printerConnectionDone(bool connected);
    void lampResetDone();

private:
    void setResult(int index, const QString& text);
    // On a pool thread: leases "USBObserver" and connects or disconnects the
    // printer port, waiting at most 10 s.
    static bool connectPrinter(hmi::ContextManager* manager, bool connect);
};

} // namespace context

extern std::atomic<bool> g_lidCloseStatus;
extern std::atomic<bool> g_powerStatus;
extern std::atomic<int> g_pathLengthIndex;
