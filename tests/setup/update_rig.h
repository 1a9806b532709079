#pragma once
// The firmware update's surroundings for a test: a private dbus-daemon with
// the fake RAUC service on it, and a run of the popup's worker inside a Qt
// event loop.

#include "model/FwVerificationPopupInteractionModel.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace updatetest {

// A dbus-daemon of its own on a socket in a temporary folder, and the fake
// RAUC service on it.
class PrivateBus
{
public:
    PrivateBus(const std::string& folder, const QStringList& raucArguments)
    {
        const std::string socket = folder + "bus";
        address = "unix:path=" + socket;
        const std::string config = folder + "bus.conf";
        testsupport::writeFile(
            config, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                    "<busconfig><type>session</type><listen>" +
                        address +
                        "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                        "<allow own=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
        m_daemon.start("dbus-daemon",
                       {"--nofork", "--print-address", "--config-file=" + QString::fromStdString(config)});
        EXPECT_TRUE(m_daemon.waitForStarted(30000));
        EXPECT_TRUE(m_daemon.waitForReadyRead(30000)) << "dbus-daemon gave no address";
        QStringList arguments{"--address", QString::fromStdString(address)};
        arguments << raucArguments;
        m_rauc.start(QString::fromStdString(testsupport::programPath("fake-rauc")), arguments);
        EXPECT_TRUE(m_rauc.waitForStarted(30000));
        EXPECT_TRUE(m_rauc.waitForReadyRead(30000)) << m_rauc.readAllStandardError().toStdString();
        ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    }
    ~PrivateBus()
    {
        ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
        for (QProcess* process : {&m_rauc, &m_daemon}) {
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished(10000);
        }
    }
    std::string address;

private:
    QProcess m_daemon;
    QProcess m_rauc;
};

// Starts the popup and runs the event loop until the application quits (a
// triggered update) or the popup shows its failed state; stops the worker.
// True when the update quit the application.
inline bool runUntilQuitOrFailed(QCoreApplication& app, model::FwVerificationPopupInteractionModel& popup)
{
    bool quit = false;
    bool guardFired = false;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { quit = !guardFired; });
    QTimer::singleShot(0, &popup, &model::FwVerificationPopupInteractionModel::start);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        app.quit();
    });
    // A rejected or unarmed update never quits: the guard ends the loop once
    // the worker is done.
    QTimer poll;
    bool failedSeen = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!failedSeen && popup.isVerificationCompleted() && !popup.isVerificationSuccess()) {
            failedSeen = true;
            guard.start(200);
        }
    });
    poll.start(20);
    guard.start(120000);
    app.exec();
    popup.stop();
    return quit;
}

} // namespace updatetest
