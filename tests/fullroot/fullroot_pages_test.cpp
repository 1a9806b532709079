// The screens when the store's folder fills up (tools/fullroot-shim, which
// this program preloads): a measurement whose result cannot be saved says so
// on its result screen, a method that cannot be stored before its start says
// that the store is full, and once there is room again both work. Nothing
// stored before is lost. Grabs under screenshots/fullroot/.

#include "context/lists/MultiHistoryResultsContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "core/platform.h"
#include "importexport/FavoriteXml.h"
#include "lists/lists_rig.h"
#include "methods/step_play.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "photometric/photometric_rig.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "support/full_root.h"
#include "support/logcapture.h"
#include "support/online_run_rig.h"
#include "support/start_parts.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <string>
#include <thread>

namespace {

// The page tests' platform, set before the application starts (its test
// environment holds the shim).
const bool g_offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

using testsupport::FullRoot;

QString storeFullText(QString (translator::UVTranslator::*what)() const)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    return (tr.*what)() + QLatin1Char('\n') + tr.getStoreFullStr();
}

// The folder of the main store, which the tests fill.
std::string storeFolder()
{
    auto* store = dynamic_cast<objectstorage::objectstorageapp_sqlite*>(
        objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId).get());
    return store != nullptr ? std::filesystem::path(store->path()).parent_path().string() : std::string();
}

// The message of the OK/Cancel popup on top, once it reads the text.
bool waitForMessage(hmitest::HmiRig& rig, const QString& message)
{
    return testsupport::waitUntil(
        [&] {
            QObject* text = rig.find("okCancelMessage");
            return text != nullptr && text->property("visible").toBool() &&
                   text->property("text").toString() == message;
        },
        60000);
}

class FullRootRun : public testsupport::OnlineRunRig
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FullRoot::preloaded()) << "run with the shim preloaded (ctest -L fullroot)";
        OnlineRunRig::SetUp();
        // The jobs reach the screens' popups as in the program.
        steps->run.proxies.setHmiProxy(project.getHmiProxy());
    }
    void TearDown() override
    {
        FullRoot::lift();
        OnlineRunRig::TearDown();
    }

    static method::Method photometric(const std::string& id)
    {
        method::Method m =
            steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
        steptest::add<method::MF_Sample>(m);
        steptest::add<method::MF_Photometric>(m);
        steptest::add<method::MF_Calculation>(m);
        steptest::add<method::MF_Report>(m);
        steptest::add<method::MF_EndOfMethod>(m);
        steptest::stepOf<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
        return m;
    }

    // Runs the method from its online blank screen: the blank measured, then,
    // before the sample's start, beforeSample. The result screen once it is
    // on top, or null.
    context::PhotometricResultContext* run(const std::string& id, const std::function<void()>& beforeSample)
    {
        const method::Method m = photometric(id);
        EXPECT_TRUE(steps->storeMethod(m));
        auto* blank = new context::OnlineScreenBlankContext(navigator(), resource::MethodEditSession(id));
        if (blank->blankResultContext() == nullptr)
            return nullptr;
        watchSteps();
        job = steps->run.start(m, job::JobUserContext::kRackModeSaved, blank);
        blank->setJobId(job);
        navigator()->pushContext(blank);
        const auto prompt = [&] { return blank->isShowPrompt() && blank->isShowPromptStartButton(); };
        if (!testsupport::waitUntil(
                [&] { return prompt() && stepLog->text().find(kBlankStepWaits) != std::string::npos; },
                60000))
            return nullptr;
        stepLog.reset();
        blank->promptStartButtonEvent();
        if (!testsupport::waitUntil([&] { return prompt() && blank->isShowSamplePrompt(); }, 60000))
            return nullptr;
        beforeSample();
        blank->promptStartButtonEvent();
        return waitForTop<context::PhotometricResultContext>();
    }
};

} // namespace

// The result is shown, its save fails for want of room: the result screen
// says it was not saved and why. The store keeps what it held; with room
// again the next result is saved.
TEST_F(FullRootRun, AResultThatCannotBeSavedSaysSoAndTheNextIsSavedWithRoomAgain)
{
    const std::string folder = storeFolder();
    ASSERT_FALSE(folder.empty());
    context::PhotometricResultContext* result = run("101", [&] { FullRoot::leaveRoom(folder, 0); });
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(waitForMessage(*hmi, storeFullText(&translator::UVTranslator::getResultNotStoredStr)));
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    EXPECT_FALSE(result->rows().empty()) << "the result stays on screen";
    hmi->screenshot("PhotometricResult-NotStored", "fullroot");
    EXPECT_TRUE(steps->run.storedRacks().empty());
    hmi->tap("okCancelButton1");

    FullRoot::lift();
    navigator()->resetContextStack();
    testsupport::settle();
    ASSERT_NE(run("102", [] {}), nullptr);
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    EXPECT_EQ(steps->run.storedRacks().size(), 1u);
    QObject* message = hmi->find("okCancelMessage");
    EXPECT_TRUE(message == nullptr || !message->property("visible").toBool());
}

