// Telegram payloads through the message parser and the RPC service's
// request handling, against a recording handler and without the pause after
// sending. A telegram that parses serialises to bytes that parse to the same
// telegram; a request gets exactly one response, with its id. The first
// input byte chooses: bit 0 puts the open session's proof into the
// request's session field, bit 1 makes the handler refuse, bit 2 opens a
// session first; so the handler's side of every request is reached.

#include "support/fuzz_support.h"

#include "../support/hesk3_doubles.h"
#include "qdhesk3/HeskServiceRpc.h"
#include "qdhesk3/HeskSession.h"

#include <string>

namespace {

constexpr std::uint32_t kProof = 0x13579BDF;

void proveSession(qdhesk3::MRequest& request, const std::string& proof)
{
    const auto* member = request.GetReflection()->GetOneofFieldDescriptor(
        request, qdhesk3::MRequest::descriptor()->FindOneofByName("payload"));
    if (member == nullptr)
        return;
    google::protobuf::Message* payload = request.GetReflection()->MutableMessage(&request, member);
    if (const auto* session = payload->GetDescriptor()->FindFieldByName("session"))
        payload->GetReflection()->SetString(payload, session, proof);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t control = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    qdhesk3::MTelegram telegram;
    if (!telegram.ParseFromString(bytes))
        return 0;
    std::string again;
    FUZZ_CHECK(telegram.SerializeToString(&again));
    qdhesk3::MTelegram reparsed;
    FUZZ_CHECK(reparsed.ParseFromString(again));
    FUZZ_CHECK(reparsed.SerializeAsString() == again);

    testsupport::MemoryTransport transport;
    testsupport::RecordingHandler handler;
    handler.answer = (control & 0x02) == 0;
    qdhesk3::HeskServiceRpc rpc(handler, transport, kProof);
    rpc.setSendPauseMsForTesting(0);

    std::string token;
    if (control & 0x04) {
        qdhesk3::MRequest open;
        open.mutable_opensessionrequest();
        rpc.onRequest(open);
        qdhesk3::MTelegram answer;
        FUZZ_CHECK(transport.written().size() == 1 && answer.ParseFromString(transport.written()[0]));
        token = answer.response().opensessionresponse().session();
        transport.clearWritten();
    }
    if (telegram.has_request() && (control & 0x01))
        proveSession(*telegram.mutable_request(), qdhesk3::HeskSession::proofOf(token, kProof));

    rpc.dispatchTelegram(telegram);
    const auto written = transport.written();
    if (!telegram.has_request()) {
        FUZZ_CHECK(written.empty());
        return 0;
    }
    FUZZ_CHECK(written.size() == 1);
    qdhesk3::MTelegram response;
    FUZZ_CHECK(response.ParseFromString(written[0]) && response.has_response());
    FUZZ_CHECK(response.response().id() == telegram.request().id());
    return 0;
}
