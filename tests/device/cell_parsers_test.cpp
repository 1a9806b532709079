// Reply field parsing of the cell adapter (no line needed).
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using device::component::IOpticalUnit;
using device::component::MeasureCellVDDAdapter;

TEST(CellParsers, ValueAndBlankRecords)
{
    std::string rest = "<4000,0.5,4010,0.6>";
    std::vector<IOpticalUnit::SwaveValue> values;
    bool more = true;
    while (more) {
        IOpticalUnit::SwaveValue v;
        more = MeasureCellVDDAdapter::parseValuePair(rest, v);
        values.push_back(v);
    }
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]._wavelength, 4000u);
    EXPECT_EQ(values[0]._value, "0.5");
    EXPECT_EQ(values[1]._wavelength, 4010u);
    EXPECT_EQ(values[1]._value, "0.6");

    rest = "<abc,0.5>";
    IOpticalUnit::SwaveValue v;
    EXPECT_FALSE(MeasureCellVDDAdapter::parseValuePair(rest, v));
    EXPECT_EQ(v._wavelength, 0u);
    EXPECT_EQ(v._value, "0.5");

    rest = "4000,0.5";
    IOpticalUnit::SwaveBlank one;
    EXPECT_FALSE(MeasureCellVDDAdapter::parseBlankRecord(rest, one, true));
    EXPECT_EQ(one._wavelength, 4000u);
    EXPECT_EQ(one._sampleBlank, "");
    EXPECT_EQ(one._referBlank, "0.5");

    rest = "4000,3,512.5,4010,3,511.0";
    IOpticalUnit::SwaveBlank two;
    EXPECT_TRUE(MeasureCellVDDAdapter::parseBlankRecord(rest, two, false));
    EXPECT_EQ(two._sampleBlank, "3");
    EXPECT_EQ(two._referBlank, "512.5");
    EXPECT_EQ(rest, "4010,3,511.0");

    rest = "5460,1.5,1.4";
    IOpticalUnit::SwaveEnergy e;
    EXPECT_FALSE(MeasureCellVDDAdapter::parseEnergyRecord(rest, e));
    EXPECT_EQ(e._wavelength, 5460u);
    EXPECT_EQ(e._sampleEnergy, "1.5");
    EXPECT_EQ(e._referEnergy, "1.4");

    std::string text = "<a<b>>";
    MeasureCellVDDAdapter::stripAngleBrackets(text);
    EXPECT_EQ(text, "ab");
}

// The readers' lists of the four streamed records: a record whose wavelength
// is not a whole number of 32 bits (none, empty, negative, beyond 32 bits,
// text after its digits), or one with a field missing or left over,
// refuses the whole answer and hands nothing on.
TEST(CellParsers, AStreamedRecordThatIsNotWholeRefusesItsAnswer)
{
    using Adapter = MeasureCellVDDAdapter;
    using Wavelengths = std::vector<uint32_t>;
    const auto wavelengths = [](const auto& records) {
        Wavelengths out;
        for (const auto& r : records)
            out.push_back(r._wavelength);
        return out;
    };
    // Each reader over a text, "%" standing for the second record's
    // wavelength: the wavelengths it handed on, or nothing when refused.
    using Read = std::function<std::optional<Wavelengths>(const std::string&)>;
    const auto reader = [&](auto list, auto left) -> Read {
        return [=](const std::string& text) -> std::optional<Wavelengths> {
            auto records = left;
            if (!list(text, records)) {
                EXPECT_TRUE(records.empty()) << text;
                return std::nullopt;
            }
            return wavelengths(records);
        };
    };
    const struct
    {
        const char* what;
        Read read;
        std::string text;
        const char* fieldMissing;
        const char* fieldLeftOver;
    } readers[] = {
        {"value pairs", reader(Adapter::parseValueList, std::vector<IOpticalUnit::SwaveValue>{{1, "left"}}),
         "<4000,0.5,%,0.6>", "<4000,0.5,0.6>", "<4000,0.5,4010,0.6,4020>"},
        {"raw values", reader(Adapter::parseRawValueList, std::vector<IOpticalUnit::SwaveValue>{{1, "left"}}),
         "4000,0.5,%,0.6", "4000,0.5,0.6", "4000,0.5,4010,0.6,"},
        {"energies", reader(Adapter::parseEnergyList, std::vector<IOpticalUnit::SwaveEnergy>{{1, "l", "l"}}),
         "4000,1.5,1.4,%,1.5,1.4", "4000,1.5,1.4,4010,1.5", "4000,1.5,1.4,4010,1.5,1.4,4020"},
        {"blanks",
         reader([](std::string t, auto& r) { return Adapter::parseBlankList(t, r, false); },
                std::vector<IOpticalUnit::SwaveBlank>{{1, "l", "l"}}),
         "4000,3,512.5,%,3,511.0", "4000,3,512.5,4010,511.0", "4000,3,512.5,4010,3,511.0,3"},
        {"blanks of one value",
         reader([](std::string t, auto& r) { return Adapter::parseBlankList(t, r, true); },
                std::vector<IOpticalUnit::SwaveBlank>{{1, "l", "l"}}),
         "4000,512.5,%,511.0", "4000,512.5,511.0", "4000,512.5,4010,511.0,4020"},
    };
    for (const auto& r : readers) {
        const auto with = [&](const std::string& wavelength) {
            std::string text = r.text;
            return text.replace(text.find('%'), 1, wavelength);
        };
        EXPECT_EQ(r.read(with("4010")), Wavelengths({4000, 4010})) << r.what;
        EXPECT_EQ(r.read(with("4294967295")), Wavelengths({4000, 4294967295u})) << r.what;
        for (const char* spoilt : {"x", "", "-10", "4294967296", "40a0", " 4010", "4010.0"})
            EXPECT_EQ(r.read(with(spoilt)), std::nullopt) << r.what << " with wavelength \"" << spoilt << '"';
        EXPECT_EQ(r.read(r.fieldMissing), std::nullopt) << r.what << ": " << r.fieldMissing;
        EXPECT_EQ(r.read(r.fieldLeftOver), std::nullopt) << r.what << ": " << r.fieldLeftOver;
    }
}

