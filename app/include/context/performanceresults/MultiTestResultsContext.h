#pragma once
// The performance-test history: the newest stored performance-test results
// (at most 21, newest first) with date and time, test name and a pass/fail
// mark. The page shows at once; the rows are read on a worker and filled in
// when read. A row opens the stored result; Delete removes every stored
// performance-test result after a question, on the worker behind a waiting
// popup. While the worker runs the page's buttons are disabled.

#include "context/shared/ContextBase.h"
#include "context/lists/HistoryResults.h"
#include "context/shared/ScreenWorker.h"

#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

namespace model {
class NormalListModel;
}

namespace context {

class MultiTestResultsContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* model READ getModel CONSTANT)
    Q_PROPERTY(QVariantList columnWidths READ getColumnWidths NOTIFY columnWidthsChanged)
    Q_PROPERTY(bool isDeleteBtnEnabled READ isDeleteBtnEnabled NOTIFY isDeleteBtnEnabledChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
public:
    // Starts reading the stored results.
    explicit MultiTestResultsContext(hmi::ContextManager* contextManager);
    ~MultiTestResultsContext() override;

    bool isDeleteBtnEnabled() const;
    // The listed results, newest first, as the rows show them.
    const std::vector<HistoryEntry>& entries() const { return m_entries; }
    // Reading or deleting runs (until its answer has shown it).
    bool isBusy() const { return m_worker.busy(); }

Q_SIGNALS:
    void goHome();
    void goBack();
    void columnWidthsChanged();
    void isDeleteBtnEnabledChanged();
    void isBusyChanged();
    // The rows are read and shown.
    void resultsRead();

public Q_SLOTS:
    model::NormalListModel* getModel() const { return m_model; }
    QVariantList getColumnWidths() const { return m_columnWidths; }
    void homeBtnClicked();
    void backBtnClicked();
    void deleteData();
    void rowClicked(int index);

private:
    void showRows();
    void deleteAnswered(int answer);
    // Takes the list read and the column widths for the user's clock.
    void takeRows(HistoryRows rows);

    model::NormalListModel* m_model = nullptr; // child
    QVariantList m_columnWidths;
    std::vector<HistoryEntry> m_entries;
    std::vector<QString> m_dates; // the shown date texts of m_entries
    std::vector<std::string> m_rackNames;
    int m_waitingPopup = -1;
    // last: joined before the rest goes
    ScreenWorker m_worker{this, [this] { Q_EMIT isBusyChanged(); }};
};

} // namespace context
