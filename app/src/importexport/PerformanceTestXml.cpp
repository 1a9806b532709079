#include "importexport/PerformanceTestXml.h"

namespace perftestxml_detail {
constexpr int kLast = PerformanceTestXml::kSlotCount - 1;
} // namespace perftestxml_detail

PerformanceTestXml::PerformanceTestXml(std::string path) : SlotListXml(std::move(path)) {}

std::vector<FavoriteEntry> PerformanceTestXml::getPerformanceTestList() const
{
    std::vector<FavoriteEntry> list;
    const int count = slotCount();
    for (int i = 0; i < count; ++i)
        list.push_back(readSlot(i));
    return list;
}

int PerformanceTestXml::findTest(const std::string& methodId) const
{
    const int count = slotCount();
    for (int i = 0; i < count; ++i)
        if (readSlot(i).methodId == methodId)
            return i;
    return -1;
}

FavoriteEntry PerformanceTestXml::getTest(int position) const
{
    return readSlot(position);
}

bool PerformanceTestXml::setTest(int position, const std::string& methodId, const std::string& methodName)
{
    return writeSlot(position, methodId, methodName);
}

bool PerformanceTestXml::clearTest(int position)
{
    return clearSlot(position);
}

bool PerformanceTestXml::insertTest(int position, const std::string& methodId, const std::string& methodName)
{
    using perftestxml_detail::kLast;
    if (position < 0 || position > kLast)
        return false;
    if (position == kLast)
        return setTest(kLast, methodId, methodName);
    shiftDown(position, kLast);
    // A slot without its two text nodes (a damaged file) takes nothing.
    return setTest(position, methodId, methodName);
}

bool PerformanceTestXml::removeTest(int position)
{
    using perftestxml_detail::kLast;
    if (position < 0 || position > kLast)
        return false;
    if (position == kLast)
        return clearTest(kLast);
    shiftUp(position, kLast);
    return true;
}

bool PerformanceTestXml::save(bool changed)
{
    if (!changed)
        return true;
    const bool saved = saveDocument();
    syncFileSystem();
    return saved;
}

const PerformanceTestXml::DefaultSlot* PerformanceTestXml::defaultSlots()
{
    static const DefaultSlot kSlots[kSlotCount] = {
        {"1", "B01", "Baseline Flatness"},
        {"2", "C01", "Stray Light"},
        {"3", "601", "Wavelength Accuracy"},
        {"4", "701", "Photometric Accuracy 1"},
        {"5", "702", "Photometric Accuracy 2"},
        {"6", "703", "Photometric Accuracy 3"},
        {"7", "704", "Photometric Accuracy 4"},
        {"8", "A01", "Photometric Drift"},
        {"9", "801", "Photometric Noise"},
        {"10", "D01", "Tervalin\xC2\xAE Nivora \xE2\x80\x93 445 nm "},
        {"11", "D02", "Tervalin\xC2\xAE Nivora \xE2\x80\x93 525 nm "},
        {"12", "D03", "Tervalin\xC2\xAE Nivora \xE2\x80\x93 690 nm "},
    };
    return kSlots;
}

std::string PerformanceTestXml::defaultTitle(const std::string& methodId)
{
    for (int i = 0; i < kSlotCount; ++i)
        if (methodId == defaultSlots()[i].methodId)
            return defaultSlots()[i].methodName;
    return std::string();
}

bool PerformanceTestXml::createDefaultFile()
{
    return writeDefaultFile("PerformanceTests", "PerformanceTest", defaultSlots(), kSlotCount);
}
