// The printout of a quantification (type 3): by formula up to four named
// results, by calibration curve one; the long form adds the settings, every
// result's definition, the sample factors and the values per wavelength, or
// the curve with its coefficients and fit.

#include "PrintoutSection.h"

#include "translator/UVTranslator.h"

#include <QString>

namespace protocolservice::component {

using translator::UVTranslator;
using namespace printout;

namespace {

constexpr int kFormula = 1;
constexpr int kCurve = 2;

// A label with its %1 filled.
std::string numbered(texts::Getter getter, const QString& arg)
{
    return QString::fromStdString(texts::tr(getter)).arg(arg).toStdString();
}

std::string numbered(texts::Getter getter, int n)
{
    return numbered(getter, QString::number(n));
}

std::string leadingWord(const std::string& text)
{
    return text.substr(0, text.find(' '));
}

} // namespace

void ProtocolService::addQuantificationPrintout(bool longForm)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    PrintoutSection section(*this);
    auto text = [&results](const std::string& key) { return results.text(key, 2); };
    auto count = [&text](const std::string& key) { return leadingInt(text(key)); };
    auto yesNo = [&count](const std::string& key) { return texts::yesNo(count(key) != 0); };

    const int calculationType = count("CalculationType");
    // The low eight bits of the count, at most four results.
    const int stored = count("ResultNum") & 0xFF;
    const int resultCount = stored > 4 ? 4 : stored;

    if (!longForm) {
        if (calculationType == kFormula) {
            for (int n = 1; n <= resultCount; ++n) {
                const std::string digit = std::to_string(n);
                section.add(numbered(&UVTranslator::getResultNumNameStr, n), text("Result" + digit + "Name"));
                section.add(numbered(&UVTranslator::getResultValueNumStr, n),
                            text("Result" + digit + "Value"));
            }
        } else if (calculationType == kCurve) {
            section.add(texts::tr(&UVTranslator::getResnameStr), text("CurveName"));
            section.add(texts::tr(&UVTranslator::getResultStr), text("CurveValue"));
        }
        section.close();
        return;
    }

    // Settings.
    if (calculationType == kFormula)
        section.add(texts::tr(&UVTranslator::getResultNormalPathlengthStr), yesNo("NormPathLength"));
    else
        section.add(texts::tr(&UVTranslator::getUnitStr), text("CurveUnit"));
    const bool corrected = results.value("BackGroundCorr", 0) != 0;
    section.add(texts::tr(&UVTranslator::getBackGroundCorrStr), texts::yesNo(corrected));
    if (corrected) {
        section.add(texts::tr(&UVTranslator::getLambdaCorrStr), text("LamdaCorr"));
        if (m_unit == 1 || m_unit == 3)
            section.add(texts::tr(&UVTranslator::getResultAbsorbanceCorrStr), text("AbsorbanceCorr"));
        if (m_unit == 2 || m_unit == 3)
            section.add(texts::tr(&UVTranslator::getResultTransmittanceCorrStr) + " [%]",
                        text("TransmittanceCorr"));
    }

