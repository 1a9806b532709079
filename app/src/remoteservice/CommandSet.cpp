#include "remoteservice/CommandSet.h"

#include "core/log.h"
#include "core/shutdown_latch.h"
#include "core/thread.h"
#include "core/util/Process.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "qdhesk3/HeskServiceRpc.h"
#include "qdhesk3/transport/CobsFrameEncoder.h"
#include "qdhesk3/transport/ComReader.h"
#include "qdhesk3/transport/SerialTransport.h"
#include "remoteservice/PcFinialInspection.h"
#include "setup/RunMode.h"
#include "util/SharedConstants.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

std::atomic<remoteservice::CommandSet*> g_CommandSet{nullptr};

namespace remoteservice {

namespace commandset_detail {

// The frame that refuses the request a telegram carries; empty when it
// carries none.
std::string refusalOf(const std::string& telegram)
{
    qdhesk3::transport::BytesReader reader(reinterpret_cast<const std::uint8_t*>(telegram.data()),
                                           telegram.size());
    std::string payload;
    qdhesk3::MTelegram received;
    if (!qdhesk3::transport::SerialTransport::readTelegramFrom(reader, payload) ||
        !received.ParseFromString(payload) || !received.has_request())
        return std::string();
    qdhesk3::MTelegram answer;
    *answer.mutable_response() = qdhesk3::HeskServiceRpc::refusal(received.request());
    std::vector<std::uint8_t> frame;
    if (!qdhesk3::transport::CobsFrameEncoder().encode(answer.SerializeAsString(), frame))
        return std::string();
    return std::string(frame.begin(), frame.end());
}

} // namespace commandset_detail

CommandSet::CommandSet(device::component::UsbgadgetVDDProxyProvider* provider)
    : m_proxyProvider(provider), m_pcKovaDirect(provider),
      m_finalInspectionFactory([](device::component::UsbgadgetVDDProxyProvider* p) {
          return std::make_unique<PcFinialInspection>(p);
      })
{
    initHESKCommandIDMap();
    initProductCommandIDMap();
    initFICommandIDMap();
    connect(&m_pcKovaDirect, &PcKovaDirect::updateKovaDirectState, this, &CommandSet::updateUsbGadgetState,
            Qt::DirectConnection);
    connect(&m_pcKovaDirect, &PcKovaDirect::updateProductionState, this,
            &CommandSet::updateUsbProductionGadgetState, Qt::DirectConnection);
}

CommandSet::~CommandSet() = default;

void CommandSet::insertOnce(std::map<std::string, std::int32_t>& map, const std::string& key, std::int32_t id)
{
    map.emplace(key, id); // a key already there keeps its first id
}

void CommandSet::initHESKCommandIDMap()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::initHESKCommandIDMap()");
    if (!m_heskCommandIDMap.empty())
        return;
    std::int32_t id = 0;
    for (const char* code : util::kRemoteProtocolCommands)
        insertOnce(m_heskCommandIDMap, code, id++);
}

void CommandSet::initProductCommandIDMap()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::initProductCommandIDMap()");
    if (!m_productCommandIDMap.empty())
        return;
    for (const util::PcSoftwareCode& row : util::kPcSoftwareCommands) {
        insertOnce(m_productCommandIDMap, row.code, row.readId);
        insertOnce(m_productCommandIDMap, row.code, row.writeId);
    }
}

void CommandSet::initFICommandIDMap()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::initProductCommandIDMap()");
    if (!m_fiCommandIDMap.empty())
        return;
    std::int32_t id = 0;
    for (const util::FinalInspectionCode& row : util::kFinalInspectionCommands)
        insertOnce(m_fiCommandIDMap, row.code, id++);
}

void CommandSet::setContextManager(hmi::ContextManager* manager)
{
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_contextManager = manager;
    // The sets that keep it between commands learn it here, the PC-software
    // set and the blank scan's set, which serves the sample scan after the
    // screens may have gone; a set made for one command is handed it then.
    m_pcKovaDirect.setContextManager(manager);
    if (m_finialInspection)
        m_finialInspection->setContextManager(manager);
}

void CommandSet::setFinalInspectionFactory(FinalInspectionFactory factory)
{
    m_finalInspectionFactory = std::move(factory);
}

ECmdSet CommandSet::getCmdSet(const std::string& cmdStr) const
{
    qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!ECmdSet CommandSet::getCmdSet(const core::cstringex& cmdStr) "
                "cmdStr is : "
             << cmdStr.c_str();
    qDebug()
        << "!!!!!!!!!!!!!!!!!!!!!!!!!!!ECmdSet CommandSet::getCmdSet(const core::cstringex& cmdStr) cmdStr "
           "lenth is : "
        << static_cast<qulonglong>(cmdStr.size());
    if (m_heskCommandIDMap.count(cmdStr) != 0)
        return eCmdSet_Hesk;
    if (m_fiCommandIDMap.count(cmdStr) != 0)
        return eCmdSet_FinialInspection;
    if (m_productCommandIDMap.count(cmdStr) != 0)
        return eCmdSet_KovaDirect;
    return eCmdSet_None;
}

