#pragma once
// A private D-Bus bus for a test: a dbus-daemon of its own on a socket in a
// temporary folder, with fake services from tools/ (fake-rauc, fake-systemd)
// on it. While the object lives BRELANTIS_SYSTEM_BUS_ADDRESS names the bus,
// so the program's system-bus clients reach the fakes.

#include "support/testsupport.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class PrivateBus
{
public:
    explicit PrivateBus(const std::string& folder)
    {
        const std::string socket = folder + "bus";
        address = "unix:path=" + socket;
        const std::string config = folder + "bus.conf";
        writeFile(config,
                  "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig><type>session</type><listen>" +
                      address +
                      "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                      "<allow own=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
        m_daemon.start("dbus-daemon",
                       {"--nofork", "--print-address", "--config-file=" + QString::fromStdString(config)});
        EXPECT_TRUE(m_daemon.waitForStarted(30000));
        EXPECT_TRUE(m_daemon.waitForReadyRead(30000)) << "dbus-daemon gave no address";
        ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    }
    // The bus with the fake RAUC service on it.
    PrivateBus(const std::string& folder, const QStringList& raucArguments) : PrivateBus(folder)
    {
        start("fake-rauc", raucArguments);
    }
    ~PrivateBus()
    {
        ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
        for (auto it = m_services.rbegin(); it != m_services.rend(); ++it)
            stop(**it);
        stop(m_daemon);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Starts a fake service of tools/ on the bus and waits until it owns its
    // name.
    void start(const std::string& tool, const QStringList& arguments = {})
    {
        auto& service = *m_services.emplace_back(std::make_unique<QProcess>());
        service.start(QString::fromStdString(programPath(tool)),
                      QStringList{"--address", QString::fromStdString(address)} + arguments);
        EXPECT_TRUE(service.waitForStarted(30000)) << tool;
        EXPECT_TRUE(service.waitForReadyRead(30000))
            << tool << ": " << service.readAllStandardError().toStdString();
    }

    std::string address;

private:
    static void stop(QProcess& process)
    {
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(10000);
    }

    QProcess m_daemon;
    std::vector<std::unique_ptr<QProcess>> m_services;
};

} // namespace testsupport
