#include "translator/ThaiWordBreaks.h"

#include <QFile>
#include <QTextBoundaryFinder>
#include <QTextStream>

#include <unistd.h>

#include <climits>

namespace translator {

namespace {

// The folder beside the running program that holds its dictionary; empty
// when /proc does not tell where the program is.
QString dictionaryFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return QString();
    const QString program = QString::fromLocal8Bit(path, static_cast<int>(length));
    return program.left(program.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("libthai");
}

// The word list is a few hundred bytes; anything larger is not read.
constexpr qint64 kMaxWordListBytes = 64 * 1024;

} // namespace

void useThaiDictionary()
{
    if (qEnvironmentVariableIsSet("LIBTHAI_DICTDIR"))
        return;
    const QString folder = dictionaryFolder();
    if (!folder.isEmpty() && QFile::exists(folder + QStringLiteral("/thbrk.tri")))
        qputenv("LIBTHAI_DICTDIR", QFile::encodeName(folder));
}

QStringList unbrokenThaiWords()
{
    const QString folder = dictionaryFolder();
    QFile file(folder + QStringLiteral("/words.txt"));
    QStringList words;
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > kMaxWordListBytes)
        return words;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString word = in.readLine().trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words << word;
    }
    return words;
}

QStringList wordsBrokenIn(const QString& text, const QStringList& words)
{
    QStringList broken;
    for (const QString& word : words) {
        for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size())) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
            finder.setPosition(at);
            const int next = finder.toNextBoundary();
            if (next > at && next < at + word.size())
                broken << text.mid(at, next - at) + QLatin1Char('|') + text.mid(next, at + word.size() - next);
        }
    }
    return broken;
}

} // namespace translator
