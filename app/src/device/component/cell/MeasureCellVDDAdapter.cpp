#include "device/component/cell/MeasureCellVDDAdapter.h"

#include "core/log.h"
#include "core/shutdown_flag.h"
#include "core/shutdown_latch.h"
#include "core/whole_number.h"
#include "device/MeasureCellFrame.h"
#include "device/component/cell/CuvetteMonitorCallback.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "device/component/cell/LidMonitorCallback.h"
#include "setup/InstrumentEdition.h"
#include "util/SharedConstants.h"
#include "util/fieldtext.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <thread>

namespace device::component {

using device::MeasureCellCommandInfo;
using device::MeasureCellProtocol;

namespace adapterdetail {

std::string fmtD(int64_t value)
{
    return std::to_string(static_cast<int32_t>(value));
}

std::string fmtU(uint32_t value)
{
    return std::to_string(value);
}

// "%llu" of a 32-bit signed value widened with its sign: -5 becomes 2^64 - 5.
std::string fmtLlu(int32_t value)
{
    return std::to_string(static_cast<unsigned long long>(static_cast<int64_t>(value)));
}

// The reads of a lamp's counters after a change of them, before the change
// is left undecided.
constexpr int kLampReadsAfterChange = 3;

// A reply of values handed on only when each is a number.
bool takeNumbers(const std::string& reply, std::string& text)
{
    if (!util::isNumberList(reply))
        return false;
    text = reply;
    return true;
}

} // namespace adapterdetail

// ---------------------------------------------------------------------------
// Line gate

MeasureCellVDDAdapter::LineGuard::LineGuard(MeasureCellVDDAdapter& adapter, bool isUpdate)
    : m_lock(adapter.m_lineMutex)
{
    if (isUpdate)
        return;
    // A firmware update owns the line between its steps; wait for it to
    // finish, but not for one that was abandoned, nor once the shutdown has
    // begun, which lets no further step begin (looked at in slices).
    constexpr auto kLookMs = std::chrono::milliseconds(100);
    while (adapter.m_fwSteps != 0 && !adapter.shutdownBegun()) {
        const auto idleUntil = adapter.m_fwLastActivity + std::chrono::milliseconds(kUpdateHoldMs);
        const auto now = std::chrono::steady_clock::now();
        if (now >= idleUntil)
            break;
        adapter.m_lineFree.wait_until(m_lock, std::min(idleUntil, now + kLookMs));
    }
}

bool MeasureCellVDDAdapter::isStreamCommand(uint32_t commandId)
{
    switch (commandId) {
    case kMBLK:
    case kMSPL:
    case kMENG:
    case kSBLK:
    case kSSPL:
    case kSSEN:
    case kSSSP:
    case kSSBK:
    case kCDKC:
    case kCSBL:
        return true;
    default:
        return false;
    }
}

bool MeasureCellVDDAdapter::lineOwnedByOther() const
{
    const auto now = std::chrono::steady_clock::now();
    if (m_fwSteps != 0 && now < m_fwLastActivity + std::chrono::milliseconds(kUpdateHoldMs))
        return true;
    return m_streamOpen && now < m_streamActivity + std::chrono::milliseconds(kStreamIdleMs);
}

bool MeasureCellVDDAdapter::endOfStream()
{
    m_streamOpen = false;
    return false;
}

bool MeasureCellVDDAdapter::refuseAnswer(errorhandling::ErrInfo& err, uint16_t sub)
{
    CORE_LOG(DEVICE, core::log::kLevelAny,
             "MeasureCellVDDAdapter: a field of the answer is no number of its type: refused");
    err.SetErrInfo(errorhandling::errCellInvalidCommand, sub);
    // Nothing more of it is awaited, as of an answer the protocol refused.
    if (m_protocol)
        m_protocol->clearReplyPending();
    return endOfStream();
}

bool MeasureCellVDDAdapter::refuseCutAnswer()
{
    return m_protocol && isStreamCommand(m_currentCommand) &&
           m_protocol->refuseCutAnswer(static_cast<uint8_t>(m_currentCommand));
}

// ---------------------------------------------------------------------------
// Byte device

int MeasureCellProtolcalDevice::descriptor() const
{
    return m_driver && !m_driver->hungUp() ? m_driver->descriptor() : -1;
}

int MeasureCellProtolcalDevice::write(const uint8_t* bytes, int length)
{
    if (!m_driver || length <= 0)
        return 0;
    uint32_t written = 0;
    m_driver->write(bytes, static_cast<uint32_t>(length), written);
    return static_cast<int>(written);
}

int MeasureCellProtolcalDevice::read(uint8_t* buffer, int capacity)
{
    if (!m_driver || capacity <= 0)
        return 0;
    uint32_t got = 0;
    m_driver->read(buffer, static_cast<uint32_t>(capacity), got);
    return static_cast<int>(got);
}

// ---------------------------------------------------------------------------
// Construction and the serial line

MeasureCellVDDAdapter::MeasureCellVDDAdapter(std::shared_ptr<DriverManagerDriverRegistryProxy> registry)
    : m_registry(std::move(registry))
{
}

MeasureCellVDDAdapter::~MeasureCellVDDAdapter()
{
    m_lidMonitor.reset();
    m_cuvetteMonitor.reset();
    closeDriver();
    closeLidDriver();
    closeCuvetteDriver();
    m_fwStream.reset();
}

void MeasureCellVDDAdapter::cutForShutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_cutMutex);
        m_cut = true;
    }
    m_cutCondition.notify_all();
}

void MeasureCellVDDAdapter::clearCutForStart()
{
    std::lock_guard<std::mutex> lock(m_cutMutex);
    m_cut = false;
}

bool MeasureCellVDDAdapter::shutdownBegun() const
{
    return m_cut.load() || g_appQuitting;
}

bool MeasureCellVDDAdapter::exchangeCut() const
{
    return m_cut.load() || (!m_wholeExchange.load() && g_appQuitting);
}

bool MeasureCellVDDAdapter::pause(int ms, const char* exchange, const char* wait)
{
    if (m_wholeExchange.load()) {
        // Outside the latch: only the component's shutdown ends it early.
        std::unique_lock<std::mutex> lock(m_cutMutex);
        if (!m_cutCondition.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms),
                                     [this] { return m_cut.load(); }))
            return true;
        lock.unlock();
        logCut(exchange);
        return false;
    }
    const auto end = core::shutdown_latch::wait_for(m_cutMutex, m_cutCondition, ms < 0 ? 0u : unsigned(ms),
                                                    wait, [this] { return m_cut.load(); });
    if (end == core::shutdown_latch::wait_end::timed_out)
        return true;
    logCut(exchange);
    return false;
}

void MeasureCellVDDAdapter::logCut(const char* exchange) const
{
    const char* code = exchange != nullptr ? exchange : MeasureCellProtocol::commandCode(m_currentCommand);
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "MeasureCellVDDAdapter: the exchange of %s cut short by the shutdown",
             code != nullptr ? code : "");
}

