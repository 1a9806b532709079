// storage-writer: writes to an object store without end, for crash tests.
//
//   storage-writer <database> <first number> [count]
//   storage-writer --delete <database> [--paced]
//
// For n = first, first + 1, ... it inserts the value "R<n>" (n's bytes
// pattern, 64 to 1087 bytes, version n) and rewrites the value "counter"
// with n, each write one transaction. After each committed step it prints
// "C <n>" on its own line and flushes, so a parent that kills it knows what
// was committed. Without a count it runs until it is killed.
//
// With --delete it removes every value "R<n>" of the store, in the order the
// store lists them, each one transaction, and prints "D <n>" after each;
// it ends when none is left or a delete is refused. Paced, it reads a byte
// from its stdin before each delete (and ends at the end of stdin), so a
// parent stalled by a busy machine finds it where it left it.

#include "resource/objectstorage/objectstorageapp_sqlite.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

objectstorage::objectblob patternBlob(unsigned long n)
{
    objectstorage::objectblob blob;
    const std::uint32_t size = 64 + static_cast<std::uint32_t>(n % 1024);
    for (std::uint32_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>((n * 31 + i) & 0xFF);
        blob.buffer.write(&byte, 1);
    }
    blob.version = static_cast<std::uint32_t>(n);
    return blob;
}

int deleteAll(const char* database, bool paced)
{
    objectstorage::objectstorageapp_sqlite store(database, 1);
    std::vector<objectstorage::objectinfo> entries;
    if (!store.isOpen() || !store.list(1, entries)) {
        std::fprintf(stderr, "storage-writer: cannot open %s\n", database);
        return 1;
    }
    for (const objectstorage::objectinfo& entry : entries) {
        if (entry.name.empty() || entry.name[0] != 'R')
            continue;
        if (paced && std::fgetc(stdin) == EOF)
            return 0;
        if (!store.remove(objectstorage::objectkey(1, entry.name)))
            return 1;
        std::printf("D %s\n", entry.name.c_str() + 1);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc == 3 || (argc == 4 && std::string(argv[3]) == "--paced")) && std::string(argv[1]) == "--delete")
        return deleteAll(argv[2], argc == 4);
    if (argc < 3) {
        std::fprintf(stderr, "usage: storage-writer <database> <first number> [count]\n");
        return 2;
    }
    const unsigned long first = std::strtoul(argv[2], nullptr, 10);
    const unsigned long count = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 0;
    objectstorage::objectstorageapp_sqlite store(argv[1], 1);
    if (!store.isOpen()) {
        std::fprintf(stderr, "storage-writer: cannot open %s\n", argv[1]);
        return 1;
    }
    const objectstorage::objectkey counterKey(1, "counter");
    if (!store.exists(counterKey)) {
        coreex::MetaData meta;
        meta.setValue("PK", "counter");
        if (!store.insert(counterKey, meta, patternBlob(0)))
            return 1;
    }
    for (unsigned long n = first; count == 0 || n < first + count; ++n) {
        const std::string name = "R" + std::to_string(n);
        coreex::MetaData meta;
        meta.setValue("PK", name);
        if (!store.insert(objectstorage::objectkey(1, name), meta, patternBlob(n)))
            return 1;
        coreex::MetaData counterMeta;
        counterMeta.setValue("PK", "counter");
        counterMeta.setUInt64Value("n", n);
        if (!store.update(counterKey, counterMeta, patternBlob(n)))
            return 1;
        std::printf("C %lu\n", n);
        std::fflush(stdout);
    }
    return 0;
}
