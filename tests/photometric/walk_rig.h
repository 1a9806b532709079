#pragma once
// Runs of stored methods as a person walks them: the parameter-screen rig
// with the real job and result services on the rig's store and
// tools/measurecell-sim (cuvette in position 1, lid closed), the home screen
// where the warm-up leaves it, and the taps a run needs.

#include "photometric/photometric_rig.h"

#include "context/home/HomeContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "job/JobSamsara.h"
#include "methods/MFStepClasses.h"
#include "support/cell_parts.h"
#include "support/job_run_rig.h"
#include "support/started_edition.h"

#include <optional>

namespace photometrictest {

class WalkRig : public PhotometricRig
{
protected:
    void SetUp() override
    {
        PhotometricRig::SetUp();
        method::registerStepClasses();
        JobSamsara::instance().resetForTesting();
        ASSERT_NO_FATAL_FAILURE(cell.start(*this));
        ASSERT_NO_FATAL_FAILURE(edition.start(*this, cell.edition));
        ASSERT_TRUE(cell.control("position=1\nlid=1"));
        services.emplace(serviceProxy);
        project.setJobServiceProxy(services->jobs.proxy);
        // Where the warm-up leaves the home screen.
        g_homeContext->setIsHomeContentVisible(true);
    }
    void TearDown() override
    {
        if (services) {
            services->jobs.proxy->terminateJobs();
            EXPECT_TRUE(jobtest::eventually(
                [&] { return jobtest::await(services->jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000));
        }
        if (rig) {
            navigator()->resetContextStack();
            testsupport::settle();
        }
        services.reset();
        edition.stop();
        PhotometricRig::TearDown();
        cell.stop();
        JobSamsara::instance().resetForTesting();
    }

    // Taps the shown item of that name under root.
    void tapOn(QObject* root, const char* name)
    {
        tapBelow(root, name);
        testsupport::settle();
    }
    template <typename Screen> Screen* waitForTop()
    {
        Screen* screen = nullptr;
        testsupport::waitUntil([&] { return (screen = qobject_cast<Screen*>(top())) != nullptr; }, 60000);
        return screen;
    }
    // The blank screen's prompt shown with its start button, grabbed under
    // that name unless it is null, then its start tapped.
    void startFromPrompt(context::OnlineScreenBlankContext& blank, bool sample, const char* grab)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                return blank.isShowPromptStartButton() &&
                       (sample ? blank.isShowSamplePrompt() : blank.isShowPrompt() && !blank.isShowSamplePrompt());
            },
            60000))
            << (grab != nullptr ? grab : "prompt");
        QObject* shownPage = rig->waitFor("onlineBlankScreen");
        ASSERT_NE(shownPage, nullptr);
        if (grab != nullptr)
            screenshot(grab);
        tapOn(shownPage, "promptStartbutton");
    }

    periphtest::CellParts cell;
    testsupport::StartedEdition edition;
    std::optional<jobtest::MethodJobServices> services;
};

} // namespace photometrictest
