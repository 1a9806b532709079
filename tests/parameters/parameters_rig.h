#pragma once
// The method parameter screens in the running user interface over a real
// store holding the user method slots of the set-up database ("101" to
// "420"); pictures under screenshots/parameters/.

#include "lists/lists_rig.h"

namespace parameterstest {

class ParametersPages : public liststest::UserMethodPages
{
};

} // namespace parameterstest
