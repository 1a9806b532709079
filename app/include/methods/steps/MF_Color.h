#pragma once
// Method step 11 of a colour method. Measures nothing: carries the colour
// parameters (scale, illuminant, observer, dilution, result texts and limits)
// and writes them into each sample's results, where the calculation step
// reads them. Its execute hook stops the method when the method's error
// handler holds an error or the user chose to stop.

#include "methods/records/MFColorRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Color : public MFStep<MF_Color, MFColorRecord, 11>
{
public:
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // Takes a waiting job message only when the error handler acts on it
    // (user stop, 8082, 8087); other messages stay for the next step.
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // The colour results of the sample; dilution and RDS are first rounded
    // to three decimals in the record.
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // The measurement the scale needs (EMeasurementType), as of the last run.
    int measurementType() const { return m_measurementType; }

private:
    int m_measurementType = 0;
};

} // namespace method