bool MeasureCellVDDAdapter::openDriver()
{
    LineGuard line(*this);
    if (m_serialDriver)
        return true;
    std::string name;
    if (m_registry)
        m_registry->getModuleNodeName(util::devname::kSerialMeasureCell, name);
    if (name.empty()) {
        CORE_LOG(DEVICE, core::log::kLevelAny, "Module node name is empty");
        return false;
    }
    m_lineName = name;
    std::shared_ptr<device::AbstractDriver> driver;
    m_registry->getDriver(name, driver);
    m_serialDriver = std::dynamic_pointer_cast<device::AbstractSerialDriver>(driver);
    if (!m_serialDriver) {
        CORE_LOG(DEVICE, core::log::kLevelAny, "_serialDriver: is nullPtr!!\r\n");
        return false;
    }
    auto fail = [this](const char* text) {
        m_serialDriver->close();
        if (text)
            CORE_LOG(DEVICE, core::log::kLevelAny, "%s", text);
        m_serialDriver.reset();
        return false;
    };
    m_serialDriver->close();
    if (!m_serialDriver->open()) {
        m_serialDriver.reset();
        return false;
    }
    if (!m_serialDriver->setCommParameters(7, 1, 0, 0, 0))
        return fail(nullptr);
    if (!m_serialDriver->setCommTimeouts(5, 0, 5, 0))
        return fail("setCommTimeouts failure !!\r\n");
    if (!m_serialDriver->setLocalLoopback(false))
        return fail("setLocalLoopback(false) failure !!\r\n");
    if (!m_serialDriver->flushInputBuffer() || !m_serialDriver->flushOutputBuffer() ||
        !m_serialDriver->flushIOBuffers() || !m_serialDriver->drainWriteBuffer())
        return fail(nullptr);
    m_protocol = std::make_unique<MeasureCellProtocol>(g_InstrumentType.type());
    m_device = std::make_unique<MeasureCellProtolcalDevice>(m_serialDriver);
    m_protocol->setDevice(m_device.get());
    m_protocol->setCollectedListener(m_collectedListener);
    m_protocol->setReadCut([this] { return exchangeCut(); });
    if (m_lidMonitor)
        m_lidMonitor->setProtocol(m_protocol.get());
    if (m_cuvetteMonitor)
        m_cuvetteMonitor->setProtocol(m_protocol.get());
    m_currentCommand = 0;
    return true;
}

bool MeasureCellVDDAdapter::closeDriver()
{
    // Closing the line ends an unfinished firmware update instead of waiting for it.
    LineGuard line(*this, true);
    if (m_fwSteps != 0) {
        m_fwStream.reset();
        m_fwOffset = m_fwRemaining = m_fwStep = m_fwSteps = 0;
        m_fwPath.clear();
        m_lineFree.notify_all();
    }
    if (!m_serialDriver)
        return true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::closeDriver");
    // The monitors hold a pointer to the protocol: unlink them first.
    if (m_lidMonitor)
        m_lidMonitor->setProtocol(nullptr);
    if (m_cuvetteMonitor)
        m_cuvetteMonitor->setProtocol(nullptr);
    // The data monitor leaves the descriptor before it closes.
    if (m_protocol)
        m_protocol->setDevice(nullptr);
    m_serialDriver->close();
    m_serialDriver.reset();
    m_currentCommand = 0;
    m_streamOpen = false;
    m_protocol.reset();
    m_device.reset();
    return true;
}

bool MeasureCellVDDAdapter::lineHungUp()
{
    // No wait for a firmware update: a hung-up line ends it.
    LineGuard line(*this, true);
    return m_serialDriver && m_serialDriver->hungUp();
}

std::string MeasureCellVDDAdapter::lineName()
{
    LineGuard line(*this, true);
    return m_lineName;
}

bool MeasureCellVDDAdapter::linePresent()
{
    LineGuard line(*this, true);
    if (m_serialDriver)
        return true;
    std::shared_ptr<device::AbstractDriver> driver;
    if (m_registry && !m_lineName.empty())
        m_registry->getDriver(m_lineName, driver);
    auto serial = std::dynamic_pointer_cast<device::AbstractSerialDriver>(driver);
    return serial && serial->present();
}

bool MeasureCellVDDAdapter::dropStaleInput()
{
    // The output is drained, never flushed: a flush would drop a command
    // still on its way (on a pseudo-terminal the drain does not even wait
    // for the peer to take it).
    const bool drained = m_serialDriver->drainWriteBuffer();
    const bool flushed = m_serialDriver->flushInputBuffer();
    if (m_protocol)
        m_protocol->discardInput();
    return drained && flushed;
}

uint32_t MeasureCellVDDAdapter::sendcommunicate(MeasureCellCommandInfo& info)
{
    return send(info, false);
}

uint32_t MeasureCellVDDAdapter::sendcommunicateForFI(MeasureCellCommandInfo& info)
{
    return send(info, true);
}

uint32_t MeasureCellVDDAdapter::send(MeasureCellCommandInfo& info, bool forFI)
{
    LineGuard line(*this);
    // No connect goes out once the shutdown has begun, also none that
    // waited for the line meanwhile (a firmware update held it).
    // Nor does a lamp counter's write: the lamp change it belongs to is not
    // begun once the end has begun.
    const bool heldBack = info.commandId == kGTMA || info.commandId == kCONN || info.commandId == kTCLS ||
                          info.commandId == kXCLS || info.commandId == kWTUA || info.commandId == kWXUA;
    if (heldBack && shutdownBegun()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter: %s not sent: the shutdown has begun",
                 MeasureCellProtocol::commandCode(info.commandId));
        return MeasureCellProtocol::eSendNoDevice;
    }
    if (m_serialDriver) {
        // Stale input of an earlier exchange is discarded before every
        // command; the earlier command leaves the line first.
        const bool flushed = dropStaleInput();
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MeasureCellVDDAdapter::sendcommunicate>>>test flushIOBuffers? %d", flushed ? 1 : 0);
    }
    m_currentCommand = info.commandId;
    m_sysbaseWaitsLogged = 0;
    uint32_t result = 0;
    for (uint32_t i = 0; i < info.repeat; ++i) {
        if (!m_protocol)
            result = MeasureCellProtocol::eSendNoDevice;
        else
            result = forFI ? m_protocol->sendMessageForFI(info) : m_protocol->sendMessage(info);
        if (result == 0)
            break;
    }
    // Whatever stream ran before is over (its input was just flushed).
    m_streamOpen = result == 0 && isStreamCommand(info.commandId);
    m_streamActivity = std::chrono::steady_clock::now();
    return result;
}

bool MeasureCellVDDAdapter::sendSimpleCommand(uint32_t commandId)
{
    MeasureCellCommandInfo info;
    info.commandId = commandId;
    info.repeat = 3;
    m_currentCommand = commandId;
    return sendcommunicate(info) == 0;
}

