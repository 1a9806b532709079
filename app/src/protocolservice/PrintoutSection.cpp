#include "PrintoutSection.h"

#include "methods/steps/TextList.h"
#include "translator/UVTranslator.h"

#include <QString>

namespace protocolservice::component::printout {

using translator::UVTranslator;

double leadingDouble(const std::string& text)
{
    return method::textlist::leadingNumber(text).value_or(0.0);
}

std::string wavelengthLabel(const std::string& text)
{
    return QString::number(leadingDouble(text), 'f', 1).toStdString();
}

std::string entry(const std::vector<std::string>& list, std::size_t i)
{
    return i < list.size() ? list[i] : PrintoutResults::kNoValue;
}

std::string statusText(const std::string& stored)
{
    if (stored == "Passed")
        return texts::tr(&UVTranslator::getColorresultAsbcPassFreeturbidityStr);
    if (stored == "Failed")
        return texts::tr(&UVTranslator::getColorresultAsbcFailStr);
    return stored;
}

std::string enumName(QString (util::EnumStringConverter::*name)(int), int value)
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    return converter != nullptr ? (converter->*name)(value).toStdString() : std::string();
}

void addReferenceRows(PrintoutSection& section, const PrintoutResults& results)
{
    section.add(texts::tr(&UVTranslator::getReferenceMaterialIdStr), results.text("ReferenceMaterialID"));
    section.add(texts::tr(&UVTranslator::getCertificationIdStr), results.text("CertificationID"));
}

std::string commaLabel(const QString& label)
{
    return QString(label).replace(QStringLiteral("__"), QStringLiteral(",")).toStdString();
}

} // namespace protocolservice::component::printout
