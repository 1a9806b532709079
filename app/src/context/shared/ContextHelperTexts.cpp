// Tables and texts of the screens: cuvettes, languages, wavelength steps,
// test-kit names and colour scales.

#include "context/shared/ContextHelper.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/Readings.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace contexthelper_detail {

using NT = util::NonTranslationStr;

struct CuvetteRow
{
    QString (*text)();
    const char* pathLength;
    int unit;
};

// By position 1 to 14; units 6 mm, 7 inch.
const CuvetteRow kCuvettes[] = {
    {&NT::geteCuvettePosition_10mmStr, "10", 6},  {&NT::geteCuvettePosition_16mmStr, "16", 6},
    {&NT::geteCuvettePosition_13mmStr, "13", 6},  {&NT::geteCuvettePosition_20mmStr, "20", 6},
    {&NT::geteCuvettePosition_30mmStr, "30", 6},  {&NT::geteCuvettePosition_40mmStr, "40", 6},
    {&NT::geteCuvettePosition_1inchStr, "1", 7},  {&NT::geteCuvettePosition_50mmStr, "50", 6},
    {&NT::geteCuvettePosition_01mmStr, "0.1", 6}, {&NT::geteCuvettePosition_02mmStr, "0.2", 6},
    {&NT::geteCuvettePosition_05mmStr, "0.5", 6}, {&NT::geteCuvettePosition_1mmStr, "1", 6},
    {&NT::geteCuvettePosition_2mmStr, "2", 6},    {&NT::geteCuvettePosition_5mmStr, "5", 6},
};

// A colour scale's result names: items of the 2° observer, items of the 10°
// observer (null: the same), each a translation key when it starts with
// "vuviz_", else a fixed text; then whether a "," follows the last item.
struct ColourScaleRow
{
    std::vector<const char*> items;
    std::vector<const char*> items10;
    bool trailingComma;
    int measureMode;
    int wavelengthCount;
};

const ColourScaleRow& colourScale(int code)
{
    static const ColourScaleRow kNone{{}, {}, false, 0, 0};
    static const ColourScaleRow kRows[] = {
        /* 1 */ {{"1. |vuviz_colorresultsampleblank_text| (A₂)",
                  "2. |vuviz_colorresultunreacted_test_solution_text| (A₀)",
                  "3. |vuviz_colorresultreacted_solution_text| (A₁)", "vuviz_result_anisidine_text"},
                 {},
                 false,
                 1,
                 1},
        /* 2 */ {{"°SRM", "vuviz_eColorScale_ebcStr", "vuviz_result_turbidity_check_text"}, {}, false, 1, 2},
        /* 3 */ {{"vuviz_eColorScale_astmStr"}, {}, true, 2, 0},
        /* 4 */ {{"x", "y", "z"}, {"x₁₀", "y₁₀", "z₁₀"}, false, 2, 0},
        /* 5 */
        {{"ΔL*", "Δa*", "Δb*", "ΔC*ab", "ΔE*ab"},
         {"ΔL*₁₀", "Δa*₁₀", "Δb*₁₀", "ΔC*ab__₁₀", "ΔE*ab__₁₀"},
         false,
         2,
         0},
        /* 6 */ {{"L*", "a*", "b*", "C*ab"}, {"L*₁₀", "a*₁₀", "b*₁₀", "C*ab__₁₀"}, false, 2, 0},
        /* 7 */
        {{"L*", "u*", "v*", "C*uv", "S*uv"}, {"L*₁₀", "u*₁₀", "v*₁₀", "C*uv__₁₀", "S*uv__₁₀"}, false, 2, 0},
        /* 8 */ {{"vuviz_eColorScale_color410Str"}, {}, true, 1, 1},
        /* 9 */
        {{"vuviz_colorresult_color7887_a436Str", "vuviz_colorresult_color7887_a525Str",
          "vuviz_colorresult_color7887_a620Str"},
         {},
         false,
         1,
         3},
        /* 10 */ {{"vuviz_eColorScale_ebcStr"}, {}, true, 1, 1},
        /* 11 */ {{"vuviz_eColorScale_gardner"}, {}, true, 2, 0},
        /* 12 */ {{"I", "T"}, {}, false, 1, 3},
        /* 13 */ {{"APHA"}, {}, true, 2, 0},
        /* 14 */ {{"vuviz_colorresult_hessive_HIStr"}, {}, true, 1, 3},
        /* 15 */ {{"ICN"}, {}, true, 1, 1},
        /* 16 */ {{"L*₁₀", "a*₁₀", "b*₁₀", "C*ab__₁₀", "Hab__₁₀"}, {}, true, 2, 0},
        /* 17 */ {{"vuviz_eColorScale_sacu254corrStr"}, {}, true, 1, 2},
        /* 18 */ {{"vuviz_eColorScale_sacu254Str"}, {}, true, 1, 1},
        /* 19 */ {{"vuviz_eColorScale_saca254Str"}, {}, true, 1, 1},
        /* 20 */ {{"vuviz_eColorScale_saca436Str"}, {}, true, 1, 1},
        /* 21 */ {{"vuviz_eColorScale_saybolt"}, {}, true, 2, 0},
        /* 22 */ {{"vuviz_1030_sugar_colorStr"}, {}, true, 1, 1},
        /* 23 */ {{"vuviz_1032_res_name_sugar2310_text"}, {}, true, 1, 1},
        /* 24 */ {{"vuviz_1031_res_name_sugar239_text"}, {}, true, 1, 1},
        /* 25 */ {{"vuviz_1033_res_name_sugar91238_text"}, {}, true, 1, 1},
        /* 26 */ {{"X", "Y", "Z"}, {"X₁₀", "Y₁₀", "Z₁₀"}, false, 2, 0},
        /* 27 */ {{"Tx", "Ty", "Tz"}, {}, true, 2, 0},
        /* 28 */ {{"vuviz_result_name_uvabs254Str"}, {}, true, 1, 1},
        /* 29 */ {{"vuviz_eColorScale_orgconst"}, {}, true, 1, 1},
        /* 30 */ {{"vuviz_eColorScale_yellownessStr"}, {}, true, 2, 0},
        // Scale 31 names its result but has no measurement of its own.
        /* 31 */ {{"vuviz_eColorScale_astmStr"}, {}, true, 0, 0},
    };
    if (code < 1 || code > static_cast<int>(std::size(kRows)))
        return kNone;
    return kRows[code - 1];
}

