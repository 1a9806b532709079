// What screens share besides ContextHelper: the step holder through which a
// screen edits one step of a method, and the remote service's registry of
// service screens.

#include "context/shared/ContextBase.h"
#include "context/shared/HeskContextManager.h"
#include "methods/MFStepClasses.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"

#include <gtest/gtest.h>

TEST(StepHolder, EditsACopyUntilCommitted)
{
    method::registerStepClasses();
    method::Method method;
    auto title = std::make_shared<method::MF_Title>();
    auto path = std::make_shared<method::MF_OpticalPath>();
    method.addChild(title);
    method.addChild(path);
    path->getRecord().m_cuvettePosition = eCuvettePosition_10mm;

    method::MFStepHandle<method::MF_OpticalPath> holder;
    EXPECT_FALSE(holder.commit()) << "an empty holder commits nothing";
    EXPECT_FALSE(holder.assign(title)) << "a step of another class";
    EXPECT_EQ(holder.getStep(), nullptr);
    ASSERT_TRUE(holder.assign(path));
    holder.getCopy()->getRecord().m_cuvettePosition = eCuvettePosition_50mm;
    EXPECT_EQ(path->getRecord().m_cuvettePosition, eCuvettePosition_10mm)
        << "the method's step waits for commit";
    EXPECT_TRUE(holder.assign(title)) << "another class keeps the hold";
    EXPECT_EQ(holder.getStep(), path);
    EXPECT_TRUE(holder.commit());
    EXPECT_EQ(path->getRecord().m_cuvettePosition, eCuvettePosition_50mm);

    {
        method::MFStepHandle<method::MF_Scan> none(path);
        EXPECT_EQ(none.getStep(), nullptr);
        EXPECT_EQ(none.getCopy(), nullptr);
    }
    {
        method::MFStepHandle<method::MF_OpticalPath> dropped(path);
        dropped.getCopy()->getRecord().m_cuvettePosition = eCuvettePosition_1mm;
    }
    EXPECT_EQ(path->getRecord().m_cuvettePosition, eCuvettePosition_50mm) << "dropped without commit";
}

TEST(ServiceScreenRegistry, FirstRunningFollowsTheServiceOrder)
{
    context::HeskContextManager& registry = context::HeskContextManager::instance();
    context::ContextBase operationTest;
    context::ContextBase lastOperationTest;
    context::ContextBase other;
    std::string name = "stale";
    EXPECT_EQ(registry.firstRunning(name), nullptr);
    EXPECT_EQ(name, "");

    registry.addContext("O02", &operationTest);
    registry.addContext("O06", &lastOperationTest);
    registry.addContext("O06", &other);
    registry.addContext("ServiceHome", &other);
    EXPECT_EQ(registry.firstRunning(name), &lastOperationTest)
        << "O06 comes before O02; the first entry stays";
    EXPECT_EQ(name, "O06");
    registry.removeContext("O06");
    EXPECT_EQ(registry.firstRunning(name), &operationTest);
    EXPECT_EQ(name, "O02");
    registry.removeContext("O02");
    registry.removeContext("ServiceHome");
    EXPECT_EQ(registry.firstRunning(name), nullptr);
}

TEST(ServiceScreenRegistry, AScreenDestroyedWithoutClosingLeavesNoEntry)
{
    context::HeskContextManager& registry = context::HeskContextManager::instance();
    context::ContextBase kept;
    {
        context::ContextBase gone;
        registry.addContext("701", &gone);
        registry.addContext("ServiceHome", &gone);
        registry.addContext("O03", &kept);
    }
    EXPECT_EQ(registry.findContext("701"), nullptr);
    EXPECT_EQ(registry.findContext("ServiceHome"), nullptr);
    std::string name;
    EXPECT_EQ(registry.firstRunning(name), &kept);
    EXPECT_EQ(name, "O03");
    registry.removeContext("O03");
}
