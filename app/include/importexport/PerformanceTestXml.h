#pragma once
// The performance-test list: twelve fixed slots with the method id and the
// display name of each performance test, in the order shown. No checksum.

#include "importexport/SlotListXml.h"

#include <string>
#include <vector>

class PerformanceTestXml : public SlotListXml
{
public:
    static constexpr int kSlotCount = 12;

    // Binds an empty document to the file; nothing is read yet.
    explicit PerformanceTestXml(std::string path);

    // Every slot in order, texts as stored ("#" included).
    std::vector<FavoriteEntry> getPerformanceTestList() const;
    // Position of the first slot with this method id, or -1.
    int findTest(const std::string& methodId) const;
    FavoriteEntry getTest(int position) const;
    // Writes both texts as given; false when the position has no slot.
    bool setTest(int position, const std::string& methodId, const std::string& methodName);
    bool clearTest(int position);
    // Inserts at 0-11, dropping the test in the last slot.
    bool insertTest(int position, const std::string& methodId, const std::string& methodName);
    // Removes the test at 0-11; the last slot becomes "#" "#".
    bool removeTest(int position);

    // changed false: writes nothing, true. changed true: writes the file and
    // syncs; the save result.
    bool save(bool changed);
    // Writes the twelve default tests and syncs; the save result.
    bool createDefaultFile();
    // The title of a default test's method id; empty for another id.
    static std::string defaultTitle(const std::string& methodId);

private:
    static const DefaultSlot* defaultSlots();
};