void CommandSet::DataReceived()
{
    serveInput();
}

void CommandSet::HeskDataReceived()
{
    serveInput();
}

void CommandSet::serveInput()
{
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_leaseService = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    if (!m_leaseService)
        return;
    if (!m_usbGadgetSession)
        m_usbGadgetSession.emplace(util::devname::kDeviceUsbGadget);
    m_leaseService->requestSession(*m_usbGadgetSession);
    if (!m_usbGadgetSession->isActive()) {
        // The input stays with the port, which announces it again.
        if (!m_waitingForPort)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::%s(%d) session not active.", __func__,
                     __LINE__);
        m_waitingForPort = true;
        m_leaseService.reset();
        return;
    }
    m_waitingForPort = false;
    const auto port = m_usbGadgetSession->getProxy();
    device::component::PcInputKind kind = device::component::PcInputKind::None;
    if (port)
        port->nextInput(kind);
    if (kind == device::component::PcInputKind::Line) {
        commandLine(*port);
    } else if (kind == device::component::PcInputKind::Telegram) {
        std::string bytes;
        port->readHESKCommand(bytes);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::%s(%d) cmd length is %d.", "HeskDataReceived",
                 __LINE__, static_cast<int>(bytes.size()));
        releasePort();
        telegram(bytes);
    } else {
        releasePort();
    }
}

void CommandSet::releasePort()
{
    if (m_leaseService && m_usbGadgetSession)
        m_leaseService->releaseSession(*m_usbGadgetSession);
    m_leaseService.reset();
}

void CommandSet::commandLine(device::component::UsbgadgetProxy& port)
{
    std::string field;
    port.getUSBCommandStr(field);
    switch (getCmdSet(field)) {
    case eCmdSet_KovaDirect:
        kovaDirectLine(port, true);
        break;
    case eCmdSet_None:
        // The PC-software set decides the reply to a line in no table.
        kovaDirectLine(port, false);
        break;
    case eCmdSet_FinialInspection:
        finalInspectionLine(port);
        break;
    case eCmdSet_Hesk:
        releasePort();
        break;
    }
}

void CommandSet::kovaDirectLine(device::component::UsbgadgetProxy& port, bool checkReboot)
{
    PcCommand command;
    port.readPCCommand(command);
    std::string reply;
    m_pcKovaDirect.DataReceived(command, reply);
    if (!checkReboot || command.m_id != util::eKDCommand_SM_Answer) {
        errorhandling::ErrInfo err;
        port.sendString(reply, err);
    }
    releasePort();
    if (checkReboot && command.m_id == util::eQDProduction_YR && reply.find("YROK") != std::string::npos) {
        // The reply is out; outside the target build the command is withheld.
        std::string output;
        if (core::util::Process::execute("reboot", " ", output) == 0)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::DataReceived reboot successful\n");
        else
            CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::DataReceived reboot failed\n");
    }
}

void CommandSet::finalInspectionLine(device::component::UsbgadgetProxy& port)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::%s(%d) final inspection command", __func__, __LINE__);
    FICommand command;
    port.readFICommand(command);
    if (command.m_id == util::eFICommand_SBLK) {
        m_finialInspection = m_finalInspectionFactory ? m_finalInspectionFactory(m_proxyProvider) : nullptr;
        if (m_finialInspection) {
            m_finialInspection->setContextManager(m_contextManager);
            qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!SetContextManager()";
            m_finialInspection->handleScanCommand(port, command);
        }
    } else if (command.m_id == util::eFICommand_SSPL) {
        // A sample scan without its blank finds nothing to run on.
        if (m_finialInspection)
            m_finialInspection->handleScanCommand(port, command);
        else
            CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::%s(%d) @SSPL without @SBLK", __func__,
                     __LINE__);
        m_finialInspection.reset();
    } else if (m_finalInspectionFactory) {
        std::unique_ptr<PcFinialInspection> inspection = m_finalInspectionFactory(m_proxyProvider);
        std::string reply;
        if (inspection) {
            inspection->setContextManager(m_contextManager);
            qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!SetContextManager()";
            inspection->DataReceived(command, reply);
        }
        CORE_LOG(ALWAYS, core::log::kLevelAny, "****************************** resp, %s", reply.c_str());
        errorhandling::ErrInfo err;
        port.sendString(reply, err);
    }
    releasePort();
}

