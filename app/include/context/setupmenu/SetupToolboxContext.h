#pragma once
// The toolbox screen ("Setup_Toolbox.qml"): the factory reset, the firmware
// update, the installation tutorial, the service area and, without a button,
// the export of the log files. A confirmed factory reset deletes the main
// store and the favourites and performance-test files, marks the EEPROM for
// a first start and quits for a reboot; it runs on a worker thread behind the
// all-clicks lock, and an end of the program lets it end whole or not begin.
// GUI thread otherwise.

#include "context/shared/ContextBase.h"

#include <memory>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class SetupToolboxContext : public ContextBase
{
    Q_OBJECT
public:
    explicit SetupToolboxContext(hmi::ContextManager* contextManager);

    // The steps of the reset (any thread). Each logs its failure; none stops
    // the others. The main store: closed and its file deleted.
    static void resetFactorySettings();
    // The file below the data root when its folder and it exist; true when
    // either is missing or the file was deleted.
    static bool deleteDataFile(const char* folder, const char* file);
    // Every step but the quit.
    static void factoryReset(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources);

Q_SIGNALS:
    void goBack();
    void goHome();

public Q_SLOTS:
    void factoryResetEvent();
    void goBackButtonEvent();
    void fwUpdateButtonEvent();
    void tutorialButtonEvent();
    void serviceButtonEvent();
    void statusExportButtonEvent();

private:
    void confirmFactoryReset();
    void startFactoryReset();
};

} // namespace context
