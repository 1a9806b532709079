// The step tree's walks, assign, dump and the bounds of reading stored trees.

#include "core/bytebuffer.h"
#include "core/serialize.h"
#include "job/JobExecutionContext.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/SessionContainer.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A step that notes each run of its hooks with the sample index.
class Tracer : public method::MFNode
{
public:
    enum Role
    {
        plain,
        blockStart,
        blockEnd,
        failing,
    };

    Tracer(std::string name, Role role, std::vector<std::string>& log) : MFNode(120), m_role(role), m_log(log)
    {
        setName(std::move(name));
    }

    bool isBlockStart() const override { return m_role == blockStart; }
    bool isBlockEnd() const override { return m_role == blockEnd; }
    bool executeImpl(job::JobExecutionContext& ctx) override
    {
        m_log.push_back(getName() + "@" + std::to_string(ctx.getCurrentSampleIndex()));
        return m_role != failing;
    }
    bool resolveResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&) override
    {
        m_log.push_back("resolve " + getName());
        return m_role != failing;
    }
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&) override
    {
        m_log.push_back("runtime " + getName());
        return m_role != failing;
    }

private:
    Role m_role;
    std::vector<std::string>& m_log;
};

sample::SampleList samples(int count)
{
    sample::SampleList list;
    for (int i = 0; i < count; ++i)
        list.addSample(std::make_unique<sample::Sample>("S" + std::to_string(i + 1)));
    return list;
}

struct WalkCase
{
    const char* what;
    std::vector<std::pair<const char*, Tracer::Role>> steps;
    int samples; // -1: no sample list
    bool result;
    std::vector<std::string> runs;
};

} // namespace

TEST(MethodTree, TheExecuteWalkRepeatsTheBlockPerSample)
{
    using R = Tracer::Role;
    const WalkCase cases[] = {
        {"no block start: once each, sample 0", {{"A", R::plain}, {"B", R::plain}}, 2, true, {"A@0", "B@0"}},
        {"no samples: the block and all after it are left out",
         {{"A", R::plain}, {"T", R::blockStart}, {"B", R::plain}},
         0,
         true,
         {"A@0"}},
        {"no sample list", {{"T", R::blockStart}, {"B", R::plain}}, -1, true, {}},
        {"no block end: to the last child per sample",
         {{"T", R::blockStart}, {"A", R::plain}},
         2,
         true,
         {"T@0", "A@0", "T@1", "A@1"}},
        {"a nested block start fails after the steps before it",
         {{"T", R::blockStart}, {"A", R::plain}, {"U", R::blockStart}, {"B", R::plain}},
         2,
         false,
         {"T@0", "A@0"}},
        {"after the block end once, at sample 0",
         {{"A", R::plain}, {"T", R::blockStart}, {"B", R::plain}, {"E", R::blockEnd}, {"C", R::plain}},
         3,
         true,
         {"A@0", "T@0", "B@0", "E@0", "T@1", "B@1", "E@1", "T@2", "B@2", "E@2", "C@0"}},
        {"the first false stops the run",
         {{"T", R::blockStart}, {"F", R::failing}, {"E", R::blockEnd}},
         2,
         false,
         {"T@0", "F@0"}},
    };
    for (const WalkCase& c : cases) {
        std::vector<std::string> log;
        method::Method method;
        for (const auto& [name, role] : c.steps)
            method.addChild(std::make_shared<Tracer>(name, role, log));
        sample::SampleList list = samples(c.samples < 0 ? 0 : c.samples);
        job::JobExecutionContext ctx;
        if (c.samples >= 0)
            ctx.setSamples(&list);
        EXPECT_EQ(method.execute(ctx), c.result) << c.what;
        EXPECT_EQ(log, c.runs) << c.what;
        EXPECT_EQ(ctx.getCurrentSampleIndex(), 0u) << c.what;
        EXPECT_EQ(ctx.getCurrentStep(), nullptr) << c.what;
    }
}

TEST(MethodTree, ResourceWalksVisitEveryChildAndRuntimeSkipsTheParentAfterAFailure)
{
    std::vector<std::string> log;
    auto parent = std::make_shared<Tracer>("P", Tracer::plain, log);
    parent->addChild(std::make_shared<Tracer>("F", Tracer::failing, log));
    parent->addChild(std::make_shared<Tracer>("A", Tracer::plain, log));
    job::JobExecutionContext ctx;
    resource::SessionContainer sessions;

    EXPECT_FALSE(parent->resolveResources(ctx, sessions));
    EXPECT_EQ(log, (std::vector<std::string>{"resolve F", "resolve A", "resolve P"}));
    log.clear();
    EXPECT_FALSE(parent->resolveRuntimeResources(ctx, sessions));
    EXPECT_EQ(log, (std::vector<std::string>{"runtime F", "runtime A"}));
}

