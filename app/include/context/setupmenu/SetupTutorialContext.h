#pragma once
// The installation tutorial: first the date and time page, on which day,
// month, year, hour and minute are entered with numeric keyboards; forward
// checks the date, sets the clock when an entry changed, keeps the
// instrument's initial date when none is kept yet (once) and goes on when
// that is done, off the GUI thread. Then pages of the tutorial texts with back
// and forward, one of them the measurement page, which runs the stored
// photometric method "101" through the online blank screen (skipped when
// "101" is not stored). The forward press on the run's last result screen
// takes the run's screens off the stack and reaches forwordStepClicked, which
// goes on with the next page. Exit asks first; forward on the last page shows
// the end popup, whose answer goes home. The screen keeps the application
// mode it found and puts it back, and clears the tutorial flag when it is
// popped. Nothing is printed or sent during the run. GUI thread only.

#include "context/shared/DateTimeEntry.h"
#include "context/parameters/ParameterContext.h"
#include "core/decfloat.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_OpticalPath.h"
#include "model/KeyboardInteractionModel.h"
#include "resource/MethodSessions.h"

#include <QString>

#include <cstdint>

namespace context {

class SetupTutorialContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int measurementPage READ measurementPage CONSTANT)
    Q_PROPERTY(int dateTimePage READ dateTimePage CONSTANT)
    Q_PROPERTY(QString dayValue READ dayValue NOTIFY dateTimeEntryChanged)
    Q_PROPERTY(QString monthValue READ monthValue NOTIFY dateTimeEntryChanged)
    Q_PROPERTY(QString yearValue READ yearValue NOTIFY dateTimeEntryChanged)
    Q_PROPERTY(QString hourValue READ hourValue NOTIFY dateTimeEntryChanged)
    Q_PROPERTY(QString minuteValue READ minuteValue NOTIFY dateTimeEntryChanged)
    Q_PROPERTY(bool isPhotometricResultForwardStepClick READ isPhotometricResultForwardStepClick NOTIFY
                   pageIndexChanged)
    Q_PROPERTY(QString measurementText READ measurementText CONSTANT)
public:
    static constexpr const char* kPage = "Setup_Tutorial.qml";
    // The stored method the measurement page runs.
    static constexpr const char* kMethodId = "101";
    // Pages: the date and time page, then the text pages, the measurement
    // page among them.
    static constexpr int kPageCount = 16;
    static constexpr int kDateTimePage = 0;
    static constexpr int kMeasurementPage = 14;

    explicit SetupTutorialContext(hmi::ContextManager* contextManager);
    ~SetupTutorialContext() override;

    void onContextPush() override;
    void onContextPop() override;

    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return kPageCount; }
    int measurementPage() const { return kMeasurementPage; }
    int dateTimePage() const { return kDateTimePage; }
    QString dayValue() const { return m_entry.text(DateTimeEntry::kDay); }
    QString monthValue() const { return m_entry.text(DateTimeEntry::kMonth); }
    QString yearValue() const { return m_entry.text(DateTimeEntry::kYear); }
    QString hourValue() const { return m_entry.text(DateTimeEntry::kHour); }
    QString minuteValue() const { return m_entry.text(DateTimeEntry::kMinute); }
    // The clock and the initial date are being kept; forward waits.
    bool isDateTimeSaving() const { return m_dateTimeSaving; }
    // The run's forward press has come back to this screen.
    bool isPhotometricResultForwardStepClick() const { return m_isPhotometricMeasureFinished; }
    bool isPhotometricMeasureFinished() const { return m_isPhotometricMeasureFinished; }
    // The measurement page's prompt.
    QString measurementText() const;

public Q_SLOTS:
    void forwardButtonEvent();
    void backButtonEvent();
    // Asks whether to leave; yes goes home.
    void exitButtonEvent();
    // The measurement page's start: the run of "101"; false, nothing done,
    // without the method or while a run starts or runs.
    bool startMeasurementEvent();
    // The end of the run's screens: the next page.
    void forwordStepClicked();
    // The keyboard of a date or time row (any other row opens none).
    void showStringKeyboardInteraction(const QString& rowName, const QString& rowValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

Q_SIGNALS:
    void pageIndexChanged();
    void dateTimeEntryChanged();

private:
    void showPage(int index);
    bool openMethod();
    void releaseMethod();
    void leaveDateTimePage();

    int m_pageIndex = 0;
    bool m_isPhotometricMeasureFinished = false;
    std::int32_t m_savedApplicationMode = 0;
    // The entry as the page showed it, and as the user changed it.
    DateTimeEntry m_shownEntry;
    DateTimeEntry m_entry;
    DateTimeEntry::Field m_keyboardField = DateTimeEntry::kDay;
    decfloat m_keyboardNumber;
    bool m_dateTimeSaving = false;
    resource::MethodEditSession m_methodSession;
    method::MFStepHandle<method::MF_Blank> m_blankHandle;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPathHandle;
};

} // namespace context
