#pragma once
// The optical unit of the measuring cell as the rest of the system drives it:
// light sources, grating, filter disc, detector gain, lid and cuvette sensors
// and the measurements themselves.
//
// Units: wavelengths are unsigned whole numbers in tenths of a nanometre
// (405.5 nm is 4055); measured values are the decimal text the cell sent,
// converted only by whoever needs a number. Every result record carries its
// outcome in an errorhandling::ErrInfo (group 0 = success); a refused request
// hands back a future that is already set with the refusal. No operation throws.
//
// Kinds of operation:
//  - pass-through: one exchange with the cell on the caller's thread, the
//    answer in an out argument or the return value;
//  - start request with a flag: sends one command and reports whether it went
//    out; its outcome arrives later through errInfoObtained();
//  - future request: starts an operation and returns a future the cell thread
//    sets when the operation ends;
//  - arming (errInfoObtained, resultObtained, blanksObtained, energyObtained):
//    a fresh future for the next outcome, values, blanks or energies.

#include "core/future.h"
#include "errorhandling/ErrInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace device::component {

class IOpticalUnit
{
public:
    // Element records.
    struct SwaveValue
    {
        uint32_t _wavelength = 0;
        std::string _value;
    };
    struct SwaveBlank
    {
        uint32_t _wavelength = 0;
        std::string _sampleBlank;
        std::string _referBlank;
    };
    struct SwaveEnergy
    {
        uint32_t _wavelength = 0;
        std::string _sampleEnergy;
        std::string _referEnergy;
    };
    // Lamp state as the cell keeps it: on/off and its usage counters.
    struct SlampStatus
    {
        uint8_t _onoffStatus = 0;
        uint64_t _totalUsage = 0;
        uint64_t _lastUsage = 0;
    };
    // Identity of the optical unit, read with "RDVC".
    struct SdeviceInfo
    {
        uint32_t _instrumentType = 0; // 0 undefined, 1 VIS edition, 2 UV edition
        std::string _deviceCode;      // reply field 1 ("UA01", "VA01")
        std::string _field2;
        std::string _field3;
        std::string _field4;
        std::string _field5; // numeric fields, written back in decimal
        std::string _field6;
        std::string _field7;
        std::string _field8;
        std::string _field9;
        std::string _field10;
        std::string _field11;
        std::string _field12;
        uint32_t _number6 = 0;
        uint32_t _number5 = 0;
        uint8_t _number7 = 0;
    };

    // Result records: the value types of the futures.
    struct Sresult
    {
        std::vector<SwaveValue> _values;
        errorhandling::ErrInfo _error;
        // The operation has ended with this delivery: nothing follows it.
        bool _last = false;
    };
    struct Sblank
    {
        std::vector<SwaveBlank> _blank;
        errorhandling::ErrInfo _error;
        // The operation has ended with this delivery: nothing follows it.
        bool _last = false;
    };
    struct Senergy
    {
        std::vector<SwaveEnergy> _energies;
        errorhandling::ErrInfo _error;
        // The operation has ended with this delivery: nothing follows it.
        bool _last = false;
    };
    struct SscanEnergySingleWL
    {
        SwaveEnergy _energy;
        errorhandling::ErrInfo _error;
    };
    struct SscanSampleSingleWL
    {
        uint32_t _wavelength = 0;
        std::string _newValue;
        errorhandling::ErrInfo _error;
    };
    struct SscanBaselineSingleWL
    {
        SwaveBlank _baseline;
        errorhandling::ErrInfo _error;
    };
    struct SlightSourceEngeryCheck
    {
        errorhandling::ErrInfo _error;
        uint8_t _result = 0; // check status the cell reported at the end
    };
    struct Sdarkcurrentcalibration
    {
        errorhandling::ErrInfo _error;
        std::string _darkcurrents; // latest dark-current text received
        uint8_t _result = 0;
    };
    struct Ssysbaselinecalibration
    {
        errorhandling::ErrInfo _error;
        std::vector<SwaveValue> _baseline;
        uint8_t _result = 0;
    };

    // How the cell took a write of a lamp's usage counter.
    enum class LampCounterAnswer : uint8_t
    {
        NotSent,    // not written: no line, or held back once the end began
        Refused,    // the cell answered that it did not take it
        Unanswered, // written, its answer not read: the cell may have taken it
        Done,       // the cell took it
    };
    // What a write of a lamp's usage counter came to: the cell's answer and
    // the lamp's status read after the command in the same exchange. A
    // reset sets the usage since the last reset to 0 (and the total with
    // it, or, on some cells, keeps the total), a write sets the total to
    // the value. What decides is the counters the cell reports after it
    // against those it reported before: the answer alone never tells a
    // change made.
    struct LampCounterWrite
    {
        LampCounterAnswer answer = LampCounterAnswer::NotSent;
        bool read = false; // the status below was read after the command
        SlampStatus status;

