#pragma once
// A plausible optical bench for the simulated measuring cell: a lamp
// intensity curve (halogen lamp over the visible range, deuterium lamp in the
// UV edition), a sample with a known absorbance spectrum, a dark current and
// small noise. Wavelengths are in tenths of a nanometre, as on the line.

#include <cstdint>
#include <random>

namespace cellsim {

class OpticalModel
{
public:
    OpticalModel(bool uvEdition, uint32_t seed);

    bool uvEdition() const { return m_uv; }
    // Lower end of the usable range: 1900 (UV edition) or 3300.
    uint32_t lowestWavelength() const { return m_uv ? 1900 : 3300; }

    // Light reaching the detector without sample, in counts (before noise).
    static double lampIntensity(uint32_t wavelength, bool uvEdition);
    // The sample's absorbance at a wavelength (exact, before noise).
    static double sampleAbsorbance(uint32_t wavelength);

    // Measured energies with noise: the sample beam through the blank, the
    // reference beam, and the sample beam through the sample.
    double blankEnergy(uint32_t wavelength, unsigned gain = 3);
    double referenceEnergy(uint32_t wavelength, unsigned gain = 3);
    double sampleEnergy(uint32_t wavelength, unsigned gain = 3);
    double darkCurrent(unsigned gain);
    // System baseline: ratio of the two beams without sample.
    double baseline(uint32_t wavelength);

    // Absorbance of the sample against a blank energy measured earlier at the
    // same gain (<= 0: against the model's own blank).
    double measuredAbsorbance(uint32_t wavelength, unsigned gain, double blank);

private:
    double noise(double relative);

    bool m_uv;
    std::mt19937 m_random;
};

} // namespace cellsim