namespace {

// The photometric screen's start against the simulated cell with method jobs
// over the rig's store.
class FullRootStart : public photometrictest::PhotometricRig
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FullRoot::preloaded()) << "run with the shim preloaded (ctest -L fullroot)";
        PhotometricRig::SetUp();
        run.startMethodJobs(*this, project);
    }
    void TearDown() override
    {
        FullRoot::lift();
        run.endJobs();
        PhotometricRig::TearDown();
        run.endMethodJobs();
        run.stop();
    }

    testsupport::RunStartParts run;
};

} // namespace

// The method is stored before its start; a full store refuses it: the
// screen says the store is full (not a hardware error to restart for), the
// stored method stays as it was, and with room again the start goes on.
TEST_F(FullRootStart, AMethodThatCannotBeStoredBeforeItsStartSaysTheStoreIsFull)
{
    context::PhotometricParametersContext* screen = open("101", false);
    const auto storedBefore = stored<method::MF_Title>("101");
    FullRoot::leaveRoomWithoutReserve(storeFolder(), 0);
    {
        // SQLite has taken the failed write back itself: no roll back of a
        // transaction that is gone.
        testsupport::ChannelLogCapture store(core::log::log_channel_APP(), "fullstore");
        screen->setMethodNameValue("Iron");
        screen->startButtonEvent();
        ASSERT_TRUE(waitForPopup(storeFullText(&translator::UVTranslator::getMethodNotStoredStr)));
        core::log::logger_manager::instance()->shutdown(false);
        EXPECT_NE(store.text().find("SQLite error 13"), std::string::npos) << store.text();
        EXPECT_EQ(store.text().find("roll back"), std::string::npos) << store.text();
    }
    rig->screenshot("PhotometricParameters-StoreFull", "fullroot");
    EXPECT_EQ(qobject_cast<context::PhotometricParametersContext*>(top()), screen) << "no run started";
    EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, storedBefore.m_method_title);
    tapPopupButton();

    FullRoot::lift();
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::OnlineScreenBlankContext*>(top()) != nullptr; }, 60000));
    EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, "Iron");
}

// Whichever step of the method's store the room runs out in (its value, its
// metadata, the commit), the start says each time that the store is full:
// never an error to restart for. With room enough the start goes on.
TEST_F(FullRootStart, AMethodRefusedInAnyOfItsStepsSaysEachTimeThatTheStoreIsFull)
{
    context::PhotometricParametersContext* screen = open("101", false);
    const std::string folder = storeFolder();
    const QString full = storeFullText(&translator::UVTranslator::getMethodNotStoredStr);
    testsupport::ChannelLogCapture store(core::log::log_channel_APP(), "fullstore");
    int refused = 0;
    for (long long room = 0;; room += 1024) {
        ASSERT_LT(room, 1 << 20);
        // Each refusal on its own: a kept write clears the store's flag.
        ASSERT_TRUE(objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId)
                        ->insert(objectstorage::objectkey(99, std::to_string(room)), {}, {}));
        FullRoot::leaveRoomWithoutReserve(folder, room);
        screen->setMethodNameValue(QStringLiteral("Iron %1").arg(room));
        screen->startButtonEvent();
        bool started = false;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                started = qobject_cast<context::OnlineScreenBlankContext*>(top()) != nullptr;
                return started || waitForPopup(full, 0);
            },
            60000))
            << "with " << room << " bytes of room";
        FullRoot::lift();
        if (started)
            break;
        ++refused;
        tapPopupButton();
    }
    EXPECT_GT(refused, 1);
    core::log::logger_manager::instance()->shutdown(false);
    for (const char* step : {"update a value failed", "insert metadata failed"})
        EXPECT_NE(store.text().find(step), std::string::npos) << step;
}

