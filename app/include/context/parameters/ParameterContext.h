#pragma once
// Base of every parameter screen: the page protocol the parameter pages share
// (expert mode, edit mode, line printer, the waiting overlay), the keyboards,
// a scanned barcode typed into the open text keyboard, the waiting popup, the
// stored blank's check, the favourites slot of a method and the start of a
// measurement.
//
// The start (startRun) is the one road of every method parameter screen:
// behind the waiting popup the cell check and the lid run on a worker; back
// in the GUI thread the method is stored, its blank checked, stored again,
// the online blank screen made and the job started on a worker; the online
// screen is then pushed, or the waiting popup stays until that screen shows
// itself. A refused store, a cell that does not answer or a job that is not
// created ends the start with the error popup, and start works again. A job
// that ends before its online screen showed itself takes that screen and the
// popup with it. GUI thread only, but for the workers named.

#include "context/shared/ContextBase.h"
#include "importexport/SlotListXml.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_OpticalPath.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FavoriteXml;

class decfloat;
namespace hmi {
class InteractionController;
namespace component {
class ProjectHmiPluginProxyProvider;
}
} // namespace hmi
namespace model {
class BrelantisKeyboardModel;
}
namespace protocolservice {
class Section;
}
namespace resource {
class MethodEditSession;
}

namespace context {

class AbstractEvent;
class OnlineScreenBlankContext;
class UVContextBase;

class ParameterContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(bool isExpertMode READ isExpertMode WRITE setIsExpertMode NOTIFY isExpertModeChanged)
    Q_PROPERTY(bool isShow READ isShow WRITE setIsShow)
    Q_PROPERTY(bool isLinePrinterConnected READ isLinePrinterConnected WRITE setIsLinePrinterConnected NOTIFY
                   isLinePrinterConnectedChanged)
    Q_PROPERTY(bool isEditModeEnter READ isEditModeEnter WRITE setIsEditModeEnter NOTIFY isEditModeEnterChanged)
    Q_PROPERTY(bool isWaittingShow READ isWaittingShow WRITE setIsWaittingShow NOTIFY isWaittingShowChanged)
public:
    // Error group of the screens' own errors ("Hardware error").
    static constexpr std::uint32_t kSystemErrorGroup = 53;
    // Sub codes of the start's own errors in that group: the method or the
    // favourites not stored, the job not created.
    static constexpr std::uint16_t kStoreRefusedSub = 1030;
    static constexpr std::uint16_t kJobNotCreatedSub = 1031;

    ParameterContext(const QString& qmlPage, hmi::ContextManager* contextManager);
    ~ParameterContext() override;

    // The start the method list asks for outside its edit mode; nothing by
    // default.
    virtual void startMethod() {}

    // The stored blank of the remembered cuvette position can be used again:
    // complete, at most 7 days old and, unless factor is null, made under the
    // same blank-related factor text. Sets the blank copy's m_remeasureBlank
    // to the opposite. A refused cell lease counts as no blank.
    bool checkBlankVaild(hmi::component::ProjectHmiPluginProxyProvider* provider,
                         method::MFStepHandle<method::MF_Blank>& blank,
                         method::MFStepHandle<method::MF_OpticalPath>& opticalPath, const std::string& factor);
    bool checkPerformanceBlankVaild(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                    method::MFStepHandle<method::MF_Blank>& blank,
                                    method::MFStepHandle<method::MF_OpticalPath>& opticalPath);
    // Empties the saved blanks of the blank copy.
    static void clearAllBlankData(method::MFStepHandle<method::MF_Blank>& blank);

    std::uint64_t runningJobId() const { return m_runningJobId; }
    bool startPending() const { return m_startPending; }
    model::BrelantisKeyboardModel* currentKeyboard() const { return m_keyboard; }

public Q_SLOTS:
    bool isExpertMode() const;
    void setIsExpertMode(bool isExpertMode);
    bool isShow() const { return m_isShow; }
    void setIsShow(bool isShow) { m_isShow = isShow; }
    bool isLinePrinterConnected() const { return m_isLinePrinterConnected; }
    void setIsLinePrinterConnected(bool connected);
    bool isEditModeEnter() const { return m_isEditModeEnter; }
    void setIsEditModeEnter(bool on);
    bool isWaittingShow() const { return m_isWaittingShow; }
    void setIsWaittingShow(bool on);

