#include "OpticalModel.h"

#include <cmath>

namespace cellsim {

namespace {

double gainFactor(unsigned gain)
{
    return std::ldexp(1.0, static_cast<int>(gain > 7 ? 7 : gain)) / 8.0;
}

double gauss(double x, double centre, double width)
{
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

} // namespace

OpticalModel::OpticalModel(bool uvEdition, uint32_t seed) : m_uv(uvEdition), m_random(seed) {}

double OpticalModel::lampIntensity(uint32_t wavelength, bool uvEdition)
{
    const double nm = wavelength / 10.0;
    // Halogen lamp: broad hump in the red, fading towards the UV.
    double counts = nm >= 320.0 ? 52000.0 * gauss(nm, 720.0, 330.0) + 1500.0 : 0.0;
    if (uvEdition)
        counts += 30000.0 * gauss(nm, 230.0, 70.0);
    return counts > 50.0 ? counts : 50.0;
}

double OpticalModel::sampleAbsorbance(uint32_t wavelength)
{
    const double nm = wavelength / 10.0;
    // Two bands and a small flat background: a red-violet dye with a UV band.
    return 0.05 + 0.8 * gauss(nm, 546.0, 40.0) + 0.3 * gauss(nm, 260.0, 25.0);
}

double OpticalModel::noise(double relative)
{
    std::normal_distribution<double> dist(0.0, relative);
    return 1.0 + dist(m_random);
}

double OpticalModel::blankEnergy(uint32_t wavelength, unsigned gain)
{
    return lampIntensity(wavelength, m_uv) * gainFactor(gain) * noise(0.0005);
}

double OpticalModel::referenceEnergy(uint32_t wavelength, unsigned gain)
{
    return 0.95 * lampIntensity(wavelength, m_uv) * gainFactor(gain) * noise(0.0005);
}

double OpticalModel::sampleEnergy(uint32_t wavelength, unsigned gain)
{
    return blankEnergy(wavelength, gain) * std::pow(10.0, -sampleAbsorbance(wavelength));
}

double OpticalModel::darkCurrent(unsigned gain)
{
    return 120.0 * gainFactor(gain) * noise(0.01);
}

double OpticalModel::baseline(uint32_t wavelength)
{
    return (1.0 / 0.95) * noise(0.0005);
}

double OpticalModel::measuredAbsorbance(uint32_t wavelength, unsigned gain, double blank)
{
    if (blank <= 0.0)
        blank = blankEnergy(wavelength, gain);
    return std::log10(blank / sampleEnergy(wavelength, gain));
}

} // namespace cellsim
