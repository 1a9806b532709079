#pragma once
// An X display of a test's own (an Xvfb with a black root window), so that a
// test can run the real program on it and save what its window shows. Ended
// when the object goes.

#include "support/screenshots.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <string>

namespace testsupport {

class PrivateDisplay
{
public:
    PrivateDisplay()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        // "-displayfd 1": Xvfb picks a free display and writes its number on
        // standard output once it accepts clients.
        m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "640x480x24", "-br", "-nolisten",
                                                "tcp", "-noreset"});
        if (!m_server.waitForStarted(20000))
            return;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        m_name = ":" + number.trimmed().toStdString();
    }
    ~PrivateDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(10000))
                m_server.kill();
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":<n>", empty when no display could be started (no Xvfb).
    const std::string& name() const { return m_name; }

    // Saves what the display shows as screenshots/<family>/<name>.png once it
    // has stopped changing (tools/screen-grab); false when it could not.
    bool screenshot(const std::string& family, const std::string& name) const
    {
        if (m_name.empty())
            return false;
        QProcess grab;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(m_name));
        // The X keyboard library hands strndup shorter buffers than its
        // limit, which strict string checks take for an overflow.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        grab.setProcessEnvironment(env);
        grab.start(QString::fromStdString(programPath("screen-grab")),
                   {QString::fromStdString(screenshotPath(family, name + ".png"))});
        return grab.waitForFinished(30000) && grab.exitStatus() == QProcess::NormalExit && grab.exitCode() == 0;
    }

private:
    QProcess m_server;
    std::string m_name;
};

} // namespace testsupport
