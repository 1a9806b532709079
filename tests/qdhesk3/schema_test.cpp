// The wire form of the Hesk3 messages, both ways, and what parsing refuses.

#include "qdhesk3/hesk3.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace qdhesk3;

namespace {

std::string hex(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

std::string unhex(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i + 2 <= text.size(); i += 3)
        out.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

std::string wire(const google::protobuf::Message& message)
{
    std::string out;
    EXPECT_TRUE(message.SerializeToString(&out));
    return out;
}

struct Encoding
{
    const char* name;
    std::function<void(MTelegram&)> build;
    const char* bytes;
};

} // namespace

TEST(Schema, TelegramEncodingsBothWays)
{
    const Encoding cases[] = {
        {"ping request id 1",
         [](MTelegram& t) {
             t.mutable_request()->set_id(1);
             t.mutable_request()->mutable_pingrequest();
         },
         "0A 05 08 01 BA 01 00"},
        {"ping answer",
         [](MTelegram& t) {
             t.mutable_response()->set_id(1);
             t.mutable_response()->mutable_pingresponse()->set_success(true);
         },
         "12 07 08 01 BA 01 02 08 01"},
        {"cancel request: member 29",
         [](MTelegram& t) {
             t.mutable_request()->set_id(7);
             t.mutable_request()->mutable_cancelmethodrequest()->set_handle(3);
         },
         "0A 07 08 07 EA 01 02 08 03"},
        {"cancel answer: member 19",
         [](MTelegram& t) {
             t.mutable_response()->set_id(7);
             t.mutable_response()->mutable_cancelmethodresponse()->set_success(true);
         },
         "12 07 08 07 9A 01 02 08 01"},
        {"request id 0 carries no id", [](MTelegram& t) { t.mutable_request()->mutable_pingrequest(); },
         "0A 03 BA 01 00"},
        {"method-state notification",
         [](MTelegram& t) {
             auto* state = t.mutable_notification()->mutable_methodstate();
             state->set_handle(5);
             state->set_state(kRunning);
         },
         "1A 06 2A 04 08 05 10 02"},
        {"enter service: two-byte tag of member 16",
         [](MTelegram& t) {
             t.mutable_request()->set_id(2);
             t.mutable_request()->mutable_enterservicerequest()->set_username("A");
         },
         "0A 08 08 02 82 01 03 12 01 41"},
        {"method error: two-byte tag of member 26",
         [](MTelegram& t) {
             t.mutable_response()->set_id(3);
             t.mutable_response()->mutable_getmethoderrorresponse()->set_error(kAborded);
         },
         "12 07 08 03 D2 01 02 08 01"},
    };
    for (const Encoding& c : cases) {
        SCOPED_TRACE(c.name);
        MTelegram built;
        c.build(built);
        EXPECT_EQ(c.bytes, hex(wire(built)));
        MTelegram parsed;
        ASSERT_TRUE(parsed.ParseFromString(unhex(c.bytes)));
        EXPECT_EQ(built.SerializeAsString(), parsed.SerializeAsString());
    }
}

TEST(Schema, PayloadMessageEncodings)
{
    MResponse falsePing;
    falsePing.set_id(1);
    falsePing.mutable_pingresponse();
    EXPECT_EQ("08 01 BA 01 00", hex(wire(falsePing))) << "an empty member still names itself";

    MDeleteFileResponse deleted;
    deleted.set_success(true);
    MSetPropertyResponse set;
    set.set_success(true);
    EXPECT_EQ("10 01", hex(wire(deleted)));
    EXPECT_EQ("10 01", hex(wire(set)));
    ASSERT_TRUE(deleted.ParseFromString(unhex("08 01")));
    EXPECT_FALSE(deleted.success());
    EXPECT_EQ("08 01", hex(wire(deleted))) << "field 1 is kept as an undeclared field";

    MGetQueuedMethodsResponse queued;
    for (unsigned v : {1u, 2u, 300u})
        queued.add_methods(v);
    queued.set_success(true);
    EXPECT_EQ("0A 04 01 02 AC 02 10 01", hex(wire(queued)));
    MGetQueuedMethodsResponse unpacked;
    ASSERT_TRUE(unpacked.ParseFromString(unhex("08 01 08 02 08 AC 02")));
    EXPECT_EQ(3, unpacked.methods_size());
    EXPECT_EQ(300u, unpacked.methods(2));
    queued.clear_methods();
    EXPECT_EQ("10 01", hex(wire(queued)));

    MRequest negative;
    negative.set_id(-1);
    EXPECT_EQ("08 FF FF FF FF FF FF FF FF FF 01", hex(wire(negative)));

    MWriteFileRequest write;
    write.set_handle(1);
    write.set_buffer(std::string("\0\x01", 2));
    EXPECT_EQ("08 01 1A 02 00 01", hex(wire(write))) << "data in field 3";
    MGetMethodErrorResponse error;
    error.set_success(true);
    EXPECT_EQ("18 01", hex(wire(error))) << "success in field 3";

    MProperty property;
    property.set_value_double(1.5);
    EXPECT_EQ("21 00 00 00 00 00 00 F8 3F", hex(wire(property)));
    property.set_value_float(1.5f);
    EXPECT_EQ("1D 00 00 C0 3F", hex(wire(property)));
    property.mutable_value_datetime()->set_seconds(1);
    EXPECT_EQ("42 02 08 01", hex(wire(property)));
}

TEST(Schema, ParsingEdges)
{
    MTelegram empty;
    ASSERT_TRUE(empty.ParseFromString(""));
    EXPECT_EQ(MTelegram::PAYLOAD_NOT_SET, empty.payload_case());
    EXPECT_EQ("", wire(empty));

    MRequest request;
    ASSERT_TRUE(request.ParseFromString(unhex("BA 01 00 EA 01 02 08 03")));
    EXPECT_EQ(MRequest::kCancelmethodrequest, request.payload_case()) << "the member read last wins";
    EXPECT_EQ(3u, request.cancelmethodrequest().handle());

    ASSERT_TRUE(request.ParseFromString(unhex("08 04 9A 01 00")));
    EXPECT_EQ(MRequest::PAYLOAD_NOT_SET, request.payload_case()) << "field 19 is no member of MRequest";
    EXPECT_EQ("08 04 9A 01 00", hex(wire(request))) << "and is kept";

    MGetMethodStateResponse state;
    ASSERT_TRUE(state.ParseFromString(unhex("08 07")));
    EXPECT_EQ(7, state.state()) << "enums are open";

    struct
    {
        const char* name;
        const char* bytes;
    } const refused[] = {
        {"truncated varint", "0A 02 08 FF"},
        {"length past the end", "0A 05 08 01"},
        {"invalid UTF-8 in a string field", "0A 08 08 02 82 01 03 12 01 FF"},
        {"invalid UTF-8 deep inside a response", "12 0C 08 01 4A 08 0A 06 2A 04 12 02 C3 28"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        MTelegram telegram;
        EXPECT_FALSE(telegram.ParseFromString(unhex(r.bytes)));
    }

    MOpenSessionResponse session;
    session.set_session(std::string("\xFF\x00", 2));
    MOpenSessionResponse back;
    EXPECT_TRUE(back.ParseFromString(wire(session))) << "bytes fields carry any bytes";
    EXPECT_EQ(session.session(), back.session());
}

TEST(Schema, CopiesAreDeep)
{
    MRequest request;
    request.set_id(9);
    request.mutable_setpropertyrequest()->set_path("Setup.Device.X");
    request.mutable_setpropertyrequest()->mutable_property()->mutable_value_datetime()->set_seconds(5);
    MRequest copy(request);
    request.mutable_setpropertyrequest()->mutable_property()->mutable_value_datetime()->set_seconds(6);
    EXPECT_EQ(9, copy.id());
    EXPECT_EQ(5, copy.setpropertyrequest().property().value_datetime().seconds());

    MPingRequest ping;
    ping.CopyFrom(ping);
    EXPECT_EQ("", wire(ping));
}
