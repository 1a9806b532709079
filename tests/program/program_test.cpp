// Runs the real brelantis-gui on a temporary data root.
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

TEST(Program, StartsAndEndsOnSigterm)
{
    testsupport::HostRoots roots;
    QProcess gui;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    gui.setProcessEnvironment(env);
    gui.start(QString::fromStdString(testsupport::programPath("brelantis-gui")), QStringList());
    ASSERT_TRUE(gui.waitForStarted(10000));
    ASSERT_TRUE(gui.waitForReadyRead(20000));
    const QString banner = QString::fromUtf8(gui.readAllStandardOutput());
    EXPECT_TRUE(banner.contains("Brelantis 1.1.04 20230109")) << banner.toStdString();
    gui.terminate(); // SIGTERM
    ASSERT_TRUE(gui.waitForFinished(20000));
    EXPECT_EQ(gui.exitStatus(), QProcess::NormalExit);
}
