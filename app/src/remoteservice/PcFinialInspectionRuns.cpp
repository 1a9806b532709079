// The final-inspection commands that wait for several device events: the
// zero blank, sample and energy measurements ("@MBLK", "@MSPL", "@MENG"),
// the barcode-reader test ("@RBCD") and the two spectral scans ("@SBLK",
// "@SSPL"), which send their frames themselves.
//
// A measurement run watches the lid, the cuvette position, the deliveries of
// values and the end of the measurement. Every run that ends other than
// with the measurement's own end stops the cell (it may still measure); each
// switches lid detection and the cuvette monitor off before the lease goes
// back.

#include "remoteservice/PcFinialInspection.h"

#include "PcFinialInspectionDetail.h"
#include "core/decfloat.h"
#include "core/log.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "device/component/peripherals/UsbgadgetProxy.h"
#include "methods/steps/StepCell.h"
#include "remoteservice/FIFields.h"
#include "util/TextConversions.h"

#include <QDebug>

#include <functional>

namespace remoteservice {

using namespace pcfinialinspection_detail;

namespace {

const std::vector<Cell::SwaveBlank>& itemsOf(const Cell::SblanksObtained& record)
{
    return record._blank;
}
const std::vector<Cell::SwaveValue>& itemsOf(const Cell::SresultObtained& record)
{
    return record._values;
}
const std::vector<Cell::SwaveEnergy>& itemsOf(const Cell::SenergyObtained& record)
{
    return record._energy;
}

// The payloads of a measurement's records, one frame each.
std::string payloadOf(const Cell::SwaveBlank& blank)
{
    return "<" + std::to_string(blank._wavelength) + "," + blank._sampleBlank + "," + blank._referBlank + ">";
}
std::string payloadOf(const Cell::SwaveValue& value)
{
    return "<" + std::to_string(value._wavelength) + "," + value._value + ">";
}
std::string payloadOf(const Cell::SwaveEnergy& energy)
{
    return "<" + std::to_string(energy._wavelength) + "," + energy._sampleEnergy + "," + energy._referEnergy +
           ">";
}
template <typename Item> std::vector<std::string> payloadsOf(const std::vector<Item>& items)
{
    std::vector<std::string> payloads;
    for (const Item& item : items)
        payloads.push_back(payloadOf(item));
    return payloads;
}

// A command whose fields are refused: logged, nothing measured.
bool refused(const char* code)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "PcFinialInspection: a field of %s is no number in its range: refused", code);
    return false;
}

// The wavelengths of a list, each part a whole number; false for a part that
// is none and for a list longer than the commands measure.
bool wavelengthList(const std::string& text, std::vector<std::uint32_t>& wavelengths, const char* code)
{
    return fifields::numberList(text, fifields::kNatural, PcFinialInspection::kMaxListEntries, wavelengths) ||
           refused(code);
}

// One measurement on the leased cell. start begins it and answers its end,
// arm awaits the next delivery. With restart, an opened lid stops the cell
// and closing it starts the measurement anew; otherwise opening it ends the
// run.
template <typename Delivery, typename Item>
bool measurementRun(Cell& cell, const std::function<core::future<errorhandling::ErrInfo>()>& start,
                    const std::function<core::future<Delivery>()>& arm, std::vector<Item>& out, bool restart)
{
    method::lid::detect(cell, true);
    core::future_waiter waiter;
    core::future<Cell::SgetlidStatus> lid = cell.getlidStatus();
    waiter.attach(lid);
    core::future<Cell::ScuvettePosChanged> cuvette = cell.cuvettePosChanged();
    waiter.attach(cuvette);
    core::future<errorhandling::ErrInfo> done = start();
    waiter.attach(done);
    core::future<Delivery> values = arm();
    waiter.attach(values);
    bool ended = false;   // by the measurement's own end
    bool stopped = false; // by an opened lid, until it is closed again
    bool result = false;
    // Takes a delivery; true when it asked for the next one.
    const auto take = [&](const Delivery& delivery) {
        const auto& items = itemsOf(delivery);
        out.insert(out.end(), items.begin(), items.end());
        if (delivery._last)
            return false;
        values = arm();
        waiter.attach(values);
        return true;
    };
    while (!ended) {
        if (!awaitSignal(waiter))
            break;
        if (cuvette.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "cuvettePosChangedFuture.readyAndNotRead() enter");
            Cell::ScuvettePosChanged moved;
            cuvette.get(moved, 0);
            if (endsRun(moved._error))
                break;
            if (restart) {
                cuvette = cell.cuvettePosChanged();
                waiter.attach(cuvette);
            }
        }
        if (lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            lid.get(status, 0);
            if (endsRun(status._error))
                break;
            if (method::lid::isOpen(status)) {
                if (!restart)
                    break;
                cell.stop();
                stopped = true;
                cuvette = cell.cuvettePosChanged();
                waiter.attach(cuvette);
                cell.enableCuvetteMonitor(true);
            } else if (stopped) {
                // Closed again after an opening: measured anew.
                stopped = false;
                cell.enableCuvetteMonitor(false);
                waiter.detach(cuvette);
                done = start();
                waiter.attach(done);
                values = arm();
                waiter.attach(values);
            }
            lid = cell.getlidStatus();
            waiter.attach(lid);
        }
        if (values.readyAndNotRead()) {
            Delivery delivery;
            values.get(delivery, 0);
            if (endsRun(delivery._err))
                break;
            take(delivery);
        }
        if (done.readyAndNotRead()) {
            errorhandling::ErrInfo err;
            done.get(err, 0);
            result = err.isOK();
            ended = true;
            takeRest(values,
                     [&](const Delivery& delivery) { return !endsRun(delivery._err) && take(delivery); });
        }
    }
    if (!ended)
        cell.stop();
    cell.enableCuvetteMonitor(false);
    method::lid::detect(cell, false);
    return result;
}

