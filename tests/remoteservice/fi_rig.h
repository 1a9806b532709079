#pragma once
// A final-inspection test station: the PC link's rig (the USB device port on
// "ttyGadget" with the test station on its master side, the store, the
// screen navigator) with the instrument's devices behind it: the simulated
// measuring cell (UV edition), the EEPROM of the simulated peripheral
// microcontroller and the simulated serial barcode reader.

#include "pclink_rig.h"

#include "device/component/peripherals/SerialBarcodeRdVDD.h"
#include "job/JobSamsara.h"
#include "methods/helper/MethodHelper.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/cell_parts.h"
#include "support/eeprom_rig.h"
#include "support/fi_frame.h"

namespace fitest {

// One reply frame as the station reads it.
using Frame = testsupport::FiFrame;

struct FiRig : pclinktest::PcLinkRig
{
    periphtest::EepromParts eeprom;
    periphtest::CellParts cell;
    std::unique_ptr<periphtest::Simulator> readerSim;
    std::unique_ptr<device::component::SerialBarcodeRdVDDProxyProvider> readerProvider;
    std::unique_ptr<device::component::SerialBarcodeRdVDD> reader;
    std::unique_ptr<device::component::SerialBarcodeRdVDDLifeCycleProxy> readerLife;

    void SetUp() override
    {
        PcLinkRig::SetUp();
        JobSamsara::instance().resetForTesting();
        setup::SystemInfo::instance()->setRootPath(roots.dataRoot());
        addRecord<resource::InstrumentHistoryRecord_AddSession>();
        eeprom.start(*this);
        // A fresh identity record in the erased chip.
        ASSERT_TRUE(MethodHelper::setEepromData(serviceProxy, device::component::EepromData()).isOK());

        cell.start(*this);

        readerSim = std::make_unique<periphtest::Simulator>(roots, "sim-barcode", "ttyBarcode");
        ASSERT_TRUE(readerSim->linked());
        registerDrivers();
        readerProvider = provider<device::component::SerialBarcodeRdVDDProxyProvider>();
        reader = std::make_unique<device::component::SerialBarcodeRdVDD>(readerProvider.get());
        readerLife = std::make_unique<device::component::SerialBarcodeRdVDDLifeCycleProxy>(
            scheduler("DriverManagerScheduler"), reader.get());
        ASSERT_TRUE(passed(readerLife->systemStartInProgress()));
    }
    void TearDown() override
    {
        // The link goes first: no command may still use a device.
        if (gadgetLife)
            passed(gadgetLife->systemShutdown());
        gadgetLife.reset();
        gadget.reset();
        if (readerLife)
            passed(readerLife->systemShutdown());
        cell.stop();
        eeprom.stop();
        JobSamsara::instance().resetForTesting();
        setup::SystemInfo::instance()->setRootPath(std::string());
        PcLinkRig::TearDown();
    }

    // The next frame from the instrument; an empty code when none comes.
    Frame readFrame(int timeoutMs = 60000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            Frame frame;
            if (testsupport::takeFiFrame(received, frame))
                return frame;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                return Frame{};
            received += pc->receive(1 << 16, static_cast<int>(std::min<long>(left, 200)));
        }
    }
    // Sends one command and returns the payload of its single frame
    // ("<none>" when no frame came).
    std::string fi(const std::string& line)
    {
        pc->send(line + "\r\n");
        const Frame frame = readFrame();
        EXPECT_TRUE(frame.code.empty() ||
                    (frame.crcOk && frame.count == 1 && frame.number == 1 && frame.code == line.substr(0, 5)))
            << line;
        return frame.code.empty() ? "<none>" : frame.payload;
    }
    // Every frame of one answer, numbered from first on.
    std::vector<Frame> frames(const std::string& line, unsigned first = 1)
    {
        pc->send(line + "\r\n");
        std::vector<Frame> all;
        do {
            all.push_back(readFrame());
        } while (!all.back().code.empty() && all.back().number + 1 - first < all.back().count);
        if (all.back().code.empty())
            all.pop_back();
        return all;
    }
    // The command gets no answer: the next frame is that of "@RUDF" behind it.
    bool silent(const std::string& line)
    {
        pc->send(line + "\r\n@RUDF\r\n");
        return readFrame().code == "@RUDF";
    }

    device::component::EepromData eepromRecord()
    {
        device::component::EepromData data;
        EXPECT_TRUE(MethodHelper::getEepromData(serviceProxy, data).isOK());
        return data;
    }
    std::vector<InstrumentHistoryOperationRecord> history()
    {
        std::vector<InstrumentHistoryOperationRecord> entries;
        editRecord<resource::InstrumentHistoryRecord_EditSession>(
            "InstrumentHistory", [&](InstrumentHistoryRecord& record) { entries = record.OperationList; });
        return entries;
    }

    std::string savedBlank(const std::string& id) { return testsupport::savedBlank(*serviceProxy, id); }

    std::vector<std::string> cellCommands(const std::string& code) { return cell.commands(code); }
    bool cellControl(const std::string& lines) { return cell.control(lines); }
};

using testsupport::ForeignLease;

} // namespace fitest
