#pragma once
// A method run as a job against the simulated measuring cell (holder 1,
// lid closed) under the running user interface: the screen a test puts in
// the job's user context takes its steps' reports. A test fails on any QML
// warning.

#include "context/HomeContext.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "methods/step_play.h"
#include "support/qtmessages.h"

#include <gtest/gtest.h>

#include <optional>

namespace testsupport {

class OnlineRunRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pages need the GUI application, made before the rig's.
        guiApplication();
        steps.emplace();
        ASSERT_TRUE(steps->ready());
        ASSERT_TRUE(steps->cellControl("position=1\nlid=1"));
        project.setResourceServiceProxy(steps->run.resources);
        project.setJobServiceProxy(steps->jobs());
        hmi.emplace(&project);
        ASSERT_NE(g_homeContext, nullptr);
    }
    void TearDown() override
    {
        if (steps)
            steps->run.jobs.proxy->terminateJobs();
        if (hmi) {
            navigator()->resetContextStack();
            settle();
        }
        hmi.reset();
        steps.reset();
        QStringList warnings;
        for (const QString& line : messages.lines())
            if (line.contains(QLatin1String(".qml:")))
                warnings << line;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
    hmi::ContextManager* navigator() const { return g_homeContext->contextManager(); }
    context::ContextBase* top() const
    {
        const auto stack = navigator()->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    }

    QtMessages messages;
    std::optional<steptest::StepRig> steps;
    coreex::CServiceHandler handler;
    hmi::component::ProjectHmiPluginProxyProvider project{&handler};
    std::optional<hmitest::HmiRig> hmi;
};

} // namespace testsupport
