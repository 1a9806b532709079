#include "qdhesk3/HeskServiceRpc.h"

#include "core/log.h"
#include "qdhesk3/Version.h"
#include "qdhesk3/transport/AbstractTransport.h"

#include <google/protobuf/util/time_util.h>

#include <ctime>
#include <utility>

namespace qdhesk3 {

namespace {

using Clock = std::chrono::steady_clock;

// The properties the library answers itself, without a session.
constexpr const char* kLibraryPaths[] = {"OrvHesk3.Version", "OrvHesk3.Version.Major",
                                         "OrvHesk3.Version.Minor", "OrvHesk3.Version.Patch"};

bool libraryProperty(const std::string& path, MProperty& property)
{
    if (path == kLibraryPaths[0])
        property.set_value_string(kVersionText);
    else if (path == kLibraryPaths[1])
        property.set_value_int32(kVersionMajor);
    else if (path == kLibraryPaths[2])
        property.set_value_int32(kVersionMinor);
    else if (path == kLibraryPaths[3])
        property.set_value_int32(kVersionPatch);
    else
        return false;
    return true;
}

EServiceState knownState(int value)
{
    return value >= MGetServiceStateResponse::kEnabled && value <= MGetServiceStateResponse::kMethodCotext
               ? static_cast<EServiceState>(value)
               : MGetServiceStateResponse::kNull;
}

// A property from the PC; false for the kinds the handler does not take
// (int64, bytes, decimal).
bool toPropertyValue(const MProperty& property, PropertyValue& value)
{
    switch (property.value_type_case()) {
    case MProperty::kValueInt32:
        value = property.value_int32();
        return true;
    case MProperty::kValueFloat:
        value = static_cast<double>(property.value_float());
        return true;
    case MProperty::kValueDouble:
        value = property.value_double();
        return true;
    case MProperty::kValueString:
        value = property.value_string();
        return true;
    case MProperty::kValueDatetime: {
        const std::time_t seconds =
            google::protobuf::util::TimeUtil::TimestampToTimeT(property.value_datetime());
        value = core::datetime(&seconds);
        return true;
    }
    case MProperty::VALUE_TYPE_NOT_SET:
        value = std::int32_t{0};
        return true;
    case MProperty::kValueInt64:
    case MProperty::kValueBytes:
    case MProperty::kValueDecimal:
        break;
    }
    return false;
}

void toMProperty(const PropertyValue& value, MProperty& property)
{
    switch (value.index()) {
    case 0:
        property.set_value_int32(std::get<0>(value));
        break;
    case 1:
        property.set_value_double(std::get<1>(value));
        break;
    case 2:
        property.set_value_string(std::get<2>(value));
        break;
    case 3:
        *property.mutable_value_datetime() = google::protobuf::util::TimeUtil::TimeTToTimestamp(
            static_cast<std::time_t>(std::get<3>(value).toTimeT()));
        break;
    }
}

} // namespace

HeskServiceRpc::HeskServiceRpc(HeskServiceProxy& handler, transport::AbstractTransport& transport,
                               std::uint32_t proofConstant)
    : core::runnable("HeskService"), RpcService(transport), m_handler(handler), m_session(proofConstant),
      m_idleSince(Clock::now())
{
}

HeskServiceRpc::~HeskServiceRpc()
{
    stop();
}

bool HeskServiceRpc::start()
{
    if (m_running.exchange(true))
        return true;
    if (m_thread.start(this))
        return true;
    m_running = false;
    return false;
}

void HeskServiceRpc::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_running = false;
    }
    m_stopAnswered.notify_all();
    m_thread.join(-1); // nothing when it never ran or was joined already
}

bool HeskServiceRpc::stopUnlessSession()
{
    {
        std::unique_lock<std::mutex> lock(m_stopMutex);
        if (m_running.load()) {
            m_stopAsked = true;
            m_stopDecided = false;
            m_stopAnswered.notify_all(); // the idle pause ends for it
            m_stopAnswered.wait(lock, [&] { return m_stopDecided; });
            if (!m_stopped)
                return false;
        }
    }
    stop();
    return true;
}

