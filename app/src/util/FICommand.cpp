#include "util/FICommand.h"

#include "core/log.h"

#include <iterator>

namespace util {

std::int32_t finalInspectionId(const std::string& code)
{
    for (std::size_t i = 0; i < std::size(kFinalInspectionCommands); ++i)
        if (code == kFinalInspectionCommands[i].code)
            return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace util

FICommand::FICommand(std::int32_t id, const std::string& content) : m_id(id), m_content(content)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "new FI command id %d!!!!!!!", id);
    reset();
}

void FICommand::reset()
{
    m_option = kResetOption;
    m_flag = 0;
    m_text2.clear();
    m_text1.clear();
    m_text3.clear();
}

FICommand parseFICommand(const std::string& line)
{
    const std::string code = line.substr(0, 5);
    std::string content;
    const auto open = line.find('<', code.size());
    const auto close = line.rfind('>');
    if (open != std::string::npos && close != std::string::npos && close > open)
        content = line.substr(open + 1, close - open - 1);
    return FICommand(util::finalInspectionId(code), content);
}