bool MeasureCellVDDAdapter::sendWithParams(uint32_t id, std::vector<std::string> params, bool forFI)
{
    MeasureCellCommandInfo info;
    info.commandId = id;
    info.commandParams = std::move(params);
    info.repeat = 2;
    return (forFI ? sendcommunicateForFI(info) : sendcommunicate(info)) == 0;
}

uint32_t MeasureCellVDDAdapter::sendWithParamsResult(uint32_t id, std::vector<std::string> params)
{
    MeasureCellCommandInfo info;
    info.commandId = id;
    info.commandParams = std::move(params);
    info.repeat = 2;
    return sendcommunicate(info);
}

// ---------------------------------------------------------------------------
// Reply readers

uint8_t MeasureCellVDDAdapter::receiveReply(char buffer[MeasureCellProtocol::kReplyBufferSize])
{
    LineGuard line(*this);
    if (!m_protocol)
        return MeasureCellProtocol::eReplyNoDevice;
    const uint8_t id = static_cast<uint8_t>(m_currentCommand);
    const uint8_t rc =
        id == kGTMA ? m_protocol->receivePlainMessage(id, buffer) : m_protocol->receiveMessage(id, buffer);
    if (rc == MeasureCellProtocol::eReplyCut)
        logCut(nullptr);
    return rc;
}

bool MeasureCellVDDAdapter::readAckReply(bool& noReply)
{
    LineGuard line(*this);
    noReply = false;
    const char* expected = MeasureCellProtocol::commandCode(m_currentCommand);
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    const uint8_t rc = receiveReply(buffer);
    if (rc == MeasureCellProtocol::eReplyNothing) {
        noReply = true;
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete || !expected || std::strncmp(buffer, expected, 4) != 0)
        return false;
    const std::string reply(buffer);
    if (m_currentCommand == kCHKE)
        return reply.find("<3>") != std::string::npos;
    if (m_currentCommand == kGTMA)
        return reply.find("<1>") != std::string::npos || reply.find("<2>") != std::string::npos;
    return reply.find("<1>") != std::string::npos;
}

bool MeasureCellVDDAdapter::readStatusReply(uint8_t& status, bool& noReply)
{
    LineGuard line(*this);
    noReply = false;
    const char* expected = MeasureCellProtocol::commandCode(m_currentCommand);
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    const uint8_t rc = receiveReply(buffer);
    if (rc == MeasureCellProtocol::eReplyNothing) {
        noReply = true;
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete || !expected || std::strncmp(buffer, expected, 4) != 0)
        return false;
    const std::string reply(buffer);
    if (reply.find("<3>") != std::string::npos)
        status = 3;
    else if (reply.find("<2>") != std::string::npos)
        status = 2;
    else if (reply.find("<1>") != std::string::npos)
        status = 1;
    else {
        status = 0;
        return false;
    }
    return true;
}

bool MeasureCellVDDAdapter::readTextReply(std::string& text)
{
    bool noReply = false;
    return readTextReplyOrSilence(text, noReply) && !noReply;
}

bool MeasureCellVDDAdapter::readTextReplyOrSilence(std::string& text, bool& noReply)
{
    LineGuard line(*this);
    noReply = false;
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    const uint8_t rc = receiveReply(buffer);
    if (rc == MeasureCellProtocol::eReplyNothing) {
        noReply = true;
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete)
        return false;
    text = device::cellframe::innerText(buffer);
    return true;
}

bool MeasureCellVDDAdapter::readValueList(std::vector<SwaveValue>& values)
{
    std::string text;
    std::vector<SwaveValue> records;
    if (!readTextReply(text) || !parseValueList(text, records))
        return false;
    values.insert(values.end(), records.begin(), records.end());
    return true;
}

bool MeasureCellVDDAdapter::readEnergyList(errorhandling::ErrInfo& err, std::vector<SwaveEnergy>& values)
{
    LineGuard line(*this);
    m_streamActivity = std::chrono::steady_clock::now();
    values.clear();
    std::string text;
    const uint8_t rc = m_protocol ? m_protocol->receiveCollected(static_cast<uint8_t>(m_currentCommand), text)
                                  : static_cast<uint8_t>(MeasureCellProtocol::eReplyNoDevice);
    if (rc == MeasureCellProtocol::eReplyError) {
        err.SetErrInfo(errorhandling::errCellInvalidCommand, 98);
        return endOfStream();
    }
    if (rc == MeasureCellProtocol::eReplyNothingNew || rc == MeasureCellProtocol::eReplyNothing) {
        err.setQuietly(errorhandling::errIgnoreCommand, 99); // nothing new yet, polled again
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete)
        return endOfStream();
    if (!parseEnergyList(text, values))
        return refuseAnswer(err, 98);
    return true;
}

bool MeasureCellVDDAdapter::readBlankList(errorhandling::ErrInfo& err, std::vector<SwaveBlank>& values,
                                          bool oneValue)
{
    LineGuard line(*this);
    m_streamActivity = std::chrono::steady_clock::now();
    values.clear();
    std::string text;
    const uint8_t rc = m_protocol ? m_protocol->receiveCollected(static_cast<uint8_t>(m_currentCommand), text)
                                  : static_cast<uint8_t>(MeasureCellProtocol::eReplyNoDevice);
    if (rc == MeasureCellProtocol::eReplyError) {
        err.SetErrInfo(errorhandling::errCellInvalidCommand, 96);
        return endOfStream();
    }
    if (rc == MeasureCellProtocol::eReplyNothingNew || rc == MeasureCellProtocol::eReplyNothing) {
        err.setQuietly(errorhandling::errIgnoreCommand, 97); // nothing new yet, polled again
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete)
        return endOfStream();
    if (!parseBlankList(text, values, oneValue))
        return refuseAnswer(err, 96);
    return true;
}

bool MeasureCellVDDAdapter::startDataMonitor()
{
    if (m_protocol) {
        const uint8_t remembered = m_protocol->currentCommand();
        m_protocol->startDataMonitor();
        m_protocol->setCurrentCommand(remembered);
    }
    return true;
}

void MeasureCellVDDAdapter::setCollectedListener(std::function<void()> listener)
{
    LineGuard line(*this, true);
    m_collectedListener = std::move(listener);
    if (m_protocol)
        m_protocol->setCollectedListener(m_collectedListener);
}

