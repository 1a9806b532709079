#pragma once
// The photometric online screen's test helpers: a stored method set to its
// wavelengths, correction and unit; the blank rows its blank result screen
// hands over; a job that keeps the messages it takes; the rows and row
// styles of a value table.

#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "model/NormalListModel.h"
#include "model/RowPropertiesModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "support/job_rig.h"
#include "support/qmlrig.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace onlinetest {

using Rows = std::vector<std::vector<QString>>;

// The stored method's wave path and photometric step: the wavelengths
// given (one to five), background correction at 840.0 nm, the unit (1 A,
// 2 %T, 3 both).
inline void configureMethod(resource::component::ResourceServiceProxy& store, const std::string& id,
                            const std::vector<const char*>& wavelengths, bool lamda, int unit)
{
    resource::MethodEditSession edit(id);
    store.requestSession(edit);
    ASSERT_TRUE(edit.isActive()) << id;
    std::shared_ptr<method::MFNode> path;
    std::shared_ptr<method::MFNode> photometric;
    MethodHelper::findMFByType(edit.getMethod(), method::MF_WavePath::kTypeId, path);
    MethodHelper::findMFByType(edit.getMethod(), method::MF_Photometric::kTypeId, photometric);
    ASSERT_TRUE(path && photometric) << id;
    MFWavePathRecord& wave = std::static_pointer_cast<method::MF_WavePath>(path)->getRecord();
    decfloat* fields[] = {&wave.m_wavelength1, &wave.m_wavelength2, &wave.m_wavelength3, &wave.m_wavelength4,
                          &wave.m_wavelength5};
    bool* active[] = {&wave.m_wavelength1Active, &wave.m_wavelength2Active, &wave.m_wavelength3Active,
                      &wave.m_wavelength4Active, &wave.m_wavelength5Active};
    for (std::size_t k = 0; k < 5; ++k) {
        *active[k] = k < wavelengths.size();
        if (k < wavelengths.size())
            *fields[k] = decfloat(wavelengths[k]);
    }
    wave.m_wavelengthNum = static_cast<short>(wavelengths.size());
    wave.m_backgroundCorrect = lamda;
    wave.m_lamdaCorrect = decfloat("840.0");
    wave.m_prompWavelength = false;
    std::static_pointer_cast<method::MF_Photometric>(photometric)->getRecord().m_unit = static_cast<EUnit>(unit);
    ASSERT_TRUE(edit.commit());
    store.releaseSession(edit);
}

// The blank result screen's rows: the correction row, then one per
// wavelength.
inline Rows blankRows(const std::vector<const char*>& wavelengths)
{
    Rows rows{{"*840.0", "*Done"}};
    for (const char* wavelength : wavelengths)
        rows.push_back({wavelength, "Done"});
    return rows;
}

inline QString stopText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

inline model::RowPropertiesModel::Style rowStyle(const model::NormalListModel& table, int row)
{
    const auto* props =
        table.data(table.index(row, 0), model::ListModel::RowStateRole).value<model::RowPropertiesModel*>();
    return props != nullptr ? props->style() : model::RowPropertiesModel::Normal;
}

// A job service whose jobs keep every message they take until stopped.
class ListeningJobs
{
public:
    explicit ListeningJobs(hmi::component::ProjectHmiPluginProxyProvider& project)
    {
        rig.start();
        project.setJobServiceProxy(rig.proxy);
    }
    ~ListeningJobs()
    {
        rig.proxy->terminateJobs();
        jobtest::eventually([&] { return jobtest::await(rig.proxy->getJobs(0)).jobIds.empty(); }, 60000);
        rig.shutdown();
    }
    std::uint64_t start()
    {
        auto log = std::make_shared<jobtest::MessageLog>();
        rig.script = jobtest::listeningScript(log);
        const std::uint64_t id = rig.createOk();
        m_logs.emplace_back(id, log);
        return id;
    }
    // Jobs run one at a time: the next starts once this one has ended.
    void end(std::uint64_t job)
    {
        jobtest::await(rig.proxy->terminateJob(job));
        EXPECT_TRUE(rig.reaches(job, job::eJobStateTerminated));
    }
    // The ids the job took so far.
    std::vector<std::uint16_t> taken(std::uint64_t job) const
    {
        for (const auto& [id, log] : m_logs)
            if (id == job)
                return log->ids();
        return {};
    }
    // Waits until the job took exactly these ids (false after the time).
    bool tookExactly(std::uint64_t job, const std::vector<std::uint16_t>& ids)
    {
        testsupport::waitUntil([&] { return taken(job).size() >= ids.size(); });
        testsupport::settle();
        return taken(job) == ids;
    }

    jobtest::ServiceRig rig;

private:
    std::vector<std::pair<std::uint64_t, std::shared_ptr<jobtest::MessageLog>>> m_logs;
};

} // namespace onlinetest
