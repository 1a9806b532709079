#pragma once
// The screens the method steps report to, in one include: the measuring
// screens' base, the online screens the starts push and the parameter screens.

#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"
#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "context/scanquantcolour/OnlineScreenScanContext.h"
#include "context/testkits/OnlineScreenSpectroBlankContext.h"
#include "context/testkits/OnlineScreenSpectroContext.h"
#include "context/parameters/ParameterContext.h"
#include "context/shared/UVContextBase.h"
#include "context/shared/UVContextResultBase.h"
