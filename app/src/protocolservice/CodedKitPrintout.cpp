// The printout of a coded test kit (type 5): the results in their citation
// forms (short form: the form and unit the user chose, or with two
// absorbances every form in its first unit; long form: every form in every
// unit), then dilution, zero adjustment, absorbances, turbidity correction,
// reagent and sample blanks and the kit's batch and expiry.

#include "PrintoutSection.h"

#include "context/shared/ContextHelper.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "translator/UVTranslator.h"

#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"

#include <QString>
#include <QStringList>

namespace protocolservice::component {

using translator::UVTranslator;
using namespace printout;

namespace {

// The one kit whose results give the "OH" form its own unit rule.
constexpr int kHydroxideKit = 101758;

bool isHardness(const std::string& form)
{
    return form == "°dH" || form == "°fH" || form == "°eH";
}

std::string numbered(texts::Getter getter, std::size_t first, std::size_t second = 0)
{
    QString label = QString::fromStdString(texts::tr(getter)).arg(first);
    if (second != 0)
        label = label.arg(second);
    return label.toStdString();
}

std::string withUnit(const std::string& value, const std::string& unit)
{
    return value + " [" + unit + "]";
}

// A form's values in the places of their units; a place without a value
// reads as none.
std::vector<std::string> valuesByUnit(const std::string& text)
{
    std::vector<std::string> values = splitFields(text, ',');
    for (std::string& value : values)
        if (value.empty())
            value = PrintoutResults::kNoValue;
    return values;
}

} // namespace

void ProtocolService::createTervalinData(bool longForm)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    PrintoutSection section(*this);
    const std::string none = texts::tr(&UVTranslator::getSpectroNoneStr);
    const std::vector<std::string> forms = results.texts("Citations");
    const std::vector<std::string> valueTexts = results.texts("CitationValues");
    const std::vector<std::string> units = results.texts("CitationUnits");
    std::string selectedUnit;
    std::string selectedForm;
    results.string("SpectroSelectedUnit", selectedUnit);
    results.string("SpectroSelectedCitation", selectedForm);
    const int article = results.value("ArticalNo", 0);
    const bool twoAbsorbances = results.value("DiffMeasure", 0) == 1;

    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string& form = forms[i];
        const std::vector<std::string> values = valuesByUnit(entry(valueTexts, i));
        const bool bare = isHardness(form) || form == "pH";
        if (!longForm && !twoAbsorbances) {
            if (form != selectedForm)
                continue;
            section.add(numbered(&UVTranslator::getResultSpectroCitationStr, 1), form);
            std::string value = PrintoutResults::kNoValue;
            if (bare) {
                value = entry(values, 0);
            } else {
                for (std::size_t j = 0; j < units.size(); ++j) {
                    if (units[j] == selectedUnit) {
                        value = withUnit(entry(values, j), selectedUnit);
                        break;
                    }
                }
            }
            section.add(numbered(&UVTranslator::getResultNumValueStr, 1), value);
            break;
        }
        section.add(numbered(&UVTranslator::getResultSpectroCitationStr, i + 1), form);
        if (!longForm) {
            section.add(numbered(&UVTranslator::getResultNumValueStr, i + 1),
                        bare ? entry(values, 0) : withUnit(entry(values, 0), entry(units, 0)));
            continue;
        }
        for (std::size_t j = 0; j < units.size(); ++j) {
            const std::string label = numbered(&UVTranslator::getResultNumUnitNumStr, i + 1, j + 1);
            if (article == kHydroxideKit) {
                section.add(label, form == "OH" ? withUnit(entry(values, 0), entry(units, 0))
                                                : withUnit(entry(values, 1), entry(units, 1)));
                break;
            }
            if (isHardness(form)) {
                section.add(label, entry(values, j) + " []");
                break;
            }
            section.add(label,
                        form == "pH" ? entry(values, j) + " []" : withUnit(entry(values, j), units[j]));
        }
    }

    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    auto dateTime = [&](const std::string& key) {
        return ContextHelper::readGeneralSettings(QString::fromStdString(results.text(key)), resources)
            .toStdString();
    };

    section.add(texts::tr(&UVTranslator::getDilutionFactorStr),
                leadingInt(results.text("Dilution")) == 0 ? none : results.text("DilutionFactor"));
    if (longForm) {
        section.add(texts::tr(&UVTranslator::getSpectroZeroadjustmentTimeStr),
                    dateTime("StandardBlankSaveTime"));
        if (twoAbsorbances) {
            section.add(texts::tr(&UVTranslator::getSpectroAnalyteAbsorbanceAStr),
                        results.text("SampleAAbsorbance", 1));
            section.add(texts::tr(&UVTranslator::getSpectroAnalyteAbsorbanceBStr),
                        results.text("SampleBAbsorbance", 1));
        } else {
            section.add(texts::tr(&UVTranslator::getSpectroAnalyteAbsorbanceStr),
                        results.text("SampleAAbsorbance", 1));
        }
    }
    if (leadingInt(results.text("AllowTurbidityCorr")) == 1) {
        const bool measured = results.value("BackGroundCorr", 0) != 0;
        const std::string turbidity = texts::tr(&UVTranslator::getTurbidityCorrectionValueStr);
        if (twoAbsorbances) {
            section.add(turbidity + " A", measured ? results.text("SampleATurbidityCorr") : none);
            section.add(turbidity + " B", measured ? results.text("SampleBTurbidityCorr") : none);
        } else {
            section.add(turbidity, measured ? results.text("SampleTurbidityCorr") : none);
        }
    }
    const bool customBlank = results.value("ReagentBlankUseCustom", 0) == 1;
    section.add(texts::tr(&UVTranslator::getResultSpectroUserReagentBlankStr),
                customBlank ? results.text("ReagentBlankValue") : none);
    const std::string lot = results.text("LotId");
    if (longForm) {
        section.add(texts::tr(&UVTranslator::getResultSpectroLotStr), lot);
        section.add(texts::tr(&UVTranslator::getResultSpectroUserReagentBlankTimeStr),
                    customBlank ? dateTime("StandardReagentBlankTime") : none);
    }
    section.add(texts::tr(&UVTranslator::getColorResult_SampleBlankStr),
                results.value("SampleBlankFlag", 0) != 0 ? results.text("SampleBlank") : none);
    section.add(texts::tr(&UVTranslator::getResultSpectroTestKitLotStr), lot);

    std::string expiry;
    const std::string expiryDate = results.text("StandardTestKitExpiredTime");
    if (lot == "None")
        expiry = none;
    else if (leadingInt(results.text("TestKitExpired")) == 1)
        expiry = texts::tr(&UVTranslator::getSpectro_Result_Expired_Str);
    else if (expiryDate.empty())
        expiry = none;
    else
        expiry = ContextHelper::reorderDateText(QString::fromStdString(expiryDate), resources).toStdString();
    section.add(texts::tr(&UVTranslator::getResultSpectroTestkitsexpiredStr), expiry);
    section.close();
}

} // namespace protocolservice::component
