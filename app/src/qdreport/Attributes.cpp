#include "qdreport/Attributes.h"

#include "qdreport/AbstractPage.h"

#include <fmt/format.h>
#include <fmt/printf.h>

namespace qdreport {

namespace {
// The names of the flags set in the value, in the table's order.
std::string flagNames(int value, std::initializer_list<std::pair<int, const char*>> names)
{
    std::string text;
    for (const auto& [flag, name] : names)
        if ((value & flag) != 0)
            text += name;
    return text;
}
} // namespace

void FontStyleAttribute::applyTo(AbstractPage& page) const
{
    page.setFontStyle(value());
}

std::string FontStyleAttribute::toString() const
{
    if (value() == FONT_NORMAL)
        return "FontStyle:FONT_NORMAL ";
    return "FontStyle:" + flagNames(value(), {{FONT_BOLD, "FONT_BOLD "},
                                              {FONT_ITALIC, "FONT_ITALIC "},
                                              {FONT_STRIKE, "FONT_STRIKE "},
                                              {FONT_UNDERLINE, "FONT_UNDERLINE "}});
}

void TextAlignmentAttribute::applyTo(AbstractPage&) const {}

std::string TextAlignmentAttribute::toString() const
{
    switch (value()) {
    case TEXT_RIGHT:
        return "TextAlignment:TEXT_RIGHT";
    case TEXT_CENTER:
        return "TextAlignment:TEXT_CENTER";
    case TEXT_LEFT:
        return "TextAlignment:TEXT_FIX";
    default:
        return "TextAlignment:";
    }
}

void TextFlowAttribute::applyTo(AbstractPage&) const {}

std::string TextFlowAttribute::toString() const
{
    switch (value()) {
    case TEXT_FIX:
        return "TEXT_FIX";
    case TEXT_FLOW:
        return "TEXT_FLOW";
    default:
        return std::string();
    }
}

void FontSizeAttribute::applyTo(AbstractPage& page) const
{
    page.setFontSize(value());
}

std::string FontSizeAttribute::toString() const
{
    return "FontSize:" + fmt::sprintf("%d", value());
}

void FontNameAttribute::applyTo(AbstractPage&) const {}

std::string FontNameAttribute::toString() const
{
    return value();
}

void LineHeightAttribute::applyTo(AbstractPage&) const {}

std::string LineHeightAttribute::toString() const
{
    return "LineHeight:" + fmt::sprintf("%d%%", value());
}

void BorderLineAttribute::applyTo(AbstractPage&) const {}

std::string BorderLineAttribute::toString() const
{
    return "BorderLine:" + flagNames(value(), {{LINE_BOTTOM, "LINE_BOTTOM "},
                                               {LINE_LEFT, "LINE_LEFT "},
                                               {LINE_RIGHT, "LINE_RIGHT "},
                                               {LINE_TOP, "LINE_TOP "}});
}

void Attributes::set(std::unique_ptr<AbstractAttribute> attribute)
{
    const int kind = attribute->kind();
    m_attributes[kind] = std::move(attribute);
}

void Attributes::applyTo(AbstractPage& page) const
{
    for (const auto& [kind, attribute] : m_attributes)
        attribute->applyTo(page);
}

void Attributes::addMissingTo(Attributes& target) const
{
    for (const auto& [kind, attribute] : m_attributes)
        if (target.m_attributes.count(kind) == 0)
            target.m_attributes[kind] = attribute->clone();
}

std::string Attributes::toString() const
{
    std::string text = "AttributesBase:";
    for (const auto& [kind, attribute] : m_attributes)
        text += "{" + attribute->toString() + "}";
    return text;
}

void Attributes::accept(AttributeVisitor& visitor) const
{
    for (const auto& [kind, attribute] : m_attributes)
        attribute->accept(visitor);
}

} // namespace qdreport
