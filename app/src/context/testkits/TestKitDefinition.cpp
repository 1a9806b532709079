#include "context/testkits/TestKitDefinition.h"

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodLookup.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

#include <QRegularExpression>
#include <QStringList>

#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace context::testkit {

namespace testkitdefinition_detail {

std::atomic<std::uint32_t> g_groupedArticleNumber{0};

// The k-th child element, counted from 0.
pugi::xml_node childAt(const pugi::xml_node& node, int k)
{
    int i = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (i++ == k)
            return child;
    }
    return pugi::xml_node();
}

bool hasText(const pugi::xml_node& element)
{
    return element && element.child_value()[0] != '\0';
}

std::string plain(const pugi::xml_node& element)
{
    return element.child_value();
}

std::string decoded(const pugi::xml_node& element)
{
    return WatertestMethodLookup::decodeBase64Text(element.child_value());
}

long decodedLong(const pugi::xml_node& element)
{
    return std::strtol(decoded(element).c_str(), nullptr, 10);
}

// Sets the field when the element has a text.
void take(const pugi::xml_node& element, std::string& field)
{
    if (hasText(element))
        field = decoded(element);
}

template <typename Number> void takeNumber(const pugi::xml_node& element, Number& field)
{
    if (hasText(element))
        field = static_cast<Number>(decodedLong(element));
}

void takeDecimal(const pugi::xml_node& element, decfloat& field)
{
    if (hasText(element))
        field = decfloat(decoded(element).c_str());
}

// A "$" key is translated (the undefined-type text when it has none).
QString citationOf(const pugi::xml_node& element)
{
    const std::string text = plain(element);
    if (text.find('$') == std::string::npos)
        return QString::fromStdString(text);
    const QString translated = ContextHelper::getTestNameTranslation(text);
    return translated.isEmpty() ? translator::UVTranslator::current().getEInstrumentType_UndefinedStr()
                                : translated;
}

// The number a record is the entry for, when its devices (the entity's
// field at devicesAt) count for this instrument.
std::optional<long> entryNumber(const pugi::xml_node& record, int devicesAt, int numberAt)
{
    if (record.type() != pugi::node_element)
        return std::nullopt;
    const pugi::xml_node entity = childAt(childAt(record, 0), 0);
    if (!WatertestMethodLookup::countsForInstrument(decoded(childAt(entity, devicesAt))))
        return std::nullopt;
    return decodedLong(childAt(entity, numberAt));
}

// The first entry for the test, or a null node.
pugi::xml_node findEntry(const pugi::xml_document& document, std::uint32_t testNumber,
                         std::optional<long> (*numberOf)(const pugi::xml_node&))
{
    for (pugi::xml_node entry : document.document_element().children())
        if (numberOf(entry) == static_cast<long>(testNumber))
            return entry;
    return pugi::xml_node();
}

bool load(pugi::xml_document& document, const std::string& path)
{
    if (path.empty())
        return false;
    const pugi::xml_parse_result parsed = importexport::loadBoundedXml(document, path, pugi::parse_default);
    if (!parsed) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "testkit::load %s: %s", path.c_str(),
                       parsed.description());
        return false;
    }
    return true;
}

} // namespace testkitdefinition_detail

KitGroup groupOf(std::int64_t articleNo)
{
    switch (articleNo) {
    case 742385:
    case 759026:
        return KitGroup::Hardness;
    case 795203:
        return KitGroup::OhCaco3;
    case 783592:
        return KitGroup::Microgram;
    default:
        return KitGroup::Other;
    }
}

void setGroupedArticleNumber(std::uint32_t articleNo)
{
    testkitdefinition_detail::g_groupedArticleNumber = articleNo;
}

std::uint32_t groupedArticleNumber()
{
    return testkitdefinition_detail::g_groupedArticleNumber;
}

