#pragma once
// The performance-test list and parameter screens in the running user
// interface over a real store holding the factory performance-test methods
// ("601" to "D03") and the default performance-test file; a UV instrument
// unless a test says otherwise. Pictures go under screenshots/performance/.

#include "context/shared/ContextHelper.h"
#include "context/performance/PerformanceListContext.h"
#include "context/performance/PerformanceParametersContext.h"
#include "core/platform.h"
#include "importexport/FactoryMethods.h"
#include "importexport/PerformanceTestXml.h"
#include "lists/lists_rig.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "support/started_edition.h"

#include <QDir>

namespace performancetest {

// The default performance-test list file in its folder of the data root.
inline bool createDefaultListFile()
{
    return QDir().mkpath(QString::fromStdString(core::platform::dataPath("performancetest/"))) &&
           PerformanceTestXml(core::platform::dataPath("performancetest/performancetest.xml")).createDefaultFile();
}

class PerformanceRig : public liststest::ListsPages
{
protected:
    void SetUp() override
    {
        ListsPages::SetUp();
        for (const auto& m : importexport::serviceMethods())
            addMethod(*m);
        ASSERT_TRUE(createDefaultListFile());
        ASSERT_NO_FATAL_FAILURE(edition.start(*this, "uv"));
    }
    void TearDown() override
    {
        g_isInitFailed = false;
        edition.stop();
        ListsPages::TearDown();
    }

    testsupport::StartedEdition edition;

    static PerformanceTestXml listFile()
    {
        return PerformanceTestXml(core::platform::dataPath("performancetest/performancetest.xml"));
    }
    static std::vector<std::string> listedIds()
    {
        PerformanceTestXml file = listFile();
        std::vector<std::string> ids;
        if (file.load())
            for (const FavoriteEntry& entry : file.getPerformanceTestList())
                ids.push_back(entry.methodId);
        return ids;
    }

    context::PerformanceListContext* openList()
    {
        auto* list = new context::PerformanceListContext(navigator(), false);
        navigator()->pushContext(list);
        page = rig->waitFor("performanceListPage");
        // Its rows are made before the next step covers the page.
        testsupport::renderStill(rig->window());
        return list;
    }
    // The parameter screen of the test pushed for editing, once its page shows.
    template <typename Screen> Screen* open(const char* methodId, const char* pageName)
    {
        auto* screen = new Screen(navigator(), QString::fromLatin1(methodId));
        navigator()->pushContext(screen);
        page = rig->waitFor(pageName);
        return screen;
    }
    // The rows of a table as [label, value] texts.
    QList<QStringList> rows(const char* table) const
    {
        QList<QStringList> shown;
        QObject* grid = page != nullptr ? page->findChild<QObject*>(QString::fromLatin1(table)) : nullptr;
        if (grid != nullptr)
            for (const QVariant& row : grid->property("tableContents").toList())
                shown << QStringList{row.toList().value(0).toString(), row.toList().value(1).toString()};
        return shown;
    }
    void showTab(int index)
    {
        rig->tap(index == 0 ? "tab0" : "tab1");
        testsupport::settle();
    }
    template <typename Step> typename Step::RecordType stored(const std::string& methodId)
    {
        resource::MethodReadSession read(methodId);
        serviceProxy->requestSession(read);
        typename Step::RecordType record;
        if (read.isActive()) {
            std::shared_ptr<method::MFNode> step;
            MethodHelper::findMFByType(read.getMethod(), Step::kTypeId, step);
            if (auto typed = std::dynamic_pointer_cast<Step>(step))
                record = typed->getRecord();
        }
        serviceProxy->releaseSession(read);
        return record;
    }
    void screenshot(const std::string& name) { rig->screenshot(name, "performance"); }

    QObject* page = nullptr;
};

} // namespace performancetest