// The favourites change of a method screen cannot be saved for want of
// room: the popup says that the memory is full, as for the method itself.
TEST_F(FullRootStart, AFavouriteThatCannotBeSavedSaysTheMemoryIsFull)
{
    const std::string folder = core::platform::dataPath("favorites/");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_TRUE(FavoriteXml(folder + "favorites.xml").createDefaultFile());
    context::PhotometricParametersContext* screen = open("101", false);
    screen->setFavoritePositionValue("1");
    FullRoot::leaveRoom(folder, 0);
    screen->startButtonEvent();
    ASSERT_TRUE(waitForPopup(storeFullText(&translator::UVTranslator::getMethodNotStoredStr)));
    rig->screenshot("PhotometricParameters-FavouritesFull", "fullroot");
    EXPECT_EQ(qobject_cast<context::PhotometricParametersContext*>(top()), screen) << "no run started";
    tapPopupButton();
    FullRoot::lift();
}

namespace {

using FullRootHistoryPages = testsupport::FullRootRig<liststest::ListsPages>;

QString keptText(int kept, int total, QString (translator::UVTranslator::*why)() const =
                                           &translator::UVTranslator::getNoRoomToDeleteStr)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    return tr.getResultsNotDeletedStr(kept).arg(kept).arg(total) + QLatin1Char('\n') + (tr.*why)();
}

// The main store, but for its deletes: the store refuses each for another
// cause than room (the row it would remove is gone), and right after that
// refusal another thread's save fills the store, before the deleting
// thread has looked at anything.
class StoreFilledAfterEachRefusedDelete : public objectstorage::iobjectstorage
{
public:
    StoreFilledAfterEachRefusedDelete(std::shared_ptr<objectstorage::iobjectstorage> store, std::string folder)
        : m_store(std::move(store)), m_folder(std::move(folder))
    {
    }
    bool remove(const objectstorage::objectkey& key) override
    {
        const bool removed = m_store->remove(objectstorage::objectkey(key.cid, key.name + "-gone"));
        std::thread([this] {
            FullRoot::leaveRoom(m_folder, 0);
            objectstorage::objectblob result;
            result.buffer.write(std::string(20000, 'r').data(), 20000);
            m_store->insert(objectstorage::objectkey(4, "refused"), {}, result);
            FullRoot::lift();
        }).join();
        return removed;
    }

    std::uint16_t getId() const override { return m_store->getId(); }
    std::uint32_t getStorageKind() const override { return m_store->getStorageKind(); }
    bool isOpen() const override { return m_store->isOpen(); }
    bool getDbVersion(std::string& version) override { return m_store->getDbVersion(version); }
    bool setDbVersion(const std::string& version) override { return m_store->setDbVersion(version); }
    bool relocate(const std::string& path) override { return m_store->relocate(path); }
    bool destroy() override { return m_store->destroy(); }
    bool insert(const objectstorage::objectkey& key, const coreex::MetaData& metadata,
                const objectstorage::objectblob& blob) override
    {
        return m_store->insert(key, metadata, blob);
    }
    bool read(const objectstorage::objectkey& key, coreex::MetaData& metadata, objectstorage::objectblob& blob) override
    {
        return m_store->read(key, metadata, blob);
    }
    bool update(const objectstorage::objectkey& key, const coreex::MetaData& metadata,
                const objectstorage::objectblob& blob) override
    {
        return m_store->update(key, metadata, blob);
    }
    bool rename(const objectstorage::objectkey& oldKey, const objectstorage::objectkey& newKey,
                const coreex::MetaData& metadata, const objectstorage::objectblob& blob) override
    {
        return m_store->rename(oldKey, newKey, metadata, blob);
    }
    bool exists(const objectstorage::objectkey& key) override { return m_store->exists(key); }
    bool probe(const objectstorage::objectkey& key, bool& found) override { return m_store->probe(key, found); }
    bool list(std::uint32_t cid, std::vector<objectstorage::objectinfo>& entries) override
    {
        return m_store->list(cid, entries);
    }
    bool batch(const std::function<bool()>& body) override { return m_store->batch(body); }
    bool isFull() const override { return m_store->isFull(); }
    bool refusedForRoom() const override { return m_store->refusedForRoom(); }

private:
    std::shared_ptr<objectstorage::iobjectstorage> m_store;
    std::string m_folder;
};

} // namespace

