#pragma once
// The rigs of the lists family. HistoryRig: stored results as finished
// analyses leave them, in a real store, with the report service on its
// scheduler, a USB observer to lease, the stick as a folder of the test and
// the USB plug-in telling whether it is present. ListsPages: the user
// interface over that store (the HMI component with the application's
// plug-in, whose project provider holds the resource, report and
// import/export services), the methods' store beside the results; the
// system is never reported ready, so the home screen's start-up waits and
// shows nothing.

#include "../protocolservice/print_rig.h"

#include "context/shared/ContextHelper.h"
#include "context/home/HomeContext.h"
#include "context/lists/ImportAndExportMethodListContext.h"
#include "context/lists/MethodListContext.h"
#include "context/lists/MultiHistoryResultsContext.h"
#include "context/parameters/ParameterContext.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "importexport/FactoryMethods.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResultResourceHandler.h"
#include "resource/ResultSessions.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/StringResult.h"
#include "result/sample/SampleFactory.h"
#include "setup/SystemInfo.h"
#include "support/device_standins.h"
#include "support/qtmessages.h"
#include "support/shown_window.h"
#include "support/testsupport.h"
#include "support/titled_method.h"

#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QQuickItem>

#include <dirent.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace liststest {

// Whether the text begins with a date as the date format's label writes it
// ("YYYY/MM/DD"): a digit for each letter, the separators as they are, then
// the end or a blank.
inline bool datedAsLabelled(const QString& text, const QString& label)
{
    if (label.isEmpty() || text.size() < label.size())
        return false;
    for (int i = 0; i < label.size(); ++i)
        if (label[i].isLetter() ? !text[i].isDigit() : text[i] != label[i])
            return false;
    return text.size() == label.size() || text[label.size()] == QLatin1Char(' ');
}

struct StoredResult
{
    // type: ApplicationCatalog, 0 leaves it out; status: SampResStat, -1
    // leaves it out.
    StoredResult(std::string date = "2022-12-31 09:15:00", int type = 1, std::string sampleId = {},
                 std::string methodName = "Nitrate", std::string entityName = {}, int status = 0,
                 std::string historyStatus = {})
        : date(std::move(date)), type(type), sampleId(std::move(sampleId)), methodName(std::move(methodName)),
          entityName(std::move(entityName)), status(status), historyStatus(std::move(historyStatus))
    {
    }
    std::string date;
    int type;
    std::string sampleId;
    std::string methodName;
    std::string entityName;
    int status;
    std::string historyStatus;
    int unit = 1;
    // A scan's spectrum: wavelengths and values in the unit.
    std::vector<std::string> wavelengths;
    std::vector<std::string> values;
    // Further values, written before the rack is stored.
    std::function<void(result::ResultRack&)> more;
};

struct HistoryRig : printouttest::PrintRig
{
    std::optional<testsupport::StandInUsbObserver> observer;
    std::unique_ptr<device::component::USBObserverPluginTfw> usb;
    int stored = 0;

