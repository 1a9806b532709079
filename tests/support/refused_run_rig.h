#pragma once
// A measuring run through the real screens against tools/measurecell-sim
// whose cell answers one measurement in a way the instrument refuses (a
// value that is no number, a package lost): the error popups as the program
// shows them, on the screens the jobs report to, and what a user sees of a
// failed measurement: its popup, which tells it to try again and has its
// button, never a hardware error that stops the instrument.

#include "hmi/ErrorInteractions.h"
#include "hmi/hmi_rig.h"
#include "setup/SystemInfo.h"
#include "support/online_run_rig.h"
#include "translator/UVTranslator.h"

#include <algorithm>
#include <iterator>

namespace testsupport {
namespace refused {

constexpr const char* kButtons[] = {"okCancelButton1", "okCancelButton2", "okCancelButton3"};

// The error popups as the program shows them, for the jobs' steps, the
// error stop of an earlier case of the process taken back as a start does.
template <typename Proxies>
void showErrorPopups(Proxies& proxies, hmi::component::ProjectHmiPluginProxyProvider& project)
{
    setup::SystemInfo::instance()->m_errorStop = false;
    ErrorInteractions::installErrorReactions();
    proxies.setHmiProxy(project.getHmiProxy());
}

// The popup on top tells a failed measurement to try again, and has its
// button.
inline bool failureTold(hmitest::HmiRig& hmi, int timeoutMs = 60000)
{
    const QString advice = translator::UVTranslator::current().getAdjustDarkcurrentFailStr();
    return waitUntil(
        [&] {
            QObject* text = hmi.find("okCancelMessage");
            if (text == nullptr || !text->property("visible").toBool())
                return false;
            const QVariant given = text->property("plainText");
            return (given.isValid() ? given : text->property("text")).toString() == advice &&
                   std::any_of(std::begin(kButtons), std::end(kButtons), [&](const char* name) {
                       QObject* button = hmi.find(name);
                       return button != nullptr && button->property("visible").toBool();
                   });
        },
        timeoutMs);
}

// A popup still shows once the screens have settled: the one that tells the
// failure was not closed by a page that came after it.
inline bool popupStillShown(hmitest::HmiRig& hmi)
{
    settle();
    QObject* text = hmi.find("okCancelMessage");
    return text != nullptr && text->property("visible").toBool();
}

// Its OK, once the popup has gone.
inline void answerTheFailure(hmitest::HmiRig& hmi)
{
    for (const char* name : kButtons) {
        QObject* button = hmi.find(name);
        if (button != nullptr && button->property("visible").toBool()) {
            hmi.tap(name);
            EXPECT_TRUE(waitUntil([&] {
                QObject* text = hmi.find("okCancelMessage");
                return text == nullptr || !text->property("visible").toBool();
            }));
            return;
        }
    }
    ADD_FAILURE() << "no popup button";
}

inline QString failedText()
{
    return translator::UVTranslator::current().getEResultType_FailStr();
}
inline QString stopText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

} // namespace refused

class RefusedRunRig : public OnlineRunRig
{
protected:
    void SetUp() override
    {
        OnlineRunRig::SetUp();
        refused::showErrorPopups(steps->run.proxies, project);
    }
    void TearDown() override
    {
        if (steps)
            errorhandling::setErrorReactions(&steps->reactions);
        OnlineRunRig::TearDown();
    }
    bool failureTold(int timeoutMs = 60000) { return refused::failureTold(*hmi, timeoutMs); }
    void answerTheFailure() { refused::answerTheFailure(*hmi); }
    bool popupStillShown() { return refused::popupStillShown(*hmi); }
    static bool holds(const model::TextRows& rows, const QString& text)
    {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
            return std::find(row.begin(), row.end(), text) != row.end();
        });
    }
    static QString failedText() { return refused::failedText(); }
    static QString stopText() { return refused::stopText(); }
};

} // namespace testsupport
