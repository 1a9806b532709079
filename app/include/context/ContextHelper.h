#pragma once
// Helpers shared by the screens: calendar arithmetic, the display backlight
// and the EEPROM's upgrade marker.

#include "core/datetime.h"
#include "core/decfloat.h"
#include "errorhandling/ErrInfo.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace resource::component {
class ResourceServiceProxy;
}

class ContextHelper
{
public:
    // The date-time that many calendar days later (earlier for a negative
    // count) with the same time of day, in the same kind (local or UTC).
    static core::datetime addDaysToDate(const core::datetime& date, std::int32_t days);
    // Calendar days from the first date to the second, time of day ignored;
    // negative when the second is earlier.
    static std::int64_t daysBetweenDates(const core::datetime& from, const core::datetime& to);
    // The wavelength rounded to the instrument's wavelength step, with one
    // decimal: cut to hundredths, then with a step of 0.5 hundredths below 25
    // round down, 25 to 74 give the half, 75 and above round up; with any
    // other step below 50 round down, 50 and above up. Negative values are
    // rounded like their magnitude; NaN and infinities pass unchanged.
    static decfloat roundToWavelengthStep(const decfloat& wavelength, const decfloat& step);
    // Levels 1 (dimmed) and 8 (normal) only: writes the backlight brightness
    // through the process runner (withheld and logged on a host build); an
    // error record for any other level or a failed command.
    static errorhandling::ErrInfo setBacklightLevel(std::uint32_t level);

    // The upgrade marker a firmware update leaves in the EEPROM for the next
    // start: 0 no upgrade pending, 1 instrument firmware, 2 optical-unit
    // firmware. Each call leases "RES_EEPROM" for the one operation; a refused
    // lease is logged and answered false without touching the EEPROM.
    static constexpr std::uint32_t kUpgradeTypeNone = 0;
    static constexpr std::uint32_t kUpgradeTypeInstrumentFw = 1;
    static constexpr std::uint32_t kUpgradeTypeOpticalUnitFw = 2;
    using ResourceServiceProxyPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;

    // True when a marker with a valid check value was read; type receives it
    // then (it stays unchanged otherwise).
    static bool getUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy, std::uint32_t& type);
    // Writes the marker; types other than 1 and 2 are written as 0. True when
    // the EEPROM component reports the write done.
    static bool setUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy, std::uint32_t type);
    // Back to "no upgrade pending" (reads as type 0).
    static bool resetUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy);

    // Classes of analysis types (EAnalysisType): photometric, scan,
    // quantification, colour and coded test (1 to 5); the performance tests
    // (6, 7, 8, 10 to 13); favourites and the service, initialisation and
    // operation-test types (9, 14 to 27). Other values are in no class.
    static bool isNormalAnalysisType(std::int32_t type);
    static bool isPerformanceTestType(std::int32_t type);
    static bool isServiceAnalysisType(std::int32_t type);

    // Sounds one of the five beep patterns (device::component::beepPattern)
    // on "BUZZER", leased for the beep; silent while the audio signal is off
    // or the remote service runs (application mode 2). A refused lease is
    // logged.
    static void BeepON(const ResourceServiceProxyPtr& proxy, std::int32_t pattern);
    // The beep itself, without the checks; a refused lease is logged as the
    // caller's.
    static void playBeep(const ResourceServiceProxyPtr& proxy, std::int32_t pattern, const char* caller);
    // A stored date-time text ("yyyy-MM-dd hh:mm:ss") in the user's date
    // and time formats of "GeneralSettings"; empty for a text shorter than 19
    // characters or when the settings cannot be read.
    static QString readGeneralSettings(const QString& text, const ResourceServiceProxyPtr& proxy);
    // The translated name of a coded test ("$Ammonium"); empty for an
    // unknown key.
    static QString getTestNameTranslation(const std::string& key);

    // Sets the system clock, then the hardware clock from it ("hwclock -w
    // --adjfile /tmp/adjtime"); false when either fails (the hardware clock
    // is not touched when the system clock was not set). Outside the target
    // build both are withheld and count as done.
    static bool setHardwareClock(const core::datetime& value);
};
