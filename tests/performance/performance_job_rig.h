#pragma once
// The performance-test pages with a job service whose jobs record every
// message a screen sends them: the rig of the blank screen's pages here and
// of the result-side pages (tests/performanceresults).

#include "performance/performance_rig.h"

#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_WavePath.h"
#include "support/job_rig.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace performancetest {

class PerformanceJobRig : public PerformanceRig
{
protected:
    void SetUp() override
    {
        PerformanceRig::SetUp();
        jobs.start();
        project.setJobServiceProxy(jobs.proxy);
    }
    void TearDown() override
    {
        navigator()->resetContextStack();
        testsupport::settle();
        jobs.proxy->terminateJobs();
        PerformanceRig::TearDown();
        jobs.shutdown();
    }

    // Changes the stored method.
    void edit(const std::string& id, const std::function<void(method::Method&)>& change)
    {
        resource::MethodEditSession session(id);
        serviceProxy->requestSession(session);
        ASSERT_TRUE(session.isActive()) << id;
        change(session.getMethod());
        EXPECT_TRUE(session.commit());
        serviceProxy->releaseSession(session);
    }
    // The method's step of the type, added when it has none.
    template <typename Step> static typename Step::RecordType& recordOf(method::Method& m)
    {
        std::shared_ptr<method::MFNode> node;
        if (MethodHelper::findMFByType(m, Step::kTypeId, node) < 0) {
            node = std::make_shared<Step>();
            m.addChild(node);
        }
        return std::static_pointer_cast<Step>(node)->getRecord();
    }
    // Changes the stored test's record; with wavelengthSlots, the number of
    // measuring wavelengths too (no correction).
    void editTest(const std::string& id, const std::function<void(MFPerformanceTestRecord&)>& change,
                  int wavelengthSlots = 0)
    {
        edit(id, [&](method::Method& m) {
            change(recordOf<method::MF_PerformanceTest>(m));
            if (wavelengthSlots > 0) {
                MFWavePathRecord& wavePath = recordOf<method::MF_WavePath>(m);
                wavePath.m_wavelengthNum =
                    static_cast<decltype(wavePath.m_wavelengthNum)>(wavelengthSlots - 1);
                wavePath.m_backgroundCorrect = false;
            }
        });
    }
    // "701" with background correction and its first three wavelengths.
    void accuracyWithCorrection(const std::array<const char*, 3>& wavelengths)
    {
        edit("701", [&](method::Method& m) {
            recordOf<method::MF_WavePath>(m).m_backgroundCorrect = true;
            MFPerformanceTestRecord& test = recordOf<method::MF_PerformanceTest>(m);
            test.m_wavelength1 = decfloat(wavelengths[0]);
            test.m_wavelength2 = decfloat(wavelengths[1]);
            test.m_wavelength3 = decfloat(wavelengths[2]);
        });
    }
    // The blank screen of the stored test, not pushed.
    context::OnlineScreenPerformanceTestBlankContext* blankScreen(const std::string& id)
    {
        return new context::OnlineScreenPerformanceTestBlankContext(navigator(),
                                                                    resource::MethodEditSession(id));
    }
    // A job that records every message until it is stopped; its log starts
    // empty.
    std::uint64_t listeningJob()
    {
        log = std::make_shared<jobtest::MessageLog>();
        jobs.script = jobtest::listeningScript(log);
        return jobs.createOk();
    }
    // The messages the last listening job took.
    std::vector<std::uint16_t> taken() const { return log->ids(); }
    // Stops the job and waits for its end (one job runs at a time).
    void endJob(std::uint64_t job)
    {
        jobtest::await(jobs.proxy->terminateJob(job));
        EXPECT_TRUE(jobs.reaches(job, job::eJobStateTerminated));
    }
    // The last listening job took exactly these messages, once they came.
    ::testing::AssertionResult tookExactly(const std::vector<std::uint16_t>& ids)
    {
        testsupport::waitUntil([&] { return log->ids().size() >= ids.size(); });
        testsupport::settle();
        if (log->ids() == ids)
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failed = ::testing::AssertionFailure() << "took";
        for (std::uint16_t id : log->ids())
            failed << " " << id;
        return failed;
    }

    jobtest::ServiceRig jobs;
    std::shared_ptr<jobtest::MessageLog> log = std::make_shared<jobtest::MessageLog>();
};

} // namespace performancetest
