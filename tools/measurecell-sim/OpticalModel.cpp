#include "OpticalModel.h"

#include "util/PerformanceTestWavelengths.h"

#include <algorithm>
#include <cmath>

namespace cellsim {

namespace {

constexpr double kCutoffNm = 385.0;
constexpr double kOpaque = 6.0;
constexpr double kHolmiumBand = 1.0; // nm, gaussian width
constexpr double kHolmiumPeak = 1.0; // A

double gainFactor(unsigned gain)
{
    return std::ldexp(1.0, static_cast<int>(gain > 7 ? 7 : gain)) / 8.0;
}

double gauss(double x, double centre, double width)
{
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

double holmium(double nm, bool uv)
{
    double a = 0.0;
    for (const QString& reference :
         uv ? util::wavelengthAccuracyReferencesUV() : util::wavelengthAccuracyReferencesVIS())
        a += kHolmiumPeak * gauss(nm, reference.toDouble(), kHolmiumBand);
    return a;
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

double OpticalModel::dyeAbsorbance(uint32_t wavelength)
{
    const double nm = wavelength / 10.0;
    // Two bands and a small flat background: a red-violet dye with a UV band.
    return 0.05 + 0.8 * gauss(nm, 546.0, 40.0) + 0.3 * gauss(nm, 260.0, 25.0);
}

double OpticalModel::sampleAbsorbance(uint32_t wavelength) const
{
    const Bench& b = m_bench;
    // The cell's wavelength scale is off by the offset: at its wavelength the
    // sample's features of wavelength - offset are seen.
    const double nm = wavelength / 10.0 - b.wavelengthOffset;
    double a = 0.0;
    switch (b.sample) {
    case Sample::Dye:
        a = dyeAbsorbance(static_cast<uint32_t>(std::lround(std::max(0.0, nm) * 10.0)));
        break;
    case Sample::Air:
        break;
    case Sample::Holmium:
        a = holmium(nm, m_uv);
        break;
    case Sample::Neutral:
        a = b.neutral;
        break;
    case Sample::Cutoff:
        a = nm < kCutoffNm ? kOpaque : 0.0;
        break;
    }
    a += b.photometricError + b.baselineTilt * (wavelength / 10.0) / 1000.0;
    if (b.drift != 0.0)
        a += b.drift * static_cast<double>(m_now - b.driftSince) / 60000.0;
    if (b.strayLight > 0.0) {
        const double stray = b.strayLight / 100.0;
        a = -std::log10((std::pow(10.0, -a) + stray) / (1.0 + stray));
    }
    return a;
}

double OpticalModel::noise(double relative)
{
    if (relative <= 0.0)
        return 1.0;
    std::normal_distribution<double> dist(0.0, relative);
    return 1.0 + dist(m_random);
}

double OpticalModel::blankEnergy(uint32_t wavelength, unsigned gain)
{
    return lampIntensity(wavelength, m_uv) * gainFactor(gain) * noise(energyNoise());
}

double OpticalModel::referenceEnergy(uint32_t wavelength, unsigned gain)
{
    return 0.95 * lampIntensity(wavelength, m_uv) * gainFactor(gain) * noise(energyNoise());
}

double OpticalModel::sampleEnergy(uint32_t wavelength, unsigned gain)
{
    return blankEnergy(wavelength, gain) * std::pow(10.0, -sampleAbsorbance(wavelength));
}

double OpticalModel::darkCurrent(unsigned gain)
{
    return 120.0 * gainFactor(gain) * noise(0.01);
}

double OpticalModel::baseline(uint32_t)
{
    return (1.0 / 0.95) * noise(0.0005);
}

unsigned OpticalModel::baselineGain(uint32_t wavelength, bool uvEdition)
{
    unsigned gain = 0;
    while (gain < 7 && lampIntensity(wavelength, uvEdition) * gainFactor(gain) <= 20000.0)
        ++gain;
    return gain;
}

double OpticalModel::measuredAbsorbance(uint32_t wavelength, unsigned gain, double blank)
{
    if (blank <= 0.0)
        blank = blankEnergy(wavelength, gain);
    double a = std::log10(blank / sampleEnergy(wavelength, gain));
    if (m_bench.noise > 0.0) {
        std::normal_distribution<double> dist(0.0, m_bench.noise);
        a += dist(m_random);
    }
    return a;
}

} // namespace cellsim
