#pragma once
// The two editions as the simulated cell and EEPROM take them, for the
// tests that start the program on each.

#include "resource/settings/InstrumentTypeRecord.h"
#include "simulated_devices.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace programtest {

struct Edition
{
    const char* name; // as the simulators take it
    EInstrumentType type;
    const char* first; // the first wavelength, as a keyboard with one decimal shows it
};
inline void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << edition.name;
}

inline const Edition kUvEdition{"uv", eInstrumentTypeid_InstrumentType_Kova_UV, "190.0"};
inline const Edition kVisEdition{"vis", eInstrumentTypeid_InstrumentType_Kova_VIS, "330.0"};

// Both, named by the simulators' word for each.
inline auto bothEditions()
{
    return ::testing::Values(kUvEdition, kVisEdition);
}
inline std::string editionName(const ::testing::TestParamInfo<Edition>& info)
{
    return info.param.name;
}

// The cell and the EEPROM of the edition.
inline SimulatorArguments simulatorsOf(const Edition& edition)
{
    const QStringList arguments{"--edition", edition.name};
    return {{"measurecell-sim", arguments}, {"sim-peripheraluc", arguments}};
}

} // namespace programtest