bool MeasureCellVDDAdapter::stopDataMonitor()
{
    if (m_protocol) {
        const uint8_t remembered = m_protocol->currentCommand();
        m_protocol->stopDataMonitor();
        m_protocol->setCurrentCommand(remembered);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Field parsers

void MeasureCellVDDAdapter::stripAngleBrackets(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '<' && c != '>')
            out += c;
    text.swap(out);
}

namespace adapterdetail {

// The fields of one streamed record, as its parser takes them off the front
// of the rest. `whole` (when given) is cleared for a field that is missing
// (no comma after one that is not the record's last), for a field left over
// behind the record that begins no further one, and for a wavelength that
// is not a whole number of 32 bits.
class RecordFields
{
public:
    RecordFields(std::string& rest, bool* whole) : m_rest(rest), m_whole(whole) {}

    bool more() const { return m_rest.find(',') != std::string::npos; }
    std::string field(bool last = false)
    {
        const bool followed = more();
        if (!last && !followed)
            spoilt();
        std::string text = util::cutFirstField(m_rest);
        if (last && followed && !more())
            spoilt();
        return text;
    }
    uint32_t wavelength(const std::string& text)
    {
        const auto number = core::wholeNumber(text, 0, UINT32_MAX);
        if (!number)
            spoilt();
        return static_cast<uint32_t>(number.value_or(0));
    }
    void spoilt()
    {
        if (m_whole != nullptr)
            *m_whole = false;
    }

private:
    std::string& m_rest;
    bool* m_whole;
};

} // namespace adapterdetail

bool MeasureCellVDDAdapter::parseValuePair(std::string& rest, SwaveValue& value, bool* whole)
{
    adapterdetail::RecordFields fields(rest, whole);
    if (fields.more()) {
        std::string wavelength = fields.field();
        stripAngleBrackets(wavelength);
        value._wavelength = fields.wavelength(wavelength);
    } else {
        fields.spoilt(); // a value without its wavelength
    }
    std::string text = fields.field(true);
    stripAngleBrackets(text);
    value._value = text;
    return fields.more();
}

bool MeasureCellVDDAdapter::parseRawValue(std::string& rest, SwaveValue& value, bool* whole)
{
    adapterdetail::RecordFields fields(rest, whole);
    value._wavelength = fields.wavelength(fields.field());
    value._value = fields.field(true);
    return fields.more();
}

bool MeasureCellVDDAdapter::parseEnergyRecord(std::string& rest, SwaveEnergy& energy, bool* whole)
{
    adapterdetail::RecordFields fields(rest, whole);
    energy._wavelength = fields.wavelength(fields.field());
    energy._sampleEnergy = fields.field();
    energy._referEnergy = fields.field(true);
    return fields.more();
}

bool MeasureCellVDDAdapter::parseBlankRecord(std::string& rest, SwaveBlank& blank, bool oneValue, bool* whole)
{
    adapterdetail::RecordFields fields(rest, whole);
    blank._wavelength = fields.wavelength(fields.field());
    if (!oneValue)
        blank._sampleBlank = fields.field();
    blank._referBlank = fields.field(true);
    return fields.more();
}

namespace adapterdetail {

// Every record of the text, or none when one is not whole or fails
// `measured`.
template <typename Record, typename Parse, typename Measured>
bool parseWhole(std::string& text, std::vector<Record>& records, Parse parse, Measured measured)
{
    std::vector<Record> parsed;
    bool more = true;
    while (more) {
        Record record;
        bool whole = true;
        more = parse(text, record, &whole);
        if (!whole || !measured(record)) {
            records.clear();
            return false;
        }
        parsed.push_back(std::move(record));
    }
    records = std::move(parsed);
    return true;
}

} // namespace adapterdetail

bool MeasureCellVDDAdapter::parseValueList(std::string text, std::vector<SwaveValue>& records)
{
    return adapterdetail::parseWhole(text, records, parseValuePair,
                                     [](const SwaveValue& v) { return util::isMeasuredValue(v._value); });
}

bool MeasureCellVDDAdapter::parseRawValueList(std::string text, std::vector<SwaveValue>& records)
{
    return adapterdetail::parseWhole(text, records, parseRawValue,
                                     [](const SwaveValue& v) { return util::isMeasuredValue(v._value); });
}

bool MeasureCellVDDAdapter::parseEnergyList(std::string text, std::vector<SwaveEnergy>& records)
{
    return adapterdetail::parseWhole(text, records, parseEnergyRecord, [](const SwaveEnergy& e) {
        return util::isFiniteNumber(e._sampleEnergy) && util::isFiniteNumber(e._referEnergy);
    });
}

bool MeasureCellVDDAdapter::parseBlankList(std::string text, std::vector<SwaveBlank>& records, bool oneValue)
{
    return adapterdetail::parseWhole(
        text, records,
        [oneValue](std::string& rest, SwaveBlank& b, bool* whole) {
            return parseBlankRecord(rest, b, oneValue, whole);
        },
        [oneValue](const SwaveBlank& b) {
            return (oneValue || util::isFiniteNumber(b._sampleBlank)) && util::isFiniteNumber(b._referBlank);
        });
}

// ---------------------------------------------------------------------------
// Commands with parameters

uint32_t MeasureCellVDDAdapter::photometric(const uint8_t& value, const std::vector<uint32_t>& wavelengths,
                                            const std::vector<SwaveBlank>& blanks)
{
    // One blank per wavelength: a shorter list would make the frame read past it.
    if (blanks.size() < wavelengths.size())
        return kSendRefused;
    std::vector<std::string> params{adapterdetail::fmtD(value)};
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        params.push_back(adapterdetail::fmtD(wavelengths[i]));
        params.push_back(blanks[i]._sampleBlank);
        params.push_back(blanks[i]._referBlank);
    }
    return sendWithParamsResult(kMSPL, std::move(params));
}

uint32_t MeasureCellVDDAdapter::calibblank(const std::vector<uint32_t>& wavelengths)
{
    std::vector<std::string> params;
    for (uint32_t wl : wavelengths)
        params.push_back(adapterdetail::fmtD(wl));
    return sendWithParamsResult(kMBLK, std::move(params));
}

uint32_t MeasureCellVDDAdapter::scanblank(uint32_t p1, uint32_t p2, uint32_t p3, uint8_t p4)
{
    return sendWithParamsResult(kSBLK, {adapterdetail::fmtD(p1), adapterdetail::fmtD(p2),
                                        adapterdetail::fmtD(p3), adapterdetail::fmtD(p4)});
}

uint32_t MeasureCellVDDAdapter::scan(uint8_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint8_t a5,
                                     uint8_t a6)
{
    return sendWithParamsResult(kSSPL,
                                {adapterdetail::fmtD(a2), adapterdetail::fmtD(a3), adapterdetail::fmtD(a4),
                                 adapterdetail::fmtD(a5), adapterdetail::fmtD(a1), adapterdetail::fmtD(a6)});
}

bool MeasureCellVDDAdapter::measureEnergy(const int& number, const std::vector<uint32_t>& wavelengths)
{
    std::vector<std::string> params{adapterdetail::fmtLlu(number)};
    for (uint32_t wl : wavelengths)
        params.push_back(adapterdetail::fmtU(wl));
    return sendWithParams(kMENG, std::move(params));
}

bool MeasureCellVDDAdapter::scanEnergySingleWL(const uint32_t& wavelength)
{
    return sendWithParams(kSSEN, {adapterdetail::fmtU(wavelength)});
}

bool MeasureCellVDDAdapter::scanSampleSingleWL(const SwaveBlank& blank)
{
    return sendWithParams(kSSSP, {adapterdetail::fmtU(blank._wavelength), blank._referBlank}, true);
}