std::optional<KitCode> parseKitCode(const QByteArray& payload)
{
    if (payload.size() < 13)
        return std::nullopt;
    const auto byte = [&](int i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(payload[i]));
    };
    KitCode code;
    code.testNumber = byte(1) | (byte(2) << 8);
    code.lot = QString::fromLatin1(payload.mid(3, 8));
    code.expiryMonth = byte(11);
    code.expiryYear = byte(12);
    // A month outside 1 to 12 names no expiry: the code was not read right.
    if (code.expiryMonth < 1 || code.expiryMonth > 12)
        return std::nullopt;
    return code;
}

bool isReagentExpired(std::uint32_t year, std::uint32_t month, const QDate& today)
{
    if (today.year() < 2001)
        return false;
    const int expiryYear = 2000 + static_cast<int>(year);
    if (expiryYear != today.year())
        return expiryYear < today.year();
    return static_cast<int>(month) < today.month();
}

std::string expiryDateText(std::uint32_t year, std::uint32_t month)
{
    const int fullYear = 2000 + static_cast<int>(year);
    return std::to_string(fullYear) + "/" + std::to_string(month) + "/" +
           std::to_string(MethodHelper::getDaysOfMonth(fullYear, static_cast<int>(month)));
}

QString convertCitation(QString text)
{
    static const QChar kSubscripts[] = {QChar(0x2081), QChar(0x2082), QChar(0x2083),
                                        QChar(0x2084), QChar(0x2085), QChar(0x2086),
                                        QChar(0x2087), QChar(0x2088), QChar(0x2089)};
    for (int digit = 1; digit <= 9; ++digit)
        text.replace(QStringLiteral("_%1").arg(digit), QString(kSubscripts[digit - 1]));
    static const QRegularExpression kLetter(QStringLiteral("_([a-zA-Z])"));
    QRegularExpressionMatch match;
    while ((match = kLetter.match(text)).hasMatch())
        text.replace(match.captured(0), match.captured(1).toLower());
    return text;
}

namespace testkitdefinition_detail {

void resetRun(const FillRequest& request, KitSteps& steps)
{
    MFTervalinRecord& kit = steps.kit;
    kit.m_spec_db_name = request.testFile;
    kit.m_articalNo = request.keyedArticleNumber;
    kit.m_LotNo = request.lot.isEmpty() ? std::string("None") : request.lot.toStdString();
    if (!request.restart) {
        kit.m_dilution = false;
        kit.m_dilutionfactor = decfloat("1");
        steps.blank.m_remeasureBlank = true;
        kit.m_differentiation = false;
        steps.wavePath.m_backgroundCorrect = false;
        steps.report.m_printoutType = ePrintoutTypeid_PrintoutType_Short;
        steps.report.m_exportToUSB = eExportToUSBTypeid_ExportToUSBType_No;
    }
}

// The values a test entry gives only where it has them, as none before the
// entry is read: nothing the entry lacks stays from the kit filled before.
// The article stays the keyed one until the entry names its own.
void clearEntryValues(KitSteps& steps)
{
    MFTervalinRecord& kit = steps.kit;
    for (std::string* field : {&kit.m_entityName, &kit.m_entityVersion, &kit.m_devices, &kit.m_categories,
                               &kit.m_bundleCode, &kit.m_hidden})
        field->clear();
    kit.m_entityNo = 0;
    kit.m_rbValue = decfloat("0.0");
    kit.m_calDegree = 0;
    // No turbidity wavelength: none.
    steps.wavePath.m_wavelength1 = decfloat("0.0");
    steps.wavePath.m_lamdaCorrect = decfloat("0.0");
}

} // namespace testkitdefinition_detail

std::optional<long> testEntryNumber(const pugi::xml_node& record)
{
    return testkitdefinition_detail::entryNumber(record, 3, 1);
}

std::optional<long> differentiationEntryNumber(const pugi::xml_node& record)
{
    return testkitdefinition_detail::entryNumber(record, 2, 0);
}

bool loadTestDefinition(const FillRequest& request, KitSteps& steps)
{
    using namespace testkitdefinition_detail;
    resetRun(request, steps);
    pugi::xml_document document;
    if (!load(document, request.testFile))
        return false;
    const pugi::xml_node entry = findEntry(document, request.testNumber, testEntryNumber);
    if (!entry)
        return false;
    readTestEntry(entry, request, steps);
    return true;
}

