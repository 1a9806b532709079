#pragma once
// The screens the method steps report to, in one include: the measuring
// screens' base, the online screens the starts push and the parameter screens.

#include "context/OnlineScreenPerformanceTestContext.h"
#include "context/OnlineScreenPhotometricContext.h"
#include "context/OnlineScreenScanContext.h"
#include "context/OnlineScreenSpectroBlankContext.h"
#include "context/OnlineScreenSpectroContext.h"
#include "context/ParameterContext.h"
#include "context/UVContextBase.h"
#include "context/UVContextResultBase.h"
