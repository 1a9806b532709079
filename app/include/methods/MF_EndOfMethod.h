#pragma once
// Method step 3. Closes the per-sample block; carries the method's statistics
// switch.

#include "methods/MFEndOfMethodRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_EndOfMethod : public MFStep<MF_EndOfMethod, MFEndOfMethodRecord, 3>
{
public:
    bool isBlockEnd() const override { return true; }
};

} // namespace method
