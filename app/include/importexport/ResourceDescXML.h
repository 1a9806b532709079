#pragma once
// Descriptions over elements of an XML database document. They copy no
// content, so a description must not outlive the document it was made from,
// and the elements must not change while it is in use.
//
// Parameters are found in the element's first child when that is a
// "param-list", otherwise among the element's own "param" children; of
// several "param" elements with one name the last one wins. The first lookup
// indexes the names; a description is used by one thread at a time.

#include "importexport/ResourceDesc.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace method {
class MFNode;
}

namespace importexport {

class AbstractXMLResourceDesc : public ResourceDesc
{
public:
    explicit AbstractXMLResourceDesc(const pugi::xml_node& element) : m_element(element) {}

    ResourceParam getParam(const std::string& name) const override;
    std::list<std::string> getParamNames() const override;
    bool getScalarTexts(const char* name, ScalarTexts& texts) const override;
    // One walk over the parameters in document order, without the index.
    void getScalarTexts(ScalarLookup lookups[], std::size_t count) const override;

    const pugi::xml_node& element() const { return m_element; }

protected:
    // Where the "param" elements stand.
    pugi::xml_node paramContainer() const;

    pugi::xml_node m_element;

private:
    // A "param" element by the hash of its name; equal hashes stand in
    // document order.
    struct IndexedParam
    {
        std::uint64_t hash;
        std::uint32_t order;
        const char* name;
        const char* type;
        pugi::xml_node param;
    };
    using ParamIndex = std::vector<IndexedParam>;
    const ParamIndex& paramIndex() const;
    // The last "param" element of that name, or null.
    const IndexedParam* findParam(const char* name) const;

    mutable ParamIndex m_paramIndex;
    mutable bool m_indexed = false;
};

// A "record" element, or (nested) a record-typed "param" naming its record
// type in "subtype" with the parameters inside it.
class ResourceDescXMLRecord : public AbstractXMLResourceDesc
{
public:
    ResourceDescXMLRecord(const pugi::xml_node& element, bool nested)
        : AbstractXMLResourceDesc(element), m_nested(nested)
    {
    }

    resource::Session* createAddSession() const override;
    resource::Session* createDelSession() const override;
    std::string getType() const override;
    std::string getSubtype() const override { return std::string(); }

private:
    bool m_nested;
};

class ResourceDescXMLMF;

// A "method" element: its steps are its "mf" children. Its subtype is the
// method id, read from the first "MAMainRecord" step, else from the first
// "MFTitleRecord" step.
class ResourceDescXMLMethod : public AbstractXMLResourceDesc
{
public:
    static constexpr const char* kNoMethodId = "<No method_id found>";

    using AbstractXMLResourceDesc::AbstractXMLResourceDesc;

    resource::Session* createAddSession() const override;
    resource::Session* createDelSession() const override;
    std::string getType() const override { return "Method"; }
    std::string getSubtype() const override;
    ResourceParam getParam(const std::string&) const override { return ResourceParam(); }

    int getStepCount() const;
    std::shared_ptr<ResourceDescXMLMF> getStep(int index) const;
    std::shared_ptr<ResourceDescXMLMF> findStep(const std::string& type) const;
};

// An "mf" or "sf" step element.
class ResourceDescXMLMF : public AbstractXMLResourceDesc
{
public:
    using AbstractXMLResourceDesc::AbstractXMLResourceDesc;

    resource::Session* createAddSession() const override { return nullptr; }
    resource::Session* createDelSession() const override { return nullptr; }
    std::string getType() const override { return m_element.attribute("type").value(); }
    std::string getSubtype() const override { return std::string(); }

    // The step with its child steps, through the step factory; empty when the
    // factory cannot make this step. Child steps it cannot make are left out,
    // and so are steps nested deeper than method::MFNode::kMaxDepth (depth is
    // the level of this element, 1 for a method's own step).
    std::shared_ptr<method::MFNode> createMF(std::uint32_t depth = 1) const;
};

} // namespace importexport