    // The screen's class name, without its namespace.
    virtual QString getContextName() const;
    void showWaitingPopup();
    // A waiting popup that closePopUp(true) ends, and with it the screen
    // (goHome).
    void showWaitingPopupGoingHome();
    // Closes every open interaction (popups, the waiting popup, keyboards).
    void closePopup();
    void itemValueChanged();
    void enableTouch();
    void slotProcessEvent(std::shared_ptr<context::AbstractEvent> event);
    // Where the online screen of a run sends the user back; nothing by
    // default.
    virtual void restartButtonEvent(bool isCuvetteRestart) {}
    virtual void restartBlankButtonEvent() {}
    virtual void resultBlankCloseButtonEvent() {}
    // The print button of a parameter table: its rows as [label, value]
    // lists, in table order, printed as label/value rows and four empty
    // feed lines. Elements of fewer than two entries and a params that is no
    // list give no rows. The rows are built here, the print runs on a
    // worker; g_JobActivity is 2 until the print has ended or given up.
    // Nothing is shown, whatever fails.
    void printParamsEvent(const QVariant& params);

Q_SIGNALS:
    void isExpertModeChanged();
    void isLinePrinterConnectedChanged();
    void isEditModeEnterChanged();
    void isWaittingShowChanged();
    void closePopUp(bool close);
    void goHome();
    void goBack();

protected:
    // What a method parameter screen hands the start road.
    struct RunStart
    {
        resource::MethodEditSession* session = nullptr;
        method::MFStepHandle<method::MF_Blank>* blank = nullptr;
        method::MFStepHandle<method::MF_OpticalPath>* opticalPath = nullptr;
        // Stores the working copies; false when the store refused.
        std::function<bool()> save;
        // Records the method as the latest of its type.
        std::function<void()> recordLatest;
        int analysisType = 1;
        std::uint16_t cellErrorSub = 0;
        int rackMode = 2;
        // The run measures a new blank whatever the stored one.
        bool forceBlank = false;
        // Makes the run's online screen; the blank screen when empty.
        std::function<UVContextBase*(resource::MethodEditSession&)> makeScreen;
        // The cell is asked first; false when it answered just before.
        bool checkCell = true;
        // After the cell answered, before the store; false ends the start
        // without a word of the start's own.
        std::function<bool()> prepare;
        // The blank copy's m_remeasureBlank decides as it stands: no factor
        // check of the stored blank.
        bool keepBlankDecision = false;
        // The stored blank is not used: the online screen shows the blank
        // (its blank-restart flag stays as forceBlank says).
        bool remeasureBlank = false;
        // The run's own flags and connections on its online screen, before
        // the job starts.
        std::function<void(OnlineScreenBlankContext&)> prepareScreen;
    };

    // Called by printParamsEvent after each printed row, on the GUI thread:
    // rows a screen appends to the section after the row of that label (the
    // values behind a summary row). Nothing by default.
    virtual void appendPrintExpansion(const QString& label, protocolservice::Section& section) {}

    // Keyboards: the screen is their parent; the newest is the current one.
    model::BrelantisKeyboardModel* createTextKeyboard(const QString& title, std::string* value, int minLength,
                                                      int maxLength);
    // A value outside the range opens as the nearer bound: the keyboard
    // would refuse it as it stands.
    model::BrelantisKeyboardModel* createNumericKeyboard(const QString& title, decfloat* value,
                                                         const decfloat& minimum, const decfloat& maximum,
                                                         int decimals, bool infinite, const QString& unit);
    hmi::component::ProjectHmiPluginProxyProvider* proxyProvider() const;
    hmi::InteractionController* interactionController() const;
    // The OK/Cancel popup of the kind after the beep (0 silent); the answer
    // reaches handler while the screen lives.
    void showPopup(std::int32_t beep, std::uint32_t kind, const QString& title, const QString& message,
                   std::function<void(int)> handler = nullptr);
    void showError(std::uint32_t group, std::uint16_t sub);
    // The method was not stored: a popup with OK says so, and that the memory
    // is full when the last save's own refusal (of the store or a file of the
    // screen) was for want of room; one at a time.
    void showStoreRefused();
    void setSaveRefusedForRoom(bool noRoom) { m_saveRefusedForRoom = noRoom; }

