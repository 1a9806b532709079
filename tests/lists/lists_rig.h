#pragma once
// The user interface over a real store: the HMI component with the
// application's plug-in, whose project provider holds the resource service
// and the import/export component of a host system with a SQLite store; a
// USB observer whose stick is a folder of the data root. The system is never
// reported ready, so the home screen's start-up waits and shows nothing.

#include "context/HomeContext.h"
#include "device/component/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "setup/SystemInfo.h"
#include "support/qtmessages.h"
#include "support/store_rig.h"
#include "support/titled_method.h"

#include <QDir>

#include <optional>

namespace liststest {

class ListsRig : public periphtest::StoreRig
{
protected:
    void SetUp() override
    {
        StoreRig::SetUp();
        importExportProvider.setResourceServiceProxy(serviceProxy);
        project.setResourceServiceProxy(serviceProxy);
        project.setImportExportProxy(
            std::make_shared<importexport::component::ImportExportProxy>(&importExport));
        stick = roots.dataRoot() + "stick/";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stick)));
        setup::SystemInfo::instance()->setRootPath(stick);
        setup::SystemInfo::instance()->setUsbDiskReady(true);
        usb.emplace();
        g_UserMode = eExpertMode;
        rig.emplace(&project);
        ASSERT_NE(g_homeContext, nullptr);
    }
    void TearDown() override
    {
        rig.reset();
        usb.reset();
        setup::SystemInfo::instance()->setRootPath(std::string());
        setup::SystemInfo::instance()->setUsbDiskReady(false);
        StoreRig::TearDown();
        // No page may have warned.
        QStringList warnings;
        for (const QString& line : messages.lines())
            if (line.contains(QLatin1String(".qml:")))
                warnings << line;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }

    hmi::ContextManager* navigator() const { return g_homeContext->contextManager(); }
    context::ContextBase* top() const
    {
        const auto stack = navigator()->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    }
    // Stores methods of a type with titles "Method <id>".
    void storeSlots(int type, int count = 20)
    {
        for (int i = 1; i <= count; ++i) {
            const std::string id = std::to_string(type * 100 + i);
            addMethod(testsupport::makeMethod(id, "Method " + id, type));
        }
    }
    // The text of an OK/Cancel popup once one shows it.
    bool waitForMessage(const QString& text)
    {
        return testsupport::waitUntil([&] {
            QObject* message = rig->find("okCancelMessage");
            return message != nullptr && message->property("visible").toBool() &&
                   message->property("text").toString() == text;
        });
    }
    void screenshot(const std::string& name) { rig->screenshot(name, "lists"); }

    testsupport::QtMessages messages;
    std::string stick;
    importexport::component::ImportExportProxyProxyProvider importExportProvider{&handler};
    importexport::component::ImportExportDelegate importExport{&importExportProvider};
    hmi::component::ProjectHmiPluginProxyProvider project{&handler};
    std::optional<device::component::USBObserverPluginTfw> usb;
    std::optional<hmitest::HmiRig> rig;
};

} // namespace liststest
