#pragma once
// Reference wavelengths (nm, as shown) offered by the photometric-accuracy
// and wavelength-accuracy performance-test screens.

#include <QString>
#include <QStringList>

namespace util {

inline constexpr char kPhotometricAccuracyParametersContext[] = "PhotometricAccuracyParametersContext";
inline constexpr char kWavelengthAccuracyParametersContext[] = "WavelengthAccuracyParametersContext";

// "440.0" ... "635.0" (5 entries).
const QStringList& photometricAccuracyReferences();
// UV edition: "241.04" ... "641.15" (10 entries).
const QStringList& wavelengthAccuracyReferencesUV();
// VIS edition: "333.47" ... "641.42" (7 entries).
const QStringList& wavelengthAccuracyReferencesVIS();

// The wavelength-accuracy list for an instrument type (1 VIS, 2 UV), or
// nullptr when the type is undefined: no list is offered then.
const QStringList* wavelengthAccuracyReferencesFor(int instrumentType);

} // namespace util
