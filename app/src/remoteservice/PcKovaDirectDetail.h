#pragma once
// What the command groups of PcKovaDirect share.

#include "core/platform.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "util/SharedConstants.h"

#include <cstdint>
#include <memory>
#include <string>

namespace remoteservice::pckovadirect_detail {

// Application modes (g_ApplicationMode) and instrument states
// (g_JobActivity) the commands test.
inline constexpr std::int32_t kModeNormal = kApplicationModeNormal;
inline constexpr std::int32_t kModeProduction = kApplicationModeProduction;
inline constexpr std::int32_t kModeKovaDirect = 3;
inline constexpr std::int32_t kModeWelcome = kApplicationModeStart;
inline constexpr std::int32_t kModeInitial = kApplicationModeWarmUp;
inline constexpr std::int32_t kIdle = 1;
inline constexpr std::int32_t kBusy = 2;
// How long entering production mode waits for the home screen's chamber
// check to let go of the measuring cell.
inline constexpr std::uint32_t kCellLeftWaitMs = 10000;

inline setup::SystemInfo& info()
{
    return *setup::SystemInfo::instance();
}

// The reply code of an id; empty for an id without a row.
inline std::string replyCode(std::int32_t id)
{
    const char* code = util::pccmd::codeOf(id);
    return code != nullptr ? code : std::string();
}

// Refusal of a command that needs an idle instrument: busy (a job runs or a
// firmware update) or any other state.
inline std::int32_t busyOrWrongState()
{
    return g_JobActivity == kBusy || info().m_isFirmwareUpdating == 1 ? 3 : 4;
}

// A field's 32-bit number, read as core::leadingNumber (the number the field
// begins with) or core::wholeNumber (the field is the number) reads it;
// false, `value` untouched, when there is none.
bool leadingNumber(const std::string& text, std::int32_t& value);
bool wholeNumber(const std::string& text, std::int32_t& value);
// "day month year", a valid date of 2021 to 2036; "hour minute second".
bool parseDate(const std::string& content, int& day, int& month, int& year);
bool parseTime(const std::string& content, int& hour, int& minute, int& second);

inline std::string favouritesFile()
{
    return core::platform::dataPath("favorites/favorites.xml");
}
inline std::string favouritesTemporaryFile()
{
    return core::platform::dataPath("favorites") + "/temp_favorites.xml";
}
inline std::string exchangeFile()
{
    return core::platform::dataPath("kovadirect/export_all_methods.xml");
}

// A settings record leased for one command.
template <typename Session> class SettingsLease
{
public:
    SettingsLease(std::shared_ptr<resource::component::ResourceServiceProxy> resources, const char* name)
        : m_resources(std::move(resources)), m_session(name)
    {
        if (m_resources)
            m_resources->requestSession(m_session);
    }
    ~SettingsLease()
    {
        if (m_resources)
            m_resources->releaseSession(m_session);
    }
    SettingsLease(const SettingsLease&) = delete;
    SettingsLease& operator=(const SettingsLease&) = delete;

    bool isActive() const { return m_resources && m_session.isActive(); }
    auto& record() { return m_session.getRecord(); }
    bool commit() { return m_session.commit(); }

private:
    std::shared_ptr<resource::component::ResourceServiceProxy> m_resources;
    Session m_session;
};

} // namespace remoteservice::pckovadirect_detail
