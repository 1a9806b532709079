// The import of an XML database document of 1000 methods through the
// program's importer into a fresh SQLite store, against parsing the same
// document with pugixml and inserting the same rows (value and metadata
// blobs, as the importer stored them) with raw prepared statements in one
// transaction. Both stores use the program's file access ("unix-none") and
// journal (rollback, synchronous=FULL). Goal: within 2x. The repetitions
// run in random order among the program's benchmarks, so a busy spell of the
// machine meets both sides alike, and the heap gives its free pages back
// before every timed pass, so that neither side reuses the pages the
// benchmark before it left (as a first import after start does).
//
// The document is written by the program's exporter from the set-up
// database's user method slots, repeated and renamed ("1000" to "1999").
// The files go to $BENCH_DB_DIR, or /var/tmp.

#include "coreex/xml_checksum.h"
#include "importexport/DBImporter.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FactoryMethods.h"
#include "importexport/FileSafety.h"
#include "importexport/MFFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/XmlOrvDb.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_Title.h"
#include "ratio_reporter.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/Session.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMethods = 1000;

std::string benchPath(const char* name)
{
    const char* dir = std::getenv("BENCH_DB_DIR");
    return std::string(dir != nullptr ? dir : "/var/tmp") + "/bench-xmlimport-" + std::to_string(::getpid()) +
           "-" + name;
}

void removeDatabase(const std::string& path)
{
    std::remove(path.c_str());
    std::remove((path + "-journal").c_str());
}

// A stored row: class id, name, version, blob.
struct Row
{
    int cid = 0;
    std::string name;
    int version = 0;
    std::string blob;
};

// The document, the empty store it goes into and the rows the importer
// stored from it, made once.
class World
{
public:
    World() : m_document(benchPath("methods.xml")), m_store(benchPath("store.sqlite"))
    {
        importexport::recordFactoryRegistrar();
        method::registerStepClasses();
        importexport::MFFactory::instance()->registerCreators(&method::createMFFromResourceDesc,
                                                              &method::createResourceDescFromMF);
        writeDocument();
        openStore();
        const importexport::ImportResult result = import();
        m_ok = result.state == 0 && result.added == kMethods;
        closeStore();
        readRows(m_values, "SELECT cid,name,version,blob FROM ObjectStorage");
        readRows(m_metadata, "SELECT cid,name,version,blob FROM ObjectStorageMetaData");
        m_ok = m_ok && m_values.size() == kMethods;
    }
    ~World()
    {
        std::remove(m_document.c_str());
        removeDatabase(m_store);
    }

    bool ok() const { return m_ok; }
    const std::string& document() const { return m_document; }
    const std::string& store() const { return m_store; }
    const std::vector<Row>& values() const { return m_values; }
    const std::vector<Row>& metadata() const { return m_metadata; }

    // A fresh store registered with the method handler.
    void openStore()
    {
        removeDatabase(m_store);
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(m_store, 1));
        resource::ResourceHandlerManager::registerHandler(new resource::MethodResourceHandler);
    }
    void closeStore()
    {
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    importexport::ImportResult import()
    {
        importexport::DBImporter importer(m_proxy);
        return importer.import(m_document, false, true);
    }

private:
    void writeDocument()
    {
        const std::vector<std::shared_ptr<method::Method>> slots = importexport::userMethods();
        importexport::Exporter exporter(m_document, 0);
        for (int i = 0; i < kMethods; ++i) {
            method::Method& m = *slots[std::size_t(i) % slots.size()];
            auto* title = dynamic_cast<method::MF_Title*>(m.getChild(0).get());
            if (title == nullptr)
                return;
            title->getRecord().method_id = std::to_string(1000 + i);
            exporter.addMethod(m, "");
        }
        exporter.finish(true);
    }

    void readRows(std::vector<Row>& rows, const char* sql) const
    {
        sqlite3* db = nullptr;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_open_v2(m_store.c_str(), &db, SQLITE_OPEN_READONLY, "unix-none") == SQLITE_OK &&
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                Row row;
                row.cid = sqlite3_column_int(s, 0);
                row.name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                row.version = sqlite3_column_int(s, 2);
                row.blob.assign(static_cast<const char*>(sqlite3_column_blob(s, 3)),
                                std::size_t(sqlite3_column_bytes(s, 3)));
                rows.push_back(std::move(row));
            }
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
    }

    std::string m_document;
    std::string m_store;
    std::vector<Row> m_values;
    std::vector<Row> m_metadata;
    bool m_ok = false;
    resource::component::ResourceService m_service;
    std::shared_ptr<resource::component::ResourceServiceProxy> m_proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&m_service);
};