    void SetUp() override
    {
        PrintRig::SetUp();
        ASSERT_TRUE(resource::ResultResourceHandler::registerHandler());
        // Stored racks read their samples and results back through the
        // factories (the result service registers these at start).
        sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
        auto& results = result::ResultFactory::getInstance();
        results.registerCreator(result::eResultTypeDecimal, &result::DecfloatResult::create);
        results.registerCreator(result::eResultTypeInteger, &result::IntegerResult::create);
        results.registerCreator(result::eResultTypeString, &result::StringResult::create);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stickRoot())));
        setup::SystemInfo::instance()->setRootPath(stickRoot());
        setup::SystemInfo::instance()->setUsbDiskReady(true);
        observer.emplace(*serviceProxy, "USBObserver");
        usb = std::make_unique<device::component::USBObserverPluginTfw>();
        usb->setUsbMemoryStickStatus(true);
    }
    void TearDown() override
    {
        usb.reset();
        observer.reset();
        sample::SampleFactory::destroyInstance();
        result::ResultFactory::destroyInstance();
        setup::SystemInfo::instance()->setRootPath("");
        setup::SystemInfo::instance()->setUsbDiskReady(false);
        PrintRig::TearDown();
    }

    std::string stickRoot() const { return roots.dataRoot() + "stick"; }
    std::string exportFolder() const { return stickRoot() + "/KovaPlusVUVIZ/"; }
    // The files on the stick, by name.
    std::vector<std::string> exported() const
    {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(exportFolder().c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.')
                    names.emplace_back(e->d_name);
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Stores the result as rack "R001", "R002", ... (the store lists racks
    // by name, so in the order stored); answers its name.
    std::string store(const StoredResult& r)
    {
        const std::string name = QString::asprintf("R%03d", ++stored).toStdString();
        resource::ResultAddSession add;
        serviceProxy->requestSession(add);
        EXPECT_TRUE(add.isActive());
        if (!add.isActive())
            return name;
        result::ResultRack& rack = add.getResultRack();
        printouttest::MethodSettings settings;
        settings.analysisType = r.type;
        settings.sampleId = r.sampleId;
        settings.title = r.methodName;
        rack.setName(name);
        rack.getMetaData().setValue("PK", name);
        rack.setMethod(methodOf(settings));
        rack.getSamples().addSample(std::make_unique<sample::Sample>("S1"));
        if (r.type == 1)
            printouttest::photometricSample(rack, "S1", r.unit);
        printouttest::SlotWriter slot(rack, "S1");
        if (r.type != 0)
            slot.integer("ApplicationCatalog", r.type);
        slot.text("StandardDateTimeAnalysis", r.date)
            .text("SampleID", r.sampleId)
            .text("MethodName", r.methodName)
            .integer("Unit", r.unit);
        if (!r.entityName.empty())
            slot.text("EntityName", r.entityName).integer("ArticalNo", 123456);
        if (r.status >= 0)
            slot.integer("SampResStat", r.status);
        if (!r.historyStatus.empty())
            slot.text("MultiHistoryStatus", r.historyStatus);
        if (!r.wavelengths.empty())
            slot.decimals("Wavelengths", r.wavelengths)
                .decimals(r.unit == 2 ? "TransmittanceResults" : "AbsorbanceResults", r.values);
        if (r.more)
            r.more(rack);
        EXPECT_TRUE(add.commit()) << name;
        serviceProxy->releaseSession(add);
        return name;
    }

    void remove(const std::string& name)
    {
        resource::ResultDelSession del(name, true);
        serviceProxy->requestSession(del);
        EXPECT_TRUE(del.isActive() && del.commit()) << name;
        serviceProxy->releaseSession(del);
    }

    // The names of the stored racks.
    std::vector<std::string> storedNames()
    {
        resource::ResourceMetaDataList list;
        serviceProxy->getResources(list, resource::ResourceType(4, 4));
        std::vector<std::string> names;
        for (const auto& entry : list.entries()) {
            std::string name;
            if (entry.metadata && entry.metadata->getValue("PK", name))
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // "2022-12-31 09:15:00" minus n minutes, so that a higher n is older.
    static std::string minutesBefore(int n)
    {
        const QDateTime base(QDate(2022, 12, 31), QTime(9, 15, 0));
        return base.addSecs(-60 * n).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    }

private:
    static method::Method methodOf(const printouttest::MethodSettings& settings)
    {
        auto rack = printouttest::makeRack(settings, 0);
        return rack->getMethod();
    }
};

class ListsPages : public HistoryRig, public testsupport::ShownWindow
{
protected:
    void SetUp() override
    {
        HistoryRig::SetUp();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
        importExportProvider.setResourceServiceProxy(serviceProxy);
        project.setResourceServiceProxy(serviceProxy);
        project.setDriverRegistryProxy(registry);
        project.setImportExportProxy(
            std::make_shared<importexport::component::ImportExportProxy>(&importExport));
        project.setProtocolServiceProxy(
            std::shared_ptr<protocolservice::component::ProtocolServiceProxy>(proxy.get(), [](auto*) {}));
        g_UserMode = eExpertMode;
        rig.emplace(&project);
        ASSERT_NE(g_homeContext, nullptr);
    }
    void TearDown() override
    {
        // The last page's rows are made before it goes.
        if (QQuickWindow* shown = window())
            testsupport::renderStill(shown);
        rig.reset();
        HistoryRig::TearDown();
        // No page may have warned; the host's missing runtime folder is no page's.
        QStringList warnings;
        for (const QString& line : messages.lines())
            if (!line.startsWith(QLatin1String("QStandardPaths:")))
                warnings << line;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
    QQmlApplicationEngine* engine() const override { return rig ? rig->engine() : nullptr; }

    hmi::ContextManager* navigator() const { return g_homeContext->contextManager(); }
    context::ContextBase* top() const
    {
        const auto stack = navigator()->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    }
    void addMethod(const method::Method& m) { ASSERT_TRUE(testsupport::storeMethod(*serviceProxy, m)); }
    // Stores methods of a type with titles "Method <id>".
    void storeSlots(int type, int count = 20)
    {
        for (int i = 1; i <= count; ++i) {
            const std::string id = std::to_string(type * 100 + i);
            addMethod(testsupport::makeMethod(id, "Method " + id, type));
        }
    }
    void screenshot(const std::string& name)
    {
        testsupport::settle();
        rig->screenshot(name, "lists");
    }

    // Opens a method list (type 1 to 4, 9 the favourites) from the home
    // screen; its page once shown.
    context::MethodListContext* openList(int type)
    {
        switch (type) {
        case 1:
            g_homeContext->appPhotometricBtnClicked();
            break;
        case 2:
            g_homeContext->appScanBtnClicked();
            break;
        case 3:
            g_homeContext->appQuantificationBtnClicked();
            break;
        case 4:
            g_homeContext->appColorBtnClicked();
            break;
        default:
            g_homeContext->appFavoritesBtnClicked();
            break;
        }
        auto* list = qobject_cast<context::MethodListContext*>(top());
        if (list != nullptr)
            page = rig->waitFor(type == 9 ? "favoriteListPage" : "methodListPage");
        return list;
    }
    void tapRow(int row)
    {
        // Into view first: the page shows five rows at a time.
        if (QObject* view = testsupport::findObject(page, QStringLiteral("listView")))
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
        // The rows it brings are made before the tap, as a person sees them first.
        if (QQuickWindow* shown = window())
            testsupport::renderStill(shown);
        tapBelow(page, QStringLiteral("row%1").arg(row).toLatin1().constData());
        testsupport::settle();
    }
    void tapOnPage(const char* name)
    {
        tapBelow(page, name);
        testsupport::settle();
    }
    QString shownText(const char* name) const
    {
        QObject* item = testsupport::findObject(page, QString::fromLatin1(name));
        return item != nullptr ? item->property("text").toString() : QString();
    }
    // Back from a parameter screen to a fresh list of the same type.
    context::MethodListContext* backFromParameters(int type)
    {
        auto* screen = qobject_cast<context::ParameterContext*>(top());
        navigator()->popContext(screen);
        Q_EMIT screen->goBack();
        testsupport::settle();
        auto* list = qobject_cast<context::MethodListContext*>(top());
        if (list != nullptr)
            page = rig->waitFor(type == 9 ? "favoriteListPage" : "methodListPage");
        return list;
    }
    // The history as the home screen's button opens it, its rows read.
    context::MultiHistoryResultsContext* openHistory()
    {
        g_homeContext->historyBtnClicked();
        EXPECT_TRUE(waitShown("multiResultsHistory"));
        auto* history = qobject_cast<context::MultiHistoryResultsContext*>(top());
        EXPECT_NE(history, nullptr);
        EXPECT_TRUE(waitGone("waitingPopup"));
        return history;
    }
    // Types the text into the open keyboard and confirms it.
    void typeIntoKeyboard(const QString& text)
    {
        QObject* input = rig->waitFor("keyboardInput");
        ASSERT_NE(input, nullptr);
        input->setProperty("text", text);
        rig->tap("keyboardConfirm");
        testsupport::settle();
    }
    bool keyboardClosed()
    {
        return testsupport::waitUntil([&] { return rig->find("keyboardInput") == nullptr; });
    }

    testsupport::QtMessages messages;
    importexport::component::ImportExportProxyProxyProvider importExportProvider{&handler};
    importexport::component::ImportExportDelegate importExport{&importExportProvider};
    hmi::component::ProjectHmiPluginProxyProvider project{&handler};
    std::optional<hmitest::HmiRig> rig;
    QObject* page = nullptr; // the method list page opened last
};

// The list pages over a store that holds the user method slots of the set-up
// database ("101" to "420"): the fixture of the method parameter screens'
// pages, on an instrument whose edition no start has told (the edition's
// wavelength ranges are the start's, tested through real starts).
class UserMethodPages : public ListsPages
{
protected:
    void SetUp() override
    {
        ListsPages::SetUp();
        for (const auto& m : importexport::userMethods())
            addMethod(*m);
    }
    void TearDown() override
    {
        g_isInitFailed = false;
        ListsPages::TearDown();
    }
};

// The import sub-screen of the photometric list, opened on its third slot.
class ImportPages : public ListsPages
{
protected:
    // The sub-screen once its page shows, or null; list gets the list.
    context::ImportAndExportMethodListContext* openImport(context::MethodListContext*& list)
    {
        list = openList(1);
        if (list == nullptr)
            return nullptr;
        list->importExportClick();
        list->rowClicked(2);
        if (rig->waitFor("importAndExportPopup") == nullptr)
            return nullptr;
        rig->tap("importButton");
        context::ImportAndExportMethodListContext* screen = nullptr;
        testsupport::waitUntil([&] {
            screen = qobject_cast<context::ImportAndExportMethodListContext*>(top());
            return screen != nullptr;
        });
        return screen != nullptr && rig->waitFor("importAndExportSubPage") != nullptr ? screen : nullptr;
    }
    // The method "120" ("My method") stored and exported to a stick without
    // other method files: the file's path there, or empty.
    QString exportMyMethod()
    {
        addMethod(testsupport::makeMethod("120", "My method", 1));
        importexport::component::ImportExportProxy exporter(&importExport);
        if (!exporter.exportMethodToUsbStick("120"))
            return QString();
        const QString folder =
            QString::fromStdString(setup::SystemInfo::instance()->getPhotometricExportPath());
        const QStringList files = QDir(folder).entryList({"*.xml"}, QDir::Files);
        return files.size() == 1 ? folder + files[0] : QString();
    }
    // The same over a stick that holds the method "120" ("My method").
    context::ImportAndExportMethodListContext* openImportOfMyMethod(context::MethodListContext*& list)
    {
        addMethod(testsupport::makeMethod("120", "My method", 1));
        importexport::component::ImportExportProxy exporter(&importExport);
        if (!exporter.exportMethodToUsbStick("120"))
            return nullptr;
        usb->setUsbMemoryStickStatus(true);
        return openImport(list);
    }
    static QString firstRow(context::ImportAndExportMethodListContext& screen)
    {
        return screen.getModel()
            ->data(screen.getModel()->index(0, 0), model::ListModel::ObjectRole)
            .toStringList()
            .value(0);
    }
};

} // namespace liststest