bool HeskServiceRpc::answerStopRequest()
{
    std::lock_guard<std::mutex> lock(m_stopMutex);
    if (!m_stopAsked)
        return false;
    m_stopAsked = false;
    m_stopped = !m_session.isOpen();
    if (m_stopped)
        m_running = false;
    m_stopDecided = true;
    m_stopAnswered.notify_all();
    return m_stopped;
}

int32_t HeskServiceRpc::run()
{
    restartIdleTimer();
    while (m_running.load() && !answerStopRequest()) {
        const auto passStart = Clock::now();
        if (transport().peerLost())
            endLostPeer();
        MTelegram telegram;
        if (receiveTelegram(telegram)) {
            dispatchTelegram(telegram);
            restartIdleTimer();
            m_silenceReported = false;
            continue;
        }
        sendQueuedNotifications();
        superviseIdle();
        // A stop ends the pause at once.
        std::unique_lock<std::mutex> lock(m_stopMutex);
        m_stopAnswered.wait_until(lock, passStart + m_minIdlePass,
                                  [this] { return !m_running.load() || m_stopAsked; });
    }
    shutdownStep();
    // A stopUnlessSession asked while stop() ended the loop: it ended.
    std::lock_guard<std::mutex> lock(m_stopMutex);
    if (m_stopAsked) {
        m_stopAsked = false;
        m_stopped = true;
        m_stopDecided = true;
        m_stopAnswered.notify_all();
    }
    return 0;
}

MResponse HeskServiceRpc::refusal(const MRequest& request)
{
    MResponse response;
    response.set_id(request.id());
    const google::protobuf::FieldDescriptor* asked = request.GetReflection()->GetOneofFieldDescriptor(
        request, MRequest::descriptor()->FindOneofByName("payload"));
    if (asked == nullptr)
        return response;
    // Each kind is answered in the field of its number, but for cancelling.
    const int number = asked->number() == MRequest::kCancelmethodrequestFieldNumber
                           ? MResponse::kCancelmethodresponseFieldNumber
                           : asked->number();
    if (const google::protobuf::FieldDescriptor* answer = MResponse::descriptor()->FindFieldByNumber(number))
        response.GetReflection()->MutableMessage(&response, answer);
    return response;
}

EServiceState HeskServiceRpc::serviceState() const
{
    return knownState(m_state.load());
}

void HeskServiceRpc::queueNotification(const MNotification& notification)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(notification);
}

void HeskServiceRpc::setServiceState(EServiceState state)
{
    m_handler.onStateChanged(knownState(m_state.load()), knownState(state));
    m_state.store(state);
}

bool HeskServiceRpc::checkSession(const std::string& proof)
{
    if (!m_session.isOpen())
        return false;
    if (m_session.check(proof))
        return true;
    CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "Warning  Clint token: %s", HeskSession::logForm(proof));
    CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "       Session token: %s",
             HeskSession::logForm(m_session.proof()));
    return false;
}

void HeskServiceRpc::restartIdleTimer()
{
    m_idleSince = Clock::now();
}

void HeskServiceRpc::sendQueuedNotifications()
{
    // Taken out under the lock and sent without it, so that an application
    // thread queueing a notification never waits for the link.
    std::deque<MNotification> pending;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        pending.swap(m_queue);
    }
    for (const MNotification& notification : pending)
        sendNotification(notification);
}

void HeskServiceRpc::superviseIdle()
{
    const EServiceState state = serviceState();
    if (state == MGetServiceStateResponse::kNull || state == MGetServiceStateResponse::kEnabled) {
        // No session: nobody to ping. A PC that asked without one (or closed
        // its own) and fell silent for the time-out is gone as one whose
        // session timed out, and the handler hears so once per silence: the
        // instrument is not held for a PC that does not work with it.
        if (Clock::now() - m_idleSince > kTimeoutAfter) {
            if (!m_silenceReported) {
                m_silenceReported = true;
                CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "service timeout: no session");
                setServiceState(MGetServiceStateResponse::kEnabled);
            }
            restartIdleTimer();
        }
        return;
    }
    if (Clock::now() - m_idleSince > kPingAfter) {
        MRequest ping;
        ping.set_id(1);
        ping.mutable_pingrequest();
        sendRequest(ping);
    }
    if (Clock::now() - m_idleSince > kTimeoutAfter) {
        sendError("service timeout");
        endSession("service timeout");
    }
}