void readTestEntry(const pugi::xml_node& record, const FillRequest& request, KitSteps& steps)
{
    using namespace testkitdefinition_detail;
    resetRun(request, steps);
    clearEntryValues(steps);
    MFTervalinRecord& kit = steps.kit;
    const pugi::xml_node group = childAt(record, 0);
    const pugi::xml_node entity = childAt(group, 0);
    take(childAt(entity, 0), kit.m_entityName);
    takeNumber(childAt(entity, 1), kit.m_entityNo);
    take(childAt(entity, 2), kit.m_entityVersion);
    take(childAt(entity, 3), kit.m_devices);
    takeNumber(childAt(entity, 4), kit.m_articalNo);
    take(childAt(entity, 5), kit.m_categories);
    take(childAt(entity, 6), kit.m_bundleCode);
    take(childAt(entity, 7), kit.m_hidden);

    std::string* ranges[] = {&kit.m_pathLengths, &kit.m_rangeLows,    &kit.m_rangeHighs,
                             &kit.m_displayLows, &kit.m_displayHighs, &kit.m_precisions};
    for (std::string* field : ranges)
        field->clear();
    for (pugi::xml_node range : childAt(group, 1).children()) {
        if (range.type() != pugi::node_element)
            continue;
        if (std::string(range.name()) == "Reference") {
            takeDecimal(range, steps.opticalPath.m_referencePathLength);
            break;
        }
        for (int i = 0; i < 6; ++i)
            if (hasText(childAt(range, i)))
                *ranges[i] += decoded(childAt(range, i)) + ",";
    }

    const pugi::xml_node wavelengths = childAt(group, 3);
    takeDecimal(childAt(wavelengths, 0), steps.wavePath.m_wavelength1);
    takeDecimal(childAt(wavelengths, 1), steps.wavePath.m_lamdaCorrect);
    if (!request.restart)
        kit.m_allTurbidityCorr = !steps.wavePath.m_lamdaCorrect.isZero();

    const pugi::xml_node calibration = childAt(group, 4);
    takeDecimal(childAt(calibration, 0), kit.m_rbValue);
    if (hasText(childAt(calibration, 1)))
        kit.m_calDegree = static_cast<std::int16_t>(decodedLong(childAt(calibration, 1)) % 256);
    kit.m_calCoeffs.clear();
    for (pugi::xml_node coefficient : childAt(calibration, 2).children())
        if (coefficient.type() == pugi::node_element && hasText(coefficient))
            kit.m_calCoeffs += decoded(coefficient) + ",";

    QStringList citations;
    QStringList units;
    QStringList values;
    for (pugi::xml_node form : childAt(group, 5).children()) {
        if (form.type() != pugi::node_element)
            continue;
        if (hasText(childAt(form, 4)))
            citations << citationOf(childAt(form, 4));
        QStringList formUnits;
        QStringList formValues;
        for (pugi::xml_node unit : childAt(form, 5).children()) {
            if (unit.type() != pugi::node_element)
                continue;
            if (hasText(childAt(unit, 0)))
                formUnits << QString::fromStdString(decoded(childAt(unit, 0)));
            if (hasText(childAt(unit, 1)))
                formValues << QString::fromStdString(decoded(childAt(unit, 1)));
        }
        units << formUnits.join(',');
        values << formValues.join(',');
    }
    kit.m_citations = convertCitation(citations.join(',')).toStdString();
    QString unitText = units.join(';');
    if (groupOf(kit.m_articalNo) == KitGroup::Microgram)
        unitText.replace(QLatin1Char('?'), QChar(0x00B5));
    kit.m_resultsUnit = unitText.toStdString();
    kit.m_resultsValue = values.join(';').toStdString();

    // A switch without a text is off.
    const pugi::xml_node switches = childAt(group, 6);
    const auto on = [&](int k) {
        return hasText(childAt(switches, k)) && decoded(childAt(switches, k)) != "false";
    };
    if (!request.restart)
        kit.m_allowUserRB = on(0);
    kit.m_allowSipper = on(2);
    if (!request.restart)
        kit.m_allowDifferential = on(3) || request.combined;
}

