#include "util/TextConversions.h"
#include "core/whole_number.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <QVector>

std::string toStdString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString toQString(const char* text, std::uint32_t length)
{
    if (text == nullptr)
        return QString();
    if (length == kNoLength)
        return QString::fromUtf8(text);
    return QString::fromUtf8(text, static_cast<int>(length));
}

QString toQString(const std::wstring& text)
{
    static_assert(sizeof(wchar_t) == 4, "wide texts hold 4-byte characters");
    return QString::fromUcs4(reinterpret_cast<const uint*>(text.data()), static_cast<int>(text.size()));
}

std::wstring toStdWString(const QString& text)
{
    const QVector<uint> points = text.toUcs4();
    return std::wstring(points.begin(), points.end());
}

std::vector<std::string> splitFields(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string splitFirstField(std::string& fields)
{
    const auto comma = fields.find(',');
    if (comma == std::string::npos)
        return fields;
    std::string first = fields.substr(0, comma);
    fields.erase(0, comma + 1);
    return first;
}

int leadingInt(const std::string& text)
{
    return static_cast<int>(core::leadingInteger(text, INT_MIN, INT_MAX));
}