// A delete the store refuses for another cause than room, while another
// thread's save fills the store right after: the popup names the delete's
// own cause, not a full memory (no call for the service).
TEST_F(FullRootHistoryPages, ARefusedDeleteNamesItsOwnCauseWhileAnotherThreadFillsTheStore)
{
    for (int i = 0; i < 2; ++i)
        store({minutesBefore(10 * i), 1, "Lake " + std::to_string(i)});
    const std::vector<std::string> kept = storedNames();
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->entries().size(), 2u);
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(new StoreFilledAfterEachRefusedDelete(
        objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId), storeFolder())));

    tap("deleteButton");
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getDeleteAllHistoryResultsContentStr()));
    tap("okCancelButton3"); // Yes
    ASSERT_TRUE(waitForPopup(keptText(2, 2, &translator::UVTranslator::getStoreNotWrittenStr), 60000))
        << (rig->find("okCancelMessage") != nullptr
                ? rig->find("okCancelMessage")->property("text").toString().toStdString()
                : std::string("no popup"));
    EXPECT_TRUE(objectstorage::objectstoragemanager::isFull()) << "the other thread's save was refused for room";
    EXPECT_EQ(storedNames(), kept);
    testsupport::settle();
    rig->screenshot("MultiResultsHistory-DeleteRefusedWhileFilled", "fullroot");
    tapPopupButton();
}

// Full to the last block after saves the store refused while the log wrote
// into the same root: the delete that the full-memory message sends the user
// to empties the history. On a root that was full before the store made its
// reserve, the delete takes the room of the program's older log file and
// empties the history too. Where nothing is left to give, a popup says how
// many results were kept and that not even a delete has room (no request to
// delete), and the list shows what the store holds.
TEST_F(FullRootHistoryPages, DeletingOnAFullMemoryEmptiesTheHistoryAndARefusalSaysWhy)
{
    for (int i = 0; i < 4; ++i)
        store({minutesBefore(10 * i), 1, "Lake " + std::to_string(i)});
    const std::string folder = storeFolder();
    ASSERT_FALSE(folder.empty());
    testsupport::LogIntoRoot log(folder);
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->entries().size(), 4u);
    const QString question = translator::UVTranslator::current().getDeleteAllHistoryResultsContentStr();
    const auto deleteAll = [&] {
        tap("deleteButton");
        ASSERT_TRUE(waitForPopup(question));
        tap("okCancelButton3"); // Yes
    };

    FullRoot::leaveRoom(folder, 0);
    const auto mainStore = objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId);
    objectstorage::objectblob result;
    result.buffer.write(std::string(20000, 'r').data(), 20000);
    for (int i = 0; i < 20; ++i)
        ASSERT_FALSE(
            mainStore->insert(objectstorage::objectkey(4, "refused" + std::to_string(i)), {}, result));
    deleteAll();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return history->entries().empty() && !history->isBusy(); }, 60000));
    EXPECT_TRUE(storedNames().empty());
    EXPECT_TRUE(waitGone("waitingPopup"));
    EXPECT_FALSE(shown("okCancelMessage"));
    testsupport::settle();
    rig->screenshot("MultiResultsHistory-FullMemoryEmptied", "fullroot");
    FullRoot::lift();

    const auto reopenWith = [&](int count) {
        for (int i = 1; i <= count; ++i)
            store({minutesBefore(i), 1, "Well " + std::to_string(i)});
        tap("homeButton");
        history = openHistory();
        return history != nullptr && history->entries().size() == static_cast<std::size_t>(count);
    };
    ASSERT_TRUE(reopenWith(3));
    ASSERT_TRUE(testsupport::writeFile(log.file(2), std::string(400 * 1024, 'o')));
    FullRoot::leaveRoomWithoutReserve(folder, 0);
    deleteAll();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return history->entries().empty() && !history->isBusy(); }, 60000));
    EXPECT_TRUE(storedNames().empty());
    EXPECT_FALSE(std::filesystem::exists(log.file(2)));
    EXPECT_TRUE(waitGone("waitingPopup"));
    EXPECT_FALSE(shown("okCancelMessage"));
    testsupport::settle();
    rig->screenshot("MultiResultsHistory-FullBeforeEmptied", "fullroot");
    FullRoot::lift();

    ASSERT_TRUE(reopenWith(2));
    const std::vector<std::string> kept = storedNames();
    FullRoot::leaveRoomWithoutReserve(folder, 0);
    deleteAll();
    ASSERT_TRUE(waitForPopup(keptText(2, 2), 60000));
    EXPECT_EQ(history->entries().size(), 2u);
    EXPECT_EQ(storedNames(), kept);
    testsupport::settle();
    rig->screenshot("MultiResultsHistory-NoRoomToDelete", "fullroot");
    tapPopupButton();
    FullRoot::lift();
}
