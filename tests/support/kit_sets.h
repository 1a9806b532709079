#pragma once
// Test-kit main files of a real size, made from the shipped records: the
// shipped main file with copies of its first kit under new entity and
// article numbers (entity numbers from 20001 on) up to the number of kits
// asked for. Also read by the check's bench (bench/), so it needs only Qt.

#include <QByteArray>

#include <string>

namespace testsupport {

inline std::string base64Text(const std::string& text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

// The entity number of the last kit of a file of that many kits made from
// a shipped file of shippedKits kits.
inline std::string lastKitOf(int kits, int shippedKits)
{
    return std::to_string(20000 + kits - shippedKits);
}

// The shipped main file (its text) grown to that many kits; shippedKits,
// when given, gets the number of kits it held.
inline std::string manyKitsFile(const std::string& shipped, int kits, int* shippedKits = nullptr)
{
    const std::string open = "<Test>";
    const std::string close = "</Test>";
    const std::string::size_type first = shipped.find(open);
    const std::string::size_type firstEnd = shipped.find(close, first) + close.size();
    const std::string::size_type listEnd = shipped.rfind("</TestKits>");
    const std::string record = shipped.substr(first, firstEnd - first);
    int held = 0;
    for (std::string::size_type at = shipped.find(open); at != std::string::npos;
         at = shipped.find(open, at + 1))
        ++held;
    if (shippedKits != nullptr)
        *shippedKits = held;
    const auto between = [&](const char* tag) {
        const std::string from = std::string("<") + tag + ">";
        const std::string::size_type start = record.find(from) + from.size();
        return std::make_pair(start, record.find(std::string("</") + tag + ">", start) - start);
    };
    const auto entity = between("EntityNo");
    const auto article = between("ArticleNo");
    std::string text = shipped.substr(0, listEnd);
    for (int i = 1; i <= kits - held; ++i) {
        std::string copy = record;
        // The later field first, so that the earlier one's place holds.
        copy.replace(article.first, article.second, base64Text(std::to_string(800000 + i)));
        copy.replace(entity.first, entity.second, base64Text(std::to_string(20000 + i)));
        text += copy + "\n\t";
    }
    return text + shipped.substr(listEnd);
}

} // namespace testsupport
