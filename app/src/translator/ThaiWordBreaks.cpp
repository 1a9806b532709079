#include "translator/ThaiWordBreaks.h"

#include <QFile>
#include <QRegularExpression>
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

QStringList wordList(const QString& path)
{
    QFile file(path);
    QStringList words;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > kMaxWordListBytes)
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

QStringList unbrokenThaiWords()
{
    const QString folder = dictionaryFolder();
    return folder.isEmpty() ? QStringList() : wordList(folder + QStringLiteral("/words.txt"));
}

QStringList wordsBrokenIn(const QString& text, const QStringList& words)
{
    QStringList broken;
    for (const QString& word : words) {
        // The word also where word joiners hold its letters together.
        QString pattern;
        for (const QChar c : word)
            pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\x{2060}?")) +
                       QRegularExpression::escape(QString(c));
        const QRegularExpression spelled(pattern);
        for (auto it = spelled.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const int at = match.capturedStart();
            const int end = match.capturedEnd();
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
            finder.setPosition(at);
            const int next = finder.toNextBoundary();
            if (next > at && next < end)
                broken << text.mid(at, next - at) + QLatin1Char('|') + text.mid(next, end - next);
        }
    }
    return broken;
}

} // namespace translator