bool MeasureCellVDDAdapter::scanBaselineSingleWL(const uint32_t& wavelength)
{
    return sendWithParams(kSSBK, {adapterdetail::fmtU(wavelength)}, true);
}

bool MeasureCellVDDAdapter::sendscanblank(const std::vector<SwaveBlank>& blanks)
{
    std::vector<std::string> params;
    for (const SwaveBlank& blank : blanks) {
        params.push_back(adapterdetail::fmtU(blank._wavelength));
        params.push_back(blank._referBlank);
    }
    return sendWithParams(kWBLK, std::move(params));
}

bool MeasureCellVDDAdapter::singleModeParamSet(const uint32_t& a, const uint32_t& b)
{
    return sendWithParams(kSSPA, {adapterdetail::fmtU(a), adapterdetail::fmtU(b)});
}

bool MeasureCellVDDAdapter::singleModeEnergyScanParamSet(const uint32_t& a, const uint8_t& b)
{
    return sendWithParams(kSSEP, {adapterdetail::fmtU(a), adapterdetail::fmtU(b)});
}

bool MeasureCellVDDAdapter::rotateFilterMoto(const int& steps)
{
    return sendWithParams(kGMFL, {adapterdetail::fmtLlu(steps)});
}

bool MeasureCellVDDAdapter::rotateGratingMoto(const int& steps)
{
    return sendWithParams(kGMWL, {adapterdetail::fmtLlu(steps)});
}

bool MeasureCellVDDAdapter::switchWavelength(const uint32_t& wavelength)
{
    return sendWithParams(kGTWL, {adapterdetail::fmtU(wavelength)});
}

bool MeasureCellVDDAdapter::switchFilterDisc(const uint32_t& position)
{
    return sendWithParams(kGFLW, {adapterdetail::fmtU(position)});
}

bool MeasureCellVDDAdapter::lightSourceEngeryCheck(uint8_t instrumentType)
{
    if (instrumentType == 1)
        return sendWithParams(kCHKE, {"2"});
    if (instrumentType == 2)
        return sendWithParams(kCHKE, {"3"});
    return false;
}

bool MeasureCellVDDAdapter::ackAfterWait(int waitMs)
{
    LineGuard line(*this);
    if (!pause(waitMs))
        return false;
    bool noReply = false;
    return readAckReply(noReply);
}

bool MeasureCellVDDAdapter::switchLamp(const uint8_t& lamp, const uint8_t& flag)
{
    LineGuard line(*this);
    if (!sendWithParams(lamp == 1 ? kOITL : kOIXL, {flag ? "0" : "1"}))
        return false;
    return ackAfterWait(200);
}

bool MeasureCellVDDAdapter::writeTLampUsage(int32_t value)
{
    return changeLampCounter(1, kWTUA, {adapterdetail::fmtD(value)}, value);
}

bool MeasureCellVDDAdapter::writeXLampUsage(int32_t value)
{
    return changeLampCounter(2, kWXUA, {adapterdetail::fmtD(value)}, value);
}

bool MeasureCellVDDAdapter::changeLampCounter(uint8_t lamp, uint32_t id, std::vector<std::string> params,
                                              int64_t value)
{
    LineGuard line(*this);
    SlampStatus before;
    return getLampStatus(lamp, before) &&
           lampCounterExchange(lamp, id, std::move(params)).taken(before, value);
}

IOpticalUnit::LampCounterWrite MeasureCellVDDAdapter::writeLampCounter(uint8_t lamp, int64_t value)
{
    if (value < 0)
        return lampCounterExchange(lamp, lamp == 1 ? kTCLS : kXCLS, {});
    return lampCounterExchange(lamp, lamp == 1 ? kWTUA : kWXUA,
                               {adapterdetail::fmtD(static_cast<int32_t>(value))});
}

IOpticalUnit::LampCounterWrite MeasureCellVDDAdapter::lampCounterExchange(uint8_t lamp, uint32_t id,
                                                                          std::vector<std::string> params)
{
    LineGuard line(*this);
    LampCounterWrite outcome;
    const bool sent = params.empty() ? sendSimpleCommand(id) : sendWithParams(id, std::move(params));
    if (!sent)
        return outcome;
    // Written: the cell may take it whatever comes, so its answer is read
    // also once the end has begun.
    struct Whole
    {
        explicit Whole(std::atomic<bool>& flag) : m_flag(flag) { m_flag = true; }
        ~Whole() { m_flag = false; }
        std::atomic<bool>& m_flag;
    } whole(m_wholeExchange);
    outcome.answer = LampCounterAnswer::Unanswered;
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    if (pause(200) && receiveReply(buffer) == MeasureCellProtocol::eReplyComplete) {
        const char* code = MeasureCellProtocol::commandCode(id);
        const bool taken =
            std::strncmp(buffer, code, 4) == 0 && std::string(buffer).find("<1>") != std::string::npos;
        outcome.answer = taken ? LampCounterAnswer::Done : LampCounterAnswer::Refused;
    }
    // Whatever the answer, the counters tell what the cell did (the command
    // or only its answer may be lost), read on the same line right after
    // it: what a command left on the line reaches the cell before the read
    // does. A read that fails is made again at once, a few times: the lamp
    // burns on, and the longer it has burned when they are read, the less
    // the counters can tell (LampCounterWrite::shows).
    for (int read = 0; read < adapterdetail::kLampReadsAfterChange && !outcome.read && !exchangeCut(); ++read)
        outcome.read = getLampStatus(lamp, outcome.status);
    if (outcome.answer == LampCounterAnswer::Unanswered || !outcome.read)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter: %s %s; the counter %s",
                 MeasureCellProtocol::commandCode(id),
                 outcome.answer == LampCounterAnswer::Unanswered ? "unanswered" : "answered",
                 outcome.read ? "read after it" : "not read after it");
    return outcome;
}

bool MeasureCellVDDAdapter::sendSSIM(const uint8_t& value)
{
    LineGuard line(*this);
    return sendWithParams(kSSIM, {adapterdetail::fmtU(value)}) && ackAfterWait(200);
}

bool MeasureCellVDDAdapter::sendSBCT(const uint8_t& value)
{
    LineGuard line(*this);
    return sendWithParams(kSBCT, {adapterdetail::fmtU(value)}) && ackAfterWait(200);
}

namespace adapterdetail {

bool writeText(MeasureCellVDDAdapter& adapter, bool sent, int waitMs)
{
    if (!sent || !adapter.pause(waitMs))
        return false;
    bool noReply = false;
    const bool ack = adapter.readAckReply(noReply);
    return ack && !noReply;
}

} // namespace adapterdetail

bool MeasureCellVDDAdapter::writePSN(const std::string& text)
{
    LineGuard line(*this);
    return adapterdetail::writeText(*this, sendWithParams(kWPSN, {text}), 400);
}

