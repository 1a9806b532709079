#pragma once
// Final-inspection command lines of the PC link: "@", four capital letters
// and optionally a parameter between "<" and ">" ("@GTFA", "@WPSN<A123>").
// The vocabulary with its ids, and the record a parsed line travels in from
// the USB device port to the final-inspection command set.

#include <cstdint>
#include <string>

namespace util {

// The final-inspection command ids: the index of the code in
// kFinalInspectionCommands.
enum eFICommand : std::int32_t
{
    eFICommand_GTFA = 0,
    eFICommand_RTUS,
    eFICommand_RDVC,
    eFICommand_RPSN,
    eFICommand_WPSN,
    eFICommand_RSNR,
    eFICommand_WSNR,
    eFICommand_ROEM,
    eFICommand_WOEM,
    eFICommand_STIM,
    eFICommand_OITL,
    eFICommand_OIXL,
    eFICommand_RTLS,
    eFICommand_RXLS,
    eFICommand_TCLS,
    eFICommand_XCLS,
    eFICommand_PFLW,
    eFICommand_RFLW,
    eFICommand_PGRT,
    eFICommand_RFLS,
    eFICommand_GMFL,
    eFICommand_GFLW,
    eFICommand_GTWL,
    eFICommand_RDWL,
    eFICommand_RWLS,
    eFICommand_GMWL,
    eFICommand_SBCT,
    eFICommand_RGAN,
    eFICommand_GGAN,
    eFICommand_RSLS,
    eFICommand_RSCT,
    eFICommand_RBCD,
    eFICommand_RUDF,
    eFICommand_RDKC,
    eFICommand_CDKC,
    eFICommand_CAWL,
    eFICommand_MBLK,
    eFICommand_MSPL,
    eFICommand_MENG,
    eFICommand_SSBK,
    eFICommand_SBLK,
    eFICommand_SSSP,
    eFICommand_SSPL,
    eFICommand_SSEN,
    eFICommand_SSPA,
    eFICommand_SSEP,
    eFICommand_REPR,
    eFICommand_WEPR,
    eFICommand_RSEE,
    eFICommand_RBOT,
};

struct FinalInspectionCode
{
    const char* code;
    bool cell; // the four letters are also a measuring-cell command
};

inline constexpr FinalInspectionCode kFinalInspectionCommands[] = {
    {"@GTFA", true},  {"@RTUS", true}, {"@RDVC", true},  {"@RPSN", true},  {"@WPSN", true},  {"@RSNR", false},
    {"@WSNR", false}, {"@ROEM", true}, {"@WOEM", true},  {"@STIM", false}, {"@OITL", true},  {"@OIXL", true},
    {"@RTLS", true},  {"@RXLS", true}, {"@TCLS", true},  {"@XCLS", true},  {"@PFLW", true},  {"@RFLW", true},
    {"@PGRT", true},  {"@RFLS", true}, {"@GMFL", true},  {"@GFLW", true},  {"@GTWL", true},  {"@RDWL", true},
    {"@RWLS", true},  {"@GMWL", true}, {"@SBCT", true},  {"@RGAN", true},  {"@GGAN", true},  {"@RSLS", true},
    {"@RSCT", true},  {"@RBCD", true}, {"@RUDF", false}, {"@RDKC", true},  {"@CDKC", true},  {"@CAWL", true},
    {"@MBLK", true},  {"@MSPL", true}, {"@MENG", true},  {"@SSBK", true},  {"@SBLK", true},  {"@SSSP", true},
    {"@SSPL", true},  {"@SSEN", true}, {"@SSPA", true},  {"@SSEP", true},  {"@REPR", false}, {"@WEPR", false},
    {"@RSEE", false}, {"@RBOT", false}};

// The id of a five-character code, or -1.
std::int32_t finalInspectionId(const std::string& code);

} // namespace util

// One final-inspection command. Copied member by member wherever it is
// handed on.
class FICommand
{
public:
    static constexpr std::uint32_t kResetOption = 0x02000000;

    // Empty texts; id, option and flag come with the assignment that follows.
    FICommand() = default;
    // Logs "new FI command id %d!!!!!!!" on ALWAYS, then reset().
    FICommand(std::int32_t id, const std::string& content);

    // Option 0x02000000, flag 0, the first three further texts empty.
    void reset();

    std::int32_t m_id = -1;
    std::string m_content;
    std::uint32_t m_option = 0;
    std::uint8_t m_flag = 0;
    std::string m_text1;
    std::string m_text2;
    std::string m_text3;
    std::string m_text4;
};

// Parses one line: its first five characters are the code (-1 when not in
// the table), the content is the text between the first "<" and the last
// ">" after it (empty when either is missing).
FICommand parseFICommand(const std::string& line);
