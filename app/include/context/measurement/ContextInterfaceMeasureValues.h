#pragma once
// Base of the adaptors of the screens that show values measured at fixed
// wavelengths (photometric, quantification, colour, performance-test and
// coded-test online screens): the value field of the correction wavelength
// and of the measuring wavelengths 1 to 5, as absorbance (A) or
// transmittance (T).

#include "context/shared/CContext.h"

namespace context {

class ContextInterfaceMeasureValues : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;

    enum class Quantity
    {
        Absorbance,
        Transmittance,
    };

    // Field 0 the correction wavelength, 1 to 5 the measuring wavelengths;
    // another field raises nothing.
    void notifyMeasuredValue(Quantity quantity, int field, const QString& text);

Q_SIGNALS:
    void update_lamada_A_value(QString value);
    void update_lamada_T_value(QString value);
    void update_wavelength_A_value_1(QString value);
    void update_wavelength_A_value_2(QString value);
    void update_wavelength_A_value_3(QString value);
    void update_wavelength_A_value_4(QString value);
    void update_wavelength_A_value_5(QString value);
    void update_wavelength_T_value_1(QString value);
    void update_wavelength_T_value_2(QString value);
    void update_wavelength_T_value_3(QString value);
    void update_wavelength_T_value_4(QString value);
    void update_wavelength_T_value_5(QString value);
};

} // namespace context