// An item: fixed text, a translation key, or fixed text around one key
// marked by "|".
QString itemText(const char* item)
{
    const QString text = QString::fromUtf8(item);
    const QStringList parts = text.split(QLatin1Char('|'));
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    if (parts.size() == 3)
        return parts[0] + tr.translate(parts[1].toUtf8().constData()) + parts[2];
    if (text.startsWith(QLatin1String("vuviz_")))
        return tr.translate(item);
    return text;
}

// The first blank-separated word as a decimal; false when there is none or
// it is no number.
bool firstNumber(const QString& text, QString& word, decfloat& value)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    bool ok = false;
    const double number = parts.front().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    word = parts.front();
    value = decfloat(word.toStdString());
    return !value.isSpecial();
}

} // namespace contexthelper_detail

bool ContextHelper::getCuvetteTypeByText(const QString& text, int& type)
{
    for (std::size_t i = 0; i < std::size(contexthelper_detail::kCuvettes); ++i) {
        if (text == contexthelper_detail::kCuvettes[i].text()) {
            type = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

bool ContextHelper::getPathLengthByCuvetteType(int position, decfloat& pathLength, int& unit)
{
    if (position >= 1 && position <= static_cast<int>(std::size(contexthelper_detail::kCuvettes))) {
        const contexthelper_detail::CuvetteRow& row = contexthelper_detail::kCuvettes[position - 1];
        pathLength = decfloat(row.pathLength);
        unit = row.unit;
    }
    return true;
}

void ContextHelper::normalizePathLengthText(QString& text)
{
    static const char* const kWhole[] = {"10", "13", "20", "30", "40", "50"};
    static const char* const kShort[] = {"1", "2", "5", "01", "02", "05"};
    for (const char* whole : kWhole)
        if (text == QLatin1String(whole)) {
            text += QStringLiteral(".0");
            return;
        }
    if (text == QLatin1String("16")) {
        text = QStringLiteral("Ø16.0");
        return;
    }
    for (const char* shortPath : kShort)
        if (text == QLatin1String(shortPath)) {
            text = QStringLiteral("10.0");
            return;
        }
}

int ContextHelper::getLanguageByText(const QString& name)
{
    using NT = util::NonTranslationStr;
    const struct
    {
        QString (*text)();
        int language;
    } names[] = {
        {&NT::getELanguage_ChineseStr, 1},    {&NT::getELanguage_GermanStr, 2},
        {&NT::getELanguage_SpanishStr, 3},    {&NT::getELanguage_FrenchStr, 4},
        {&NT::getELanguage_ItalianStr, 5},    {&NT::getELanguage_JapaneseStr, 6},
        {&NT::getELanguage_PortugueseStr, 7}, {&NT::getELanguage_RussianStr, 13},
        {&NT::getELanguage_ThaiStr, 8},       {&NT::getELanguage_TurkishStr, 9},
        {&NT::getELanguage_KoreanStr, 10},    {&NT::getELanguage_PolishStr, 11},
        {&NT::getELanguage_BahasaStr, 12},
    };
    for (const auto& entry : names)
        if (name == entry.text())
            return entry.language;
    return 0;
}

QString ContextHelper::roundToWavelengthStepText(const QString& wavelength, const decfloat& step)
{
    bool ok = false;
    double value = wavelength.trimmed().toDouble(&ok);
    if (!ok)
        value = 0;
    return QString::fromStdString(roundToWavelengthStep(decfloat(value), step).toString());
}

bool ContextHelper::isRangeMultipleOfStep(const decfloat& start, const decfloat& end, const decfloat& step)
{
    const auto tenths = [](const decfloat& value, long long& out) {
        decfloat scaled = value * decfloat(10);
        scaled.rescale(0);
        if (scaled.isSpecial() || !(std::fabs(scaled.toDouble()) < 4e9))
            return false;
        out = static_cast<long long>(scaled.toDouble());
        return true;
    };
    long long a = 0;
    long long b = 0;
    long long t = 0;
    if (!tenths(start, a) || !tenths(end, b) || !tenths(step, t) || a > b)
        return false;
    if (t <= 0)
        return a == b;
    return (b - a) % t == 0;
}

QString ContextHelper::getTestNameTranslation(const std::string& key)
{
    return MethodHelper::getAnalyteTitle(key);
}

QString ContextHelper::testNameShown(const std::string& name)
{
    const QString translated = getTestNameTranslation(name);
    return translated.isEmpty() ? QString::fromStdString(name) : translated;
}

QString ContextHelper::blanksKeptText(const std::vector<std::string>& kept)
{
    if (kept.empty())
        return QString();
    std::vector<int> ids;
    for (const std::string& id : kept)
        ids.push_back(std::atoi(id.c_str()));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QStringList runs;
    for (std::size_t first = 0; first < ids.size();) {
        std::size_t last = first;
        while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1)
            ++last;
        if (last - first >= 2) {
            runs << QString::number(ids[first]) + QLatin1Char('-') + QString::number(ids[last]);
        } else {
            for (std::size_t i = first; i <= last; ++i)
                runs << QString::number(ids[i]);
        }
        first = last + 1;
    }
    return translator::UVTranslator::current().getLampResetBlanksKeptStr().arg(runs.join(QLatin1String(", ")));
}

QString ContextHelper::stickStopText(const importexport::StickOutcome& outcome)
{
    using Stop = importexport::StickOutcome::Stop;
    if (outcome.stop == Stop::kNone)
        return QString();
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    QString text = outcome.stop == Stop::kLink         ? tr.getUsbStickLinkRefusedStr()
                   : outcome.stop == Stop::kReadOnly   ? tr.getUsbStickReadOnlyStr()
                   : outcome.stop == Stop::kNotRegular ? tr.getUsbStickFileRefusedStr()
                                                       : tr.getPopupImportFailedContent1Str();
    if (outcome.planned > 1)
        text +=
            QLatin1Char('\n') + tr.getExportFilesWrittenCountStr(outcome.written).arg(outcome.written).arg(outcome.planned);
    return text;
}

QString ContextHelper::buildColorResultTexts(int colorScale, int observer)
{
    const contexthelper_detail::ColourScaleRow& row = contexthelper_detail::colourScale(colorScale);
    const std::vector<const char*>& items = observer == 1 && !row.items10.empty() ? row.items10 : row.items;
    QStringList texts;
    for (const char* item : items)
        texts << contexthelper_detail::itemText(item);
    QString joined = texts.join(QLatin1Char(','));
    if (row.trailingComma)
        joined += QLatin1Char(',');
    return joined;
}

int ContextHelper::getColorScaleMeasureMode(int colorScale)
{
    return contexthelper_detail::colourScale(colorScale).measureMode;
}

int ContextHelper::getColorScaleWavelengthCount(int colorScale)
{
    return contexthelper_detail::colourScale(colorScale).wavelengthCount;
}

namespace contexthelper_detail {

std::vector<std::string> readingTexts(const QStringList& texts)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

} // namespace contexthelper_detail

bool ContextHelper::meanAbsorbance(const QStringList& absorbances, decfloat& mean)
{
    const std::optional<decfloat> found =
        method::readings::mean(contexthelper_detail::readingTexts(absorbances));
    if (found)
        mean = *found;
    return found.has_value();
}

int ContextHelper::readingCount(const QStringList& absorbances)
{
    return static_cast<int>(method::readings::count(contexthelper_detail::readingTexts(absorbances)));
}

QString ContextHelper::meanAbsorbanceText(const QStringList& absorbances)
{
    decfloat mean;
    if (!meanAbsorbance(absorbances, mean))
        return QStringLiteral("---");
    return QString::number(mean.toDouble(), 'f', 3);
}

int ContextHelper::getColorScaleUnit(int colorScale)
{
    static constexpr int kAbsorbance[] = {1, 2, 8, 9, 10, 12, 14, 15, 17, 18, 19, 20, 22, 23, 24, 25, 28, 29};
    static constexpr int kTransmittance[] = {3, 4, 5, 6, 7, 11, 13, 16, 21, 26, 27, 30};
    const auto holds = [colorScale](const auto& scales) {
        return std::find(std::begin(scales), std::end(scales), colorScale) != std::end(scales);
    };
    return holds(kAbsorbance) ? 1 : holds(kTransmittance) ? 2 : 0;
}

QString ContextHelper::getScreenTitle(int kind, const QString& name)
{
    using NT = util::NonTranslationStr;
    QString pattern;
    switch (kind) {
    case 1:
        pattern = NT::getPhoto_Screen_Title_Str();
        break;
    case 2:
        pattern = NT::getScan_Screen_Title_Str();
        break;
    case 3:
        pattern = NT::getQuant_Screen_Title_Str();
        break;
    case 4:
        pattern = NT::getColor_Screen_Title_Str();
        break;
    case 5:
        pattern = NT::getSpectro_Screen_Title_Str();
        break;
    default:
        pattern = QStringLiteral("%1");
        break;
    }
    return pattern.arg(name, 0, QLatin1Char(' '));
}

int ContextHelper::toTranslatorLanguageIndex(int language)
{
    static const int kIndex[] = {2, 1, 4, 12, 3, 6, 7, 10, 13, 14, 8, 9, 15, 11};
    if (language >= 0 && language < static_cast<int>(std::size(kIndex)))
        return kIndex[language];
    return 2;
}

int ContextHelper::checkValueInLimits(QString& valueText, const decfloat& lower, const decfloat& upper)
{
    if (valueText.contains(QLatin1String("NaN")))
        return 3;
    QString word;
    decfloat value;
    if (!contexthelper_detail::firstNumber(valueText, word, value))
        return 3;
    valueText = word;
    return value < lower || value > upper ? 3 : 1;
}

void ContextHelper::markValueOutOfLimits(QString& valueText, const decfloat& lower, const decfloat& upper)
{
    if (valueText.contains(translator::UVTranslator::current().getEMeasurementStatus_StopStr()))
        return;
    QString word;
    decfloat value;
    if (!contexthelper_detail::firstNumber(valueText, word, value))
        return;
    if (value < lower)
        valueText.prepend(QStringLiteral("↓ "));
    else if (value > upper)
        valueText.prepend(QStringLiteral("↑ "));
}

void ContextHelper::applyDateFormat(int) {}

void ContextHelper::applyTimeFormat(int) {}

// Screen data -------------------------------------------------------------------

ContextHelper::ChartPoints ContextHelper::toChartPoints(const TextRows& rows)
{
    ChartPoints points;
    points.reserve(rows.size());
    for (const std::vector<QString>& row : rows) {
        const double x = row.size() > 0 ? row[0].toDouble() : 0.0;
        const double y = row.size() > 1 ? row[1].toDouble() : 0.0;
        points.push_back({x, y});
    }
    return points;
}

ContextHelper::TextRows ContextHelper::toTextRows(const ChartPoints& points)
{
    TextRows rows;
    rows.reserve(points.size());
    for (const qdchart::WorldPoint& point : points)
        rows.push_back({QString::number(point.x, 'g', 6), QString::number(point.y, 'g', 6)});
    return rows;
}

ContextHelper::ChartPoints ContextHelper::qPointsToChartPoints(const QVector<QPointF>& points)
{
    ChartPoints result;
    result.reserve(static_cast<size_t>(points.size()));
    for (const QPointF& point : points)
        result.push_back({point.x(), point.y()});
    return result;
}

ContextHelper::ChartPoints ContextHelper::mapPointsToChartPoints(const QMap<int, QPointF>& points)
{
    return qPointsToChartPoints(QVector<QPointF>::fromList(points.values()));
}

std::string ContextHelper::serializeTextRows(const TextRows& rows)
{
    std::string text;
    for (const std::vector<QString>& row : rows) {
        for (const QString& cell : row)
            text += cell.toStdString() + ",";
        while (!text.empty() && text.back() == ',')
            text.pop_back();
        text += ';';
    }
    return text;
}

std::string ContextHelper::joinTexts(const std::string& first, const std::string& second, bool reverse,
                                     const std::string& separator)
{
    if (reverse)
        return first.empty() ? second : second + separator + first;
    return second.empty() ? first : first + separator + second;
}