void HeskServiceRpc::endSession(const char* why)
{
    CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "%s: leave service", why);
    m_handler.leaveService();
    CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "%s: close session", why);
    m_session.close();
    setServiceState(MGetServiceStateResponse::kEnabled);
}

void HeskServiceRpc::endLostPeer()
{
    // What the gone PC held ends as after its time-out, without the notice
    // it can no longer read; without a session a PC that put the
    // instrument into service mode is gone too.
    if (serviceState() >= MGetServiceStateResponse::kSessionContext) {
        endSession("peer lost");
    } else {
        m_session.close();
        setServiceState(MGetServiceStateResponse::kEnabled);
    }
    restartIdleTimer();
}

void HeskServiceRpc::sendError(const char* text)
{
    MNotification notification;
    notification.mutable_error()->set_text(text);
    sendNotification(notification);
}

void HeskServiceRpc::shutdownStep()
{
    if (serviceState() >= MGetServiceStateResponse::kSessionContext)
        sendError("service shutdown");
    setServiceState(MGetServiceStateResponse::kNull);
}

bool HeskServiceRpc::onResponse(const MResponse& response)
{
    if (response.payload_case() == MResponse::kPingresponse)
        restartIdleTimer();
    return true;
}

bool HeskServiceRpc::onRequest(const MRequest& request)
{
    MResponse response;
    response.set_id(request.id());
    switch (request.payload_case()) {
    case MRequest::kOpensessionrequest:
        openSession(response);
        break;
    case MRequest::kClosesessionrequest:
        closeSession(response);
        break;
    case MRequest::kEnterservicerequest: {
        const MEnterServiceRequest& in = request.enterservicerequest();
        MEnterServiceResponse* out = response.mutable_enterserviceresponse();
        if (checkSession(in.session()) && m_handler.enterService(in.username())) {
            out->set_success(true);
            setServiceState(MGetServiceStateResponse::kServiceContext);
        }
        break;
    }
    case MRequest::kLeaveservicerequest: {
        MLeaveServiceResponse* out = response.mutable_leaveserviceresponse();
        if (checkSession(request.leaveservicerequest().session())) {
            m_handler.leaveService();
            out->set_success(true);
            setServiceState(MGetServiceStateResponse::kSessionContext);
        }
        break;
    }
    case MRequest::kGetservicestaterequest: {
        MGetServiceStateResponse* out = response.mutable_getservicestateresponse();
        out->set_servicestate(m_session.isOpen() ? serviceState() : MGetServiceStateResponse::kNull);
        out->set_success(true);
        break;
    }
    case MRequest::kGetinstrumentinforequest:
        getInstrumentInfo(*response.mutable_getinstrumentinforesponse());
        break;
    case MRequest::kPingrequest:
        response.mutable_pingresponse()->set_success(true);
        restartIdleTimer();
        break;
    case MRequest::kWrongtestrequest:
        response.mutable_wrongtestresponse();
        break;
    case MRequest::kGetpropertyrequest:
        getProperty(request.getpropertyrequest(), *response.mutable_getpropertyresponse());
        break;
    case MRequest::kSetpropertyrequest:
        setProperty(request.setpropertyrequest(), *response.mutable_setpropertyresponse());
        break;
    case MRequest::kGetlistofpropertiesrequest:
        getListOfProperties(request.getlistofpropertiesrequest(),
                            *response.mutable_getlistofpropertiesrespose());
        break;
    case MRequest::kExecutemethodrequest:
    case MRequest::kCancelmethodrequest:
    case MRequest::kGetmethodstaterequest:
    case MRequest::kGetmethodprogressrequest:
    case MRequest::kGetmethodresultsrequest:
    case MRequest::kGetmethoderrorequest:
    case MRequest::kCleanupmethodrequest:
    case MRequest::kGetqueuedmethodsrequest:
        serveHandleRequest(request, response);
        break;
    case MRequest::kOpenfilerequest:
    case MRequest::kReadfilerequest:
    case MRequest::kWritefilerequest:
    case MRequest::kClosefilerequest:
    case MRequest::kGetlistoffilesrequest:
    case MRequest::kDeletefilerequest:
        serveFileRequest(request, response);
        break;
    case MRequest::PAYLOAD_NOT_SET:
        break;
    }
    sendResponse(response);
    return true;
}

