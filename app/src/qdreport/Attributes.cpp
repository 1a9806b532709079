#include "qdreport/Attributes.h"

#include "qdreport/AbstractPage.h"

#include <fmt/format.h>
#include <fmt/printf.h>

namespace qdreport {

void FontStyleAttribute::applyTo(AbstractPage& page) const
{
    page.setFontStyle(value());
}

std::string FontStyleAttribute::toString() const
{
    std::string text = "FontStyle:";
    if (value() == FONT_NORMAL)
        return text + "FONT_NORMAL ";
    for (const auto& [flag, name] : {std::pair<int, const char*>{FONT_BOLD, "FONT_BOLD "},
                                     {FONT_ITALIC, "FONT_ITALIC "},
                                     {FONT_STRIKE, "FONT_STRIKE "},
                                     {FONT_UNDERLINE, "FONT_UNDERLINE "}})
        if ((value() & flag) != 0)
            text += name;
    return text;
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
    std::string text = "BorderLine:";
    for (const auto& [flag, name] : {std::pair<int, const char*>{LINE_BOTTOM, "LINE_BOTTOM "},
                                     {LINE_LEFT, "LINE_LEFT "},
                                     {LINE_RIGHT, "LINE_RIGHT "},
                                     {LINE_TOP, "LINE_TOP "}})
        if ((value() & flag) != 0)
            text += name;
    return text;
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
