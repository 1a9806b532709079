#pragma once
// The results history: the newest stored normal results (at most 101), read
// on a worker behind a waiting popup; the page is pushed once they are read.
// A row opens the stored result; Delete removes every stored normal result
// after a question; Export writes every listed result to the USB stick.
// Deleting and exporting run on the worker too, behind their popups; while
// the worker runs the page's buttons are disabled.

#include "context/shared/ContextBase.h"
#include "context/lists/HistoryResults.h"
#include "context/shared/ScreenWorker.h"

#include <QString>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hmi::component {
class ProjectHmiPluginProxyProvider;
class HmiProxy;
} // namespace hmi::component
namespace model {
class NormalListModel;
class OkCancelPopupInteractionModel;
} // namespace model

namespace context {

class MultiHistoryResultsContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(bool isDeleteBtnEnabled READ isDeleteBtnEnabled NOTIFY isDeleteBtnEnabledChanged)
    Q_PROPERTY(QVariantList columnWidths READ getColumnWidths NOTIFY columnWidthsChanged)
    Q_PROPERTY(bool isUsbMemoryStickConnected READ isUsbMemoryStickConnected WRITE
                   setIsUsbMemoryStickConnected NOTIFY isUsbMemoryStickConnectedChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
public:
    // Shows the waiting popup and starts reading; the page is not pushed yet.
    explicit MultiHistoryResultsContext(hmi::ContextManager* contextManager);
    ~MultiHistoryResultsContext() override;

    bool isDeleteBtnEnabled() const;
    // The listed results, newest first, as the rows show them.
    const std::vector<HistoryEntry>& entries() const { return m_entries; }
    // A job (reading, deleting, exporting) is running (until its answer has
    // shown it).
    bool isBusy() const { return m_worker.busy(); }

    // The history export of the results, in order: export number i+1 before
    // the i-th; the first failure stops it (export number 0), and so does a
    // stick that went meanwhile (failure: the stick gone, whatever the last
    // export said). False on a failure; stops without one when the
    // application is quitting. written (when given) gets the number of
    // results whose files stand whole on the stick, failure (when given) the
    // error record of the export that failed.
    static bool exportResults(const ResourceServiceProxyPtr& resources,
                              const ProtocolServiceProxyPtr& reports,
                              const std::vector<std::string>& rackNames, std::size_t* written = nullptr,
                              errorhandling::ErrInfo* failure = nullptr);
    // Called on the export's thread after each result's export, before its
    // outcome is looked at, with that result's number (1 for the first);
    // empty to remove.
    static void setAfterEachExportForTesting(std::function<void(std::size_t)> hook);

    Q_INVOKABLE bool isUsbStatusCheckPass();
    Q_INVOKABLE void showExportingPopup();
    Q_INVOKABLE void exportToUsb();

Q_SIGNALS:
    void goHome();
    void modelChanged();
    void isDeleteBtnEnabledChanged();
    void columnWidthsChanged();
    void isUsbMemoryStickConnectedChanged();
    void isBusyChanged();
    // The rows are read and the page is on the stack.
    void historyShown();

public Q_SLOTS:
    void startThread();
    void homeBtnClicked();
    void deleteData();
    model::NormalListModel* getModel() const { return m_model; }
    QVariantList getColumnWidths() const { return m_columnWidths; }
    void rowClicked(int index);
    bool isUsbMemoryStickConnected() const { return m_isUsbMemoryStickConnected; }
    void setIsUsbMemoryStickConnected(bool status);

private:
    void waitForAsyncWork(HistoryRows rows);
    // Takes the list read and the column widths for the user's clock.
    void takeRows(HistoryRows rows);
    void deleteAnswered(int answer);
    void showRows();
    int startPopup(std::unique_ptr<model::OkCancelPopupInteractionModel> popup);
    void popup(int beep, std::uint32_t kind, const QString& title, const QString& text);
    void closePopup(int& id);
    std::shared_ptr<hmi::component::HmiProxy> hmi() const;
    ResourceServiceProxyPtr resources() const;

    hmi::component::ProjectHmiPluginProxyProvider* m_proxyProvider; // not owned
    model::NormalListModel* m_model = nullptr;                      // child
    QVariantList m_columnWidths;
    std::vector<HistoryEntry> m_entries;
    std::vector<QString> m_dates; // the shown date texts of m_entries
    std::vector<std::string> m_rackNames;
    bool m_isUsbMemoryStickConnected = false;
    int m_waitingPopup = -1;
    int m_exportPopup = -1;
    // last: joined before the rest goes
    ScreenWorker m_worker{this, [this] { Q_EMIT isBusyChanged(); }};
};

} // namespace context