    if (calculationType == kFormula) {
        section.add(texts::tr(&UVTranslator::getCalculationTypeStr),
                    enumName(&util::EnumStringConverter::getECalculationTypeStr, kFormula));
        // "Constant a": the catalogue's text may come without its closing blank.
        std::string constantLabel = texts::tr(&UVTranslator::getConstantStr);
        if (!constantLabel.empty() && constantLabel.back() != ' ')
            constantLabel += ' ';
        for (char constant = 'a'; constant <= 'j'; ++constant)
            section.add(constantLabel + constant, text(std::string(1, constant)));
        section.add(texts::tr(&UVTranslator::getResultResnumberStr), text("ResultNum"));

        for (int n = 1; n <= resultCount; ++n) {
            const std::string d = std::to_string(n);
            section.add(numbered(&UVTranslator::getResultNumNameStr, n), text("Result" + d + "Name"));
            section.add(numbered(&UVTranslator::getResultNumValueStr, n),
                        leadingWord(text("Result" + d + "Value")));
            section.add(numbered(&UVTranslator::getResultNumUnitStr, n), text("Result" + d + "Unit"));
            section.add(numbered(&UVTranslator::getResultNumStatusStr, n), text("Result" + d + "Status"));
            section.add(numbered(&UVTranslator::getResultNumFormulaStr, n), text("Formula" + d));
            const bool limits = count("Result" + d + "Limits") != 0;
            section.add(numbered(&UVTranslator::getResultNumLimitsStr, n), texts::yesNo(limits));
            if (limits) {
                section.add(numbered(&UVTranslator::getResultNumLowlimitStr, n), text("Lowerlimit" + d));
                section.add(numbered(&UVTranslator::getResultNumUplimitStr, n), text("Upperlimit" + d));
            }
            section.add(numbered(&UVTranslator::getResultNumDecplacesStr, n), text("Decimalplaces" + d));
        }

        section.add(texts::tr(&UVTranslator::getSampleFactorStr), text("AuxValue"));
        const bool active[] = {count("XActive") != 0, count("YActive") != 0, count("ZActive") != 0};
        const char* const factors[] = {"X", "Y", "Z"};
        for (int f = 0; f < 3; ++f) {
            if (!active[f])
                continue;
            const QString letter = QString(QChar(factors[f][0])).toLower();
            section.add(numbered(&UVTranslator::getSampleFactorNumNameStr, letter),
                        text(std::string(factors[f]) + "name"));
            section.add(numbered(&UVTranslator::getSampleFactorValueStr, letter),
                        text(std::string(factors[f]) + "value"));
        }

        // Values per wavelength: the unit's column head, then one row per
        // stored value, labelled with the wavelengths 1 to 5 (the fifth again
        // after that).
        section.add(texts::tr(&UVTranslator::getWavelengthStr) + " [nm]",
                    m_unit == 1 ? texts::tr(&UVTranslator::getDisplayAbsorbanceAStr) : unitColumnName());
        static const char* const kValueGroups[] = {nullptr, "AbsorbanceResults", "TransmittanceResults",
                                                   "BothResults"};
        if (m_unit >= 1 && m_unit <= 3) {
            const std::vector<std::string> values = results.texts(kValueGroups[m_unit]);
            for (std::size_t i = 0; i < values.size(); ++i)
                section.add(results.text("Wavelength" + std::to_string(i < 5 ? i + 1 : 5)), values[i]);
        }
    } else if (calculationType == kCurve) {
        const int curveType = count("CalculationCurve");
        section.add(texts::tr(&UVTranslator::getResultLamadaMeasureStr), text("LamdaMeas"));
        section.add(texts::tr(&UVTranslator::getAbsorbanceStr), entry(results.texts("AbsorbanceResults"), 0));
        const bool limits = count("ResultLimits") != 0;
        section.add(texts::tr(&UVTranslator::getResultLimitStr), texts::yesNo(limits));
        if (limits) {
            section.add(texts::tr(&UVTranslator::getLowerLimitStr), text("Lowerlimit"));
            section.add(texts::tr(&UVTranslator::getUpperLimitStr), text("Upperlimit"));
        }
        section.add(texts::tr(&UVTranslator::getResultCurveStr),
                    enumName(&util::EnumStringConverter::getECurveTypeStr, curveType));
        section.add(texts::tr(&UVTranslator::getECalculationType_FormulaStr), text("Formula"));
        // Linear p0, p1; quadratic up to p2; cubic up to p3.
        const int coefficients = curveType >= 0 && curveType <= 2 ? curveType + 2 : 0;
        for (int p = 0; p < coefficients; ++p)
            section.add("p" + std::to_string(p), text("FormulaP" + std::to_string(p)));
        section.add(texts::tr(&UVTranslator::getResultForceStr), text("Force"));
        const std::string fit = text("R2");
        section.add(texts::tr(&UVTranslator::getResultCurvefittnessStr),
                    fit == PrintoutResults::kNoValue ? "NaN" : fit);
        section.add(texts::tr(&UVTranslator::getResnameStr), text("CurveName"));
        section.add(texts::tr(&UVTranslator::getResultStr), leadingWord(text("CurveValue")));
        section.add(texts::tr(&UVTranslator::getResunitStr), text("CurveUnit"));
        section.add(texts::tr(&UVTranslator::getResstatusStr), text("CurveStatus"));
    }
    section.close();
}

} // namespace protocolservice::component
