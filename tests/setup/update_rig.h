#pragma once
// The firmware update's surroundings for a test: a private dbus-daemon with
// the fake RAUC service on it (support/private_bus.h), and a run of the
// popup's worker inside a Qt event loop.

#include "model/FwVerificationPopupInteractionModel.h"
#include "support/private_bus.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QTimer>

#include <sdbus-c++/sdbus-c++.h>

#include <gtest/gtest.h>

namespace updatetest {

using testsupport::PrivateBus;

// The fake RAUC service on the bus answers the calls it holds (--hold-info,
// --hold-mark), and later ones at once.
inline void releaseFakeRauc(const std::string& busAddress)
{
    try {
        auto rauc = sdbus::createProxy(sdbus::createSessionBusConnectionWithAddress(busAddress),
                                       "de.pengutronix.rauc", "/");
        rauc->callMethod("Release").onInterface("org.brelantis.FakeRauc");
    } catch (const sdbus::Error& error) {
        ADD_FAILURE() << "the fake RAUC service was not released: " << error.getMessage();
    }
}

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
