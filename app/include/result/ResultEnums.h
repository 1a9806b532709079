#pragma once

#include <cstdint>

#include "coreex/EnumNames.h"

// Unit of a decimal field of a performance-test result record.
enum ECommonUnit : int32_t
{
    eCommonUnit_None,
    eCommonUnit_absorbance,
    eCommonUnit_transmittance,
    eCommonUnit_nm,
    eCommonUnit_Second,
    eCommonUnit_Max, // end mark: the count of the units before it
};
COREEX_ENUM_NAMES(ECommonUnit)

// Verdict of a performance test or of one of its test points.
enum EStatus : int32_t
{
    eStatus_None,
    eStatus_Passed,
    eStatus_Failed,
    eStatus_Max, // end mark
};
COREEX_ENUM_NAMES(EStatus)