        // The change would leave every counter as it was: no change. A reset
        // is judged as on a cell whose reset zeroes both counters: only from
        // (0, 0). On a cell that keeps the total, a reset from no usage since
        // the last one leaves every counter as it was too, but is not taken
        // for unchanged here: shows() judges it by the counters, and they
        // show it not made.
        static bool unchanged(const SlampStatus& before, int64_t value)
        {
            return value < 0 ? before._totalUsage == 0 && before._lastUsage == 0
                             : before._totalUsage == static_cast<uint64_t>(value);
        }
        // The counters read now go on from those read before by one use:
        // both grew alike, as the lamp's burning alone makes them.
        static bool wentOn(const SlampStatus& before, const SlampStatus& now)
        {
            return now._totalUsage >= before._totalUsage && now._lastUsage >= before._lastUsage &&
                   now._totalUsage - before._totalUsage == now._lastUsage - before._lastUsage;
        }
        // Whether the counters read now show the change made, also once the
        // lamp has burned on since: a reset and a write alike are made when
        // the counters no longer go on from the old ones by one use, since
        // nothing but a change moves one counter apart from the other. A
        // change that unchanged() finds would leave every counter as it was
        // shows.
        //
        // Where the counters cannot tell, the change is taken as not made: a
        // reset from two equal counters on a cell whose reset zeroes both,
        // read once the lamp has burned at least as long as they were; a
        // reset from no usage since the last reset on one that keeps the
        // total, however soon it is read. Such counters read as one use of
        // the lamp, which asks less burning of it than a reset and then a
        // use, and the history tells a change only where the counters show
        // one.
        //
        // The adapter reads the counters again at once when the read after
        // the command fails (a few times). A change whose reads after the
        // command all fail is left undecided with its note, as is one whose
        // program ended before them; the next change or reader of the
        // counters settles it by them (the settings screen's lamp page, the
        // PC's lamp property, the final inspection's lamp status, the
        // production's initial history entry, a start: setup::LampChange).
        // On a zeroing cell, a reset from two equal counters comes to the
        // case above when the lamp burned as long as they were before that:
        // dropped, the blanks kept.
        static bool shows(const SlampStatus& before, const SlampStatus& now, int64_t value)
        {
            return unchanged(before, value) || !wentOn(before, now);
        }
        // The cell took it: the counters read after it show it, against
        // those read before it.
        bool taken(const SlampStatus& before, int64_t value) const
        {
            return answer != LampCounterAnswer::NotSent && read && shows(before, status, value);
        }
    };

    // What the optical unit's board answered to its start query ("GTMA")
    // in the cell's connect: its firmware runs, it stays in its boot loader
    // (the query refused), or nothing is known (no answer, no connect yet).
    enum class FirmwareState : uint8_t
    {
        Unknown,
        BootLoader,
        Runs,
    };

    virtual ~IOpticalUnit() = default;

