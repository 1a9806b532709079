// Sub-board firmware update: the adapter talks to the cell controller's boot
// loader directly over the serial line, one step per call:
//   step 0            "SRST\n"  reset the board into its boot loader
//   step 1            "UDFM\n"  enter update mode
//   step 2            8-byte header: u32 0x12345678, u32 file size (little-endian)
//   steps 3..n-2      one package of up to 10240 file bytes each
//   step n-1          "GTMA\n" to start the new firmware, then "CONN\n"
// Any answer of the board counts; its content is not examined. The board
// needs its time: 1.5 s before update mode and header, 10 s to program a
// package, 4 s to boot. Once the shutdown has begun no step begins (the one
// place that decides it is updateSubboardFirmware's entry); a step under way
// ends its pauses and its reads of the answers at once, and a wait cut short
// ends the step as cut short before it writes anything more.
#include "device/component/cell/MeasureCellVDDAdapter.h"

#include "core/io/file_input_stream.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "setup/InstrumentEdition.h"
#include "util/crc16.h"

#include <algorithm>
#include <chrono>

namespace device::component {

namespace firmwaredetail {

constexpr uint32_t kHeaderMagic = 0x12345678u;
constexpr uint32_t kWorkingBuffer = 10250;

void putLe32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace firmwaredetail

uint16_t MeasureCellVDDAdapter::calcCrc16(const uint8_t* bytes, int length)
{
    if (length <= 0)
        return 0xFFFF;
    return static_cast<uint16_t>(util::crc16Modbus(bytes, length));
}

std::string MeasureCellVDDAdapter::firmwareFileName(uint8_t kind)
{
    return setup::InstrumentEdition::firmwareFileName(kind);
}

std::string MeasureCellVDDAdapter::buildFirmwareHeader(uint32_t fileSize)
{
    std::string header;
    firmwaredetail::putLe32(header, firmwaredetail::kHeaderMagic);
    firmwaredetail::putLe32(header, fileSize);
    return header;
}

std::string MeasureCellVDDAdapter::buildFirmwarePackage(uint8_t number, const uint8_t* data, uint32_t n)
{
    std::string package;
    package.reserve(firmwaredetail::kWorkingBuffer);
    firmwaredetail::putLe32(package, n + 1);
    package.push_back(static_cast<char>(number));
    package.append(reinterpret_cast<const char*>(data), n);
    const uint16_t crc =
        calcCrc16(reinterpret_cast<const uint8_t*>(package.data()), static_cast<int>(package.size()));
    package.push_back(static_cast<char>(crc & 0xFF));
    package.push_back(static_cast<char>(crc >> 8));
    return package;
}

bool MeasureCellVDDAdapter::setLineTimeouts(uint32_t readMs, uint32_t writeMs)
{
    if (!m_serialDriver)
        return false;
    if (m_serialDriver->setCommTimeouts(readMs, 0, writeMs, 0))
        return true;
    m_serialDriver->close();
    CORE_LOG(DEVICE, core::log::kLevelAny, "setCommTimeouts failure !!\r\n");
    return false;
}

bool MeasureCellVDDAdapter::firmwarePause(int ms, const char* exchange)
{
    if (pause(ms / m_fwWaitDivisor, exchange, "MeasureCellVDDAdapter::firmwarePause"))
        return true;
    m_fwCut = true;
    return false;
}

int MeasureCellVDDAdapter::firmwareWrite(const std::string& bytes)
{
    return m_device->write(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

int MeasureCellVDDAdapter::firmwareRead(uint8_t* answer, int max, const char* exchange)
{
    // Slices short enough for the end to come at once, the whole read as
    // long as the step's time-out; an answer has ended when a slice after
    // it brings nothing more.
    constexpr uint32_t kSliceMs = 50;
    using Clock = std::chrono::steady_clock;
    setLineTimeouts(kSliceMs, m_fwLineMs);
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_fwLineMs);
    int got = 0;
    while (got < max && !shutdownBegun()) {
        const auto sliceEnd = Clock::now() + std::chrono::milliseconds(kSliceMs);
        const int more = m_device->read(answer + got, max - got);
        if (more <= 0 && got > 0)
            break;
        got += std::max(0, more);
        const auto now = Clock::now();
        if (now >= deadline)
            break;
        // A line that answers an empty read at once waits out the slice here.
        if (more <= 0 && now < sliceEnd &&
            !pause(static_cast<int>(
                       std::chrono::duration_cast<std::chrono::milliseconds>(sliceEnd - now).count()),
                   exchange, "MeasureCellVDDAdapter::firmwareRead"))
            break;
    }
    setLineTimeouts(m_fwLineMs, m_fwLineMs);
    if (!shutdownBegun())
        return got;
    logCut(exchange);
    m_fwCut = true;
    return -1;
}

bool MeasureCellVDDAdapter::exchangeRaw(const std::string& bytes, int tries, uint32_t readMax,
                                        int waitBeforeReadMs, const char* writeLog, const char* readLog,
                                        int logIndex, const char* exchange)
{
    for (int i = 0; i < tries; ++i) {
        const int written = firmwareWrite(bytes);
        if (logIndex >= 0)
            CORE_LOG(DEVICE, core::log::kLevelAny, writeLog, logIndex, written);
        else
            CORE_LOG(DEVICE, core::log::kLevelAny, writeLog, written);
        if (waitBeforeReadMs > 0 && !firmwarePause(waitBeforeReadMs, exchange))
            return false;
        uint8_t answer[16] = {};
        const int got = firmwareRead(answer, static_cast<int>(readMax), exchange);
        if (got < 0)
            return false;
        if (logIndex >= 0)
            CORE_LOG(DEVICE, core::log::kLevelAny, readLog, logIndex, got);
        else
            CORE_LOG(DEVICE, core::log::kLevelAny, readLog, got);
        if (got > 0)
            return true;
    }
    return false;
}

bool MeasureCellVDDAdapter::runFirmwareStep()
{
    if (!m_device)
        return false;
    if (m_fwStep == 0)
        return exchangeRaw("SRST\n", 3, 5, 0, "srst_writedBytes: %d\r\n", "srst_readedBytes: %d\r\n", -1,
                           "SRST");
    if (m_fwStep == 1) {
        return firmwarePause(1500, "UDFM") && exchangeRaw("UDFM\n", 3, 5, 0, "udfm_writedBytes: %d\r\n",
                                                          "udfm_readedBytes: %d\r\n", -1, "UDFM");
    }
    if (m_fwStep == 2) {
        if (!firmwarePause(1500, "the firmware header"))
            return false;
        const uint32_t size = m_fwRemaining + m_fwOffset;
        CORE_LOG(DEVICE, core::log::kLevelAny, "file_size: %d\r\n", static_cast<int>(size));
        return exchangeRaw(buildFirmwareHeader(size), 3, 8, 0, "fileInfo_writedBytes: %d\r\n",
                           "fileInfo_readedBytes: %d\r\n", -1, "the firmware header");
    }
    if (m_fwStep + 1 < m_fwSteps) {
        std::vector<uint8_t> data(kPackageSize);
        uint32_t n = 0;
        if (!m_fwStream ||
            !m_fwStream->read_at(data.data(), std::min(kPackageSize, m_fwRemaining), m_fwOffset, &n))
            return false;
        CORE_LOG(DEVICE, core::log::kLevelAny, "package_idx_%d: real size is %d\r\n",
                 static_cast<int>(m_fwStep - 3), static_cast<int>(n));
        const std::string package = buildFirmwarePackage(static_cast<uint8_t>(m_fwStep - 2), data.data(), n);
        if (!exchangeRaw(package, 3, 8, 10000, "package_idx_%d: writedSize is %d\r\n",
                         "package_idx_%d: readedSize is %d\r\n", static_cast<int>(m_fwStep - 2),
                         "a firmware package"))
            return false;
        m_fwOffset += n;
        m_fwRemaining -= n;
        return true;
    }
    // Last step: boot the new firmware and connect.
    if (!firmwarePause(4000, "GTMA"))
        return false;
    for (int i = 0; i < 3; ++i) {
        const int written = firmwareWrite("GTMA\n");
        CORE_LOG(DEVICE, core::log::kLevelAny, "gtma_writedBytes: %d\r\n", written);
        uint8_t answer[16] = {};
        const int got = firmwareRead(answer, 5, "GTMA");
        if (got < 0)
            return false;
        CORE_LOG(DEVICE, core::log::kLevelAny, "gtma_readedBytes: %d\r\n", got);
        if (!firmwarePause(4000, "GTMA"))
            return false;
        if (got > 0)
            break;
    }
    const int written = firmwareWrite("CONN\n");
    CORE_LOG(DEVICE, core::log::kLevelAny, "gtma_writedBytes: %d\r\n", written);
    if (!firmwarePause(1000, "CONN"))
        return false;
    uint8_t answer[16] = {};
    const int got = firmwareRead(answer, 8, "CONN");
    if (got < 0)
        return false;
    CORE_LOG(DEVICE, core::log::kLevelAny, "CONN_readedString: %d\r\n", got);
    return got > 0;
}

void MeasureCellVDDAdapter::finishFirmwareUpdate()
{
    m_fwStream.reset();
    m_fwOffset = 0;
    m_fwRemaining = 0;
    m_fwStep = 0;
    m_fwSteps = 0;
    CORE_LOG(DEVICE, core::log::kLevelAny, "this update had successful finished!!\r\n");
    m_fwPath.clear();
}

bool MeasureCellVDDAdapter::updateSubboardFirmware(core::future<SsubboardFWUpdate>& progress, uint8_t kind)
{
    LineGuard line(*this, true);
    m_fwLastActivity = std::chrono::steady_clock::now();
    // A step that cannot be done sets the result with an error (the steps
    // done so far and the error), so that nobody waits for it in vain.
    const auto fail = [&](uint32_t group, uint16_t sub) {
        SsubboardFWUpdate value;
        value._step = m_fwStep;
        value._steps = m_fwSteps;
        value._error.SetErrInfo(group, sub);
        progress.set(value);
        return false;
    };
    // Once the shutdown has begun no step begins: the update stays where it
    // is, the board in its boot loader until the next start offers the
    // update again. The one place that decides it: the step's waits only end.
    if (shutdownBegun()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MeasureCellVDDAdapter: the sub-board update's step %u of %u not begun: the shutdown "
                 "has begun",
                 m_fwStep + 1, m_fwSteps);
        return fail(errorhandling::errUserAborted, kSubFirmwareCut);
    }
    if (m_fwSteps == 0) {
        // Only the two editions have firmware; an empty image or one with more
        // packages than the 8-bit package number counts is refused before
        // anything reaches the board.
        const std::string name = firmwareFileName(kind);
        if (name.empty()) {
            CORE_LOG(DEVICE, core::log::kLevelAny, "subboard update refused: unknown file type %d", kind);
            return fail(errorhandling::errFile, kSubFirmwareFile);
        }
        CORE_LOG(DEVICE, core::log::kLevelAny, "current subboard update file type is: %s!!!!!!!!!!\r\n",
                 name.c_str());
        const std::string path = core::platform::dataPath(name);
        const core::io::path_spec spec(path);
        if (spec.is_file()) {
            const int32_t size = spec.file_size();
            if (size <= 0 || static_cast<uint32_t>(size) > kMaxFirmwareSize) {
                CORE_LOG(DEVICE, core::log::kLevelAny, "subboard update refused: file size %d", size);
                return fail(errorhandling::errFile, kSubFirmwareFile);
            }
            m_fwStream = spec.create_input_stream();
            if (!m_fwStream || !m_fwStream->is_open()) {
                m_fwStream.reset();
                return fail(errorhandling::errFile, kSubFirmwareFile);
            }
            m_fwRemaining = static_cast<uint32_t>(size);
            m_fwOffset = 0;
            m_fwStep = 0;
            m_fwSteps = m_fwRemaining / kPackageSize + 4 + (m_fwRemaining % kPackageSize ? 1 : 0);
            m_fwPath = path;
            CORE_LOG(DEVICE, core::log::kLevelAny, "spec.is_file() is successful!\r\n");
        }
        if (m_fwSteps == 0) {
            m_fwPath.clear();
            return fail(errorhandling::errFile, kSubFirmwareFile);
        }
    }
    // Nothing else may read the line while the boot loader talks.
    stopDataMonitor();
    // The board's answers come slowly: long time-outs for this step, and the
    // line's normal ones back afterwards whatever happens.
    setLineTimeouts(m_fwLineMs, m_fwLineMs);
    m_fwCut = false;
    const bool ok = runFirmwareStep();
    if (ok) {
        ++m_fwStep;
        SsubboardFWUpdate value;
        value._step = m_fwStep;
        value._steps = m_fwSteps;
        progress.set(value);
        CORE_LOG(DEVICE, core::log::kLevelAny, "future.set(curFWPro)_idx: %d\r\n",
                 static_cast<int>(m_fwStep));
        if (m_fwStep == m_fwSteps)
            finishFirmwareUpdate();
    } else if (m_fwCut) {
        fail(errorhandling::errUserAborted, kSubFirmwareCut);
    } else {
        fail(errorhandling::errMeasureCellBootloader, kSubFirmwareStep);
    }
    setLineTimeouts(5, 5);
    m_fwLastActivity = std::chrono::steady_clock::now();
    m_lineFree.notify_all();
    return ok;
}

} // namespace device::component
