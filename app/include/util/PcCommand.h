#pragma once
// PC-software command lines of the PC link: the vocabulary with its command
// ids, and the parsed form of one line.
//
// A line is a code, optionally one blank and a parameter text ("CN",
// "M76 2", "M26 G 0 <orv-db ..."). Codes that come in a read and a write
// form have two ids: the code alone is the read, the code with a parameter
// the write. The reply codes of ids 0 to 30 are util::pccmd's.

#include <cstdint>
#include <string>

namespace util {

// Command ids of the PC-software set; 16, 17, 44 and 45 are not used.
enum EKDCommand : std::int32_t
{
    eKDCommand_None = 0,
    eKDCommand_CN_Connect = 1,
    eKDCommand_C8_ReadFavorites = 2,
    eKDCommand_C9_WriteFavorites = 3,
    eKDCommand_I2_InstrumentType = 4,
    eKDCommand_I3_SoftwareVersion = 5,
    eKDCommand_I4_OpticalUnitFirmware = 6,
    eKDCommand_I5_InstrumentSerial = 7,
    eKDCommand_I6_OpticalUnitSerial = 8,
    eKDCommand_I7_Fixed = 9,
    eKDCommand_M23 = 10,
    eKDCommand_M24 = 11,
    eKDCommand_M25_AllMethods = 12,
    eKDCommand_M26_AppContent = 13,
    eKDCommand_M37_WatertestSet = 14,
    eKDCommand_M38_DifferentiationSet = 15,
    eKDCommand_M76_DateFormat = 18,
    eKDCommand_M76_DateFormat_Write = 19,
    eKDCommand_M77_TimeFormat = 20,
    eKDCommand_M77_TimeFormat_Write = 21,
    eKDCommand_DAT_Date = 22,
    eKDCommand_DAT_Date_Write = 23,
    eKDCommand_TIM_Time = 24,
    eKDCommand_TIM_Time_Write = 25,
    eKDCommand_SER_ServiceInfo = 26,
    eKDCommand_CNQ_Disconnect = 27,
    eKDCommand_LK_Lock = 28,
    eKDCommand_LKQ_Unlock = 29,
    eKDCommand_SM_Answer = 30,
    eQDProduction_YM = 31,
    eQDProduction_PF05_MainBoardId = 32,
    eQDProduction_PF05_MainBoardId_Write = 33,
    eQDProduction_PF09_SNR = 34,
    eQDProduction_PF09_SNR_Write = 35,
    eQDProduction_PF06_InstruVers = 36,
    eQDProduction_PF06_InstruVers_Write = 37,
    eQDProduction_PF101_OpUnitVers = 38,
    eQDProduction_PF101_OpUnitVers_Write = 39,
    eQDProduction_PF102_SpectroVers = 40,
    eQDProduction_PF102_SpectroVers_Write = 41,
    eQDProduction_PF103_CpuVers = 42,
    eQDProduction_PF103_CpuVers_Write = 43,
    eQDProduction_PF08_InstruType = 46,
    eQDProduction_PF08_InstruType_Write = 47,
    eQDProduction_PF12_IsFirstStart = 48,
    eQDProduction_PF_ServiceHistoryInitialEntry = 49,
    eQDProduction_PF105 = 50,
    eQDProduction_YR = 51,
    eQDProduction_YMQ = 52,
};

inline constexpr std::int32_t kLastPcCommandId = eQDProduction_YMQ;
// Ids from here on are the production commands.
inline constexpr std::int32_t kFirstProductionCommandId = eQDProduction_YM;

struct PcSoftwareCode
{
    const char* code;
    std::int32_t readId;
    std::int32_t writeId; // equal to readId for a code without a write form
};

// In ascending id order.
inline constexpr PcSoftwareCode kPcSoftwareCommands[] = {
    {"None", 0, 0},    {"CN", 1, 1},      {"C8", 2, 2},     {"C9", 3, 3},     {"I2", 4, 4},
    {"I3", 5, 5},      {"I4", 6, 6},      {"I5", 7, 7},     {"I6", 8, 8},     {"I7", 9, 9},
    {"M23", 10, 10},   {"M24", 11, 11},   {"M25", 12, 12},  {"M26", 13, 13},  {"M37", 14, 14},
    {"M38", 15, 15},   {"M76", 18, 19},   {"M77", 20, 21},  {"DAT", 22, 23},  {"TIM", 24, 25},
    {"SER", 26, 26},   {"CNQ", 27, 27},   {"LK", 28, 28},   {"LKQ", 29, 29},  {"SM", 30, 30},
    {"YM", 31, 31},    {"PF05", 32, 33},  {"PF09", 34, 35}, {"PF06", 36, 37}, {"PF101", 38, 39},
    {"PF102", 40, 41}, {"PF103", 42, 43}, {"PF08", 46, 47}, {"PF12", 48, 48}, {"PFSHIE", 49, 49},
    {"PF105", 50, 50}, {"YR", 51, 51},    {"YMQ", 52, 52}};

// The remote-protocol vocabulary: recognised, never acted on; id = index.
inline constexpr const char* kRemoteProtocolCommands[] = {"None", "HESK"};

// The command field of a line: for a line beginning with "@" its first five
// characters, otherwise the text before the first blank.
std::string pcCommandField(const std::string& line);

} // namespace util

// One PC-software command line: the id (0 for a line in no row) and the
// parameter text after the code's blank (empty when there is none).
struct PcCommand
{
    std::int32_t m_id = 0;
    std::string m_content;
};

// Parses one line (without its line end); never fails.
PcCommand parsePcCommand(const std::string& line);