bool MeasureCellVDDAdapter::writeMSN(const std::string& text)
{
    LineGuard line(*this);
    return adapterdetail::writeText(*this, sendWithParams(kWMSN, {text}), 400);
}

bool MeasureCellVDDAdapter::writeOEM(const std::string& text)
{
    LineGuard line(*this);
    return adapterdetail::writeText(*this, sendWithParams(kWOEM, {text}), 200);
}

bool MeasureCellVDDAdapter::setgain(const uint8_t& gain)
{
    LineGuard line(*this);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (!pause(200))
            return false;
        if (sendWithParams(kGGAN, {adapterdetail::fmtU(gain)})) {
            bool noReply = false;
            return readAckReply(noReply);
        }
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::setgain fail, i=%d\n", attempt);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Commands without parameters

bool MeasureCellVDDAdapter::bootloaderack()
{
    return sendSimpleCommand(kGTMA);
}
bool MeasureCellVDDAdapter::reset()
{
    return sendSimpleCommand(kSRST);
}
bool MeasureCellVDDAdapter::connect()
{
    return sendSimpleCommand(kCONN);
}
bool MeasureCellVDDAdapter::disconnect()
{
    return sendSimpleCommand(kDISC);
}
bool MeasureCellVDDAdapter::filterdiscposition()
{
    return sendSimpleCommand(kPFLW);
}
bool MeasureCellVDDAdapter::gratingposition()
{
    return sendSimpleCommand(kPGRT);
}
bool MeasureCellVDDAdapter::wavelengthcalibration()
{
    return sendSimpleCommand(kCAWL);
}
bool MeasureCellVDDAdapter::darkcurrentcalibration()
{
    return sendSimpleCommand(kCDKC);
}
bool MeasureCellVDDAdapter::sysbaselinecalibration()
{
    return sendSimpleCommand(kCSBL);
}

bool MeasureCellVDDAdapter::sendRFLS()
{
    LineGuard line(*this);
    return sendSimpleCommand(kRFLS) && ackAfterWait(200);
}

bool MeasureCellVDDAdapter::sendRWLS()
{
    LineGuard line(*this);
    return sendSimpleCommand(kRWLS) && ackAfterWait(200);
}

bool MeasureCellVDDAdapter::resetLampUsage(const uint8_t& lamp)
{
    return changeLampCounter(lamp, lamp == 1 ? kTCLS : kXCLS, {}, -1);
}

bool MeasureCellVDDAdapter::getLampStatus(const uint8_t& lamp, SlampStatus& status)
{
    LineGuard line(*this);
    if (!sendSimpleCommand(lamp == 1 ? kRTLS : kRXLS) || !pause(200))
        return false;
    std::string text;
    // Three fields, each a whole number: a refusal ("<0>") is no status.
    if (!readTextReply(text) || text.empty() || !util::isWholeNumberList(text) ||
        std::count(text.begin(), text.end(), ',') != 2)
        return false;
    // The state a byte, the usages unsigned: one beyond refuses the reply.
    const auto onoff = core::wholeNumber(util::cutFirstField(text), 0, 255);
    const auto total = core::wholeUnsigned(util::cutFirstField(text));
    const auto last = core::wholeUnsigned(util::cutFirstField(text));
    if (!onoff || !total || !last)
        return false;
    status._onoffStatus = static_cast<uint8_t>(*onoff);
    status._totalUsage = *total;
    status._lastUsage = *last;
    return true;
}

bool MeasureCellVDDAdapter::readIntegerReply(int64_t& value, int64_t min, int64_t max)
{
    std::string text;
    if (!pause(200) || !readTextReply(text))
        return false;
    const auto number = core::wholeNumber(text, min, max);
    if (!number)
        return false;
    value = *number;
    return true;
}

bool MeasureCellVDDAdapter::getGain(uint8_t& gain)
{
    LineGuard line(*this);
    int64_t value = 0;
    if (!sendSimpleCommand(kRGAN) || !readIntegerReply(value, 0, 255))
        return false;
    gain = static_cast<uint8_t>(value);
    return true;
}

bool MeasureCellVDDAdapter::getCurrentWavelength(int& wavelength)
{
    LineGuard line(*this);
    int64_t value = 0;
    // A wavelength has no sign: read in the range its readers print it
    // unsigned and the int it travels in holds.
    if (!sendSimpleCommand(kRDWL) || !readIntegerReply(value, 0, INT32_MAX))
        return false;
    wavelength = static_cast<int>(value);
    return true;
}

bool MeasureCellVDDAdapter::getFilterPos(int& position)
{
    LineGuard line(*this);
    int64_t value = 0;
    if (!sendSimpleCommand(kRFLW) || !readIntegerReply(value, INT32_MIN, INT32_MAX))
        return false;
    position = static_cast<int>(value);
    return true;
}

namespace adapterdetail {

bool readTextAfterWait(MeasureCellVDDAdapter& adapter, std::string& text)
{
    bool noReply = false;
    std::string reply;
    if (!adapter.pause(200) || !adapter.readTextReplyOrSilence(reply, noReply) || noReply)
        return false;
    text = reply;
    return true;
}

} // namespace adapterdetail

bool MeasureCellVDDAdapter::readPSN(std::string& text)
{
    LineGuard line(*this);
    return sendSimpleCommand(kRPSN) && adapterdetail::readTextAfterWait(*this, text);
}

bool MeasureCellVDDAdapter::readMSN(std::string& text)
{
    LineGuard line(*this);
    return sendSimpleCommand(kRMSN) && adapterdetail::readTextAfterWait(*this, text);
}

bool MeasureCellVDDAdapter::readOEM(std::string& text)
{
    LineGuard line(*this);
    return sendSimpleCommand(kROEM) && adapterdetail::readTextAfterWait(*this, text);
}

bool MeasureCellVDDAdapter::getDarkCurrent(std::string& text)
{
    LineGuard line(*this);
    if (!sendSimpleCommand(kRDKC))
        return false;
    for (int i = 0; i < 3 && pause(200); ++i) {
        std::string reply;
        if (readTextReply(reply))
            return adapterdetail::takeNumbers(reply, text);
    }
    return false;
}

bool MeasureCellVDDAdapter::getEnergy(std::string& text)
{
    LineGuard line(*this);
    if (!sendSimpleCommand(kRENG))
        return false;
    for (int i = 1; i <= 5 && pause(200); ++i) {
        std::string reply;
        if (readTextReply(reply))
            return adapterdetail::takeNumbers(reply, text);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::getEnergy fail, i=%d\n", i);
    }
    return false;
}

bool MeasureCellVDDAdapter::stopOrCancel(uint32_t id, int replyWaitMs, const char* name)
{
    LineGuard line(*this);
    m_streamOpen = false;
    stopDataMonitor();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::%s to sleep 200ms", name);
    // Cut short, the stop still goes out: the cell ends what it does.
    const char* code = MeasureCellProtocol::commandCode(id);
    const bool paused = pause(200, code);
    if (!sendSimpleCommand(id))
        return false;
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    const uint8_t rc =
        paused && pause(replyWaitMs, code) ? receiveReply(buffer) : uint8_t(MeasureCellProtocol::eReplyCut);
    if (rc != MeasureCellProtocol::eReplyComplete) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::%s>>>Incomplete? %d", name, rc);
        if (m_serialDriver) {
            const bool flushed = dropStaleInput();
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MeasureCellVDDAdapter::stopMeasure>>>test flushIOBuffers? %d", flushed ? 1 : 0);
        }
        if (m_protocol)
            m_protocol->clearReplyPending();
        return true;
    }
    if (std::string(buffer).find("<1>") != std::string::npos) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::%s true", name);
        return true;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::%s false", name);
    return false;
}

