#pragma once
// What the service test screens share ("Service_<Name>.qml", shown in remote
// service mode under their service code): the operations of the test in
// order, each with its verdict text, the operation shown, the operator's
// prompt and the buttons of the moment. The screen keeps an edit session on
// its method (never committed) and the job id the remote service hands it;
// it sends its job messages to that job. It leaves with goServiceHome:
// false finishes the test first (finishTest stores the results), true leaves
// at once, storing nothing. Its registry entry goes when it leaves the
// stack or is destroyed.
//
// A screen's texts are fixed English texts (util::NonTranslationStr).

#include "context/shared/ContextBase.h"
#include "context/service/ServiceMethodScreen.h"
#include "context/shared/StepScreen.h"
#include "resource/MethodSessions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace coreex {
class abstractrecord;
}

namespace context {

class ServiceTestContext : public ContextBase, public StepScreen, public ServiceMethodScreen
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList operations READ operations NOTIFY rowsChanged)
    Q_PROPERTY(QStringList verdicts READ verdicts NOTIFY rowsChanged)
    Q_PROPERTY(int current READ current NOTIFY rowsChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)
    Q_PROPERTY(QStringList buttonKeys READ buttonKeys NOTIFY buttonsChanged)
    Q_PROPERTY(QStringList buttonTexts READ buttonTexts NOTIFY buttonsChanged)
public:
    // Buttons a page shows (keys handed to buttonClicked).
    static constexpr const char* kSkip = "skip";
    static constexpr const char* kNext = "next";

    ServiceTestContext(const QString& page, hmi::ContextManager* manager, std::string code, QString title,
                       QStringList operations);
    ~ServiceTestContext() override;

    const std::string& code() const { return m_code; }
    std::uint64_t serviceJobId() const { return m_jobId; }
    void setServiceJobId(std::uint64_t jobId) override { m_jobId = jobId; }
    void leave(bool cancel) override { goServiceHome(cancel); }
    void onContextPop() override;

    QString title() const { return m_title; }
    QStringList operations() const { return m_operations; }
    QStringList verdicts() const { return m_verdicts; }
    int current() const { return m_current; }
    QString prompt() const { return m_prompt; }
    QStringList buttonKeys() const { return m_buttonKeys; }
    QStringList buttonTexts() const;
    bool ended() const { return m_ended; }

    // The message to the screen's job; false without job or job service.
    bool sendJobMessage(std::uint16_t messageId);
    // The job messages of the tests: go on (8122), finish (8123).
    bool sendGoOn();
    bool sendFinish();

public Q_SLOTS:
    virtual void goServiceHome(bool isHeskCancel);
    void buttonClicked(const QString& key);

Q_SIGNALS:
    void rowsChanged();
    void promptChanged();
    void buttonsChanged();

protected:
    // A page button was tapped (its key).
    virtual void onButton(const QString& key) {}
    // Stores the results before a leave without cancellation.
    virtual void finishTest() {}

    void setVerdict(int index, const QString& verdict);
    void setCurrent(int index);
    void setPrompt(const QString& prompt);
    void setButtons(const QStringList& keys);
    std::vector<std::string> verdictTexts() const;
    // Ends the test: results stored, the screen leaves (once).
    void endTest() { goServiceHome(false); }

    // Writes the record as the one record of an XML file in the service
    // results folder; false when nothing was written.
    static bool writeResultRecord(const coreex::abstractrecord& record, const char* fileName);
    // The service results folder (made when missing), ending in '/'.
    static std::string resultsFolder();

    resource::MethodEditSession& methodSession() { return m_session; }

private:
    void releaseEntry();

    const std::string m_code;
    const QString m_title;
    QStringList m_operations;
    QStringList m_verdicts;
    int m_current = 0;
    QString m_prompt;
    QStringList m_buttonKeys;
    std::uint64_t m_jobId = 0;
    bool m_ended = false;
    resource::MethodEditSession m_session;
};

} // namespace context
