#include "remoteservice/transferhelper/TelegramBuilder.h"

#include "core/log.h"
#include "importexport/ExporterToXML.h"
#include "methods/helper/MethodHelper.h"
#include "result/AbstractResult.h"
#include "result/ResultGroup.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/sample/AbstractSample.h"

#include <pugixml.hpp>

namespace transferhelper {

namespace telegram_detail {

constexpr char kHeader[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Telegram xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"TovikPlatform\">\n";
constexpr char kFooter[] = "</Telegram>\n\r\n";
constexpr std::uint16_t kVisibleMask = 0x04 | 0x10;

void writeResult(const result::AbstractResult& value, pugi::xml_node group)
{
    switch (value.getType()) {
    case result::eResultTypeDecimal: {
        pugi::xml_node element = group.append_child("DecResult");
        result::ResultHelper::writeDecimalXml(value, element);
        break;
    }
    case result::eResultTypeInteger: {
        pugi::xml_node element = group.append_child("IntResult");
        result::ResultHelper::writeIntegerXml(value, element);
        break;
    }
    case result::eResultTypeString: {
        pugi::xml_node element = group.append_child("StrResult");
        result::ResultHelper::writeStringXml(value, element);
        break;
    }
    default:
        break;
    }
}

} // namespace telegram_detail

void TelegramBuilder::buildAnalysisTelegram(const result::ResultRack* rack,
                                            const std::vector<std::string>& slots, std::string& out,
                                            bool omitMethod)
{
    Kind kind;
    kind.omitMethod = omitMethod;
    build(rack, slots, out, kind);
}

void TelegramBuilder::buildHomeResultsTelegram(const result::ResultRack* rack,
                                               const std::vector<std::string>& slots, std::string& out)
{
    Kind kind;
    kind.homeResults = true;
    build(rack, slots, out, kind);
}

void TelegramBuilder::buildEndOfSeriesTelegram(const result::ResultRack* rack,
                                               const std::vector<std::string>& slots, std::string& out)
{
    Kind kind;
    kind.endOfSeries = true;
    build(rack, slots, out, kind);
}

bool TelegramBuilder::exportRack(const result::ResultRack* rack, const std::vector<std::string>& slots,
                                 const std::string& path, bool omitMethod)
{
    if (rack == nullptr)
        return false;
    importexport::Exporter exporter(path, 0);
    Kind kind;
    kind.omitMethod = omitMethod;
    return writeRack(exporter, *rack, slots, kind);
}

void TelegramBuilder::build(const result::ResultRack* rack, const std::vector<std::string>& slots,
                            std::string& out, const Kind& kind)
{
    importexport::ExporterToXML exporter(0);
    if (rack != nullptr)
        writeRack(exporter, *rack, slots, kind);
    exporter.toString(out);
    wrapTelegram(out);
}

bool TelegramBuilder::writeRack(importexport::ExporterToXML& exporter, const result::ResultRack& rack,
                                const std::vector<std::string>& slots, const Kind& kind)
{
    if (!kind.omitMethod)
        exporter.addMethod(rack.getMethod(), std::string());
    exporter.getResourcesNode().set_name("rack");
    writeAnalysisAttributes(exporter, rack);
    for (const std::string& name : slots)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "transfer_helper: slotID = %s", name.c_str());
    writeSlots(exporter, rack, slots, kind);
    return exporter.finish(false);
}

void TelegramBuilder::writeAnalysisAttributes(importexport::ExporterToXML& exporter,
                                              const result::ResultRack& rack)
{
    pugi::xml_node element = exporter.getResourcesNode();
    element.append_attribute("analysisType") = MethodHelper::getAnalysisType(rack.getMethod());
    const sample::AbstractSample* first =
        rack.getSamples().getSampleCount() > 0 ? rack.getSamples().getSample(0) : nullptr;
    element.append_attribute("analysisID") = first != nullptr ? first->getName().c_str() : "NaN";
}

void TelegramBuilder::writeSlots(importexport::ExporterToXML& exporter, const result::ResultRack& rack,
                                 const std::vector<std::string>& slots, const Kind& kind)
{
    const bool statistics = MethodHelper::isStatisticsEnabled(rack.getMethod());
    // The slot that carries the data points when statistics are on.
    const long statisticsPosition = statistics ? static_cast<long>(slots.size()) - 2 : -1;
    pugi::xml_node element = exporter.getResourcesNode();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const result::ResultSlot* slot = rack.getSlot(slots[i]);
        if (slot == nullptr)
            continue;
        pugi::xml_node slotElement = element.append_child("slot");
        std::vector<result::ResultGroup*> groups;
        slot->getGroups(groups);
        for (const result::ResultGroup* group : groups) {
            if (!group->isFlagSet(telegram_detail::kVisibleMask))
                continue;
            // The data-point group "DP" is marked by its result type.
            const bool dataPoints = group->getResultType() == kDataPointGroupKind;
            if (dataPoints && (kind.homeResults || kind.endOfSeries ||
                               (statistics && static_cast<long>(i) != statisticsPosition)))
                continue;
            pugi::xml_node groupElement = slotElement.append_child("group");
            groupElement.append_attribute("id") = group->getName().c_str();
            if (group->getUnit() != 0)
                groupElement.append_attribute("unit") = static_cast<int>(group->getUnit());
            if (dataPoints)
                groupElement.append_attribute("numDPs") = static_cast<unsigned>(group->getResultCount());
            std::vector<result::AbstractResult*> values;
            group->getResults(values);
            for (const result::AbstractResult* value : values)
                if (value != nullptr)
                    telegram_detail::writeResult(*value, groupElement);
        }
    }
}

void TelegramBuilder::wrapTelegram(std::string& text)
{
    // The rack document goes in unchanged as the one indented line.
    text = telegram_detail::kHeader + ("\t" + text) + "\n" + telegram_detail::kFooter;
}

} // namespace transferhelper
