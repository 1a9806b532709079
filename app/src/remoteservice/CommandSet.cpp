#include "remoteservice/CommandSet.h"

#include "core/log.h"
#include "core/util/Process.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "remoteservice/PcFinialInspection.h"
#include "setup/RunMode.h"
#include "util/SharedConstants.h"

#include <QDebug>

#include <cstring>

std::atomic<remoteservice::CommandSet*> g_CommandSet{nullptr};

namespace remoteservice {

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
    {
        std::lock_guard<std::mutex> lock(m_heskMutex);
        m_heskRxBuffer.clear();
        m_heskRxSize = 0;
        m_heskRxPos = 0;
    }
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
    port.readKDCommand(command);
    std::string reply;
    m_pcKovaDirect.setContextManager(m_contextManager);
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
    {
        std::lock_guard<std::mutex> lock(m_heskMutex);
        m_heskRxBuffer = valid ? bytes : std::string();
        m_heskRxPos = 0;
        m_heskRxSize = static_cast<std::uint32_t>(m_heskRxBuffer.size());
    }
    // Raised with the telegram in place: its receivers may read it at once.
    if (valid && m_isFirstHeskCommand.exchange(0) != 0) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "CommandSet::HeskDataReceived() is first hesk cmd.");
        Q_EMIT isFirstHeskCommand();
    }
}

bool CommandSet::readHeskData(std::uint8_t* buffer, const std::int32_t* length)
{
    if (buffer == nullptr || length == nullptr || *length < 0)
        return false;
    const auto wanted = static_cast<std::uint32_t>(*length);
    std::lock_guard<std::mutex> lock(m_heskMutex);
    // Compared as a difference, so that a large count cannot wrap.
    if (m_heskRxPos > m_heskRxSize || wanted > m_heskRxSize - m_heskRxPos)
        return false;
    std::memcpy(buffer, m_heskRxBuffer.data() + m_heskRxPos, wanted);
    m_heskRxPos += wanted;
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
    resource::UsbgadgetProxy_ExecuteSession session(util::devname::kDeviceUsbGadget);
    resources->requestSession(session);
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
