#pragma once
// The method parameter screens in the running user interface over a real
// store holding the user method slots of the set-up database ("101" to
// "420"); pictures under screenshots/parameters/.

#include "importexport/FactoryMethods.h"
#include "lists/lists_rig.h"
#include "setup/SystemInfo.h"

namespace parameterstest {

class ParametersPages : public liststest::ListsPages
{
protected:
    void SetUp() override
    {
        ListsPages::SetUp();
        for (const auto& m : importexport::userMethods())
            addMethod(*m);
        g_instrumentIdentity.wavelengthLowerLimit = 1900;
        g_instrumentIdentity.wavelengthUpperLimit = 11000;
    }
};

} // namespace parameterstest