bool loadDifferentiationDefinition(const FillRequest& request, KitSteps& steps)
{
    using namespace testkitdefinition_detail;
    const QStringList files = WatertestMethodLookup::definitionFiles(request.differentiationFolder);
    if (files.isEmpty())
        return false;
    pugi::xml_document document;
    if (!load(document, files.first().toStdString()))
        return false;
    const pugi::xml_node entry = findEntry(document, request.testNumber, differentiationEntryNumber);
    if (!entry)
        return false;
    readDifferentiationEntry(entry, steps);
    return true;
}

void readDifferentiationEntry(const pugi::xml_node& record, KitSteps& steps)
{
    using namespace testkitdefinition_detail;
    const pugi::xml_node group = childAt(record, 0);
    MFTervalinDiffRecord& diff = steps.diff;
    const pugi::xml_node entity = childAt(group, 0);
    takeNumber(childAt(entity, 0), diff.m_entityNo);
    takeNumber(childAt(entity, 3), diff.m_articalNo);
    take(childAt(entity, 1), diff.m_entityVersion);
    take(childAt(entity, 2), diff.m_devices);

    diff.m_pathLengths.clear();
    QStringList lows;
    QStringList highs;
    QStringList precisions;
    for (pugi::xml_node child : childAt(group, 1).children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string name = child.name();
        if (name == "Reference") {
            takeDecimal(child, steps.opticalPath.m_referencePathLength);
            break;
        }
        if (name != "Length")
            continue;
        QStringList low;
        QStringList high;
        QStringList precision;
        for (pugi::xml_node value : child.children()) {
            const std::string field = value.name();
            const QString text = QString::fromStdString(decoded(value));
            if (field == "Value" && hasText(value))
                diff.m_pathLengths += "," + text.toStdString();
            else if (field == "RangeLow" && hasText(value))
                low << text;
            else if (field == "RangeHigh")
                high << text;
            else if (field == "Precision")
                precision << text;
        }
        lows << low.join(',');
        highs << high.join(',');
        precisions << precision.join(',');
    }
    diff.m_rangeLows = lows.join(';').toStdString();
    diff.m_rangeHighs = highs.join(';').toStdString();
    diff.m_precisions = precisions.join(';').toStdString();

    QStringList ids;
    QStringList expressions;
    QStringList citations;
    QStringList units;
    for (pugi::xml_node result : childAt(group, 3).children()) {
        if (result.type() != pugi::node_element)
            continue;
        ids << QString::fromStdString(plain(childAt(result, 0)));
        expressions << QString::fromStdString(decoded(childAt(result, 2)));
        citations << citationOf(childAt(result, 4));
        QStringList resultUnits;
        for (pugi::xml_node unit : childAt(result, 5).children())
            if (unit.type() == pugi::node_element)
                resultUnits << QString::fromStdString(decoded(childAt(unit, 0)));
        units << resultUnits.join(',') + ";";
    }
    diff.m_Ids = ids.join(',').toStdString();
    diff.m_resultsExpression = expressions.join(';').toStdString();
    diff.m_citations = convertCitation(citations.join(',')).toStdString();
    diff.m_resultsUnit = units.join(QString()).toStdString();
}

bool fillFromDefinitions(const FillRequest& request, KitSteps& steps)
{
    // What either definition gives is this kit's alone: no difference test
    // without its own differentiation entry, no reference path length
    // without its own element (0: none, the current length counts).
    steps.diff = MFTervalinDiffRecord();
    steps.opticalPath.m_referencePathLength = decfloat("0.0");
    if (request.combined)
        loadDifferentiationDefinition(request, steps);
    return loadTestDefinition(request, steps);
}

} // namespace context::testkit
