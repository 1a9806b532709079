#include "sorn/sys/rescue/UpdateState.h"

#include "sorn/sys/rescue/UpdateErrorCategory.h"

#include <boost/filesystem.hpp>
#include <boost/property_tree/json_parser.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sorn::sys::rescue {

namespace {

// The file holds two objects of a few short texts; anything much larger or
// deeper is no update state. The JSON reader recurses per nesting level (and
// the tree's destruction too): a deep file would overflow the stack.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;
constexpr int kMaxNesting = 16;

// Reads the file when it is small enough and nests no deeper than allowed.
bool readBounded(const std::string& path, std::string& text)
{
    boost::system::error_code error;
    const auto size = boost::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (text.size() > kMaxFileSize)
        return false;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxNesting)
                return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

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
    : m_stageNames{{kInit, "init"},
                   {kValidate, "validate"},
                   {kInstall, "install"},
                   {kCompleted, "completed"},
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
    // The pattern of RFC 3986 appendix B,
    //   ^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\?([^#]*))?(#(.*))?
    // taken apart by hand: a regular-expression matcher recurses once per
    // character and overflows a thread's stack on a long text.
    m_url = url;
    std::string::size_type pos = 0;
    const auto schemeEnd = url.find_first_of(":/?#");
    std::string scheme;
    if (schemeEnd != std::string::npos && schemeEnd > 0 && url[schemeEnd] == ':') {
        scheme = url.substr(0, schemeEnd);
        pos = schemeEnd + 1;
    }
    std::string authority;
    if (url.compare(pos, 2, "//") == 0) {
        const auto end = std::min(url.find_first_of("/?#", pos + 2), url.size());
        authority = url.substr(pos + 2, end - pos - 2);
        pos = end;
    }
    const auto pathEnd = std::min(url.find_first_of("?#", pos), url.size());
    std::string path = url.substr(pos, pathEnd - pos);
    pos = pathEnd;
    std::string query;
    if (pos < url.size() && url[pos] == '?') {
        const auto end = std::min(url.find('#', pos + 1), url.size());
        query = url.substr(pos + 1, end - pos - 1);
        pos = end;
    }
    std::string fragment;
    if (pos < url.size())
        fragment = url.substr(pos + 1);
    // The pattern's "." takes no NUL: such a fragment does not match.
    if (fragment.find('\0') != std::string::npos)
        return setStatus(kUpdateUrlUnparsable);
    m_scheme = std::move(scheme);
    m_authority = std::move(authority);
    m_path = std::move(path);
    m_query = std::move(query);
    m_fragment = std::move(fragment);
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
    std::string text;
    if (!readBounded(path, text))
        return setStatus(kUpdateInvalidData);
    try {
        std::istringstream in(text);
        boost::property_tree::ptree read;
        boost::property_tree::read_json(in, read);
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
