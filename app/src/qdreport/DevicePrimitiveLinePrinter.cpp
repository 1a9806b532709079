#include "qdreport/DevicePrimitiveLinePrinter.h"

#include "core/string_converter.h"
#include "qdreport/LinePrinterProxyAdapter.h"
#include "qdreport/Printables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qdreport {

namespace {

constexpr int W = DevicePrimitiveLinePrinter::kColumns;
constexpr float kNarrowWidth = 8.0f / 7.0f;

std::wstring wide(const std::string& utf8)
{
    const core::string_converter converted(utf8.c_str(), utf8.size());
    return converted.wc_str() != nullptr ? std::wstring(converted.wc_str()) : std::wstring();
}

bool isTrailingSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f' || c == L'\v';
}

void trimRight(std::wstring& text)
{
    while (!text.empty() && isTrailingSpace(text.back()))
        text.pop_back();
}

bool hasWide(const std::wstring& text)
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return isWideCharacter(c); });
}

// Display width of a line's text: narrow characters 8/7 of a cell, wide ones
// two.
int displayWidth(std::wstring text)
{
    trimRight(text);
    float narrow = 0.0f, wideCount = 0.0f;
    for (wchar_t c : text)
        (isWideCharacter(c) ? wideCount : narrow) += 1.0f;
    return static_cast<int>(narrow * kNarrowWidth + wideCount * 2.0f + 0.9f);
}

} // namespace

std::string LineLine::utf8() const
{
    const core::string_converter converted(m_text.c_str(), m_text.size());
    return converted.c_str() != nullptr ? std::string(converted.c_str()) : std::string();
}

void LineLine::print(AbstractLinePrinterAdapter* adapter)
{
    if (adapter != nullptr)
        adapter->printText(utf8());
}

FramebufferLine::FramebufferLine(const core::FrameBuffer& image)
    : m_image(static_cast<std::uint16_t>(image.getHeight()))
{
    // Rows are copied as far as both images reach; other pixels stay white.
    if (image.getBytesPerPixel() != m_image.getBytesPerPixel())
        return;
    const std::size_t rowBytes = std::min(image.getRowBytes(), m_image.getRowBytes());
    for (std::uint16_t y = 0; y < image.getHeight(); ++y)
        std::memcpy(m_image.data() + y * m_image.getRowBytes(), image.data() + y * image.getRowBytes(),
                    rowBytes);
}

void FramebufferLine::print(AbstractLinePrinterAdapter* adapter)
{
    if (adapter != nullptr)
        adapter->printFramebuffer(m_image);
}

LineLine& DevicePrimitiveLinePrinter::newLine(LineGroup& group)
{
    auto line = std::make_unique<LineLine>();
    LineLine& added = *line;
    group.lines.push_back(std::move(line));
    return added;
}

LineLine& DevicePrimitiveLinePrinter::lastLine(LineGroup& group)
{
    if (group.lines.empty() || group.lines.back()->getType() != AbstractLine::kTextLine)
        return newLine(group);
    return static_cast<LineLine&>(*group.lines.back());
}

void DevicePrimitiveLinePrinter::drawText(const qdchart::ViewPort& box, const std::string& text, int hAlign,
                                          int, const qdchart::QdColor&)
{
    placeText(group(box.top), box.left, text, hAlign);
}

void DevicePrimitiveLinePrinter::drawTextWrapped(const qdchart::ViewPort& box, const std::string& text,
                                                 const qdchart::QdColor&)
{
    placeText(group(box.top), box.left, text, 0);
}

bool DevicePrimitiveLinePrinter::drawFramebuffer(const qdchart::PixelPoint& point,
                                                 const core::FrameBuffer& image)
{
    group(point.y).lines.push_back(std::make_unique<FramebufferLine>(image));
    return true;
}

bool DevicePrimitiveLinePrinter::getMargins(int& right, int& left, int& top, int& bottom)
{
    right = left = top = bottom = 0;
    return false;
}

void DevicePrimitiveLinePrinter::endPage()
{
    for (auto& [number, lines] : m_groups)
        for (auto& line : lines.lines)
            line->print(m_adapter);
}

std::vector<std::string> DevicePrimitiveLinePrinter::textLines() const
{
    std::vector<std::string> out;
    for (const auto& [number, lines] : m_groups)
        for (const auto& line : lines.lines)
            if (line->getType() == AbstractLine::kTextLine)
                out.push_back(static_cast<const LineLine&>(*line).utf8());
    return out;
}

