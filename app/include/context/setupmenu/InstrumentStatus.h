#pragma once
// The instrument's status and system information as the settings screen
// exports it to the USB stick: the outcome of the last initialisations and
// adjustments kept in the stored service methods ("X01" to "X04", "Y01",
// "Z01"), live readings of the measuring cell (the settings screen's
// read-outs, on one lease), identity, lamp usage and the last service, as
// rows of two text cells. A read-out whose method cannot be
// read, and a cell value that was not read, show "--". Any thread: the
// methods are read through read sessions, the cell under one execute lease.

#include "importexport/StickOutcome.h"
#include "resource/settings/GeneralSettingsRecord.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}
namespace util {
class Spreadsheet;
}
namespace importexport::component {
class ImportExportProxy;
}

namespace context {

class InstrumentStatus
{
public:
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;
    static constexpr const char* kUnread = "--";

    // What the settings screen adds: its lamp usage texts and the general
    // settings it holds.
    struct ScreenValues
    {
        std::string lampHoursValue;
        std::string lampFlashesValue;
        GeneralSettingsRecord settings;
    };

    // "Passed", "Failed" ("Low" also for the light source); kUnread when the
    // method or its step cannot be read.
    static std::string getFilterInitialization(const Resources& resources);
    static std::string getGratingInitialization(const Resources& resources);
    static std::string getWavelengthCalibration(const Resources& resources);
    static std::string getLightSourceInitialization(const Resources& resources);
    // The date of the last run in the user's format (empty when it never
    // ran) and its raw results; false, both kUnread, when unreadable.
    static bool getDarkCurrentAdjustment(const Resources& resources, const GeneralSettingsRecord& settings,
                                         std::string& date, std::string& results);
    static bool getBaselineAdjustment(const Resources& resources, const GeneralSettingsRecord& settings,
                                      std::string& date, std::string& results);
    // Appends the table's rows.
    static void getSystemInfoData(util::Spreadsheet& table, const Resources& resources,
                                  const ScreenValues& screen);
    // Builds the table (tab-separated) and writes the status file to the
    // stick through the exporter; true when written. outcome, when given,
    // tells what the stick stopped and how many files stand on it.
    static bool
    exportSystemInfoToUsb(const Resources& resources,
                          const std::shared_ptr<importexport::component::ImportExportProxy>& exporter,
                          const ScreenValues& screen, importexport::StickOutcome* outcome = nullptr);
};

} // namespace context
