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
// runs a parameter screen starts: jobs that run until they are ended, or
// with methodJobs the method's own steps on the simulated cell.
class ParametersStarts : public ParametersPages
{
protected:
    explicit ParametersStarts(bool methodJobs = false) : m_methodJobs(methodJobs) {}

    void SetUp() override
    {
        ParametersPages::SetUp();
        if (m_methodJobs)
            run.startMethodJobs(*this, project);
        else
            run.start(*this, project);
    }
    void TearDown() override
    {
        run.endJobs();
        if (run.methodJobs) {
            navigator()->resetContextStack();
            testsupport::settle();
            run.endMethodJobs();
        }
        ParametersPages::TearDown();
        run.stop();
    }

    testsupport::RunStartParts run;

private:
    bool m_methodJobs;
};

} // namespace parameterstest