void HeskServiceRpc::openSession(MResponse& response)
{
    MOpenSessionResponse* out = response.mutable_opensessionresponse();
    if (!m_session.open())
        return;
    CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "Set service token: %s",
             HeskSession::logForm(m_session.token()));
    out->set_session(m_session.token());
    out->set_success(true);
    setServiceState(MGetServiceStateResponse::kSessionContext);
}

void HeskServiceRpc::closeSession(MResponse& response)
{
    // A PC that closes without leaving service mode leaves it first, as a
    // silent one does at its time-out: its method does not run on alone.
    if (serviceState() >= MGetServiceStateResponse::kServiceContext) {
        CORE_LOG(QDHESK3LIB, core::log::kLevelWarning, "close session: leave service");
        m_handler.leaveService();
    }
    m_session.close();
    response.mutable_closesessionresponse()->set_success(true);
    setServiceState(MGetServiceStateResponse::kEnabled);
}

void HeskServiceRpc::getInstrumentInfo(MGetInstrumentInfoResponse& response)
{
    InstrumentInfo info;
    if (!m_handler.getInstrumentInfo(info))
        return;
    MInstrumentInfo* out = response.mutable_info();
    out->set_instrument_name(info.instrumentName);
    out->set_instrument_family(info.instrumentFamily);
    out->set_instrument_type(info.instrumentType);
    out->set_instrument_interface(info.instrumentInterface);
    for (const ModuleInfo& module : info.modules) {
        MModuleInfo* entry = out->add_modules();
        entry->set_module_id(module.id);
        entry->set_module_name(module.name);
        entry->set_module_serial_number(module.serialNumber);
        entry->set_module_version_sw(module.versionSw);
        entry->set_module_version_hw(module.versionHw);
    }
    response.set_success(true);
}

void HeskServiceRpc::getProperty(const MGetPropertyRequest& request, MGetPropertyResponse& response)
{
    MProperty property;
    if (libraryProperty(request.path(), property)) {
        *response.mutable_property() = property;
        response.set_success(true);
        return;
    }
    if (!checkSession(request.session()))
        return;
    PropertyValue value;
    if (!m_handler.getProperty(request.path(), value))
        return;
    toMProperty(value, *response.mutable_property());
    response.set_success(true);
}

void HeskServiceRpc::setProperty(const MSetPropertyRequest& request, MSetPropertyResponse& response)
{
    PropertyValue value;
    if (!checkSession(request.session()) || !toPropertyValue(request.property(), value))
        return;
    response.set_success(m_handler.setProperty(request.path(), value));
}

void HeskServiceRpc::getListOfProperties(const MGetListOfPropertiesRequest& request,
                                         MGetListOfPropertiesRespose& response)
{
    for (const char* path : kLibraryPaths)
        response.add_properties(path);
    response.set_success(true);
    if (!checkSession(request.session()))
        return;
    std::vector<std::string> names;
    m_handler.getListOfProperties(names);
    for (const std::string& name : names)
        response.add_properties(name);
    response.set_success(!names.empty());
}

