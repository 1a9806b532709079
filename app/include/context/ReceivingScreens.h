#pragma once
// The screens the method steps report to, in one include: the measuring
// screens' base, the online screens the starts push and the home screens.

#include "context/HomeScreens.h"
#include "context/OnlineScreenPerformanceTestContext.h"
#include "context/OnlineScreenPhotometricContext.h"
#include "context/OnlineScreenScanContext.h"
#include "context/OnlineScreenSpectroBlankContext.h"
#include "context/OnlineScreenSpectroContext.h"
#include "context/UVContextBase.h"
#include "context/UVContextResultBase.h"