void DevicePrimitiveLinePrinter::placeText(LineGroup& group, int x, const std::string& utf8, int alignment)
{
    const std::wstring text = wide(utf8);
    LineLine* line = &lastLine(group);
    if (hasWide(line->text()) || hasWide(text)) {
        placeWideText(group, line, x, text);
        return;
    }
    if (alignment == qdchart::kAlignLeft)
        placeLeft(group, line, x, text);
    else if (alignment == qdchart::kAlignRight)
        placeRight(group, line, text);
}

void DevicePrimitiveLinePrinter::placeLeft(LineGroup& group, LineLine* line, int x, const std::wstring& text)
{
    // Nothing fits at the last column or beyond it.
    if (x < 0 || x >= W - 1)
        return;
    const int n = static_cast<int>(text.size());
    if (x >= 2 && line->text()[static_cast<std::size_t>(x - 1)] != L' ') {
        line = &newLine(group);
    } else {
        if (n == 0)
            return;
        const int end = x + std::min(n, W - x);
        for (int i = x; i < end; ++i)
            if (line->text()[static_cast<std::size_t>(i)] != L' ') {
                line = &newLine(group);
                break;
            }
    }
    // Continuation lines start one column to the right, but never in the last
    // column, so every character finds a place.
    const int continuation = std::min(x + 1, W - 2);
    int column = x;
    for (const wchar_t c : text) {
        if (c == L'\n') {
            line = &newLine(group);
            column = x;
        } else if (column < W - 1) {
            line->text()[static_cast<std::size_t>(column++)] = c;
        } else if (c == L' ') {
            line = &newLine(group);
            column = continuation;
        } else {
            line->text()[W - 1] = L'|';
            line = &newLine(group);
            line->text()[static_cast<std::size_t>(continuation)] = c;
            column = continuation + 1;
        }
    }
}

void DevicePrimitiveLinePrinter::placeRight(LineGroup& group, LineLine* line, const std::wstring& text)
{
    const int n = static_cast<int>(text.size());
    const int tail = std::min(W, n);
    for (int i = W - tail; i < W; ++i)
        if (line->text()[static_cast<std::size_t>(i)] != L' ') {
            line = &newLine(group);
            break;
        }
    int k = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] == L'\n') {
            line = &newLine(group);
            k = 1;
            ++position;
            continue;
        }
        const std::size_t end = std::min(text.find(L'\n', position), text.size());
        const int r = static_cast<int>(end - position);
        if (r < W || (r == W && k == 0)) {
            // The rest ends in the last column.
            text.copy(&line->text()[static_cast<std::size_t>(W - r)], static_cast<std::size_t>(r), position);
            position = end;
            continue;
        }
        // Longer: up to the column before the last, "|", on a new line.
        const int count = W - 1 - k;
        text.copy(&line->text()[static_cast<std::size_t>(k)], static_cast<std::size_t>(count), position);
        line->text()[W - 1] = L'|';
        line = &newLine(group);
        k = 1;
        position += static_cast<std::size_t>(count);
    }
}

int DevicePrimitiveLinePrinter::fitCount(const std::wstring& text, int cells)
{
    float width = 0.0f;
    int count = 0;
    for (const wchar_t c : text) {
        if (c == L'\n')
            break;
        width += isWideCharacter(c) ? 2.0f : kNarrowWidth;
        if (static_cast<int>(width + 0.9f) > cells)
            break;
        ++count;
    }
    return count;
}

void DevicePrimitiveLinePrinter::placeWideText(LineGroup& group, LineLine* line, int x, std::wstring text)
{
    for (;;) {
        trimRight(text);
        if (text.empty())
            return;
        if (text.front() == L'\n') {
            line = &newLine(group);
            text.erase(0, 1);
            continue;
        }
        const int used = displayWidth(line->text());
        if (used != 0 && x <= used) {
            line = &newLine(group);
            continue;
        }
        const int free = W - x;
        if (free < 1)
            return;
        const int m = fitCount(text, free);
        if (m < 1)
            return;
        const int start = x > 0 ? fitCount(line->text(), x) : 0;
        auto& cells = line->text();
        if (static_cast<int>(text.size()) <= m) {
            text.copy(&cells[static_cast<std::size_t>(start)], text.size());
            return;
        }
        int k = m - 1;
        if (text[static_cast<std::size_t>(k)] == L' ')
            k = m;
        else if (k == 0)
            k = 1; // one character fits: it goes alone, the rest follows
        else
            cells[static_cast<std::size_t>(start + k)] = L'|';
        text.copy(&cells[static_cast<std::size_t>(start)], static_cast<std::size_t>(k));
        line = &newLine(group);
        text.erase(0, static_cast<std::size_t>(k));
    }
}

} // namespace qdreport