bool MeasureCellVDDAdapter::stopMeasure()
{
    return stopOrCancel(kSTPM, 200, "stopMeasure");
}

bool MeasureCellVDDAdapter::cancle()
{
    return stopOrCancel(kCLOP, 2000, "cancle operation");
}

bool MeasureCellVDDAdapter::getcuvettepos(uint8_t& position)
{
    bool lineBusy = false;
    return getcuvettepos(position, lineBusy);
}

bool MeasureCellVDDAdapter::getcuvettepos(uint8_t& position, bool& lineBusy)
{
    lineBusy = false;
    // Never cut into a stream or a firmware update: the command's flush would
    // drop their input. A pending reply of a single exchange is waited for
    // (bounded) until it is taken.
    std::unique_lock<core::fair_recursive_mutex> gate(m_lineMutex);
    for (int look = 1;; ++look) {
        if (lineOwnedByOther()) {
            CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellVDDAdapter::getcuvettepos line busy, later");
            lineBusy = true;
            return false;
        }
        const bool pending = m_protocol && m_protocol->replyPending();
        if (look == 1)
            CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellVDDAdapter::getcuvettepos to sleep? %d",
                     pending ? 1 : 0);
        if (!pending)
            break;
        if (look > 100) {
            CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellVDDAdapter::getcuvettepos to sleep expired");
            break;
        }
        gate.unlock();
        if (!pause(60, "RSCT"))
            return false;
        gate.lock();
    }
    LineGuard line(*this);
    const uint32_t remembered = m_protocol ? m_protocol->currentCommand() : m_currentCommand;
    CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellVDDAdapter::getcuvettepos inject :%d", kRSCT);
    if (!sendSimpleCommand(kRSCT)) {
        m_currentCommand = remembered;
        return false;
    }
    // The reads end at the shutdown's cut.
    for (int i = 0; i < 5 && pause(i == 0 ? 100 + 200 : 200); ++i) {
        char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
        const uint8_t rc = receiveReply(buffer);
        if (rc == MeasureCellProtocol::eReplyCut)
            break;
        if (rc == MeasureCellProtocol::eReplyComplete) {
            m_currentCommand = remembered;
            if (m_protocol)
                m_protocol->setCurrentCommand(static_cast<uint8_t>(remembered));
            if (!parseHolderPosition(buffer, position)) {
                CORE_LOG(DEVICE, core::log::kLevelAny,
                         "MeasureCellVDDAdapter::getcuvettepos the position is no byte: refused");
                return false;
            }
            return true;
        }
        CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellVDDAdapter::getcuvettepos failed,i:%d", i);
    }
    m_currentCommand = remembered;
    if (m_protocol)
        m_protocol->setCurrentCommand(static_cast<uint8_t>(remembered));
    return false;
}

bool MeasureCellVDDAdapter::parseHolderPosition(const std::string& reply, uint8_t& position)
{
    const std::string::size_type open = reply.rfind('<');
    const std::string::size_type close = reply.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    const auto read = core::wholeNumber(reply.substr(open + 1, close - open - 1), 0, 255);
    if (!read)
        return false;
    position = static_cast<uint8_t>(*read);
    return true;
}

bool MeasureCellVDDAdapter::readSysBaselineAt(SwaveValue& value, uint32_t wavelength)
{
    if (!sendWithParams(kRSBL, {adapterdetail::fmtD(wavelength)}))
        return false;
    // Three reads; a cell slowed down (a stalled host) is waited for beyond
    // them up to the read bound from the request, so its reply is not taken
    // for lost.
    const auto sent = std::chrono::steady_clock::now();
    const auto bound = std::chrono::milliseconds(MeasureCellProtocol::kReadBoundMs);
    for (int i = 0; (i < 3 || std::chrono::steady_clock::now() - sent < bound) && pause(50); ++i) {
        std::string text;
        if (!readTextReply(text))
            continue;
        // Only a single pair of this wavelength answers it; a late reply to
        // another wavelength is passed over.
        SwaveValue pair;
        bool whole = true;
        if (!parseValuePair(text, pair, &whole) && whole && pair._wavelength == wavelength) {
            // A value that is no number refuses the series.
            if (!util::isFiniteNumber(pair._value))
                return false;
            value = pair;
            return true;
        }
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 "MeasureCellVDDAdapter::readSysBaseline reply for %u passed over at %u", pair._wavelength,
                 wavelength);
    }
    return false;
}

bool MeasureCellVDDAdapter::readSysBaselineSeries(std::vector<SwaveValue>& values, uint32_t from, uint32_t to)
{
    LineGuard line(*this);
    if (to < from)
        return false;
    // Whole or not at all: a value left out would shift every later one.
    std::vector<SwaveValue> series;
    series.reserve((to - from) / 10 + 1);
    for (uint32_t wl = from; wl <= to; wl += 10) {
        SwaveValue value;
        if (!readSysBaselineAt(value, wl)) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDDAdapter::readSysBaseline no reply at %u",
                     wl);
            return false;
        }
        series.push_back(value);
        if (shutdownBegun())
            return false;
    }
    values.insert(values.end(), series.begin(), series.end());
    return true;
}

bool MeasureCellVDDAdapter::readSysBaseline(std::vector<SwaveValue>& values)
{
    return readSysBaselineSeries(values, g_InstrumentType.type() == 2 ? 1900 : 3300, 10000);
}

bool MeasureCellVDDAdapter::readSysBaselineRange(std::vector<SwaveValue>& values, const uint16_t& from,
                                                 const uint16_t& to)
{
    return readSysBaselineSeries(values, from, to);
}

// ---------------------------------------------------------------------------
// Running values and device information