void HeskServiceRpc::serveHandleRequest(const MRequest& request, MResponse& response)
{
    switch (request.payload_case()) {
    case MRequest::kExecutemethodrequest: {
        const MExecuteMethodRequest& in = request.executemethodrequest();
        MExecuteMethodResponse* out = response.mutable_executemethodresponse();
        std::uint32_t handle = 0;
        if (checkSession(in.session()) && m_handler.executeMethod(in.method(), in.comment(), handle)) {
            out->set_handle(handle);
            out->set_success(true);
            setServiceState(MGetServiceStateResponse::kMethodCotext);
        }
        break;
    }
    case MRequest::kCancelmethodrequest:
        response.mutable_cancelmethodresponse()->set_success(
            m_session.isOpen() && m_handler.cancelMethod(request.cancelmethodrequest().handle()));
        break;
    case MRequest::kGetmethodstaterequest: {
        MGetMethodStateResponse* out = response.mutable_getmethodstateresponse();
        std::int32_t state = kNull;
        if (m_handler.getMethodState(request.getmethodstaterequest().handle(), state)) {
            out->set_state(state >= kEnabled && state <= kDone ? static_cast<EMethodState>(state) : kNull);
            out->set_success(true);
        }
        break;
    }
    case MRequest::kGetmethodprogressrequest: {
        MGetMethodProgressResponse* out = response.mutable_getmethodprogressresponse();
        std::string message;
        if (m_handler.getMethodProgress(request.getmethodprogressrequest().handle(), message)) {
            out->set_message(message);
            out->set_success(true);
        }
        break;
    }
    case MRequest::kGetmethodresultsrequest: {
        MGetMethodResultsResponse* out = response.mutable_getmethodresultsresponse();
        std::vector<std::string> results;
        if (m_handler.getMethodResults(request.getmethodresultsrequest().handle(), results)) {
            for (const std::string& result : results)
                out->add_results(result);
            out->set_success(true);
        }
        break;
    }
    case MRequest::kGetmethoderrorequest: {
        MGetMethodErrorResponse* out = response.mutable_getmethoderrorresponse();
        std::int32_t error = kNoError;
        out->set_success(m_handler.getMethodError(request.getmethoderrorequest().handle(), error));
        out->set_error(static_cast<EMethodError>(error));
        break;
    }
    case MRequest::kCleanupmethodrequest: {
        MCleanupMethodResponse* out = response.mutable_cleanupmethodresponse();
        if (m_session.isOpen() && m_handler.cleanupMethod(request.cleanupmethodrequest().handle())) {
            out->set_success(true);
            setServiceState(MGetServiceStateResponse::kServiceContext);
        }
        break;
    }
    case MRequest::kGetqueuedmethodsrequest: {
        MGetQueuedMethodsResponse* out = response.mutable_getqueuedmethodsresponse();
        if (!checkSession(request.getqueuedmethodsrequest().session()))
            break;
        std::vector<std::uint32_t> handles;
        m_handler.getQueuedMethods(handles);
        for (std::uint32_t handle : handles)
            out->add_methods(handle);
        out->set_success(!handles.empty());
        break;
    }
    default:
        break;
    }
}

void HeskServiceRpc::serveFileRequest(const MRequest& request, MResponse& response)
{
    switch (request.payload_case()) {
    case MRequest::kOpenfilerequest: {
        const MOpenFileRequest& in = request.openfilerequest();
        MOpenFileResponse* out = response.mutable_openfileresponse();
        std::uint32_t handle = 0;
        if (checkSession(in.session()) &&
            m_handler.openFile(in.filesystem(), in.filename(), in.attribute() == MOpenFileRequest::Write,
                               handle)) {
            out->set_handle(handle);
            out->set_success(true);
        }
        break;
    }
    case MRequest::kReadfilerequest: {
        MReadFileResponse* out = response.mutable_readfileresponse();
        std::string buffer;
        if (m_session.isOpen() && m_handler.readFile(request.readfilerequest().handle(), buffer)) {
            out->set_buffer(buffer);
            out->set_success(true);
        }
        break;
    }
    case MRequest::kWritefilerequest: {
        const MWriteFileRequest& in = request.writefilerequest();
        response.mutable_writefileresponse()->set_success(m_session.isOpen() &&
                                                          m_handler.writeFile(in.handle(), in.buffer()));
        break;
    }
    case MRequest::kClosefilerequest:
        response.mutable_closefileresponse()->set_success(
            m_session.isOpen() && m_handler.closeFile(request.closefilerequest().handle()));
        break;
    case MRequest::kGetlistoffilesrequest: {
        const MGetListOfFilesRequest& in = request.getlistoffilesrequest();
        MGetListOfFilesResponse* out = response.mutable_getlistoffilesresponse();
        std::vector<std::string> names;
        if (checkSession(in.session()) && m_handler.getListOfFiles(in.filesystem(), names)) {
            for (const std::string& name : names)
                out->add_filenames(name);
            out->set_success(true);
        }
        break;
    }
    case MRequest::kDeletefilerequest: {
        const MDeleteFileRequest& in = request.deletefilerequest();
        response.mutable_deletefileresponse()->set_success(
            checkSession(in.session()) && m_handler.deleteFile(in.filesystem(), in.filename()));
        break;
    }
    default:
        break;
    }
}

} // namespace qdhesk3
