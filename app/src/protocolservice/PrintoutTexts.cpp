#include "protocolservice/PrintoutTexts.h"

#include "util/EnumStringConverter.h"

namespace protocolservice::texts {

namespace {
template <typename Fn> std::string converted(Fn fn)
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    return converter != nullptr ? fn(*converter).toStdString() : std::string();
}
} // namespace

std::string tr(Getter getter)
{
    return (translator::UVTranslator::current().*getter)().toStdString();
}

std::string unitName(std::int32_t unit)
{
    return converted([unit](util::EnumStringConverter& c) { return c.getEUnitStr(unit); });
}

std::string analysisTypeName(std::int32_t type)
{
    return converted([type](util::EnumStringConverter& c) { return c.getEAnalysisTypeStr(type); });
}

std::string instrumentTypeName(std::int32_t type)
{
    return converted([type](util::EnumStringConverter& c) { return c.getEInstrumentTypeStr(type); });
}

std::string yesNo(bool yes)
{
    return converted([yes](util::EnumStringConverter& c) { return c.getBoolYesNoStr(yes); });
}

} // namespace protocolservice::texts
