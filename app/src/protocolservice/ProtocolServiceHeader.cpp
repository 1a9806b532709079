// The header block of every printout.

#include "protocolservice/ProtocolService.h"

#include "context/shared/ContextHelper.h"
#include "protocolservice/PrintoutResults.h"
#include "protocolservice/PrintoutTexts.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "util/Spreadsheet.h"

namespace protocolservice::component {

using translator::UVTranslator;

namespace header_detail {

// The fixed names of the performance-test methods by "MethodID".
std::string performanceTestName(const std::string& methodId, bool& known)
{
    struct Name
    {
        const char* id;
        texts::Getter getter;
        const char* suffix;   // appended after a blank
        const char* argument; // replaces "%1"
    };
    static const Name kNames[] = {
        {"601", &UVTranslator::getPTMethodNameWA, nullptr, nullptr},
        {"701", &UVTranslator::getPTMethodNamePA, "1", nullptr},
        {"702", &UVTranslator::getPTMethodNamePA, "2", nullptr},
        {"703", &UVTranslator::getPTMethodNamePA, "3", nullptr},
        {"704", &UVTranslator::getPTMethodNamePA, "4", nullptr},
        {"801", &UVTranslator::getPhotometricNoiseStr, nullptr, nullptr},
        {"A01", &UVTranslator::getPhotometricDriftStr, nullptr, nullptr},
        {"B01", &UVTranslator::getPTMethodNameBF, nullptr, nullptr},
        {"C01", &UVTranslator::getStrayLightStr, nullptr, nullptr},
        {"D01", &UVTranslator::getEAnalysisType_TervalinnivoraStr, nullptr, "445"},
        {"D02", &UVTranslator::getEAnalysisType_TervalinnivoraStr, nullptr, "525"},
        {"D03", &UVTranslator::getEAnalysisType_TervalinnivoraStr, nullptr, "690"},
    };
    for (const Name& name : kNames) {
        if (methodId != name.id)
            continue;
        known = true;
        QString text = (UVTranslator::current().*name.getter)();
        if (name.argument != nullptr)
            text = text.arg(QString::fromLatin1(name.argument));
        if (name.suffix != nullptr)
            text += QStringLiteral(" ") + QString::fromLatin1(name.suffix);
        return text.toStdString();
    }
    known = false;
    return std::string();
}

} // namespace header_detail

void ProtocolService::addHeader(bool longForm)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    const std::string sampleId = results.text("SampleID");
    const int analysisType = results.value("ApplicationCatalog", 0);
    const bool performanceTest = ContextHelper::isPerformanceTestType(analysisType);

    std::string methodName;
    if (analysisType == 5) {
        std::string entity, article;
        results.string("EntityName", entity);
        if (!results.results("ArticalNo").empty())
            article = std::to_string(results.value("ArticalNo"));
        methodName = ContextHelper::testNameShown(entity).toStdString() + article;
    } else {
        methodName = results.text("MethodName");
        bool known = false;
        const std::string fixed = header_detail::performanceTestName(results.text("MethodID"), known);
        if (performanceTest && known)
            methodName = fixed;
    }

    std::string pathLength = results.text("OpticalPath", 1);
    if (pathLength.find("16.0") != std::string::npos)
        pathLength = "\u00D816.0 mm";

    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    const std::string dateTime =
        ContextHelper::readGeneralSettings(QString::fromStdString(results.text("StandardDateTimeAnalysis")),
                                           resources)
            .toStdString();

    int instrumentType = 0;
    std::string snr, firmware, operatorMode;
    if (longForm) {
        instrumentType = results.value("InstrumentType", 0);
        results.string("InstrumentSNR", snr);
        results.string("FWVersion", firmware);
        operatorMode = results.value("OperatorName", 0) == 1 ? texts::tr(&UVTranslator::getCommonExpertStr)
                                                             : texts::tr(&UVTranslator::getCommonRoutinStr);
    }

    const std::string categoryLabel = texts::tr(&UVTranslator::getSetupApplicationCatalogStr);
    const std::string methodLabel = texts::tr(&UVTranslator::getMethodNameStr);
    const std::string dateTimeLabel = texts::tr(&UVTranslator::getDateTimeStr);
    const std::string instrumentLabel = texts::tr(&UVTranslator::getCommonInstrumentTypeStr);
    const std::string snrLabel = texts::tr(&UVTranslator::getCommonInstrumentSnrStr);
    const std::string firmwareLabel = texts::tr(&UVTranslator::getCommonFwVerionStr);
    const std::string operatorLabel = texts::tr(&UVTranslator::getCommonOperatorNameStr);
    const std::string sampleIdLabel = texts::tr(&UVTranslator::getSampleIDStr);
    const std::string pathLengthLabel = texts::tr(&UVTranslator::getPathLengthStr);

    if (m_mode == kModeExport) {
        if (!m_spreadsheet)
            m_spreadsheet = std::make_shared<util::Spreadsheet>("", "\t");
        util::Spreadsheet& table = *m_spreadsheet;
        table.addRow({categoryLabel, texts::analysisTypeName(analysisType)});
        table.addRow({methodLabel, methodName});
        table.addRow({dateTimeLabel, dateTime});
        if (longForm) {
            table.addRow({instrumentLabel, texts::instrumentTypeName(instrumentType)});
            table.addRow({snrLabel, snr});
            table.addRow({firmwareLabel, firmware});
            table.addRow({operatorLabel, operatorMode});
        }
        if (!performanceTest) {
            table.addRow({sampleIdLabel, sampleId});
            table.addRow({pathLengthLabel, pathLength});
            table.addEmptyRow();
        }
        return;
    }
    if (performanceTest)
        m_items.push_back(std::make_shared<Header>(
            categoryLabel, analysisType, methodLabel, methodName, dateTimeLabel, dateTime, instrumentLabel,
            instrumentType, snrLabel, snr, firmwareLabel, firmware, operatorLabel, operatorMode));
    else
        m_items.push_back(std::make_shared<Header>(
            categoryLabel, analysisType, methodLabel, methodName, dateTimeLabel, dateTime, instrumentLabel,
            instrumentType, snrLabel, snr, firmwareLabel, firmware, operatorLabel, operatorMode,
            sampleIdLabel, sampleId, pathLengthLabel, pathLength));
}

} // namespace protocolservice::component