void CommandSet::telegram(const std::string& bytes)
{
    const bool valid = bytes.size() >= 6 && bytes[0] == '\0';
    if (!valid)
        return;
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(m_heskMutex);
        if (m_heskRxBuffer.size() < kMaxQueuedTelegrams) {
            m_heskRxBuffer.push_back(bytes);
            m_heskRxSize += bytes.size();
            queued = true;
        }
    }
    if (queued)
        m_refusing = false;
    else
        refuseTelegram(bytes);
    // Raised with the telegram in place: its receivers may read it at once.
    announceFirstHeskCommand();
}

void CommandSet::announceFirstHeskCommand()
{
    if (m_isFirstHeskCommand.exchange(0) != 0) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::HeskDataReceived() is first hesk cmd.");
        Q_EMIT isFirstHeskCommand();
    }
}

void CommandSet::rearmFirstHeskCommand(bool sessionKept)
{
    m_isFirstHeskCommand = 1;
    bool unread = false;
    {
        std::lock_guard<std::mutex> lock(m_heskMutex);
        unread = m_heskRxSize > 0;
    }
    if (sessionKept || unread) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::%s(%d) the PC came back as service mode ended.",
                 __func__, __LINE__);
        announceFirstHeskCommand();
    }
}

void CommandSet::refuseTelegram(const std::string& bytes)
{
    if (!m_refusing)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "CommandSet::%s() %zu telegrams wait: requests are refused until there is room",
                       __func__, kMaxQueuedTelegrams);
    m_refusing = true;
    const std::string refusal = commandset_detail::refusalOf(bytes);
    if (refusal.empty())
        return;
    const auto length = static_cast<std::int32_t>(refusal.size());
    writeHeskData(reinterpret_cast<const std::uint8_t*>(refusal.data()), &length);
}

void CommandSet::linkLost()
{
    {
        std::lock_guard<std::mutex> lock(m_heskMutex);
        m_heskRxBuffer.clear();
        m_heskRxSize = 0;
        m_heskRxPos = 0;
    }
    ++m_linkLosses;
}

bool CommandSet::readHeskData(std::uint8_t* buffer, const std::int32_t* length)
{
    if (buffer == nullptr || length == nullptr || *length < 0)
        return false;
    const auto wanted = static_cast<std::size_t>(*length);
    std::lock_guard<std::mutex> lock(m_heskMutex);
    if (wanted > m_heskRxSize)
        return false;
    for (std::size_t done = 0; done < wanted;) {
        const std::string& front = m_heskRxBuffer.front();
        const std::size_t piece = std::min(wanted - done, front.size() - m_heskRxPos);
        std::memcpy(buffer + done, front.data() + m_heskRxPos, piece);
        done += piece;
        m_heskRxPos += piece;
        if (m_heskRxPos == front.size()) {
            m_heskRxBuffer.pop_front();
            m_heskRxPos = 0;
        }
    }
    m_heskRxSize -= wanted;
    return true;
}

bool CommandSet::writeHeskData(const std::uint8_t* data, const std::int32_t* length)
{
    if (data == nullptr || length == nullptr || *length <= 0)
        return false;
    auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    if (!resources)
        return false;
    // A session of its own: the command thread may be using the member one.
    // It holds the lease only while it takes an input from the port, and the
    // result telegram sender while it sends: a response waits for them a
    // while rather than being lost.
    resource::UsbgadgetProxy_ExecuteSession session(util::devname::kDeviceUsbGadget);
    resources->requestSession(session);
    for (std::uint32_t tries = kLeaseTries; !session.isActive() && tries > 0; --tries) {
        if (!core::shutdown_latch::sleep(kLeaseRetryMs, "CommandSet::leaseWait")) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "CommandSet::%s(%d) the wait for the port cut short by the shutdown", __func__,
                     __LINE__);
            break;
        }
        resources->requestSession(session);
    }
    bool sent = false;
    if (session.isActive()) {
        if (const auto port = session.getProxy()) {
            std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(*length));
            errorhandling::ErrInfo err;
            port->sendString(bytes, err);
            sent = !err.isError();
        }
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::%s(%d) session not active.", __func__, __LINE__);
    }
    resources->releaseSession(session);
    return sent;
}

void CommandSet::updateUsbGadgetState(int state)
{
    if (state == 0) {
        if (g_ApplicationMode == 3)
            g_ApplicationMode = 0;
        Q_EMIT updateKovaDirectState(0);
    } else if (state == 1) {
        Q_EMIT updateKovaDirectState(1);
    }
}

void CommandSet::updateUsbProductionGadgetState()
{
    Q_EMIT updateProductionState();
}

} // namespace remoteservice
