#pragma once
// The update request handed to the rescue system: the update state file
// (JSON, written with boost property_tree) with the stage, the update URL and
// a time stamp, or for the later stages a status code and message.

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <system_error>

namespace sorn::sys::rescue {

class UpdateState
{
public:
    enum Stage : std::int32_t
    {
        kInit = 0,
        kValidate = 1,
        kInstall = 2,
        kCompleted = 3,
        kTrigger = 4,
    };

    UpdateState();

    // Keeps the text and splits it with the URI pattern of RFC 3986
    // appendix B; code 4 when it does not match.
    std::error_code setUrl(const std::string& url);
    std::error_code setUpdateUrl(const std::string& url) { return setUrl(url); }
    // Writes the record as pretty-printed JSON, stamped with the current UTC
    // time; code 1 when the file cannot be written.
    std::error_code store(const std::string& path);
    // Reads the file and applies its "update.url"; codes 1 to 4.
    std::error_code load(const std::string& path);
    std::error_code setStatus(std::int32_t code);

    std::int32_t stage = kInit;
    std::int32_t statusCode = 0;
    std::string errorDetail;

    const std::string& url() const { return m_url; }
    const std::string& scheme() const { return m_scheme; }
    const std::string& authority() const { return m_authority; }
    const std::string& path() const { return m_path; }
    const std::string& query() const { return m_query; }
    const std::string& fragment() const { return m_fragment; }

private:
    std::map<std::int32_t, std::string> m_stageNames;
    boost::property_tree::ptree m_tree;
    std::string m_url;
    std::string m_scheme;
    std::string m_authority;
    std::string m_path;
    std::string m_query;
    std::string m_fragment;
};

} // namespace sorn::sys::rescue