    // False, nothing done, while a run of this screen is started or starting.
    bool startRun(const RunStart& start);
    // A restart: the screen's next start is a new one.
    void clearRun() { m_runningJobId = 0; }

    // The favourites slot of a method (1 to 10, 0 none).
    static int favoritePosition(const FavoriteXml& favorites, const std::string& methodId);
    // Moves the method to the slot (0 removes it): a method in another slot
    // leaves it first, the methods from the slot on move one down. False,
    // document unchanged, when the slot lies beyond the filled slots.
    static bool placeFavorite(FavoriteXml& favorites, const std::string& methodId, const std::string& name,
                              int position);
    // The slot the page chose ("None" or "1" to "10") placed, the cache of
    // the favourites list renewed; false, nothing changed, for the slot the
    // method holds, a text that names no slot or a refused slot.
    bool chooseFavorite(FavoriteXml& favorites, const std::string& methodId, const std::string& name,
                        const QString& choice);
    // The method name of the favourites list's entry, the cache renewed;
    // empty for an index without an entry.
    QString favoriteMethodName(const FavoriteXml& favorites, int index);
    // A barcode typed for the method: the stored methods are searched on a
    // worker. A free barcode goes to accept; this method's own (ownBarcode)
    // changes nothing; another method's shows the conflict popup naming
    // that method, whose OK hands the text to reopen.
    void checkMethodBarcode(const QString& text, std::function<QString()> ownBarcode,
                            std::function<void(const QString&)> accept, std::function<void(const QString&)> reopen);

    // The entries the favourites list showed last.
    std::vector<FavoriteEntry> m_favoriteEntries;
    // Set for the fields that take a scanned text into their keyboard.
    bool m_barcodeInputAllowed = false;
    bool m_firstStart = true;
    std::function<void()> m_valueChangedCallback;

private Q_SLOTS:
    void runScreenShown();
    // The run's online screen sends the user back to start again; on a
    // cuvette change the next run's blank screen says why it asks for a
    // blank.
    void runRestarted(bool isCuvetteRestart);

private:
    class RunObserver;
    void cellChecked(const RunStart& start, bool answered, bool lidClosed, bool holderTurned);
    void jobStarted(std::uint64_t jobId);
    void runStateChanged(std::uint32_t run, int state);
    void endStart();
    void dropRunScreen();

    model::BrelantisKeyboardModel* m_keyboard = nullptr; // child
    bool m_isShow = true;
    bool m_isLinePrinterConnected = false;
    bool m_isEditModeEnter = true;
    bool m_isWaittingShow = false;
    std::uint64_t m_runningJobId = 0;
    bool m_startPending = false;
    std::int32_t m_waitingPopup = -1;
    // The online screen of the run being started, until it is shown.
    QPointer<UVContextBase> m_runScreen;
    bool m_runScreenShown = false;
    bool m_reuseBlank = false;
    // The last run ended on a cuvette change: taken by the next start.
    bool m_holderTurned = false;
    // Starts of jobs so far, and whether the last one's job has ended.
    std::uint32_t m_run = 0;
    bool m_runEnded = false;
    // A popup says that a save was refused; no other shows meanwhile.
    bool m_storeRefusedShown = false;
    // The last save of a file the screen keeps beside the store (the
    // favourites) was refused for want of room.
    bool m_saveRefusedForRoom = false;
};

} // namespace context