// The range of a scan in nanometres (the fields are tenths, the fraction dropped).
struct ScanRange
{
    explicit ScanRange(const std::vector<std::int32_t>& fields)
        : lower(fields[0] / 10), upper(fields[1] / 10), step(fields[2] / 10)
    {
    }
    decfloat lower;
    decfloat upper;
    decfloat step;
};

// The single-mode parameters' answer: false ends a scan before it starts.
bool parametersTaken(const core::future<bool>& parameters)
{
    bool ok = false;
    parameters.get(ok, 0);
    if (!ok)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "error.getErrorCode() error eErrorCodeE039_SendScanBlankError");
    return ok;
}

void sendFrame(device::component::UsbgadgetProxy& port, const char* code, std::uint16_t count,
               std::uint16_t index, const std::string& payload)
{
    std::string frame = PcFinialInspection::buildFrame(code, count, index, payload);
    errorhandling::ErrInfo err; // a lost frame does not stop the scan
    port.sendString(frame, err);
}

} // namespace

bool PcFinialInspection::zeroBlank(const std::vector<std::uint32_t>& wavelengths,
                                   std::vector<SwaveBlank>& out)
{
    qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!zeroBlank 0";
    const bool result = withCell([&](Cell& cell) {
        return measurementRun<Cell::SblanksObtained>(
            cell, [&] { return cell.calibrateBlank(wavelengths); }, [&] { return cell.blanksObtained(); },
            out, false);
    });
    qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!zeroBlank end";
    return result;
}

bool PcFinialInspection::measureSample(std::uint32_t unit, const std::vector<SwaveBlank>& blanks,
                                       std::vector<SwaveValue>& out)
{
    std::vector<std::uint32_t> wavelengths;
    for (const SwaveBlank& blank : blanks)
        wavelengths.push_back(blank._wavelength);
    const bool result = withCell([&](Cell& cell) {
        return measurementRun<Cell::SresultObtained>(
            cell, [&] { return cell.photometric(unit, wavelengths, blanks); },
            [&] { return cell.resultObtained(); }, out, true);
    });
    if (result)
        qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!waveMeasurements.size() is : "
                 << static_cast<qulonglong>(out.size());
    return result;
}

bool PcFinialInspection::measureEnergy(std::uint8_t gain, const std::vector<std::uint32_t>& wavelengths,
                                       std::vector<SwaveEnergy>& out)
{
    const std::uint32_t wideGain = gain;
    const bool result = withCell([&](Cell& cell) {
        return measurementRun<Cell::SenergyObtained>(
            cell, [&] { return cell.measureEnergy(wideGain, wavelengths); },
            [&] { return cell.energyObtained(); }, out, true);
    });
    if (result)
        qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!energy.size() is : " << static_cast<qulonglong>(out.size());
    return result;
}

PcFinialInspection::Payloads PcFinialInspection::measureBlankList(FICommand& command)
{
    std::vector<std::uint32_t> wavelengths;
    if (!wavelengthList(command.m_content, wavelengths, "@MBLK"))
        return {};
    std::vector<SwaveBlank> blanks;
    zeroBlank(wavelengths, blanks);
    return payloadsOf(blanks);
}

