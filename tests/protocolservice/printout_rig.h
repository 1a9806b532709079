#pragma once
// Result racks as a finished analysis leaves them, for printout tests: a
// method (title with the analysis type, end step with the statistics switch,
// report step with the printout and export types, sample step with the
// sample ID), samples "S1", "S2", ... and their result slots; English texts.

#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "protocolservice/PrintoutData.h"
#include "protocolservice/ProtocolService.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/sample/Sample.h"
#include "support/titled_method.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace printouttest {

struct MethodSettings
{
    int analysisType = 1;
    bool statistics = false;
    int printoutType = 1; // 0 no, 1 short, 2 long
    int exportType = 1;
    bool reportStep = true;
    std::string sampleId = "A,1";
    std::string title = "Nitrate";
};

inline std::unique_ptr<result::ResultRack> makeRack(const MethodSettings& settings, int samples)
{
    auto rack = std::make_unique<result::ResultRack>("rack");
    method::Method m;
    auto title = std::make_shared<method::MF_Title>();
    title->getRecord().method_id = "101";
    title->getRecord().m_method_title = settings.title;
    title->getRecord().m_analysisType = static_cast<EAnalysisType>(settings.analysisType);
    m.addChild(title);
    auto sample = std::make_shared<method::MF_Sample>();
    sample->getRecord().m_sampleID = settings.sampleId;
    m.addChild(sample);
    if (settings.reportStep) {
        auto report = std::make_shared<method::MF_Report>();
        report->getRecord().m_printoutType = static_cast<EPrintoutType>(settings.printoutType);
        report->getRecord().m_exportToUSB = static_cast<EExportToUSBType>(settings.exportType);
        m.addChild(report);
    }
    auto end = std::make_shared<method::MF_EndOfMethod>();
    end->getRecord().m_statistics = settings.statistics;
    m.addChild(end);
    rack->setMethod(m);
    for (int i = 1; i <= samples; ++i)
        rack->getSamples().addSample(std::make_unique<sample::Sample>("S" + std::to_string(i)));
    return rack;
}

// Writes results into one sample's slot.
struct SlotWriter
{
    SlotWriter(result::ResultRack& rack, std::string slot) : rack(rack), slot(std::move(slot)) {}
    result::ResultRack& rack;
    std::string slot;

    SlotWriter& integer(const std::string& key, std::int64_t value)
    {
        result::ResultHelper(&rack).setResultInteger(slot, key, value);
        return *this;
    }
    SlotWriter& text(const std::string& key, const std::string& value, std::uint16_t unit = 0)
    {
        result::ResultHelper(&rack).setResultString(slot, key, value, unit);
        return *this;
    }
    SlotWriter& decimal(const std::string& key, const std::string& value, std::uint16_t unit = 0)
    {
        result::ResultHelper(&rack).setResultDecimal(slot, key, decfloat(value), unit);
        return *this;
    }
    SlotWriter& decimals(const std::string& key, const std::vector<std::string>& values,
                         std::uint16_t unit = 0)
    {
        std::vector<decfloat> list;
        for (const auto& v : values)
            list.emplace_back(v);
        result::ResultHelper(&rack).setResultDecimals(slot, key, list, unit);
        return *this;
    }
};

// The header results every sample of a photometric analysis carries.
inline void photometricSample(result::ResultRack& rack, const std::string& slot, int unit = 1)
{
    SlotWriter(rack, slot)
        .text("SampleID", "A,1")
        .integer("ApplicationCatalog", 1)
        .text("MethodName", "Nitrate")
        .text("MethodID", "101")
        .decimal("OpticalPath", "10", 6)
        .integer("Unit", unit)
        .integer("BackGroundCorr", 0)
        .integer("WavelengthNum", 2)
        .decimal("Wavelength1", "410.0")
        .decimal("Wavelength2", "546.0")
        .decimals("AbsorbanceResults", {"0.123", "1.250"}, 1);
}

// English labels and enumeration names for one test.
struct EnglishTexts
{
    EnglishTexts() { translator.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish); }
    translator::UVTranslator translator{false};
    util::EnumStringConverter converter;
};

// Items as text lines, depth first: "label|value" per value row, "[title]"
// per titled section, "{" and "}" around each section, "H" for a header.
inline void flatten(const protocolservice::PrintoutList& items, QStringList& out)
{
    for (const auto& item : items) {
        switch (item->getType()) {
        case protocolservice::AbstractPrintoutData::kHeader:
            out << "H";
            break;
        case protocolservice::AbstractPrintoutData::kValue: {
            const auto& value = static_cast<const protocolservice::Value&>(*item);
            out << QString::fromStdString(value.m_label + "|" + value.m_value);
            break;
        }
        case protocolservice::AbstractPrintoutData::kSection: {
            const auto& section = static_cast<const protocolservice::Section&>(*item);
            out << (section.m_title.empty() ? QString("{")
                                            : QString::fromStdString("{[" + section.m_title + "]"));
            flatten(section.m_items, out);
            out << "}";
            break;
        }
        default:
            out << "?";
        }
    }
}

inline QStringList flatten(const protocolservice::PrintoutList& items)
{
    QStringList out;
    flatten(items, out);
    return out;
}

inline QStringList joined(const protocolservice::component::PrintoutRows& rows)
{
    QStringList out;
    for (const auto& row : rows) {
        QStringList cells;
        for (const QString& cell : row)
            cells << cell;
        out << cells.join("|");
    }
    return out;
}

} // namespace printouttest