World& world()
{
    static World w;
    return w;
}

void BM_ImportMethods(benchmark::State& state)
{
    World& w = world();
    if (!w.ok()) {
        state.SkipWithError("the document could not be made or imported");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.openStore();
        ::malloc_trim(0);
        state.ResumeTiming();
        const importexport::ImportResult result = w.import();
        state.PauseTiming();
        w.closeStore();
        if (result.added != kMethods)
            state.SkipWithError("import failed");
        state.ResumeTiming();
    }
    state.counters["methods"] = kMethods;
}

bool insertRows(sqlite3_stmt* s, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        sqlite3_bind_int(s, 1, row.cid);
        sqlite3_bind_text(s, 2, row.name.data(), static_cast<int>(row.name.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 3, row.version);
        sqlite3_bind_blob(s, 4, row.blob.data(), static_cast<int>(row.blob.size()), SQLITE_STATIC);
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        if (!done)
            return false;
    }
    return true;
}

void BM_RawParseAndInsert(benchmark::State& state)
{
    World& w = world();
    if (!w.ok()) {
        state.SkipWithError("the document could not be made or imported");
        return;
    }
    const std::string path = benchPath("raw.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        removeDatabase(path);
        {
            // The store creates the schema; then it steps aside.
            objectstorage::objectstorageapp_sqlite creator(path, 1);
        }
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, "unix-none");
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        ::malloc_trim(0);
        state.ResumeTiming();

        pugi::xml_document document;
        const bool parsed =
            document.load_file(w.document().c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        int resources = 0;
        for (const pugi::xml_node& node : document.child("orv-db").child("resources").children())
            resources += node ? 1 : 0;
        sqlite3_stmt* values = nullptr;
        sqlite3_stmt* metadata = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO ObjectStorage (cid,name,version,blob) VALUES (?,?,?,?)", -1, &values,
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO ObjectStorageMetaData (cid,name,version,blob) VALUES (?,?,?,?)", -1,
                           &metadata, nullptr);
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE TRANSACTION", nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = ok && insertRows(values, w.values()) && insertRows(metadata, w.metadata());
        ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
        sqlite3_finalize(values);
        sqlite3_finalize(metadata);

        state.PauseTiming();
        sqlite3_close(db);
        if (!parsed || resources != kMethods || !ok)
            state.SkipWithError("raw import failed");
        state.ResumeTiming();
    }
    removeDatabase(path);
}

// The import's phases, each alone: reading the document (the digest of its
// text taken meanwhile on a second thread), that digest alone, the digest
// of the printed tree (what a document in another layout costs), and making
// the methods' add sessions from it. The store's part is the rest.
void BM_PhaseLoad(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        importexport::XmlOrvDb reader(w.document());
        benchmark::DoNotOptimize(reader.getResourceCount());
    }
}

void BM_PhaseTextDigest(benchmark::State& state)
{
    World& w = world();
    importexport::FileBytes text;
    pugi::xml_parse_status status = pugi::status_ok;
    if (!importexport::readBoundedFile(w.document(), text, status)) {
        state.SkipWithError("the document could not be read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(coreex::xml_checksum::textDigest(text.view()));
}

void BM_PhaseTreeDigest(benchmark::State& state)
{
    World& w = world();
    pugi::xml_document document;
    importexport::loadBoundedXml(document, w.document(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    for (auto _ : state) {
        coreex::xml_checksum sum;
        sum.update(static_cast<const pugi::xml_node&>(document));
        benchmark::DoNotOptimize(sum.hexdigest());
    }
}

void BM_PhaseSessions(benchmark::State& state)
{
    World& w = world();
    importexport::XmlOrvDb reader(w.document());
    for (auto _ : state) {
        for (int i = 0; i < reader.getResourceCount(); ++i) {
            std::unique_ptr<resource::Session> session(reader.createAddSession(i));
            benchmark::DoNotOptimize(session.get());
        }
    }
}

BENCHMARK(BM_ImportMethods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseTextDigest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseTreeDigest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseSessions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawParseAndInsert)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv,
        {{"BM_ImportMethods", "BM_RawParseAndInsert", "XML import of 1000 methods / pugixml + raw SQLite",
          2.0}});
}
