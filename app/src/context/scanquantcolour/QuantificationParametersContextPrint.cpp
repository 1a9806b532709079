// What the quantification printout writes after a printed row of the main
// page that stands for more ("..."): the formula's wavelengths, constants,
// sample factors and results, or the curve's standards.

#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "protocolservice/PrintoutData.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

namespace context {

QuantificationParametersContext::PrintRows QuantificationParametersContext::printExpansion(const QString& label)
{
    PrintRows rows;
    if (!m_calculationHandle.getCopy() || !m_quantificationHandle.getCopy() || !m_wavePathHandle.getCopy())
        return rows;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const int type = static_cast<int>(m_calculationHandle.getCopy()->getRecord().m_calculationType);
    const MFQuantificationRecord& quant = m_quantificationHandle.getCopy()->getRecord();
    if (type == 1 && label == tr.getAandTStr()) {
        for (int number = 1; number <= 5; ++number)
            if (*wavelengthActiveField(number))
                rows.emplace_back(wavelengthLabel(number), wavelengthText(number));
    }
    if (type == 1 && label == tr.getConstantsStr()) {
        const QString constant = tr.getConstantStr();
        for (int index = 0; index < 10; ++index)
            rows.emplace_back(constant + QLatin1Char(static_cast<char>('a' + index)), constantText(index));
    }
    if (type == 1 && label == tr.getSampleFactorsStr()) {
        for (int factor = 0; factor < 3; ++factor)
            if (auxActive(factor))
                rows.emplace_back(auxName(factor), auxValueText(factor));
    }
    if (type == 1 && label == tr.getResultsStr()) {
        const int count = static_cast<int>(quant.m_resultNum);
        util::EnumStringConverter* converter = util::EnumStringConverter::instance();
        const std::pair<const std::string*, const std::string*> texts[] = {
            {&quant.m_result_1_name, &quant.m_result_1_unit},
            {&quant.m_result_2_name, &quant.m_result_2_unit},
            {&quant.m_result_3_name, &quant.m_result_3_unit},
            {&quant.m_result_4_name, &quant.m_result_4_unit}};
        const bool limits[] = {quant.m_result_1_limits, quant.m_result_2_limits, quant.m_result_3_limits,
                               quant.m_result_4_limits};
        const decfloat* bounds[][2] = {{&quant.m_result_1_lowerlimit, &quant.m_result_1_upperlimit},
                                       {&quant.m_result_2_lowerlimit, &quant.m_result_2_upperlimit},
                                       {&quant.m_result_3_lowerlimit, &quant.m_result_3_upperlimit},
                                       {&quant.m_result_4_lowerlimit, &quant.m_result_4_upperlimit}};
        const std::string* formulas[] = {&quant.m_result_1_formula, &quant.m_result_2_formula,
                                         &quant.m_result_3_formula, &quant.m_result_4_formula};
        const int decimals[] = {quant.m_result_1_decimal, quant.m_result_2_decimal, quant.m_result_3_decimal,
                                quant.m_result_4_decimal};
        for (int k = 0; k < 4 && k < count; ++k) {
            rows.emplace_back(tr.getNameStr(), QString::fromStdString(*texts[k].first));
            rows.emplace_back(tr.getUnitStr(), QString::fromStdString(*texts[k].second));
            rows.emplace_back(tr.getECalculationType_formulaStr(), QString::fromStdString(*formulas[k]));
            rows.emplace_back(tr.getResultLimitStr(), converter != nullptr ? converter->getBoolYesNoStr(limits[k])
                                                                           : QString());
            if (limits[k]) {
                rows.emplace_back(tr.getLowerLimitStr(), QString::fromStdString(bounds[k][0]->toString()));
                rows.emplace_back(tr.getUpperLimitStr(), QString::fromStdString(bounds[k][1]->toString()));
            }
            rows.emplace_back(tr.getDecimalPlaceStr(), converter != nullptr && decimals[k] >= 0 && decimals[k] <= 4
                                                           ? converter->getEDecimalsStr(decimals[k])
                                                           : QString());
        }
    }
    if (type == 2 && label == tr.getDatapointsStr()) {
        const model::TextRows points = buildDataPointRows();
        if (!points.empty())
            rows.emplace_back(tr.getConcentrationStr(), tr.getAbsorbanceStr());
        for (const model::TextRow& point : points)
            if (point.size() >= 3)
                rows.emplace_back(point[1], point[2]);
    }
    return rows;
}

void QuantificationParametersContext::appendPrintExpansion(const QString& label, protocolservice::Section& section)
{
    for (const auto& row : printExpansion(label))
        section.m_items.push_back(std::make_shared<protocolservice::Value>(row.first.toStdString(),
                                                                           row.second.toStdString()));
}

} // namespace context
