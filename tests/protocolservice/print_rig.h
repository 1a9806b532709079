#pragma once
// The print and export service on its scheduler, asked through its proxy,
// with a settings store (language, general settings) and the simulated line
// printer of tools/ published as "Line_Printer", leased and opened for the
// test. What the printer receives is read back from the simulator's record.

#include "printout_rig.h"

#include "device/component/peripherals/LinePrinterVDD.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "support/periph_rig.h"
#include "support/screenshots.h"
#include "support/settingshandlers.h"

#include <optional>

namespace printouttest {

struct PrintRig : periphtest::PeriphRig
{
    std::optional<testsupport::StepFactoryScope> steps;
    std::optional<EnglishTexts> english;
    std::unique_ptr<protocolservice::component::ProtocolServiceProxyProvider> protocolProvider;
    std::unique_ptr<protocolservice::component::ProtocolService> protocol;
    core::mfcall_scheduler protocolScheduler{"ProtocolServiceScheduler"};
    std::unique_ptr<protocolservice::component::ProtocolServiceProxy> proxy;
    std::unique_ptr<device::component::LinePrinterVDDProxyProvider> printerProvider;
    std::unique_ptr<device::component::LinePrinterVDD> printerComponent;
    std::unique_ptr<testsupport::Simulator> printer;

    void SetUp() override
    {
        testsupport::guiApplication(); // the USB-L17's image lines need fonts
        PeriphRig::SetUp();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(roots.dataRoot() + "database.sqlite", 1)));
        testsupport::registerSettingsHandlers();
        ASSERT_TRUE(addRecord<resource::LanguageSettingsRecord_AddSession>());
        ASSERT_TRUE(addRecord<resource::GeneralSettingsRecord_AddSession>());
        steps.emplace();
        english.emplace();
        protocolProvider =
            std::make_unique<protocolservice::component::ProtocolServiceProxyProvider>(&handler);
        protocolProvider->setResourceServiceProxy(serviceProxy);
        protocol = std::make_unique<protocolservice::component::ProtocolService>(protocolProvider.get());
        ASSERT_TRUE(protocolScheduler.start());
        proxy = std::make_unique<protocolservice::component::ProtocolServiceProxy>(&protocolScheduler,
                                                                                   protocol.get());
    }
    void TearDown() override
    {
        protocolScheduler.stop();
        if (printerComponent) {
            device::component::LinePrinterVDDLifeCycleProxy life(scheduler("ORVPrinterDeviceScheduler"),
                                                                 printerComponent.get());
            passed(life.systemShutdown());
        }
        printer.reset();
        objectstorage::objectstoragemanager::destroyInstance();
        PeriphRig::TearDown();
    }

    template <typename AddSession> bool addRecord()
    {
        AddSession session;
        serviceProxy->requestSession(session);
        const bool stored = session.isActive() && session.commit();
        serviceProxy->releaseSession(session);
        return stored;
    }
    void setLanguage(int language)
    {
        resource::LanguageSettingsRecord_EditSession edit("LanguageSettings");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().m_language = static_cast<ELanguage>(language);
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }

    // Starts the simulated printer of the model and the printer component,
    // which registers its port with the USB observer published then.
    void startPrinter(const std::string& model, std::vector<std::string> args = {})
    {
        args.insert(args.end(), {"--model", model});
        printer = std::make_unique<testsupport::Simulator>(roots, "sim-lineprinter", "ttyUSB0", args);
        ASSERT_TRUE(printer->linked());
        registerDrivers();
        printerProvider = provider<device::component::LinePrinterVDDProxyProvider>();
        printerComponent = std::make_unique<device::component::LinePrinterVDD>(printerProvider.get());
        device::component::LinePrinterVDDLifeCycleProxy life(scheduler("ORVPrinterDeviceScheduler"),
                                                             printerComponent.get());
        passed(life.systemStartInProgress()); // without a USB observer: connected by the caller
    }
    // Starts the simulated printer of the model and publishes it.
    void connectPrinter(const std::string& model, std::vector<std::string> args = {})
    {
        ASSERT_NO_FATAL_FAILURE(startPrinter(model, std::move(args)));
        std::string name;
        ASSERT_TRUE(printerComponent->connect("ttyUSB0", name));
    }
    std::string record() const { return testsupport::readFile(roots.devRoot() + "ttyUSB0.record"); }
    // Waits until the record has stopped growing for a moment.
    std::string settledRecord() const
    {
        std::string last = record();
        for (int quiet = 0, waited = 0; quiet < 5 && waited < 20000; waited += 100) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::string now = record();
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
        return last;
    }

    static errorhandling::ErrInfo answer(const core::future<errorhandling::ErrInfo>& future)
    {
        errorhandling::ErrInfo error;
        EXPECT_TRUE(future.get(error, 120000));
        return error;
    }
};

// The lease of the printer for one test, opened; what the printer received
// before it was leased is left out of what() .
struct PrinterLease
{
    PrinterLease(PrintRig& rig, bool open = true) : rig(rig), lease(rig.serviceProxy.get(), "Line_Printer")
    {
        EXPECT_TRUE(lease.isActive());
        if (open && lease.isActive()) {
            bool opened = false;
            EXPECT_TRUE(lease.proxy()->open().get(opened, 30000) && opened);
        }
        start = rig.settledRecord().size();
    }
    ~PrinterLease()
    {
        if (lease.isActive()) {
            bool closed = false;
            lease.proxy()->close().get(closed, 30000);
        }
    }
    std::string received() const { return rig.settledRecord().substr(start); }

    PrintRig& rig;
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease;
    std::size_t start = 0;
};

// Text lines of 24 characters and CR LF from a record, after the code page.
inline std::vector<std::string> printedLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", position);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(position));
            break;
        }
        lines.push_back(bytes.substr(position, end - position));
        position = end + 2;
    }
    return lines;
}

} // namespace printouttest
