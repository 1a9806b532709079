#pragma once
// The method parameter screens in the running user interface over a real
// store holding the user method slots of the set-up database ("101" to
// "420"); pictures under screenshots/parameters/.

#include "lists/lists_rig.h"
#include "support/start_parts.h"

namespace parameterstest {

class ParametersPages : public liststest::UserMethodPages
{
};

// The pages with the simulated measuring cell and a job service, for the
// runs a parameter screen starts.
class ParametersStarts : public ParametersPages
{
protected:
    void SetUp() override
    {
        ParametersPages::SetUp();
        run.start(*this, project);
    }
    void TearDown() override
    {
        run.endJobs();
        ParametersPages::TearDown();
        run.stop();
    }

    testsupport::RunStartParts run;
};

} // namespace parameterstest
