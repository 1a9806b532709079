#pragma once
// A report document is a tree of nodes: document, sheets, sections and
// printable items (texts, headings, rows, lists). Parents own their children
// through shared pointers; a child points to its parent with a plain pointer,
// so a node must not be used after its parent is gone. Each node may carry an
// attribute set that its descendants inherit.

#include "qdreport/Attributes.h"

#include <memory>
#include <string>

namespace qdreport {

class Document;
class FixedSection;
class Header;
class List;
class ListSection;
class Node;
class Sheet;
class Text;

// One operation per class; a row is visited as a plain node. Walking the
// children is the visitor's business.
class Visitor
{
public:
    virtual ~Visitor() = default;
    virtual void visitNode(Node& node) = 0;
    virtual void visitText(Text& text) = 0;
    virtual void visitList(List& list) = 0;
    virtual void visitFixedSection(FixedSection& section) = 0;
    virtual void visitListSection(ListSection& section) = 0;
    virtual void visitSheet(Sheet& sheet) = 0;
    virtual void visitDocument(Document& document) = 0;
    virtual void visitHeader(Header& header) = 0;
};

class Visitable
{
public:
    virtual ~Visitable() = default;
    virtual void accept(Visitor& visitor) = 0;
};

class Node : public Visitable
{
public:
    Node(Node* parent, std::string name) : m_parent(parent), m_name(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void accept(Visitor& visitor) override { visitor.visitNode(*this); }

    const std::shared_ptr<Attributes>& attributes() const { return m_attributes; }
    void setAttributes(const std::shared_ptr<Attributes>& attributes) { m_attributes = attributes; }
    // Fills the target from this node's set, then its ancestors', each kind
    // only while the target lacks it; true when a level had a non-empty set.
    bool collectAttributes(Attributes& target) const;
    Node* parent() const { return m_parent; }
    Node* root();
    const std::string& name() const { return m_name; }

private:
    std::shared_ptr<Attributes> m_attributes;
    Node* m_parent; // not owned
    std::string m_name;
};

} // namespace qdreport