TEST(CellParsers, DeviceInformation)
{
    MeasureCellVDDAdapter adapter(nullptr);
    uint32_t eepromType = 1;
    adapter.setEepromInstrumentTypeSource([&] { return eepromType; });
    struct Case
    {
        const char* text;
        bool complete;
        uint32_t type;
    };
    const Case cases[] = {
        {"UA01,b,c,d,12,6,255,h,i,j,k,l", true, 2},   // twelve fields
        {"VA01,b,c,d,5,6,7,h,i,j,k,l,m", true, 1},    // a thirteenth is ignored
        {"XX01,b,c,d,5,6,7,h,i,j,k,l,m,n", false, 1}, // fourteen: not complete
    };
    for (const Case& c : cases) {
        IOpticalUnit::SdeviceInfo info;
        EXPECT_EQ(adapter.parseDeviceInfo(c.text, info), c.complete) << c.text;
        EXPECT_EQ(info._instrumentType, c.type) << c.text;
        EXPECT_EQ(device::component::g_instrumentDeviceInfo.reportedType(), c.type) << c.text;
    }
    IOpticalUnit::SdeviceInfo info;
    adapter.parseDeviceInfo("UA01,b,c,d,12,4294967295,255,h,i,j,k,l", info);
    EXPECT_EQ(info._number5, 12u);
    EXPECT_EQ(info._field5, "12");
    EXPECT_EQ(info._number6, 4294967295u);
    EXPECT_EQ(info._field7, "255");
    EXPECT_EQ(info._field8, "h");
    EXPECT_EQ(info._field12, "l");
    eepromType = 0;
    adapter.parseDeviceInfo("QQ01,b,c,d,5,6,7,h,i,j,k,l", info);
    EXPECT_EQ(info._instrumentType, 0u);

    // A number field that is none or beyond its type (5 and 6 unsigned
    // 32-bit, 7 a byte) refuses the reply: neither the record nor the
    // instrument description changes.
    const IOpticalUnit::SdeviceInfo held = device::component::g_instrumentDeviceInfo.get();
    for (const char* refused : {"VA01,b,c,d, 12ab,6,7,h,i,j,k,l", "VA01,b,c,d,-1,6,7,h,i,j,k,l",
                                "VA01,b,c,d,5,4294967296,7,h,i,j,k,l", "VA01,b,c,d,5,6,300,h,i,j,k,l",
                                "VA01,b,c,d,5,nan,7,h,i,j,k,l", "VA01,b,c,d,5,6,,h,i,j,k,l", "VA01", ""}) {
        IOpticalUnit::SdeviceInfo record;
        record._field5 = "kept";
        EXPECT_FALSE(adapter.parseDeviceInfo(refused, record)) << refused;
        EXPECT_EQ(record._field5, "kept") << refused;
        EXPECT_EQ(record._deviceCode, "") << refused;
        const IOpticalUnit::SdeviceInfo now = device::component::g_instrumentDeviceInfo.get();
        EXPECT_EQ(now._deviceCode, held._deviceCode) << refused;
        EXPECT_EQ(now._field5, held._field5) << refused;
        EXPECT_EQ(now._instrumentType, held._instrumentType) << refused;
    }
}

TEST(CellParsers, ResultRecordsAreValues)
{
    IOpticalUnit::Sblank source;
    source._blank = {{4000, "a", "b"}, {4010, "c", "d"}, {4020, "e", "f"}};
    source._error.SetErrInfo(10, 96, "x");
    IOpticalUnit::Sblank copy = source;
    copy._blank[1]._referBlank = "changed";
    EXPECT_EQ(source._blank[1]._referBlank, "d");
    EXPECT_EQ(copy._blank.size(), 3u);
    EXPECT_TRUE(copy._error.equals(10, 96));
    EXPECT_EQ(copy._error.getParam1(), "x");
    const IOpticalUnit::Sresult fresh;
    EXPECT_TRUE(fresh._values.empty());
    EXPECT_TRUE(fresh._error.isOK());
}
