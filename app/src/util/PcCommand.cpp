#include "util/PcCommand.h"

namespace util {

std::string pcCommandField(const std::string& line)
{
    if (!line.empty() && line[0] == '@')
        return line.substr(0, 5);
    return line.substr(0, line.find(' '));
}

} // namespace util

PcCommand parsePcCommand(const std::string& line)
{
    PcCommand command;
    const std::string field = util::pcCommandField(line);
    if (field.size() < line.size() && line[field.size()] == ' ')
        command.m_content = line.substr(field.size() + 1);
    for (const util::PcSoftwareCode& row : util::kPcSoftwareCommands) {
        if (field == row.code) {
            command.m_id = command.m_content.empty() ? row.readId : row.writeId;
            break;
        }
    }
    return command;
}
