#include "PrintoutSection.h"

#include "methods/TextList.h"
#include "translator/UVTranslator.h"

#include <QString>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace protocolservice::component::printout {

using translator::UVTranslator;

int leadingInt(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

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

std::string commaLabel(const QString& label)
{
    return QString(label).replace(QStringLiteral("__"), QStringLiteral(",")).toStdString();
}

} // namespace protocolservice::component::printout
