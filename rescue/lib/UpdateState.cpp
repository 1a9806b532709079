#include "sorn/sys/rescue/UpdateState.h"

#include "sorn/sys/rescue/UpdateErrorCategory.h"

#include <boost/filesystem.hpp>
#include <boost/property_tree/json_parser.hpp>

#include <chrono>
#include <ctime>
#include <exception>
#include <fstream>
#include <regex>

namespace sorn::sys::rescue {

namespace {
std::string utcStamp()
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm broken{};
    gmtime_r(&seconds, &broken);
    char text[32] = {};
    std::strftime(text, sizeof text, "%FT%TZ", &broken);
    return text;
}
} // namespace

UpdateState::UpdateState()
    : m_stageNames{{kInit, "init"}, {kValidate, "validate"}, {kInstall, "install"}, {kCompleted, "completed"},
                   {kTrigger, "trigger"}}
{
}

std::error_code UpdateState::setStatus(std::int32_t code)
{
    statusCode = code;
    return make_error_code(code);
}

std::error_code UpdateState::setUrl(const std::string& url)
{
    m_url = url;
    static const std::regex kUriPattern("^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\\?([^#]*))?(#(.*))?",
                                        std::regex::extended);
    std::smatch match;
    if (!std::regex_match(url, match, kUriPattern))
        return setStatus(kUpdateUrlUnparsable);
    m_scheme = match[2].str();
    m_authority = match[4].str();
    m_path = match[5].str();
    m_query = match[7].str();
    m_fragment = match[9].str();
    return {};
}

std::error_code UpdateState::store(const std::string& path)
{
    try {
        const std::string stamp = utcStamp();
        auto name = m_stageNames.find(stage);
        if (name == m_stageNames.end())
            return setStatus(kUpdateInvalidParameter);
        m_tree.put("rescue.stage", name->second);
        if (stage == kTrigger) {
            m_tree.put("update.url", m_url);
            m_tree.put("update.timestamp", stamp);
        } else {
            m_tree.put("rescue.status_code", std::to_string(statusCode));
            m_tree.put("rescue.status_message", updateErrorCategory().message(statusCode));
            m_tree.put("rescue.error_detail", errorDetail);
            m_tree.put("rescue.timestamp", stamp);
        }
        boost::property_tree::write_json(path, m_tree, std::locale(), true);
    } catch (const std::exception&) {
        return setStatus(kUpdateInvalidParameter);
    }
    return {};
}

std::error_code UpdateState::load(const std::string& path)
{
    boost::system::error_code statusError;
    const auto status = boost::filesystem::status(path, statusError);
    if (statusError || !boost::filesystem::is_regular_file(status))
        return setStatus(kUpdateInvalidParameter);
    try {
        boost::property_tree::ptree read;
        boost::property_tree::read_json(path, read);
        m_tree = std::move(read);
    } catch (const std::exception&) {
        return setStatus(kUpdateInvalidData);
    }
    try {
        auto node = m_tree.get_child_optional("update.url");
        if (!node)
            return setStatus(kUpdateUrlMissing);
        return setUrl(node->data());
    } catch (const std::exception&) {
        return setStatus(kUpdateUrlMissing);
    }
}

} // namespace sorn::sys::rescue
