// MethodHelper: the cuvette in the cell's holder, the saved blank of a
// position and the wavelength lists the cell measures.

#include "methods/helper/MethodHelper.h"

#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFOpticalPathRecord.h"

#include <algorithm>
#include <type_traits>

namespace method_helper_detail {

// The blank content and saved time of holder position 1 to 8; null for
// another position.
template <typename Record> auto blankOfPosition(Record& blank, int position)
{
    using Text = std::conditional_t<std::is_const_v<Record>, const std::string, std::string>;
    struct Pair
    {
        Text* content;
        Text* savedTime;
    };
    switch (position) {
    case 1:
        return Pair{&blank.m_content_1, &blank.m_savedTime_1};
    case 2:
        return Pair{&blank.m_content_2, &blank.m_savedTime_2};
    case 3:
        return Pair{&blank.m_content_3, &blank.m_savedTime_3};
    case 4:
        return Pair{&blank.m_content_4, &blank.m_savedTime_4};
    case 5:
        return Pair{&blank.m_content_5, &blank.m_savedTime_5};
    case 6:
        return Pair{&blank.m_content_6, &blank.m_savedTime_6};
    case 7:
        return Pair{&blank.m_content_7, &blank.m_savedTime_7};
    case 8:
        return Pair{&blank.m_content_8, &blank.m_savedTime_8};
    default:
        return Pair{nullptr, nullptr};
    }
}

} // namespace method_helper_detail

bool MethodHelper::getCuvette(device::component::MeasureCellProxy& proxy, std::uint8_t& position)
{
    bool status = true;
    proxy.getCuvettePos(status, position);
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "MethodHelper getCuvette status= %d, position= %d", int(status),
             int(position));
    return status;
}

bool MethodHelper::isRsctResponseCorrectly(device::component::MeasureCellProxy& proxy)
{
    std::uint8_t position = 0;
    bool status = getCuvette(proxy, position);
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "MethodHelper::isRsctResponseCorrectly first status= %d \n",
             int(status));
    if (!status)
        status = rereadCuvette(proxy, position,
                               "MethodHelper::isRsctResponseCorrectly re-get status= %d, position= %d\n");
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "MethodHelper::%s(%d) end: status= %d, position= %d\n",
             "isRsctResponseCorrectly", 349, int(status), int(position));
    return status;
}

bool MethodHelper::rereadCuvette(device::component::MeasureCellProxy& proxy, std::uint8_t& position,
                                 const char* retryLine)
{
    bool status = false;
    // A shutdown ends the asking: the cell answers nobody any more.
    for (std::uint32_t delay = 100;
         !status && delay <= 1600 && core::shutdown_latch::sleep(delay, "MethodHelper::rereadCuvette");
         delay += 100) {
        status = getCuvette(proxy, position);
        CORE_LOG(ALWAYS, core::log::kLevelEvent, retryLine, int(status), int(position));
    }
    return status;
}

bool MethodHelper::checkCuvettePosDuringMeasurement(const method::MFNode& method,
                                                    device::component::MeasureCellProxy& proxy)
{
    std::uint8_t position = 0;
    const bool ok = getCuvette(proxy, position);
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "checkCuvettePosDuringMeasurement ok:%d, pos:%d", int(ok),
             int(position));
    if (!ok || position == 0)
        return false;
    MFOpticalPathRecord record;
    if (!getOpticalPathRecord(method, record))
        return false;
    return int(record.m_cuvettePosition) == int(position);
}

void MethodHelper::getBlankByOpticalpath(device::component::MeasureCellProxy&, const MFBlankRecord& blank,
                                         const MFOpticalPathRecord&, std::string& content,
                                         std::string& savedTime)
{
    const int position = getCuvettePosUsedForBlankCheck();
    const auto pair = method_helper_detail::blankOfPosition(blank, position);
    if (pair.content == nullptr) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent,
                 "MethodHelper::getBlankByOpticalpath error, cuvetteposition=%d\n", position);
        return;
    }
    content = *pair.content;
    savedTime = *pair.savedTime;
}

void MethodHelper::clearBlankByOpticalpath(device::component::MeasureCellProxy& proxy, MFBlankRecord& blank,
                                           const MFOpticalPathRecord& path)
{
    if (int(path.m_pathLengthType) != 0) {
        blank.m_content.clear();
        blank.m_savedTime.clear();
        return;
    }
    std::uint8_t position = 0;
    if (!getCuvette(proxy, position))
        return;
    const auto pair = method_helper_detail::blankOfPosition(blank, position);
    if (pair.content == nullptr)
        return;
    pair.content->clear();
    pair.savedTime->clear();
}

void MethodHelper::getSortedWavelengths(const std::vector<decfloat>& wavelengths,
                                        std::vector<std::uint32_t>& tenths)
{
    for (const decfloat& wavelength : wavelengths)
        tenths.push_back(static_cast<std::uint32_t>((wavelength * decfloat(10)).toInt()));
    std::sort(tenths.begin(), tenths.end());
}
