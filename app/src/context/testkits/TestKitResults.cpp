#include "context/testkits/TestKitResults.h"

#include "context/shared/ContextHelper.h"
#include "context/testkits/TestKitDefinition.h"
#include "core/decfloat.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <optional>

namespace context::testkit {

namespace testkitresults_detail {

const QString kNaN = QStringLiteral("NaN");
const QString kOh = QStringLiteral("OH");
const QString kCaco3 = QString::fromUtf8("CaCO₃");
const QString kMgL = QStringLiteral("mg/l");
const QString kMmolL = QStringLiteral("mmol/l");

QStringList listOf(const std::string& text, char separator = ',')
{
    QStringList list;
    for (const std::string& entry : method::textlist::split(text, separator))
        list << QString::fromStdString(entry);
    return list;
}

// Entry index of a "," list, as a number; nothing when it is missing.
std::optional<decfloat> numberAt(const std::string& list, int index)
{
    const auto entries = method::textlist::split(list);
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return std::nullopt;
    return decfloat(method::textlist::toNumber(entries[index]).value_or(0.0));
}

// Entry column of group index of a ";" list of "," groups.
std::optional<decfloat> numberAt(const std::string& list, int group, int column)
{
    const auto groups = method::textlist::split(list, ';');
    if (group < 0 || group >= static_cast<int>(groups.size()))
        return std::nullopt;
    return numberAt(groups[group], column);
}

std::optional<decfloat> valueOf(const QString& text)
{
    const auto number = method::textlist::toNumber(text.toStdString());
    if (!number)
        return std::nullopt;
    return decfloat(*number);
}

int finish(const MFTervalinRecord& kit, QString& value, const QString& shown, int verdict)
{
    value = shown;
    if (kit.m_LotNo == "None")
        value.prepend(QStringLiteral("Exp.? "));
    else if (kit.m_isExpired)
        value.prepend(QStringLiteral("Exp. "));
    return verdict;
}

} // namespace testkitresults_detail

namespace kitcheck = testkitresults_detail;

QString verdictColour(int verdict)
{
    return verdict == kOutOfRange ? QStringLiteral("Red") : QStringLiteral("Black");
}

bool isDegreeCitation(const QString& citation)
{
    return citation == QString::fromUtf8("°dH") || citation == QString::fromUtf8("°fH") ||
           citation == QString::fromUtf8("°eH");
}

QStringList citations(const MFTervalinRecord& kit)
{
    return kitcheck::listOf(kit.m_citations);
}

QString citationShown(const MFTervalinRecord& kit)
{
    const QStringList forms = citations(kit);
    QString shown = forms.isEmpty() ? QString() : forms.front();
    if (const auto chosen = method::textlist::perTestValue(kit.m_selectedCitation,
                                                           static_cast<std::int32_t>(kit.m_entityNo)))
        if (!chosen->empty())
            shown = QString::fromStdString(*chosen);
    return shown;
}

QString unitList(MFTervalinRecord& kit, UnitRule rule)
{
    const auto groups = method::textlist::split(kit.m_resultsUnit, ';');
    const QString firstGroup = groups.empty() ? QString() : QString::fromStdString(groups.front());
    const QString citation = citationShown(kit);
    switch (groupOf(kit.m_articalNo)) {
    case KitGroup::Hardness:
        if (isDegreeCitation(citation)) {
            kit.m_currentEntityNoSelectedUnit.clear();
            return QString();
        }
        if (rule == UnitRule::Result && !kit.m_differentiation)
            return QStringLiteral("mg/l,ppm,mmol/l");
        return firstGroup;
    case KitGroup::OhCaco3:
        if (citation == kitcheck::kOh) {
            kit.m_currentEntityNoSelectedUnit = kitcheck::kMmolL.toStdString();
            return kitcheck::kMmolL;
        }
        if (citation == kitcheck::kCaco3) {
            kit.m_currentEntityNoSelectedUnit = kitcheck::kMgL.toStdString();
            return kitcheck::kMgL;
        }
        return QString();
    default:
        return firstGroup;
    }
}

QString unitShown(MFTervalinRecord& kit, UnitRule rule)
{
    const QStringList units = unitList(kit, rule).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (units.isEmpty())
        return QString();
    if (units.size() == 1)
        return units.front();
    QString shown = groupOf(kit.m_articalNo) == KitGroup::Microgram ? QString::fromUtf8("µg/l") : kitcheck::kMgL;
    if (const auto chosen =
            method::textlist::perTestValue(kit.m_selectedUnit, static_cast<std::int32_t>(kit.m_entityNo)))
        if (!chosen->empty())
            shown = QString::fromStdString(*chosen);
    return shown;
}

int indexIn(const QStringList& list, const QString& text, int fallback)
{
    const int index = list.indexOf(text);
    return index >= 0 ? index : fallback;
}

bool rememberChoice(std::string& stored, std::int64_t entityNo, const QString& value)
{
    const std::string before = stored;
    stored = method::textlist::setPerTestValue(stored, static_cast<std::int32_t>(entityNo), value.toStdString());
    return stored != before;
}

int pathLengthIndex(const MFTervalinRecord& kit, int cuvettePosition)
{
    QString shown =
        util::EnumStringConverter::text(&util::EnumStringConverter::getECuvettePositionStr, cuvettePosition);
    shown.remove(QStringLiteral(" mm"));
    const QStringList lengths = kitcheck::listOf(kit.m_pathLengths);
    for (int i = 0; i < lengths.size(); ++i) {
        QString length = lengths[i];
        ContextHelper::normalizePathLengthText(length);
        if (length == shown)
            return i;
    }
    return 0;
}

int precisionStep(const MFTervalinRecord& kit, int pathIndex)
{
    const auto codes = method::textlist::split(kit.m_precisions);
    int code = 0;
    if (pathIndex >= 0 && pathIndex < static_cast<int>(codes.size()))
        code = static_cast<int>(method::textlist::toNumber(codes[pathIndex]).value_or(0.0));
    const auto groups = method::textlist::splitGroups(kit.m_resultsValue);
    const double reference =
        groups.empty() ? 0.0 : method::textlist::toNumber(groups.front().front()).value_or(0.0);
    MethodHelper::calculateScaleStep(code, reference);
    return code;
}

int checkDisplayRange(const MFTervalinRecord& kit, int cuvettePosition, QString& value, const QString& formatted)
{
    const int path = pathLengthIndex(kit, cuvettePosition);
    auto low = kitcheck::numberAt(kit.m_rangeLows, path);
    auto high = kitcheck::numberAt(kit.m_rangeHighs, path);
    const auto dl = kitcheck::numberAt(kit.m_displayLows, path);
    const auto dh = kitcheck::numberAt(kit.m_displayHighs, path);
    auto v = kitcheck::valueOf(value);
    if (value == kitcheck::kNaN || !v || !low || !high || !dl || !dh)
        return kitcheck::finish(kit, value, kitcheck::kNaN, kOutOfRange);
    decfloat lowShown = *low;
    lowShown *= decfloat(1.0 - dl->toDouble() * 0.01);
    decfloat highShown = *high;
    highShown *= decfloat(1.0 + dh->toDouble() * 0.01);
    const int step = precisionStep(kit, path);
    for (decfloat* number : {&*v, &*low, &*high, &lowShown, &highShown})
        MethodHelper::roundToStep(*number, step);
    if (kit.m_dilution)
        for (decfloat* bound : {&*low, &*high, &lowShown, &highShown})
            *bound *= kit.m_dilutionfactor;
    const bool inBand = !(*v < lowShown) && !(highShown < *v);
    if (*v < *low && inBand)
        return kitcheck::finish(kit, value, QString::fromUtf8("↓ ") + formatted, kOutOfRange);
    if (*high < *v && inBand)
        return kitcheck::finish(kit, value, QString::fromUtf8("↑ ") + formatted, kOutOfRange);
    if (*v < lowShown)
        return kitcheck::finish(kit, value, QString::fromUtf8("↓LO"), kOutOfRange);
    if (highShown < *v)
        return kitcheck::finish(kit, value, QString::fromUtf8("↑HI"), kOutOfRange);
    return kitcheck::finish(kit, value, formatted, kInRange);
}

int checkColumnRange(const MFTervalinRecord& kit, int cuvettePosition, QString& value, const QString& formatted,
                     int column)
{
    const int path = pathLengthIndex(kit, cuvettePosition);
    auto low = kitcheck::numberAt(kit.m_rangeLows, path, column);
    auto high = kitcheck::numberAt(kit.m_rangeHighs, path, column);
    auto v = kitcheck::valueOf(value);
    if (value == kitcheck::kNaN || !v || !low || !high)
        return kitcheck::finish(kit, value, kitcheck::kNaN, kOutOfRange);
    const int step = precisionStep(kit, path);
    for (decfloat* number : {&*v, &*low, &*high})
        MethodHelper::roundToStep(*number, step);
    if (kit.m_dilution) {
        *low *= kit.m_dilutionfactor;
        *high *= kit.m_dilutionfactor;
    }
    if (*v < *low)
        return kitcheck::finish(kit, value, QStringLiteral("LO"), kOutOfRange);
    if (*high < *v)
        return kitcheck::finish(kit, value, QStringLiteral("HI"), kOutOfRange);
    return kitcheck::finish(kit, value, formatted, kInRange);
}

QString yesNoText(bool on)
{
    const auto& tr = translator::UVTranslator::current();
    return on ? tr.getBoolYesStr() : tr.getBoolNoStr();
}

QString printoutText(int type)
{
    const auto& tr = translator::UVTranslator::current();
    switch (type) {
    case 0:
        return tr.getEPrintoutType_NoStr();
    case 1:
        return tr.getEPrintoutType_ShortStr();
    case 2:
        return tr.getEPrintoutType_LongStr();
    default:
        return QString();
    }
}

QString lotText(const QString& lot)
{
    if (lot.isEmpty() || lot == QLatin1String("None"))
        return translator::UVTranslator::current().getSpectroNoneStr();
    return lot;
}

std::vector<QString> resultHeader(const QString& unit)
{
    const auto& tr = translator::UVTranslator::current();
    QString concentration = tr.getConcAbbrText();
    if (!unit.isEmpty())
        concentration += QStringLiteral(" [%1]").arg(unit);
    return {tr.getNameStr(), concentration};
}

bool expertMode()
{
    return g_UserMode == eExpertMode;
}

namespace testkitresults_detail {

template <typename Step> void take(method::MFStepHandle<Step>& handle, resource::MethodEditSession& session)
{
    if (!session.isActive())
        return;
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, step) >= 0)
        handle.assign(step);
}