// "@MSPL": the unit, then triples of wavelength, first value and blank value.
PcFinialInspection::Payloads PcFinialInspection::measureSampleList(FICommand& command)
{
    const auto unit = fifields::numberField(command.m_content, 0);
    std::vector<SwaveBlank> blanks;
    if (!unit ||
        !fifields::blankRecords(fifields::afterFirstField(command.m_content), kMaxListEntries, blanks)) {
        refused("@MSPL");
        return {};
    }
    std::vector<SwaveValue> values;
    measureSample(static_cast<std::uint32_t>(*unit), blanks, values);
    return payloadsOf(values);
}

// "@MENG": the gain (its low 8 bits), then the wavelengths.
PcFinialInspection::Payloads PcFinialInspection::measureEnergyList(FICommand& command)
{
    const auto gain = fifields::numberField(command.m_content, 0);
    std::vector<std::uint32_t> wavelengths;
    if (!gain) {
        refused("@MENG");
        return {};
    }
    if (!wavelengthList(fifields::afterFirstField(command.m_content), wavelengths, "@MENG"))
        return {};
    std::vector<SwaveEnergy> energies;
    measureEnergy(static_cast<std::uint8_t>(*gain), wavelengths, energies);
    return payloadsOf(energies);
}

bool PcFinialInspection::scanBarcode(std::string& code)
{
    if (!inFinalInspectionMode())
        return false;
    const auto resources = resourceService();
    device::component::DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession> lease(
        resources.get(), "RES_SERIALBARCODERD");
    const auto reader = lease.isActive() ? lease.proxy() : nullptr;
    if (!reader)
        return false;
    errorhandling::ErrInfo err;
    reader->startAutoScan(err);
    if (err.isError()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "scanBarcode: start barcode fail");
        return false;
    }
    bool found = false;
    const auto reading = reader->getScanCode();
    device::component::SerialBarcodeRdProxy::SgetScanCode scanned;
    if (awaitValue(reading, scanned, kBarcodeWaitMs)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "barCodeInfofuture.readyAndNotRead() enter");
        const std::string bytes(scanned.scanCode.begin(), scanned.scanCode.end());
        if (!bytes.empty()) {
            qDebug() << "...............................................byteInfo=" << bytes.c_str();
            if (bytes.find(kBarcodeReference) != std::string::npos) {
                code = kBarcodeReference;
                found = true;
            }
        }
    } else if (goingDown()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "scanBarcode: the wait for a code cut short by the shutdown");
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "scanBarcode: no code read in %u ms", kBarcodeWaitMs);
    }
    reader->stopAutoScan(err);
    if (err.isError())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "scanBarcode: stop error");
    return found;
}

PcFinialInspection::Payloads PcFinialInspection::readBarcode(FICommand& /*command*/)
{
    std::string code;
    return {flag(scanBarcode(code))};
}

std::size_t PcFinialInspection::copyBlankChunk(std::size_t first, std::vector<SwaveBlank>& out) const
{
    std::size_t copied = 0;
    for (std::size_t at = first; at < m_blankList.size() && copied < kBlankChunk; ++at, ++copied)
        out.push_back(m_blankList[at]);
    return copied;
}

bool PcFinialInspection::runScanBlank(device::component::UsbgadgetProxy& port, const FICommand& command)
{
    std::vector<std::int32_t> fields;
    std::uint16_t count = 0;
    if (!fifields::scanFields(command.m_content, 4, fields, count)) {
        refused("@SBLK");
        return true;
    }
    const auto mode = static_cast<std::uint32_t>(fields[3]);
    const ScanRange range(fields);
    onCell([&](Cell& cell) {
        core::future_waiter waiter;
        core::future<bool> parameters = cell.singleModeParamSet(mode, 3);
        waiter.attach(parameters);
        core::future<errorhandling::ErrInfo> scanEnd;
        core::future<Cell::SblanksObtained> blanks;
        m_blankList.clear();
        std::uint16_t index = 0;
        bool ended = false;
        // Takes a batch; true when it asked for the next one.
        const auto take = [&](const Cell::SblanksObtained& batch) {
            for (const SwaveBlank& blank : batch._blank) {
                m_blankList.push_back(blank);
                sendFrame(port, "@SBLK", count, index++,
                          "<" + std::to_string(blank._wavelength) + "," + blank._referBlank + ">");
            }
            if (batch._last)
                return false;
            blanks = cell.blanksObtained();
            waiter.attach(blanks);
            return true;
        };
        while (!ended && awaitSignal(waiter)) {
            if (parameters.readyAndNotRead()) {
                if (!parametersTaken(parameters))
                    return false;
                scanEnd = cell.scanBlank(range.lower, range.upper, range.step, mode);
                waiter.attach(scanEnd);
                blanks = cell.blanksObtained();
                waiter.attach(blanks);
            }
            if (blanks.readyAndNotRead()) {
                Cell::SblanksObtained batch;
                blanks.get(batch, 0);
                if (endsRun(batch._err)) {
                    CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() blankObtainFuture error");
                    cell.stop();
                    return false;
                }
                take(batch);
            }
            if (scanEnd.readyAndNotRead()) {
                errorhandling::ErrInfo err;
                scanEnd.get(err, 0);
                if (endsRun(err))
                    CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() scanBlankFuture error");
                ended = true;
                takeRest(blanks, [&](const Cell::SblanksObtained& batch) {
                    return !endsRun(batch._err) && take(batch);
                });
            }
        }
        if (!ended)
            cell.stop();
        return ended;
    });
    return true;
}