TEST(MethodTree, AssignSharesTheChildrenAndTakesNameAndRecord)
{
    method::registerStepClasses();
    auto source = std::make_shared<method::MF_Title>();
    source->setName("source");
    source->getRecord().method_id = "101";
    source->addChild(std::make_shared<method::MF_Sample>());
    source->addChild(std::make_shared<method::MF_Sample>());

    auto target = std::make_shared<method::MF_Title>();
    target->addChild(std::make_shared<method::MF_Title>());
    ASSERT_TRUE(target->assign(source));
    EXPECT_EQ(target->getName(), "source");
    EXPECT_EQ(target->getRecord().method_id, "101");
    ASSERT_EQ(target->getChildCount(), 2u);
    for (std::uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(target->getChild(i), source->getChild(i));
        EXPECT_EQ(target->getChild(i)->getParent(), target.get());
    }
    EXPECT_EQ(source->getChildCount(), 2u);

    EXPECT_FALSE(target->assign(std::make_shared<method::MF_Sample>()));
    EXPECT_FALSE(target->assign(nullptr));
    EXPECT_EQ(target->getName(), "source");
}

TEST(MethodTree, DumpOfAMethodWithOneTitleIsTwoLines)
{
    method::Method method;
    auto title = std::make_shared<method::MF_Title>();
    title->setName("Iron");
    method.addChild(title);
    std::string dump;
    method.dump(dump, 0);
    EXPECT_EQ(dump, "O\n|-+ MF[-1] \"Method\"\n  |\n  |-+ MF[1] \"Iron\"\n");
}

TEST(MethodTree, ReadingRefusesDeepNestingAndChildCountsTheBytesCannotHold)
{
    method::registerStepClasses();
    // A chain of steps nested depth levels deep, as a stored method.
    const auto chain = [](std::uint32_t depth) {
        method::Method method;
        std::shared_ptr<method::MFNode> step = std::make_shared<method::MF_Sample>();
        method.addChild(step);
        for (std::uint32_t level = 1; level < depth; ++level) {
            auto child = std::make_shared<method::MF_Sample>();
            step->addChild(child);
            step = child;
        }
        core::bytebuffer buffer;
        EXPECT_TRUE(resource::MethodResourceHandler::serializeMethod(method, buffer));
        return buffer;
    };
    method::Method back;
    core::bytebuffer deepest = chain(method::MFNode::kMaxDepth);
    EXPECT_TRUE(resource::MethodResourceHandler::deserializeMethod(back, deepest));
    EXPECT_EQ(back.getChildCount(), 1u);
    core::bytebuffer tooDeep = chain(method::MFNode::kMaxDepth + 1);
    EXPECT_FALSE(resource::MethodResourceHandler::deserializeMethod(back, tooDeep));
    EXPECT_EQ(back.getChildCount(), 0u);

    core::bytebuffer huge;
    huge.writeLE<std::uint32_t>(0xFFFFFFFFu);
    EXPECT_FALSE(resource::MethodResourceHandler::deserializeMethod(back, huge));

    // A step claiming more children than the bytes behind it hold.
    core::bytebuffer step;
    step.writeLE<std::int16_t>(method::MF_Sample::kTypeId);
    core::serialize(std::string("s"), step);
    step.writeLE<std::uint32_t>(1000000);
    ASSERT_TRUE(method::MF_Sample().writeParameters(step));
    std::shared_ptr<method::MFNode> none;
    EXPECT_FALSE(method::MFNode::deserializeTree(none, step));
    EXPECT_EQ(none, nullptr);
}

TEST(MethodObject, MovingLeavesTheSourceEmptyButSharingTheStartFuture)
{
    method::registerStepClasses();
    method::Method source;
    source.addChild(std::make_shared<method::MF_Title>());
    core::future<bool> start;
    source.setStartFuture(start);
    int asked = 0;
    source.setExternalValidation([&asked](job::JobExecutionContext&, resource::SessionContainer&) {
        ++asked;
        return false;
    });

    method::Method moved(std::move(source));
    EXPECT_EQ(moved.getChildCount(), 1u);
    EXPECT_EQ(moved.getChild(0)->getParent(), &moved);
    EXPECT_EQ(source.getChildCount(), 0u);
    EXPECT_FALSE(source.hasExternalValidation());
    EXPECT_TRUE(source.hasStartFlag());
    EXPECT_EQ(source.getStartFuture().rep(), moved.getStartFuture().rep());

    // An external validation without run guard is still asked.
    job::JobExecutionContext ctx;
    resource::SessionContainer sessions;
    EXPECT_TRUE(moved.checkRunGuard(ctx, &sessions));
    EXPECT_FALSE(moved.validateExternal(ctx, sessions));
    EXPECT_EQ(asked, 1);

    // A default method: no steps, no wait, every check passes.
    const method::Method plain;
    EXPECT_EQ(plain.getName(), "Method");
    EXPECT_EQ(plain.getType(), -1);
    plain.waitForStart();
    start.set(true);
    moved.waitForStart();
}
