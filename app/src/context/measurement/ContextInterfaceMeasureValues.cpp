#include "context/measurement/ContextInterfaceMeasureValues.h"

namespace context {

void ContextInterfaceMeasureValues::notifyMeasuredValue(Quantity quantity, int field, const QString& text)
{
    using Signal = void (ContextInterfaceMeasureValues::*)(QString);
    static constexpr Signal absorbance[] = {&ContextInterfaceMeasureValues::update_lamada_A_value,
                                            &ContextInterfaceMeasureValues::update_wavelength_A_value_1,
                                            &ContextInterfaceMeasureValues::update_wavelength_A_value_2,
                                            &ContextInterfaceMeasureValues::update_wavelength_A_value_3,
                                            &ContextInterfaceMeasureValues::update_wavelength_A_value_4,
                                            &ContextInterfaceMeasureValues::update_wavelength_A_value_5};
    static constexpr Signal transmittance[] = {&ContextInterfaceMeasureValues::update_lamada_T_value,
                                               &ContextInterfaceMeasureValues::update_wavelength_T_value_1,
                                               &ContextInterfaceMeasureValues::update_wavelength_T_value_2,
                                               &ContextInterfaceMeasureValues::update_wavelength_T_value_3,
                                               &ContextInterfaceMeasureValues::update_wavelength_T_value_4,
                                               &ContextInterfaceMeasureValues::update_wavelength_T_value_5};
    if (field < 0 || field > 5)
        return;
    const Signal signal = quantity == Quantity::Absorbance ? absorbance[field] : transmittance[field];
    Q_EMIT(this->*signal)(text);
}

} // namespace context