int PcFinialInspection::runScanSample(device::component::UsbgadgetProxy& port, const FICommand& command)
{
    std::vector<std::int32_t> fields;
    std::uint16_t count = 0;
    if (!fifields::scanFields(command.m_content, 5, fields, count)) {
        refused("@SSPL");
        return 1;
    }
    const auto firstMode = static_cast<std::uint32_t>(fields[3]);
    const auto secondMode = static_cast<std::uint32_t>(fields[4]);
    const ScanRange range(fields);
    onCell([&](Cell& cell) {
        core::future_waiter waiter;
        core::future<bool> parameters = cell.singleModeParamSet(firstMode, secondMode);
        waiter.attach(parameters);
        core::future<bool> piece;
        core::future<errorhandling::ErrInfo> scanEnd;
        core::future<Cell::SresultObtained> results;
        std::size_t next = 0;
        std::uint16_t index = 0;
        bool ended = false;
        // Takes a batch; true when it asked for the next one.
        const auto take = [&](const Cell::SresultObtained& batch) {
            for (const SwaveValue& value : batch._values)
                sendFrame(port, "@SSPL", count, index++,
                          "<" + std::to_string(value._wavelength) + "," + value._value + ">");
            if (batch._last)
                return false;
            results = cell.resultObtained();
            waiter.attach(results);
            return true;
        };
        auto sendPiece = [&] {
            std::vector<SwaveBlank> chunk;
            const std::size_t copied = copyBlankChunk(next, chunk);
            next += copied;
            piece = cell.sendscanblank(chunk);
            waiter.attach(piece);
        };
        while (!ended && awaitSignal(waiter)) {
            if (parameters.readyAndNotRead()) {
                bool ok = false;
                parameters.get(ok, 0);
                if (!ok) {
                    CORE_LOG(ALWAYS, core::log::kLevelAny,
                             "error.getErrorCode() error eErrorCodeE039_SendScanBlankError");
                    return false;
                }
                sendPiece();
            }
            if (piece.readyAndNotRead()) {
                bool ok = false;
                piece.get(ok, 0);
                if (!ok) {
                    CORE_LOG(ALWAYS, core::log::kLevelAny,
                             "error.getErrorCode() error eErrorCodeE039_SendScanBlankError");
                    return false;
                }
                if (next >= m_blankList.size()) {
                    // The cell holds the whole blank: the scan starts.
                    scanEnd = cell.scan(secondMode, range.lower, range.upper, range.step, firstMode);
                    waiter.attach(scanEnd);
                    results = cell.resultObtained();
                    waiter.attach(results);
                } else {
                    sendPiece();
                }
            }
            if (results.readyAndNotRead()) {
                Cell::SresultObtained batch;
                results.get(batch, 0);
                if (endsRun(batch._err)) {
                    CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() resultObtainFuture error");
                    cell.stop();
                    return false;
                }
                take(batch);
            }
            if (scanEnd.readyAndNotRead()) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "scanFuture.readyAndNotRead()");
                errorhandling::ErrInfo err;
                scanEnd.get(err, 0);
                if (err.isError())
                    CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() scanFuture error");
                ended = true;
                takeRest(results, [&](const Cell::SresultObtained& batch) {
                    return !endsRun(batch._err) && take(batch);
                });
            }
        }
        if (!ended)
            cell.stop();
        return ended;
    });
    return 1;
}

} // namespace remoteservice
