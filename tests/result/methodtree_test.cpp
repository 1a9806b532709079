// The method step tree as far as stored methods and result racks use it:
// factory registration, deep copies and the stored subtree form.

#include "resultfixture.h"

#include "methods/Method.h"

#include <gtest/gtest.h>

using resulttest::TitleStep;

namespace {

// A step whose create function makes a step of another type id.
class Liar : public method::MFNode
{
public:
    Liar() : MFNode(3) {}
};

class UnregisteredStep : public method::MFNode
{
public:
    UnregisteredStep() : MFNode(28) {}
};

} // namespace

TEST(MethodTree, FactoryRefusesRepeatedAndInconsistentCreateFunctions)
{
    resulttest::registerCreators();
    auto& factory = method::MFFactory::getInstance();
    EXPECT_FALSE(factory.registerElement(TitleStep())); // id 1 already registered
    EXPECT_FALSE(factory.registerCreateFn(
        4, [](std::shared_ptr<method::MFNode>& s) { s = std::make_shared<Liar>(); }));
    EXPECT_FALSE(factory.registerCreateFn(5, nullptr));

    std::shared_ptr<method::MFNode> out = std::make_shared<Liar>();
    EXPECT_FALSE(factory.create(28, out));
    EXPECT_FALSE(factory.create(-1, out));
    EXPECT_EQ(out->getType(), 3); // left untouched
    ASSERT_TRUE(factory.create(1, out));
    EXPECT_EQ(out->getType(), 1);
}

TEST(MethodTree, CopiesAreDeepAndLeaveOutStepsWithoutCreateFunction)
{
    resulttest::registerCreators();
    method::Method source;
    auto title = resulttest::titleStep("M-2");
    title->addChild(resulttest::titleStep("inner", "child"));
    source.addChild(title);
    source.addChild(std::make_shared<UnregisteredStep>());
    EXPECT_FALSE(source.getChild(1)->clone());

    method::Method copy = source;
    ASSERT_EQ(copy.getChildCount(), 1u);
    const auto copied = std::static_pointer_cast<TitleStep>(copy.getChild(0));
    EXPECT_NE(copied, title);
    EXPECT_EQ(copied->id, "M-2");
    EXPECT_EQ(copied->getParent(), &copy);
    ASSERT_EQ(copied->getChildCount(), 1u);
    EXPECT_EQ(copied->getChild(0)->getRoot(), &copy);

    EXPECT_TRUE(copy.insertChild(resulttest::titleStep("end"), 1));
    EXPECT_FALSE(copy.insertChild(resulttest::titleStep("x"), 3));
    std::string dump;
    copy.dump(dump, 0);
    EXPECT_EQ(dump.rfind("O\n|-+ MF[-1] \"Method\"\n  |\n  |-+ MF[1] \"Title\"\n", 0), 0u) << dump;

    // Children before their parent, in child order: "inner", "M-2", then "end".
    coreex::MetaData metadata;
    copy.getChild(0)->fillMetaDataTree(metadata);
    std::string id;
    metadata.getValue("method.id", id);
    EXPECT_EQ(id, "M-2");
    copy.fillMetaDataTree(metadata);
    metadata.getValue("method.id", id);
    EXPECT_EQ(id, "end");
}

TEST(MethodTree, SubtreeWithTwoChildrenRoundTripsAndEmptyNameCannotBeRead)
{
    resulttest::registerCreators();
    auto root = resulttest::titleStep("top", "T");
    root->addChild(resulttest::titleStep("a", "A"));
    root->addChild(resulttest::titleStep("b", "B"));
    core::bytebuffer buffer;
    ASSERT_TRUE(method::MFNode::serializeTree(*root, buffer));

    std::shared_ptr<method::MFNode> back;
    ASSERT_TRUE(method::MFNode::deserializeTree(back, buffer));
    ASSERT_EQ(back->getChildCount(), 2u);
    EXPECT_EQ(back->getName(), "T");
    EXPECT_EQ(back->getChild(1)->getName(), "B");
    EXPECT_EQ(std::static_pointer_cast<TitleStep>(back->getChild(1))->id, "b");

    core::bytebuffer broken;
    broken.writeLE<std::int16_t>(1);
    broken.writeLE<std::uint32_t>(0); // name length 0
    std::shared_ptr<method::MFNode> none;
    EXPECT_FALSE(method::MFNode::deserializeTree(none, broken));
    EXPECT_EQ(none, nullptr);
}
