// Methods in XML database documents: step trees written, read back and
// stored, with a small stand-in step in place of the real step classes.

#include "core/serialize.h"
#include "coreex/MetaData.h"
#include "importexport/DBImporter.h"
#include "importexport/ExporterToXML.h"
#include "importexport/MFFactory.h"
#include "importexport/ResourceDescExport.h"
#include "importexport/XMLMethodFactory.h"
#include "methods/MFFactory.h"
#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "xmldb_fixture.h"

#include <memory>
#include <string>

namespace {

// A title-like step (type 1) holding the method id, and a plain step (type 2)
// holding a text; type 9 has no description.
class StandInStep : public method::MFNode
{
public:
    explicit StandInStep(std::int16_t type) : method::MFNode(type) {}

    bool writeParameters(core::bytebuffer& buffer) const override { return core::serialize(text, buffer); }
    bool readParameters(core::bytebuffer& buffer) override { return core::deserialize(text, buffer); }
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        if (getType() == 1) {
            metadata.setValue("PK", text);
            metadata.setValue("method.id", text);
        }
    }
    void assignParameters(const MFNode& other) override
    {
        text = static_cast<const StandInStep&>(other).text;
    }

    std::string text;
};

template <std::int16_t Type> void createStandIn(std::shared_ptr<method::MFNode>& step)
{
    step = std::make_shared<StandInStep>(Type);
}

std::shared_ptr<method::MFNode> makeStep(const importexport::ResourceDesc& desc)
{
    const std::string type = desc.getType();
    std::shared_ptr<StandInStep> step;
    if (type == "MFTitleRecord") {
        step = std::make_shared<StandInStep>(1);
        step->text = desc.getParam("method_id").getValue();
    } else if (type == "MFSampleRecord") {
        step = std::make_shared<StandInStep>(2);
        step->text = desc.getParam("m_text").getValue();
    }
    return step;
}

std::shared_ptr<importexport::ResourceDesc> describeStep(const std::shared_ptr<method::MFNode>& node)
{
    const auto& step = static_cast<const StandInStep&>(*node);
    if (step.getType() == 1) {
        auto desc = std::make_shared<importexport::ResourceDescExport>("MFTitleRecord");
        desc->addParam(importexport::ResourceParam("method_id", "wstring", step.text));
        return desc;
    }
    if (step.getType() == 2) {
        auto desc = std::make_shared<importexport::ResourceDescExport>("MFSampleRecord");
        desc->addParam(importexport::ResourceParam("m_text", "wstring", step.text));
        return desc;
    }
    return nullptr;
}

class XmldbMethod : public XmldbStoreFixture
{
protected:
    void SetUp() override
    {
        XmldbStoreFixture::SetUp();
        method::MFFactory::getInstance().registerCreateFn(1, &createStandIn<1>);
        method::MFFactory::getInstance().registerCreateFn(2, &createStandIn<2>);
        importexport::MFFactory::instance()->registerCreators(&makeStep, &describeStep);
    }
    void TearDown() override
    {
        importexport::MFFactory::destroyInstance();
        importexport::XMLMethodFactory::destroyInstance();
        method::MFFactory::destroyInstance();
        XmldbStoreFixture::TearDown();
    }
    void registerHandlers() override
    {
        XmldbStoreFixture::registerHandlers();
        resource::ResourceHandlerManager::registerHandler(new resource::MethodResourceHandler);
    }

    static std::shared_ptr<StandInStep> step(std::int16_t type, const std::string& text)
    {
        auto node = std::make_shared<StandInStep>(type);
        node->text = text;
        return node;
    }

    // Method "id": title, then a sample step with a child sample step.
    static method::Method sample(const std::string& id, const std::string& text)
    {
        method::Method m;
        m.addChild(step(1, id));
        auto outer = step(2, text);
        outer->addChild(step(2, text + "-child"));
        m.addChild(outer);
        return m;
    }

    std::string path = dir.file("methods.xml");
};

TEST_F(XmldbMethod, StepTreesAreWrittenWithSubStepListsOnlyWhereNeeded)
{
    importexport::ExporterToXML exporter(3);
    EXPECT_TRUE(exporter.addMethod(sample("101", "a"), ""));
    std::string text;
    exporter.toString(text);
    EXPECT_EQ(text,
              "<orv-db app-version=\"3\"><resources><method>"
              "<mf type=\"MFTitleRecord\"><param-list><param name=\"method_id\" type=\"wstring\">101</param>"
              "</param-list></mf>"
              "<mf type=\"MFSampleRecord\"><param-list><param name=\"m_text\" type=\"wstring\">a</param>"
              "</param-list><sf-list><sf type=\"MFSampleRecord\"><param-list>"
              "<param name=\"m_text\" type=\"wstring\">a-child</param></param-list></sf></sf-list></mf>"
              "</method></resources></orv-db>");
}

TEST_F(XmldbMethod, AMethodThatCannotBeDescribedBecomesAComment)
{
    method::Method broken = sample("102", "b");
    broken.addChild(step(9, "x"));
    importexport::ExporterToXML exporter(0);
    EXPECT_TRUE(exporter.addMethod(broken, "Photometric"));
    EXPECT_TRUE(exporter.addMethod(method::Method(), ""));
    exporter.finish(true);
    std::string text;
    exporter.toString(text);
    const std::string comment =
        "<!--Could not create ResourceDesc in MFFactory::createResourceDesc from MF-Class \"9\"-->";
    EXPECT_NE(text.find("<resources>" + comment + comment + "</resources>"), std::string::npos) << text;
    EXPECT_EQ(text.find("<method"), std::string::npos);
}

TEST_F(XmldbMethod, MethodsAreStoredAndReplacedWhole)
{
    {
        importexport::Exporter exporter(path, 0);
        exporter.addMethod(sample("101", "a"), "");
        exporter.addMethod(sample("102", "b"), "");
        exporter.finish(true);
    }
    importexport::DBImporter importer(proxy);
    const importexport::ImportResult first = importer.import(path, false, true);
    EXPECT_EQ(first.state, 0);
    EXPECT_EQ(first.added, 2);

    auto storedSteps = [&](const std::string& id) {
        resource::MethodReadSession read(id);
        proxy->requestSession(read);
        std::string texts;
        if (read.isActive()) {
            const method::Method& m = read.getMethod();
            for (std::uint32_t i = 0; i < m.getChildCount(); ++i) {
                const auto& s = static_cast<const StandInStep&>(*m.getChild(i));
                texts += s.text + "(" + std::to_string(s.getChildCount()) + ")";
            }
        }
        proxy->releaseSession(read);
        return texts;
    };
    EXPECT_EQ(storedSteps("102"), "102(0)b(1)");

    {
        importexport::Exporter exporter(path, 0);
        exporter.addMethod(sample("102", "new"), "");
        exporter.finish(true);
    }
    const importexport::ImportResult again = importer.import(path, true, true);
    EXPECT_EQ(again.state, 0);
    EXPECT_EQ(again.replaced, 1);
    EXPECT_EQ(storedSteps("102"), "102(0)new(1)");
    EXPECT_EQ(storedSteps("101"), "101(0)a(1)");
}

} // namespace
