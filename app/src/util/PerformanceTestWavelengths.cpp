#include "util/PerformanceTestWavelengths.h"

namespace util {

const QStringList& photometricAccuracyReferences()
{
    static const QStringList kList = {"440.0", "465.0", "546.1", "590.0", "635.0"};
    return kList;
}

const QStringList& wavelengthAccuracyReferencesUV()
{
    static const QStringList kList = {"241.04", "278.05", "287.57", "333.47", "361.11",
                                      "416.89", "451.36", "485.21", "537.21", "641.15"};
    return kList;
}

const QStringList& wavelengthAccuracyReferencesVIS()
{
    static const QStringList kList = {"333.47", "361.14", "417.07", "451.41", "485.26", "537.58", "641.42"};
    return kList;
}

const QStringList* wavelengthAccuracyReferencesFor(int instrumentType)
{
    switch (instrumentType) {
    case 1:
        return &wavelengthAccuracyReferencesVIS();
    case 2:
        return &wavelengthAccuracyReferencesUV();
    default:
        return nullptr;
    }
}

} // namespace util