template <typename Record, typename Step> Record* recordOf(const method::MFStepHandle<Step>& handle)
{
    return handle.getCopy() != nullptr ? &handle.getCopy()->getRecord() : nullptr;
}

} // namespace testkitresults_detail

void KitCopies::take(resource::MethodEditSession& session)
{
    kitcheck::take(m_kit, session);
    kitcheck::take(m_wavePath, session);
    kitcheck::take(m_opticalPath, session);
    kitcheck::take(m_report, session);
    kitcheck::take(m_title, session);
}

void KitCopies::takeKit(resource::MethodEditSession& session)
{
    kitcheck::take(m_kit, session);
}

bool KitCopies::storeKit(resource::MethodEditSession& session) const
{
    return m_kit.commit() && session.commit();
}

MFTervalinRecord& KitCopies::kit() const
{
    static MFTervalinRecord none;
    if (m_kit.getCopy() == nullptr) {
        none = MFTervalinRecord();
        return none;
    }
    return m_kit.getCopy()->getRecord();
}

MFWavePathRecord* KitCopies::wavePath() const
{
    return kitcheck::recordOf<MFWavePathRecord>(m_wavePath);
}

MFReportRecord* KitCopies::report() const
{
    return kitcheck::recordOf<MFReportRecord>(m_report);
}

