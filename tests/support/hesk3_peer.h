#pragma once
// A test PC on the remote link: frames and sends requests, collects every
// telegram the instrument sends (responses, its pings, notifications) and
// waits for the one a test needs. It speaks over the master side of a
// pseudo-terminal (the instrument's serial driver on the slave side) or
// over an in-memory transport.

#include "support/event_wait.h"
#include "qdhesk3/HeskSession.h"
#include "qdhesk3/hesk3.pb.h"
#include "qdhesk3/transport/CobsFrameDecoder.h"
#include "qdhesk3/transport/CobsFrameEncoder.h"
#include "support/PtyFixture.h"
#include "support/hesk3_doubles.h"

#include <chrono>
#include <functional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

class Hesk3Peer
{
public:
    using Clock = std::chrono::steady_clock;
    struct Received
    {
        qdhesk3::MTelegram telegram;
        Clock::time_point at;
    };

    // Sends one payload, or raw bytes; polls whatever arrived within the time.
    using SendPayload = std::function<void(const std::string& payload)>;
    using SendRaw = std::function<void(const std::string& bytes)>;
    using Poll = std::function<std::vector<std::string>(int timeoutMs)>;

    Hesk3Peer(SendPayload sendPayload, SendRaw sendRaw, Poll poll, std::uint32_t proofConstant)
        : m_sendPayload(std::move(sendPayload)), m_sendRaw(std::move(sendRaw)), m_poll(std::move(poll)),
          m_proofConstant(proofConstant)
    {
    }

    // Over a pseudo-terminal's master side.
    static Hesk3Peer overPty(const devicetest::PtyDevice& pty, std::uint32_t proofConstant)
    {
        auto decoder = std::make_shared<qdhesk3::transport::CobsFrameDecoder>();
        const devicetest::PtyDevice* device = &pty;
        return Hesk3Peer([device](const std::string& payload) { device->send(frameOf(payload)); },
                         [device](const std::string& bytes) { device->send(bytes); },
                         [device, decoder](int timeoutMs) {
                             std::vector<std::string> payloads;
                             for (unsigned char byte : readAvailable(device->master(), timeoutMs)) {
                                 if (!decoder->push(byte) || decoder->startByte() != 0xA1)
                                     continue;
                                 const auto& body = decoder->body();
                                 if (body.size() >= 2)
                                     payloads.emplace_back(body.begin() + 2, body.end());
                             }
                             return payloads;
                         },
                         proofConstant);
    }

    // Over an in-memory transport; raw bytes are not framed there and are
    // handed over as one payload.
    static Hesk3Peer overMemory(MemoryTransport& transport, std::uint32_t proofConstant)
    {
        auto seen = std::make_shared<std::size_t>(0);
        MemoryTransport* link = &transport;
        return Hesk3Peer([link](const std::string& payload) { link->push(payload); },
                         [link](const std::string& bytes) { link->push(bytes); },
                         [link, seen](int timeoutMs) {
                             link->waitForWritten(*seen + 1, timeoutMs);
                             const auto written = link->written();
                             std::vector<std::string> fresh(written.begin() + *seen, written.end());
                             *seen = written.size();
                             return fresh;
                         },
                         proofConstant);
    }

    // The bytes on the line of one payload, or of one request.
    static std::string frameOf(const std::string& payload)
    {
        std::vector<std::uint8_t> frame;
        qdhesk3::transport::CobsFrameEncoder().encode(payload, frame);
        return std::string(frame.begin(), frame.end());
    }
    static std::string frameOf(const qdhesk3::MRequest& request)
    {
        qdhesk3::MTelegram telegram;
        *telegram.mutable_request() = request;
        return frameOf(telegram.SerializeAsString());
    }

    void send(const qdhesk3::MTelegram& telegram) { m_sendPayload(telegram.SerializeAsString()); }
    void sendPayload(const std::string& payload) { m_sendPayload(payload); }
    void sendRaw(const std::string& bytes) { m_sendRaw(bytes); }

    // Sends the request (a fresh id when it has none) and waits for the
    // response with its id; an empty response with id -1 after the time-out.
    qdhesk3::MResponse request(qdhesk3::MRequest request, int timeoutMs = testsupport::kEventWaitMs)
    {
        if (request.id() == 0)
            request.set_id(++m_lastId);
        qdhesk3::MTelegram telegram;
        *telegram.mutable_request() = request;
        send(telegram);
        const std::int32_t id = request.id();
        const Received* found =
            await([id](const qdhesk3::MTelegram& t) { return t.has_response() && t.response().id() == id; },
                  timeoutMs);
        if (found == nullptr) {
            qdhesk3::MResponse none;
            none.set_id(-1);
            return none;
        }
        return found->telegram.response();
    }

    // The first telegram received from now on (also one that came before,
    // when `fromStart`) that matches; null after the time-out.
    const Received* await(const std::function<bool(const qdhesk3::MTelegram&)>& match, int timeoutMs,
                          bool fromStart = false)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        std::size_t next = fromStart ? 0 : m_matched;
        for (;;) {
            for (; next < m_received.size(); ++next)
                if (match(m_received[next].telegram)) {
                    m_matched = next + 1;
                    return &m_received[next];
                }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return nullptr;
            pollFor(static_cast<int>(std::min<long long>(left, 100)));
        }
    }

    // Collects for the given time and returns what arrived in it.
    std::vector<Received> listen(int ms)
    {
        const std::size_t from = m_received.size();
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline)
            pollFor(static_cast<int>(std::max<long long>(
                1, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count())));
        return std::vector<Received>(m_received.begin() + static_cast<std::ptrdiff_t>(from),
                                     m_received.end());
    }

    const std::vector<Received>& received() const { return m_received; }

    // Session helpers.
    bool openSession()
    {
        qdhesk3::MRequest r;
        r.mutable_opensessionrequest();
        const auto response = request(r).opensessionresponse();
        if (response.success())
            m_token = response.session();
        return response.success();
    }
    std::string proof() const { return qdhesk3::HeskSession::proofOf(m_token, m_proofConstant); }
    const std::string& token() const { return m_token; }
    bool enterService(const std::string& user = "service")
    {
        qdhesk3::MRequest r;
        r.mutable_enterservicerequest()->set_session(proof());
        r.mutable_enterservicerequest()->set_username(user);
        return request(r).enterserviceresponse().success();
    }
    qdhesk3::EServiceState serviceState()
    {
        qdhesk3::MRequest r;
        r.mutable_getservicestaterequest();
        return request(r).getservicestateresponse().servicestate();
    }

private:
    // What the descriptor holds once it becomes readable within the time.
    static std::string readAvailable(int fd, int timeoutMs)
    {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0)
            return {};
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

    void pollFor(int timeoutMs)
    {
        for (const std::string& payload : m_poll(timeoutMs)) {
            Received item;
            item.at = Clock::now();
            if (item.telegram.ParseFromString(payload))
                m_received.push_back(std::move(item));
        }
    }

    SendPayload m_sendPayload;
    SendRaw m_sendRaw;
    Poll m_poll;
    std::uint32_t m_proofConstant;
    std::vector<Received> m_received;
    std::size_t m_matched = 0;
    std::int32_t m_lastId = 1000;
    std::string m_token;
};

} // namespace testsupport
