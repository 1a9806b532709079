#pragma once
// A plausible optical bench for the simulated measuring cell: a lamp
// intensity curve (halogen lamp over the visible range, deuterium lamp in the
// UV edition), a sample with a known absorbance spectrum, a dark current and
// small noise. Wavelengths are in tenths of a nanometre, as on the line.
//
// The sample and the bench's faults are set by the control keys (main.cpp):
// the default sample is the dye (two bands, with the energies' noise); the
// other samples are exact unless a noise is set:
//   Air       nothing in the beam (absorbance 0)
//   Holmium   narrow bands at the edition's wavelength-accuracy references
//   Neutral   a grey filter of one absorbance
//   Cutoff    no light below 385 nm
// Faults: a wavelength offset (the sample's features seen shifted), a
// photometric error (added to every absorbance), noise (A rms), drift (A per
// minute since it was set), a baseline tilt (A at 1000 nm, 0 at 0 nm) and
// stray light (%T reaching the detector whatever the sample).

#include <cstdint>
#include <random>

namespace cellsim {

enum class Sample
{
    Dye,
    Air,
    Holmium,
    Neutral,
    Cutoff,
};

struct Bench
{
    Sample sample = Sample::Dye;
    double neutral = 0.0;          // absorbance of the grey filter
    double wavelengthOffset = 0.0; // nm
    double photometricError = 0.0; // A
    double noise = 0.0;            // A rms
    double drift = 0.0;            // A per minute
    int64_t driftSince = 0;        // ms
    double baselineTilt = 0.0;     // A at 1000 nm
    double strayLight = 0.0;       // %T
};

class OpticalModel
{
public:
    OpticalModel(bool uvEdition, uint32_t seed);

    bool uvEdition() const { return m_uv; }
    // Lower end of the usable range: 1900 (UV edition) or 3300.
    uint32_t lowestWavelength() const { return m_uv ? 1900 : 3300; }

    Bench& bench() { return m_bench; }
    // The time of the measurement, for the drift.
    void setNow(int64_t nowMs) { m_now = nowMs; }

    // Light reaching the detector without sample, in counts (before noise).
    static double lampIntensity(uint32_t wavelength, bool uvEdition);
    // The dye's absorbance at a wavelength (exact, before noise).
    static double dyeAbsorbance(uint32_t wavelength);
    // The set sample's absorbance with the bench's faults, before noise.
    double sampleAbsorbance(uint32_t wavelength) const;

    // Measured energies with noise: the sample beam through the blank, the
    // reference beam, and the sample beam through the sample.
    double blankEnergy(uint32_t wavelength, unsigned gain = 3);
    double referenceEnergy(uint32_t wavelength, unsigned gain = 3);
    double sampleEnergy(uint32_t wavelength, unsigned gain = 3);
    double darkCurrent(unsigned gain);
    // System baseline: ratio of the two beams without sample.
    double baseline(uint32_t wavelength);
    // The gain the cell keeps with its baseline for a wavelength: the lowest
    // that brings the blank energy above 20000 counts (7 where none does).
    static unsigned baselineGain(uint32_t wavelength, bool uvEdition);

    // Absorbance of the sample against a blank energy measured earlier at the
    // same gain (<= 0: against the model's own blank).
    double measuredAbsorbance(uint32_t wavelength, unsigned gain, double blank);

private:
    double noise(double relative);
    // Relative noise of the energies: the dye's bench is noisy, the others
    // are exact.
    double energyNoise() const { return m_bench.sample == Sample::Dye ? 0.0005 : 0.0; }

    bool m_uv;
    std::mt19937 m_random;
    Bench m_bench;
    int64_t m_now = 0;
};

} // namespace cellsim
