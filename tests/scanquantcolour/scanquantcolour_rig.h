#pragma once
// The scan, quantification and colour screens in the running user interface
// over a real store holding the user method slots of the set-up database
// ("101" to "420"): a screen opened on a method, its page shown, its tables
// read, its keyboards answered through the keyboard page, and its pictures
// under screenshots/scanquantcolour/.

#include "context/shared/ContextHelper.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "importexport/FactoryMethods.h"
#include "lists/lists_rig.h"
#include "methods/steps/MF_Blank.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "resource/MethodSessions.h"
#include "support/parameter_tables.h"
#include "support/start_parts.h"

namespace scanquantcolourtest {

class ScanQuantColourRig : public liststest::UserMethodPages
{
protected:
    // Pushes the screen (edit mode or not) and waits for its page.
    template <typename Screen> Screen* push(Screen* screen, const char* pageName, bool editMode)
    {
        screen->setIsEditModeEnter(editMode);
        navigator()->pushContext(screen);
        page = rig->waitFor(pageName);
        return screen;
    }
    // The rows of a parameter table (also of the hidden tab) as
    // [label, shown text], in order.
    QList<QStringList> rows(const char* table) const
    {
        QList<QStringList> shown;
        const QStringList labels = rowLabels(table);
        for (const QString& label : labels)
            shown << QStringList({label, rowValue(table, label)});
        return shown;
    }
    QStringList rowLabels(const char* table) const { return testsupport::tableRowLabels(page, table); }
    QString rowValue(const char* table, const QString& label) const
    {
        return testsupport::tableRowValue(page, table, label);
    }
    template <typename Step> typename Step::RecordType stored(const std::string& methodId)
    {
        return testsupport::storedStep<Step>(*serviceProxy, methodId);
    }
    void showTab(int index)
    {
        rig->tap(index == 0 ? "tab0" : "tab1");
        testsupport::settle();
    }
    void screenshot(const std::string& name) { rig->screenshot(name, "scanquantcolour"); }
};

// The page tests of the family.
class ScanQuantColourPages : public ScanQuantColourRig
{
};

} // namespace scanquantcolourtest
