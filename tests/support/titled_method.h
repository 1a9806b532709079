#pragma once
// Methods for tests: a title step that names the method (and an end step
// when statistics is given), with the step classes in the step factory;
// stored through the resource service and their saved blank read back.

#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_Title.h"
#include "resource/MethodSessions.h"

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

inline method::Method makeMethod(const std::string& id, const std::string& title, int analysisType,
                                 std::optional<bool> statistics = std::nullopt)
{
    method::Method m;
    auto step = std::make_shared<method::MF_Title>();
    step->getRecord().method_id = id;
    step->getRecord().m_method_title = title;
    step->getRecord().m_analysisType = static_cast<EAnalysisType>(analysisType);
    m.addChild(step);
    if (statistics) {
        auto end = std::make_shared<method::MF_EndOfMethod>();
        end->getRecord().m_statistics = *statistics;
        m.addChild(end);
    }
    return m;
}

// A method of the id's analysis type (its first digit) whose blank step
// holds a measured blank.
inline method::Method withMeasuredBlank(const std::string& id)
{
    method::Method m = makeMethod(id, "Method " + id, id[0] - '0');
    auto blank = std::make_shared<method::MF_Blank>();
    MFBlankRecord& record = blank->getRecord();
    record.m_remeasureBlank = false;
    record.m_content = "546.0,0.1,2;";
    record.m_savedTime = "2024-01-01 10:00:00";
    record.m_content_2 = "546.0,0.2,2;";
    record.m_blankValidationVec = "1,1,546.0";
    m.addChild(blank);
    return m;
}

// The step classes in the step factory for one test.
struct StepFactoryScope
{
    StepFactoryScope() { method::registerStepClasses(); }
    ~StepFactoryScope() { method::MFFactory::destroyInstance(); }
};

// Stores the method under its title's method_id through an add session of
// the resource service (or its proxy); false when it was not stored.
template <typename Service> bool storeMethod(Service& service, const method::Method& m)
{
    resource::MethodAddSession session;
    service.requestSession(session);
    const bool stored = session.isActive() && (session.getMethod() = m, session.commit());
    service.releaseSession(session);
    return stored;
}

// The stored blank of method id's blank step ("" when none, "<unread>" when
// the method cannot be read).
template <typename Service> std::string savedBlank(Service& service, const std::string& id)
{
    resource::MethodReadSession read(id);
    service.requestSession(read);
    std::string content = "<unread>";
    std::shared_ptr<method::MFNode> step;
    if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), method::MF_Blank::kTypeId, step) >= 0)
        content = std::static_pointer_cast<method::MF_Blank>(step)->getRecord().m_content;
    service.releaseSession(read);
    return content;
}

} // namespace testsupport
