#pragma once
// One sample's printout built by one builder, in display or print mode (the
// items as "label|value" lines between "{" and "}" per section) or export
// mode (the CSV table's text with "," as separator); English texts.

#include "printout_rig.h"

#include "support/titled_method.h"
#include "util/Spreadsheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in the test messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace printouttest {

using protocolservice::component::PrintoutPoints;
using protocolservice::component::ProtocolService;

struct PrintoutCases : ::testing::Test
{
    // A fresh rack of one sample "S1" of the analysis type, with its unit.
    SlotWriter sample(int analysisType, int unit = 1)
    {
        MethodSettings settings;
        settings.analysisType = analysisType;
        rack = makeRack(settings, 1);
        SlotWriter writer{*rack, "S1"};
        writer.integer("Unit", unit);
        return writer;
    }
    void texts(const std::string& key, const std::vector<std::string>& values, std::uint16_t unit = 0)
    {
        result::ResultHelper(rack.get()).setResultStrings("S1", key, values, unit);
    }

    using Build = std::function<void(ProtocolService&)>;
    QStringList display(const Build& build, std::int32_t mode = ProtocolService::kModeDisplay)
    {
        EXPECT_TRUE(service.prepareData(rack.get(), 0, mode));
        build(service);
        return flatten(service.items());
    }
    QStringList printed(const Build& build) { return display(build, ProtocolService::kModePrint); }
    // The CSV lines; the sections stay empty.
    std::string exported(const Build& build)
    {
        EXPECT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeExport));
        build(service);
        for (const auto& item : service.items()) {
            if (item->getType() == protocolservice::AbstractPrintoutData::kSection) {
                EXPECT_TRUE(static_cast<const protocolservice::Section&>(*item).m_items.empty());
            }
        }
        if (!service.spreadsheet())
            return std::string();
        service.spreadsheet()->setSeparator(",");
        return service.spreadsheet()->toText();
    }
    static Build builder(void (ProtocolService::*build)(bool), bool longForm = false)
    {
        return [build, longForm](ProtocolService& s) { (s.*build)(longForm); };
    }

    testsupport::StepFactoryScope steps;
    EnglishTexts english;
    ProtocolService service{nullptr};
    std::unique_ptr<result::ResultRack> rack;
};

// The lines without the section marks.
inline QStringList rowsOf(const QStringList& lines)
{
    QStringList rows;
    for (const QString& line : lines)
        if (line != "{" && line != "}")
            rows << line;
    return rows;
}

} // namespace printouttest
