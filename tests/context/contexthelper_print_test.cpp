// ContextHelper's line-printer print against the simulated L-43: the code
// page of the user language goes first and the text is sent in that page.

#include "../protocolservice/print_rig.h"
#include "context/shared/ContextHelper.h"
#include "protocolservice/PrintoutData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using printouttest::PrinterLease;

namespace {

const std::string kCodePage1252 = "\x1b"
                                  "CS3\r\n";
const std::string kCodePage1251 = "\x1b"
                                  "CS4\r\n";

struct ContextHelperPrint : printouttest::PrintRig
{
    // One row: a label the code pages hold differently, no value.
    protocolservice::PrintoutList items{std::make_shared<protocolservice::Value>("é Ж", "")};
    // The row as the L-43 receives it, the label's characters already in the
    // printer's code page.
    static std::string row(const std::string& label) { return label + std::string(24 - 3, ' ') + "\r\n"; }
};

} // namespace

TEST_F(ContextHelperPrint, PrintsInTheCodePageOfTheUserLanguage)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    struct Case
    {
        int language;
        bool printed;
        std::string received;
    };
    const Case cases[] = {
        {6, true, row("\x82 ?")},                  // Japanese: no code page, the printer's own (437)
        {4, true, kCodePage1252 + row("\xe9 ?")},  // French
        {13, true, kCodePage1251 + row("? \xc6")}, // Russian
        {0, true, kCodePage1252 + row("\xe9 ?")},  // English
        {14, false, ""},                           // no language: nothing printed
        {-1, false, ""},                           // not a language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PrinterLease lease(*this);
        EXPECT_EQ(ContextHelper::printByLinePrinter(c.language, items, lease.lease.session()), c.printed);
        EXPECT_EQ(lease.received(), c.received);
    }
}

TEST_F(ContextHelperPrint, AFailedPrintAnswersFalse)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    PrinterLease lease(*this, false); // leased, never opened: the printer refuses
    EXPECT_FALSE(ContextHelper::printByLinePrinter(0, items, lease.lease.session()));
}

TEST_F(ContextHelperPrint, TheAsynchronousFormAnswersInTheCallersThread)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    PrinterLease lease(*this);
    QObject screen;
    std::optional<bool> answer;
    Qt::HANDLE answeredIn = nullptr;
    ContextHelper::printByLinePrinterAsync(13, items, lease.lease.session(), &screen, [&](bool printed) {
        answer = printed;
        answeredIn = QThread::currentThreadId();
    });
    QElapsedTimer waited;
    waited.start();
    while (!answer && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(answeredIn, QThread::currentThreadId());
    EXPECT_EQ(lease.received(), kCodePage1251 + row("? \xc6"));
}
