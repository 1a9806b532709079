#pragma once
// Text attributes of report nodes: at most one value of each of seven kinds
// per set. A node's effective attributes are its own set completed by its
// ancestors' sets, the nearest node winning per kind (Node::collectAttributes).
// Sets are shared (std::shared_ptr): a document style changed after use
// changes every node that holds it. A gathered set holds copies.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace qdreport {

class AbstractPage;
class AttributeVisitor;

// Font style flags.
constexpr int FONT_NORMAL = 0;
constexpr int FONT_BOLD = 1;
constexpr int FONT_ITALIC = 2;
constexpr int FONT_UNDERLINE = 4;
constexpr int FONT_STRIKE = 8;
// Border line flags.
constexpr int LINE_TOP = 1;
constexpr int LINE_BOTTOM = 2;
constexpr int LINE_LEFT = 4;
constexpr int LINE_RIGHT = 8;
// Text alignment: 1 (and every value but 2 and 3) left, the default.
constexpr int TEXT_LEFT = 1;
constexpr int TEXT_RIGHT = 2;
constexpr int TEXT_CENTER = 3;
// Text flow: the natural height over the full width (default), or wrapped.
constexpr int TEXT_FIX = 0;
constexpr int TEXT_FLOW = 1;

class AbstractAttribute
{
public:
    virtual ~AbstractAttribute() = default;
    virtual std::unique_ptr<AbstractAttribute> clone() const = 0;
    // The attribute's effect on the page (font style and size reach the
    // printer; the others act in the layout).
    virtual void applyTo(AbstractPage& page) const = 0;
    virtual std::string toString() const = 0;
    virtual void accept(AttributeVisitor& visitor) const = 0;
    // The key of the attribute in a set, 1 to 7.
    virtual int kind() const = 0;
};

// One attribute class per kind: its key, value type and class.
template <typename Derived, int Kind, typename T> class ValueAttribute : public AbstractAttribute
{
public:
    static constexpr int kKind = Kind;
    explicit ValueAttribute(T value) : m_value(std::move(value)) {}
    const T& value() const { return m_value; }
    std::unique_ptr<AbstractAttribute> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void applyTo(AbstractPage&) const override {}
    void accept(AttributeVisitor& visitor) const override;
    int kind() const override { return Kind; }

private:
    T m_value;
};

#define QDREPORT_ATTRIBUTE(CLASS, KIND, TYPE)                                                                \
    class CLASS : public ValueAttribute<CLASS, KIND, TYPE>                                                   \
    {                                                                                                        \
    public:                                                                                                  \
        using ValueAttribute::ValueAttribute;                                                                \
        std::string toString() const override;                                                               \
        void applyTo(AbstractPage& page) const override;                                                     \
    };
QDREPORT_ATTRIBUTE(FontStyleAttribute, 1, int)
QDREPORT_ATTRIBUTE(TextAlignmentAttribute, 2, int)
QDREPORT_ATTRIBUTE(TextFlowAttribute, 3, int)
QDREPORT_ATTRIBUTE(FontSizeAttribute, 4, int)
QDREPORT_ATTRIBUTE(FontNameAttribute, 5, std::string)
QDREPORT_ATTRIBUTE(LineHeightAttribute, 6, int)
QDREPORT_ATTRIBUTE(BorderLineAttribute, 7, int)
#undef QDREPORT_ATTRIBUTE

class AttributeVisitor
{
public:
    virtual ~AttributeVisitor() = default;
    virtual void visit(const BorderLineAttribute& attribute) = 0;
    virtual void visit(const FontSizeAttribute& attribute) = 0;
    virtual void visit(const TextAlignmentAttribute& attribute) = 0;
    virtual void visit(const TextFlowAttribute& attribute) = 0;
    virtual void visit(const FontStyleAttribute& attribute) = 0;
    virtual void visit(const FontNameAttribute& attribute) = 0;
    virtual void visit(const LineHeightAttribute& attribute) = 0;
};

template <typename Derived, int Kind, typename T>
void ValueAttribute<Derived, Kind, T>::accept(AttributeVisitor& visitor) const
{
    visitor.visit(static_cast<const Derived&>(*this));
}

// An attribute set; also the form in which a node's effective attributes
// are gathered.
class Attributes
{
public:
    explicit Attributes(std::string name = std::string()) : m_name(std::move(name)) {}
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    const std::string& name() const { return m_name; }
    bool empty() const { return m_attributes.empty(); }
    std::size_t size() const { return m_attributes.size(); }

    // Each replaces the attribute of its kind.
    void setFontStyle(int value) { set(std::make_unique<FontStyleAttribute>(value)); }
    void setTextAlignment(int value) { set(std::make_unique<TextAlignmentAttribute>(value)); }
    void setTextFlow(int value) { set(std::make_unique<TextFlowAttribute>(value)); }
    void setFontSize(int value) { set(std::make_unique<FontSizeAttribute>(value)); }
    void setFontName(const std::string& value) { set(std::make_unique<FontNameAttribute>(value)); }
    void setLineHeight(int value) { set(std::make_unique<LineHeightAttribute>(value)); }
    void setBorderLine(int value) { set(std::make_unique<BorderLineAttribute>(value)); }

    // The value of the kind, or the default when the set has none.
    int lineHeight(int fallback) const { return valueOf<LineHeightAttribute>(fallback); }
    int borderLine(int fallback) const { return valueOf<BorderLineAttribute>(fallback); }
    int textAlignment(int fallback) const { return valueOf<TextAlignmentAttribute>(fallback); }
    int textFlow(int fallback) const { return valueOf<TextFlowAttribute>(fallback); }

    // applyTo of every attribute, in ascending kind.
    void applyTo(AbstractPage& page) const;
    // Copies into the target every attribute whose kind it lacks.
    void addMissingTo(Attributes& target) const;
    // "AttributesBase:" and "{<attribute>}" per attribute in ascending kind.
    std::string toString() const;
    void accept(AttributeVisitor& visitor) const;

private:
    void set(std::unique_ptr<AbstractAttribute> attribute);
    template <typename A> int valueOf(int fallback) const
    {
        const auto it = m_attributes.find(A::kKind);
        return it != m_attributes.end() ? static_cast<const A&>(*it->second).value() : fallback;
    }

    std::map<int, std::unique_ptr<AbstractAttribute>> m_attributes;
    std::string m_name;
};

} // namespace qdreport