    virtual void bootloaderack(bool& sent) = 0;
    virtual void isCellStarted(bool& started) = 0;
    virtual void reset(bool& sent) = 0;
    virtual void connect(bool& sent) = 0;
    virtual void disconnect(bool& sent) = 0;
    virtual void filterdiscposition(bool& sent) = 0;
    virtual void sendRFLS(bool& ok) = 0;
    virtual void gratingposition(bool& sent) = 0;
    virtual void sendRWLS(bool& ok) = 0;
    virtual void switchLamp(const uint8_t& lamp, const uint8_t& on, bool& ok) = 0;
    virtual bool getLampStatus(const uint8_t& lamp, SlampStatus& status) = 0;
    virtual void resetLampUsage(const uint8_t& lamp, bool& ok) = 0;
    virtual void writeTLampUsage(const int32_t& usage, bool& ok) = 0;
    virtual void writeXLampUsage(const int32_t& usage, bool& ok) = 0;
    // Resets the counter of lamp 1 (T) or 2 (X) when value is negative, else
    // writes value as its total usage; the outcome tells what the cell took.
    virtual void writeLampCounter(const uint8_t& lamp, const int64_t& value, LampCounterWrite& outcome) = 0;
    virtual void wavelengthcalibration(bool& sent) = 0;
    virtual core::future<SlightSourceEngeryCheck> lightSourceEngeryCheck(const uint8_t& instrumentType) = 0;
    virtual bool getGain(uint8_t& gain) = 0;
    virtual void setgain(const uint8_t& gain, bool& ok) = 0;
    virtual void setDynamicIntegral(const uint8_t& value, bool& ok) = 0;
    virtual void getDarkCurrent(std::string& text, bool& ok) = 0;
    virtual void readSysBaseline(std::vector<SwaveValue>& values, bool& ok) = 0;
    virtual void readSysBaselineRange(std::vector<SwaveValue>& values, const uint16_t& from,
                                      const uint16_t& to, bool& ok) = 0;
    virtual core::future<Sdarkcurrentcalibration> darkcurrentcalibration() = 0;
    virtual core::future<Ssysbaselinecalibration> sysbaselinecalibration() = 0;
    virtual void getEnergy(std::string& text, bool& ok) = 0;
    virtual void stop(bool& ok) = 0;
    virtual void enableLidReport(const bool& enable) = 0;
    virtual void suspendDataMonitor(bool& ok) = 0;
    virtual void resumeDataMonitor(bool& ok) = 0;
    virtual void sendscanblank(const std::vector<SwaveBlank>& blanks) = 0;
    virtual void getDeviceInfo(bool& ok, SdeviceInfo& info) = 0;
    virtual void readPSN(bool& ok, std::string& text) = 0;
    virtual void writePSN(bool& ok, const std::string& text) = 0;
    virtual void readMSN(bool& ok, std::string& text) = 0;
    virtual void writeMSN(bool& ok, const std::string& text) = 0;
    virtual void readOEM(bool& ok, std::string& text) = 0;
    virtual void writeOEM(const std::string& text, bool& ok) = 0;
    virtual core::future<errorhandling::ErrInfo> errInfoObtained() = 0;
    virtual core::future<errorhandling::ErrInfo> scan(const uint8_t& first, const uint32_t& lower,
                                                      const uint32_t& upper, const uint32_t& step,
                                                      const uint8_t& second) = 0;
    // The two lists belong to the caller and stay alive during the call.
    virtual core::future<errorhandling::ErrInfo> photometric(const uint8_t& value,
                                                             std::vector<uint32_t>* const& wavelengths,
                                                             std::vector<SwaveBlank>* const& blanks) = 0;
    virtual core::future<errorhandling::ErrInfo> measureEnergy(const int32_t& number,
                                                               const std::vector<uint32_t>& wavelengths) = 0;
    virtual core::future<SscanEnergySingleWL> scanEnergySingleWL(const uint32_t& wavelength) = 0;
    virtual core::future<SscanBaselineSingleWL> scanBaselineSingleWL(const uint32_t& wavelength) = 0;
    virtual core::future<SscanSampleSingleWL> scanSampleSingleWL(const SwaveBlank& blank) = 0;
    virtual core::future<Sresult> resultObtained() = 0;
    virtual core::future<Sblank> blanksObtained() = 0;
    virtual core::future<Senergy> energyObtained() = 0;
    virtual core::future<errorhandling::ErrInfo> calibblank(std::vector<uint32_t>* const& wavelengths) = 0;
    virtual core::future<errorhandling::ErrInfo> scanblank(const uint32_t& lower, const uint32_t& upper,
                                                           const uint32_t& step, const uint8_t& value) = 0;
    virtual core::future<errorhandling::ErrInfo> rotateFilterMoto(const int32_t& steps) = 0;
    virtual core::future<errorhandling::ErrInfo> rotateGratingMoto(const int32_t& steps) = 0;
    virtual core::future<errorhandling::ErrInfo> switchWavelength(const uint32_t& wavelength) = 0;
    virtual core::future<errorhandling::ErrInfo> switchFilterDisc(const uint32_t& position) = 0;
    virtual void setLidDetection(const uint8_t& on, uint8_t& lidLevel) = 0;
    virtual void readLidStatus(uint8_t& lidLevel) = 0;
    virtual void sendSBCT(const uint8_t& value, bool& ok) = 0;
    virtual void getCuvettePos(bool& ok, uint8_t& position) = 0;
    virtual bool enableCuvetteMonitor(const uint8_t& on) = 0;
    virtual void singleModeParamSet(const uint32_t& first, const uint32_t& second) = 0;
    virtual void singleModeEnergyScanParamSet(const uint32_t& value, const uint8_t& second) = 0;
    virtual void getCurrentWavelength(int32_t& wavelength, bool& ok) = 0;
    virtual void getFilterPos(int32_t& position, bool& ok) = 0;
};

} // namespace device::component
