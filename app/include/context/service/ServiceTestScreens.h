#pragma once
// The eight service test screens of remote service mode, each on the shared
// machinery of ServiceTestContext: constructor (manager, service code), page
// "Service_<Name>.qml". Their steps report through the adaptors connected
// in adaptorCreated; the remote service starts their jobs.

#include "context/shared/ScreenWorker.h"
#include "context/service/ServiceTestContext.h"

#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace importexport::component {
class ImportExportProxy;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

// The sample holder sensor test: eight cell positions in order, each passed
// by the position the step reads, failed by Skip.
class ServiceCuvetteTestContext : public ServiceTestContext
{
    Q_OBJECT
public:
    ServiceCuvetteTestContext(hmi::ContextManager* manager, std::string code);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    // The twelve texts of the result file, in the record's field order.
    std::vector<std::string> resultTexts() const;

public Q_SLOTS:
    void cuvettePosition(uint pos);

protected:
    void onButton(const QString& key) override;
    void finishTest() override;

private:
    void settle(const QString& verdict);
};

// The lid test: the lid opened, then closed.
class ServiceLidTestContext : public ServiceTestContext
{
    Q_OBJECT
public:
    ServiceLidTestContext(hmi::ContextManager* manager, std::string code);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    // The test's verdict: the first failure, else "Passed" once both passed.
    QString verdict() const;

public Q_SLOTS:
    void handleLidStatus(bool isLidOpen, bool beforeFirstOperation);
    void goServiceHome(bool isHeskCancel) override;

protected:
    void onButton(const QString& key) override;
    void finishTest() override;

private:
    std::int32_t m_closePopup = -1;
};

// The internal barcode reader test.
class ServiceQRReaderTestContext : public ServiceTestContext
{
    Q_OBJECT
public:
    static constexpr int kVerdictPauseMs = 1000;
    ServiceQRReaderTestContext(hmi::ContextManager* manager, std::string code);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void handleIsQrReaderRecognized(bool status);
    void handleQrReaderResult(bool status);

protected:
    void finishTest() override;

private:
    std::int32_t m_connectionPopup = -1;
};

// The USB-A test: the screen checks the front and the two rear ports with a
// stick, one after the other, off the GUI thread.
class ServiceUSBATestContext : public ServiceTestContext
{
    Q_OBJECT
public:
    static constexpr int kReadBackMs = 500;
    ServiceUSBATestContext(hmi::ContextManager* manager, std::string code);
    // The port check: "test.txt" written on the stick's root (below its
    // held root, never through a link, never opening what stands under the
    // name), read back, compared, removed; "Passed" or the failure text.
    static QString checkStick();

public Q_SLOTS:
    void handleSideUsbCheckResult() {}
    void handleRearUsb1CheckResult() {}
    void handleRearUsb2CheckResult() {}

protected:
    void onButton(const QString& key) override;
    void finishTest() override;

private:
    void showPort();
    ScreenWorker m_worker{this};
};

// The USB-B test: the step's report ends it.
class ServiceUSBBTestContext : public ServiceTestContext
{
    Q_OBJECT
public:
    ServiceUSBBTestContext(hmi::ContextManager* manager, std::string code);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

protected:
    void finishTest() override;
};

// The initialisation test: filter, wavelength motor, wavelength calibration
// and light source, each with the state its step reports.
class ServiceInitialTestContext : public ServiceTestContext
{
    Q_OBJECT
public:
    ServiceInitialTestContext(hmi::ContextManager* manager, std::string code);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void setFilterInitialState(uint status) { showState(0, status); }
    void setGratingInitialState(uint status) { showState(1, status); }
    void setWavelengthCalibrationState(uint status) { showState(2, status); }
    void setLightSourceInitialState(uint status) { showState(3, status); }
    void filterInitialState_finished(bool bUserStop) {}
    void gratingInitialState_finished(bool bUserStop) {}
    void wavelengthCalibrationState_finished(bool bUserStop) {}
    void lightSourceInitialState_finished(bool bUserStop);
    void popupInitializationShow(bool bWithContine);
    void popupLidOpenShow(bool hasCancelBtn);
    void popupLowLightShow();
    void popupErrorLightShow();
    void cancelAllInteractions();

protected:
    void onButton(const QString& key) override;
    void finishTest() override;

private:
    void showState(int row, uint status);
    void popup(const QString& message);
    std::vector<std::int32_t> m_popups;
};

// The diagnosis: its progress, its result lines kept for the file.
class ServiceDiagnosisContext : public ServiceTestContext
{
    Q_OBJECT
    Q_PROPERTY(int diagnosisPercent READ diagnosisPercent NOTIFY diagnosisPercentChanged)
    Q_PROPERTY(bool basilineGainComplete READ basilineGainComplete NOTIFY basilineGainCompleteChanged)
public:
    ServiceDiagnosisContext(hmi::ContextManager* manager, std::string code);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    // The diagnosis step of the method within the instrument's range.
    bool isParmetersCheckPass();
    int diagnosisPercent() const { return m_percent; }
    bool basilineGainComplete() const { return m_gainComplete; }
    // The file the kept lines went to (empty before).
    const std::string& resultFile() const { return m_resultFile; }

public Q_SLOTS:
    void setDiagnosisPercent(int diagPercent);
    void setBasilineGainComplete(bool isGetGainComplete);
    void setDiagResults(QVector<QString> results) { m_results = results; }
    void popWrongParameters();
    void popErrorOccurs();

Q_SIGNALS:
    void diagnosisPercentChanged();
    void basilineGainCompleteChanged();

protected:
    void finishTest() override;

private:
    int m_percent = 0;
    bool m_gainComplete = false;
    bool m_scan = false;
    QVector<QString> m_results;
    std::string m_resultFile;
};

// The instrument history: its step exports it to the USB stick.
class ServiceInstrumentHistoryContext : public ServiceTestContext
{
    Q_OBJECT
public:
    ServiceInstrumentHistoryContext(hmi::ContextManager* manager, std::string code);
    // In the step's thread: reads only what the screen handed over when it
    // was made, touches no page object.
    void exportInstrumentHistory() override;

private:
    struct Export
    {
        std::shared_ptr<resource::component::ResourceServiceProxy> resources;
        std::shared_ptr<importexport::component::ImportExportProxy> exporter;
        std::string exportFolder;
    };
    static bool exportWith(const Export& with);
    const std::shared_ptr<const Export> m_export;
};

} // namespace context