MFTitleRecord* KitCopies::title() const
{
    return kitcheck::recordOf<MFTitleRecord>(m_title);
}

int KitCopies::cuvettePosition() const
{
    const auto* path = kitcheck::recordOf<MFOpticalPathRecord>(m_opticalPath);
    return path != nullptr ? static_cast<int>(path->m_cuvettePosition) : 0;
}

bool KitCopies::differentiation() const
{
    return kit().m_allowDifferential && kit().m_differentiation;
}

QString KitCopies::dilutionValue() const
{
    return yesNoText(kit().m_dilution);
}

QString KitCopies::differentiationValue() const
{
    return yesNoText(kit().m_differentiation);
}

QString KitCopies::dilutionFactorValue() const
{
    return QString::number(kit().m_dilutionfactor.toDouble(), 'f', 3);
}

QString KitCopies::turbidityCorrectionValue() const
{
    return yesNoText(wavePath() != nullptr && wavePath()->m_backgroundCorrect);
}

QString KitCopies::printOutValue() const
{
    return report() != nullptr ? printoutText(report()->m_printoutType) : QString();
}

QString KitCopies::exportToUsbValue() const
{
    return report() != nullptr ? printoutText(report()->m_exportToUSB) : QString();
}

int KitCopies::checkDisplayRange(QString& value, const QString& formatted) const
{
    return testkit::checkDisplayRange(kit(), cuvettePosition(), value, formatted);
}

int KitCopies::checkColumnRange(QString& value, const QString& formatted, int column) const
{
    return testkit::checkColumnRange(kit(), cuvettePosition(), value, formatted, column);
}

} // namespace context::testkit
