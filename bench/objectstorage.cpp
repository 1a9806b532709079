// Settings records written and read back through sessions and the resource
// service, against the same number of raw prepared SQLite statements with the
// same file access ("unix-none"), journal (rollback, synchronous=FULL) and
// transactions (one per record: value row and metadata row). The ratio
// session / raw is printed at the end, by wall time and by CPU time; the goal
// is at most 1.2 for writes (the disk sync dominates, so their wall time
// swings with whatever else uses the disk) and 1.5 for reads.
//
// The databases go to $BENCH_DB_DIR, or /var/tmp: a RAM disk would hide the
// syncs that a real write pays for.

#include "core/bytebuffer.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/LatestMethodsIdRecord.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::string databasePath(const char* name)
{
    const char* dir = std::getenv("BENCH_DB_DIR");
    return std::string(dir != nullptr ? dir : "/var/tmp") + "/bench-objectstorage-" +
           std::to_string(::getpid()) + "-" + name + ".sqlite";
}

void removeDatabase(const std::string& path)
{
    std::remove(path.c_str());
    std::remove((path + "-journal").c_str());
}

std::string recordName(int i)
{
    return "Ids" + std::to_string(i);
}

// The store and the handler of the records, fresh for each run.
class SessionWorld
{
public:
    explicit SessionWorld(const char* name) : m_path(databasePath(name))
    {
        removeDatabase(m_path);
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(m_path, 1));
        resource::ResourceHandlerManager::registerHandler(
            new resource::LatestMethodsIdRecord_ResourceHandler);
    }
    ~SessionWorld()
    {
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
        removeDatabase(m_path);
    }

    bool add(int i)
    {
        resource::LatestMethodsIdRecord_AddSession session;
        m_service.requestSession(session);
        session.getRecord().m_name = recordName(i);
        const bool ok = session.isActive() && session.commit();
        m_service.releaseSession(session);
        return ok;
    }
    bool read(int i)
    {
        resource::LatestMethodsIdRecord_ReadSession session(recordName(i));
        m_service.requestSession(session);
        const bool ok = session.isActive() && !session.getRecord().m_name.empty();
        m_service.releaseSession(session);
        return ok;
    }

private:
    std::string m_path;
    resource::component::ResourceService m_service;
};

// The same rows through hand-prepared statements.
class RawWorld
{
public:
    explicit RawWorld(const char* name) : m_path(databasePath(name))
    {
        removeDatabase(m_path);
        // The store creates the schema; then it steps aside.
        {
            objectstorage::objectstorageapp_sqlite creator(m_path, 1);
        }
        sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE, "unix-none");
        sqlite3_exec(m_db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        const char* texts[] = {"BEGIN IMMEDIATE TRANSACTION",
                               "COMMIT",
                               "INSERT INTO ObjectStorage (cid,name,version,blob) VALUES (?,?,?,?)",
                               "INSERT INTO ObjectStorageMetaData (cid,name,version,blob) VALUES (?,?,?,?)",
                               "SELECT version,blob FROM ObjectStorage WHERE cid=? AND name=?",
                               "SELECT version,blob FROM ObjectStorageMetaData WHERE cid=? AND name=?"};
        for (int i = 0; i < 6; ++i)
            sqlite3_prepare_v2(m_db, texts[i], -1, &m_statements[i], nullptr);
        LatestMethodsIdRecord record;
        core::serialize(record, m_value);
        coreex::MetaData meta;
        meta.setValue("PK", record.m_name);
        meta.setValue("LatestMethodsIdName", record.m_name);
        meta.serialize(m_meta);
    }
    ~RawWorld()
    {
        for (sqlite3_stmt* s : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
        removeDatabase(m_path);
    }

    bool add(int i)
    {
        const std::string name = recordName(i);
        bool ok = run(m_statements[0]);
        ok = ok && insert(m_statements[2], name, m_value);
        ok = ok && insert(m_statements[3], name, m_meta);
        return run(m_statements[1]) && ok;
    }
    bool read(int i)
    {
        const std::string name = recordName(i);
        return select(m_statements[4], name) && select(m_statements[5], name);
    }

private:
    static bool run(sqlite3_stmt* s)
    {
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return ok;
    }
    static bool insert(sqlite3_stmt* s, const std::string& name, const core::bytebuffer& bytes)
    {
        sqlite3_bind_int(s, 1, kClassId);
        sqlite3_bind_text(s, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 3, 1);
        sqlite3_bind_blob(s, 4, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        return run(s);
    }
    bool select(sqlite3_stmt* s, const std::string& name)
    {
        sqlite3_bind_int(s, 1, kClassId);
        sqlite3_bind_text(s, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        bool ok = sqlite3_step(s) == SQLITE_ROW;
        if (ok) {
            m_read.clear();
            m_read.write(sqlite3_column_blob(s, 1), static_cast<std::uint32_t>(sqlite3_column_bytes(s, 1)));
        }
        sqlite3_reset(s);
        return ok;
    }

    static constexpr int kClassId = 34344448;
    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statements[6] = {};
    core::bytebuffer m_value;
    core::bytebuffer m_meta;
    core::bytebuffer m_read;
};

template <typename World> void writeRecords(benchmark::State& state, const char* name)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            World world(name);
            state.ResumeTiming();
            for (int i = 0; i < n; ++i) {
                if (!world.add(i))
                    state.SkipWithError("write failed");
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename World> void readRecords(benchmark::State& state, const char* name)
{
    const int n = static_cast<int>(state.range(0));
    World world(name);
    for (int i = 0; i < n; ++i)
        world.add(i);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            if (!world.read(i))
                state.SkipWithError("read failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_WriteSessions(benchmark::State& state)
{
    writeRecords<SessionWorld>(state, "ws");
}
void BM_WriteRaw(benchmark::State& state)
{
    writeRecords<RawWorld>(state, "wr");
}
void BM_ReadSessions(benchmark::State& state)
{
    readRecords<SessionWorld>(state, "rs");
}
void BM_ReadRaw(benchmark::State& state)
{
    readRecords<RawWorld>(state, "rr");
}

// Repeated, and compared by their medians: a busy machine makes single runs
// swing by more than the difference measured.
BENCHMARK(BM_WriteSessions)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WriteRaw)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ReadSessions)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_ReadRaw)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char** argv)
{
    // The repetitions run in random order, so that a busy spell of the disk
    // meets both sides alike.
    std::vector<char*> args = benchsupport::RatioReporter::interleavedArguments(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct
    {
        const char* kind;
        const char* label;
        double goal;
    } kinds[] = {{"Write", "writes", 1.2}, {"Read", "reads", 1.5}};
    for (const auto& [kind, label, goal] : kinds) {
        const auto sessions = reporter.times(std::string("BM_") + kind + "Sessions");
        const auto raw = reporter.times(std::string("BM_") + kind + "Raw");
        if (sessions && raw && raw->real > 0 && raw->cpu > 0)
            std::printf("settings %s: sessions / raw SQLite = %.2f wall time, %.2f CPU time (medians; goal: at "
                        "most %g)\n",
                        label, sessions->real / raw->real, sessions->cpu / raw->cpu, goal);
    }
    benchmark::Shutdown();
    return 0;
}
