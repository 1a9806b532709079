#pragma once
// Collects the Qt messages (qDebug and the like) while it lives.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

class QtMessages
{
public:
    QtMessages()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { s_lines.push_back(text); });
    }
    ~QtMessages() { qInstallMessageHandler(m_previous); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    QStringList lines() const { return s_lines; }
    // Forgets the lines taken so far, once a test has looked at them.
    void clear() { s_lines.clear(); }
    // The lines a QML page wrote (warnings name the page's file).
    QStringList qmlLines() const
    {
        QStringList out;
        for (const QString& line : s_lines)
            if (line.contains(QLatin1String(".qml:")))
                out.push_back(line);
        return out;
    }
    // The lines that begin with the prefix, the prefix cut off and trimmed.
    QStringList after(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : s_lines)
            if (line.startsWith(prefix))
                out.push_back(line.mid(prefix.size()).trimmed());
        return out;
    }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Fails the running test on any line a QML page wrote while the messages
// were taken.
inline void expectNoQmlWarnings(const QtMessages& messages)
{
    const QStringList lines = messages.qmlLines();
    EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
}

} // namespace testsupport
