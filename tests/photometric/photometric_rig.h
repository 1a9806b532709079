#pragma once
// The photometric parameter screen in the running user interface over a real
// store holding the user method slots of the set-up database ("101" to
// "420"): the screen opened on a method, its page shown, its keyboards
// answered through the keyboard page, and its pictures under
// screenshots/photometric/.

#include "context/shared/ContextHelper.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "importexport/FactoryMethods.h"
#include "lists/lists_rig.h"
#include "methods/helper/MethodHelper.h"
#include "support/parameter_tables.h"

#include <QQuickItem>

namespace photometrictest {

class PhotometricRig : public liststest::UserMethodPages
{
protected:
    // The screen of the method pushed in edit mode, once its page shows.
    context::PhotometricParametersContext* open(const std::string& methodId, bool editMode = true)
    {
        auto* screen = new context::PhotometricParametersContext(navigator(), methodId);
        screen->setIsEditModeEnter(editMode);
        navigator()->pushContext(screen);
        page = rig->waitFor("photometricParametersPage");
        return screen;
    }
    QStringList rowLabels(const char* table) const { return testsupport::tableRowLabels(page, table); }
    QString rowValue(const char* table, const QString& label) const
    {
        return testsupport::tableRowValue(page, table, label);
    }
    // Taps a visible item of one of the two tables.
    void tapIn(const char* table, const char* name)
    {
        QObject* grid = testsupport::findObject(page, QString::fromLatin1(table));
        ASSERT_NE(grid, nullptr) << table;
        tapBelow(grid, name);
        // A held picture button blocks the page a moment after its release.
        QObject* block = testsupport::findObject(grid, "inputBlock");
        EXPECT_TRUE(testsupport::waitUntil([&] { return block == nullptr || !block->property("visible").toBool(); }));
        testsupport::settle();
    }
    void showTab(int index)
    {
        rig->tap(index == 0 ? "tab0" : "tab1");
        testsupport::settle();
    }
    // The stored method's wave-path or title record, read back.
    template <typename Step> typename Step::RecordType stored(const std::string& methodId)
    {
        return testsupport::storedStep<Step>(*serviceProxy, methodId);
    }
    void screenshot(const std::string& name) { rig->screenshot(name, "photometric"); }

    QObject* page = nullptr;
};

} // namespace photometrictest