bool MeasureCellVDDAdapter::getRunningSysbase(errorhandling::ErrInfo& err, std::vector<SwaveValue>& values,
                                              bool& succeeded)
{
    LineGuard line(*this);
    m_streamActivity = std::chrono::steady_clock::now();
    err.clear();
    const uint8_t id = static_cast<uint8_t>(m_currentCommand);
    std::vector<MeasureCellProtocol::CollectedPackage> packages;
    auto receive = [&]() -> uint8_t {
        return m_protocol ? m_protocol->receivePackages(id, packages)
                          : static_cast<uint8_t>(MeasureCellProtocol::eReplyNoDevice);
    };
    uint8_t rc = receive();
    const uint32_t wait = rc == MeasureCellProtocol::eReplyNothing      ? 1u
                          : rc == MeasureCellProtocol::eReplyNothingNew ? 2u
                                                                        : 0u;
    if ((m_sysbaseWaitsLogged & wait) == 0 || wait == 0)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "getRunningSysbase enter nEndCode = %d", rc);
    m_sysbaseWaitsLogged |= wait;
    // The dark current's packages are taken by their frame number (in the
    // value's wavelength), however the reads grouped them; the baseline's
    // are value pairs.
    // False when a value is no number: the whole answer is refused.
    auto parse = [&]() {
        std::vector<SwaveValue> read;
        if (m_currentCommand == kCSBL) {
            std::string text;
            for (const auto& package : packages)
                text += (text.empty() ? "" : ",") + package.text;
            if (!parseValueList(text, read))
                return false;
        } else if (m_currentCommand == kCDKC) {
            for (const auto& package : packages) {
                if (package.text == "<1>" || package.text == "<-1>")
                    continue;
                SwaveValue value;
                value._wavelength = package.number;
                value._value = device::cellframe::innerText(package.text);
                if (!util::isNumberList(value._value))
                    return false;
                read.push_back(value);
            }
        }
        values.insert(values.end(), read.begin(), read.end());
        return true;
    };
    // Nothing new while the answer is still running in (part of it may
    // already have been delivered; that is no end): polled again, and
    // counted towards the watchdog.
    if (rc == MeasureCellProtocol::eReplyNothing || rc == MeasureCellProtocol::eReplyNothingNew) {
        err.setQuietly(errorhandling::errIgnoreCommand, 93);
        return true;
    }
    if (rc == MeasureCellProtocol::eReplyError) {
        err.SetErrInfo(errorhandling::errCellInvalidCommand, 91);
        return endOfStream();
    }
    if (rc != MeasureCellProtocol::eReplyComplete) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "getRunningSysbase end nEndCode = %d", rc);
        return endOfStream();
    }
    bool done = false;
    bool failed = false;
    for (const auto& package : packages) {
        done = done || package.text.find("<1>") != std::string::npos;
        failed = failed || package.text.find("<-1>") != std::string::npos;
    }
    if (!done && !failed) {
        if (!parse())
            return refuseAnswer(err, 91);
        return true;
    }
    succeeded = !failed;
    rc = receive();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "getRunningSysbase receiveMessage nEndCode = %d", rc);
    if (rc == MeasureCellProtocol::eReplyError) {
        err.SetErrInfo(errorhandling::errCellInvalidCommand, 92);
        return endOfStream();
    }
    if (rc == MeasureCellProtocol::eReplyNothingNew || rc == MeasureCellProtocol::eReplyNothing) {
        err.setQuietly(errorhandling::errIgnoreCommand, 93); // nothing new yet, polled again
        return true;
    }
    if (rc == MeasureCellProtocol::eReplyAlreadyDelivered)
        return endOfStream();
    if (!parse()) {
        succeeded = false;
        return refuseAnswer(err, 92);
    }
    return true;
}

bool MeasureCellVDDAdapter::getRunningRawValue(errorhandling::ErrInfo& err, std::vector<SwaveValue>& values)
{
    LineGuard line(*this);
    m_streamActivity = std::chrono::steady_clock::now();
    values.clear();
    std::string text;
    const uint8_t rc = m_protocol ? m_protocol->receiveCollected(static_cast<uint8_t>(m_currentCommand), text)
                                  : static_cast<uint8_t>(MeasureCellProtocol::eReplyNoDevice);
    if (rc == MeasureCellProtocol::eReplyError) {
        err.SetErrInfo(errorhandling::errCellInvalidCommand, 94);
        return endOfStream();
    }
    if (rc == MeasureCellProtocol::eReplyNothingNew || rc == MeasureCellProtocol::eReplyNothing) {
        err.setQuietly(errorhandling::errIgnoreCommand, 95); // nothing new yet, polled again
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "getRunningRawValue nEndCode = %d", rc);
        return endOfStream();
    }
    if (!parseRawValueList(text, values))
        return refuseAnswer(err, 94);
    return true;
}

bool MeasureCellVDDAdapter::getDeviceInfo(SdeviceInfo& info)
{
    LineGuard line(*this);
    if (!sendSimpleCommand(kRDVC) || !pause(200))
        return false;
    bool noReply = false;
    return readDeviceInfoReply(info, noReply) && !noReply;
}

bool MeasureCellVDDAdapter::readDeviceInfoReply(SdeviceInfo& info, bool& noReply)
{
    LineGuard line(*this);
    noReply = false;
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    const uint8_t rc = receiveReply(buffer);
    if (rc == MeasureCellProtocol::eReplyNothing) {
        noReply = true;
        return true;
    }
    if (rc != MeasureCellProtocol::eReplyComplete)
        return false;
    return parseDeviceInfo(device::cellframe::innerText(buffer), info);
}

bool MeasureCellVDDAdapter::parseDeviceInfo(std::string text, SdeviceInfo& info)
{
    SdeviceInfo record;
    record._deviceCode = util::cutFirstField(text);
    CORE_LOG(ALWAYS, core::log::kLevelAny, ">>>>>>>>>>>#1 = %s", record._deviceCode.c_str());
    record._field2 = util::cutFirstField(text);
    record._field3 = util::cutFirstField(text);
    record._field4 = util::cutFirstField(text);
    // Fields 5 and 6 are 32-bit unsigned numbers, field 7 a byte: one that
    // is no number, or beyond its type, refuses the reply, and nothing of it
    // is kept.
    const auto number5 = core::wholeNumber(util::cutFirstField(text), 0, UINT32_MAX);
    const auto number6 = core::wholeNumber(util::cutFirstField(text), 0, UINT32_MAX);
    const auto number7 = core::wholeNumber(util::cutFirstField(text), 0, 255);
    if (!number5 || !number6 || !number7) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MeasureCellVDDAdapter::parseDeviceInfo a number of the reply is none: refused");
        return false;
    }
    record._number5 = static_cast<uint32_t>(*number5);
    record._field5 = std::to_string(record._number5);
    record._number6 = static_cast<uint32_t>(*number6);
    record._field6 = std::to_string(record._number6);
    record._number7 = static_cast<uint8_t>(*number7);
    record._field7 = std::to_string(record._number7);
    record._field8 = util::cutFirstField(text);
    if (record._deviceCode == "VA01")
        record._instrumentType = 1;
    else if (record._deviceCode == "UA01")
        record._instrumentType = 2;
    else
        record._instrumentType = m_eepromType ? m_eepromType() : 0;
    record._field9 = util::cutFirstField(text);
    record._field10 = util::cutFirstField(text);
    record._field11 = util::cutFirstField(text);
    record._field12 = util::cutFirstField(text);
    info = record;
    g_instrumentDeviceInfo.set(record);
    return text.find(',') == std::string::npos;
}

} // namespace device::component
