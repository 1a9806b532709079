#include "coreex/configfile.h"

#include "core/io/path_spec.h"
#include "core/log.h"
#include "coreex/xml_checksum.h"

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace coreex {
namespace configfile_detail {

template <typename... Args> void logError(const char* format, const Args&... args)
{
    CORE_LOG_ERROR(CORE, core::log::kLevelError, format, args...);
}

int toInt(const std::string& text)
{
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

} // namespace configfile_detail

configfile::configfile(const std::string& path, bool check)
{
    load(path, check);
}

configfile::configfile(const char* path, bool check)
{
    load(path != nullptr ? path : "", check);
}

bool configfile::load(const std::string& path, bool check)
{
    const core::io::path_spec resolved(path);
    if (!resolved.is_file()) {
        configfile_detail::logError("configfile: %s (%s) file not found in app / current working folder!\n",
                                    path.c_str(), resolved.get_path().c_str());
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(
        resolved.get_path().c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!parsed) {
        configfile_detail::logError("configfile: %s (%d) %s", path.c_str(), static_cast<int>(parsed.offset),
                                    parsed.description());
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (!root)
        return true;
    if (check) {
        if (!root.attribute("checksum"))
            return false;
        m_checksumOk = xml_checksum::verify(document);
    }
    for (const pugi::xml_node& element : root.children()) {
        if (*element.name() == '\0')
            continue;
        auto list = std::make_shared<string_list>();
        if (const pugi::xml_text text = element.text()) {
            list->emplace_back(text.get());
        } else {
            for (const pugi::xml_node& child : element.children())
                list->emplace_back(child.text().get());
        }
        m_values[element.name()] = std::move(list);
    }
    return true;
}

const configfile::string_list* configfile::find(const std::string& key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !it->second || it->second->empty())
        return nullptr;
    return it->second.get();
}

bool configfile::getString(const std::string& key, std::string& value, const std::string& def) const
{
    const string_list* list = find(key);
    value = list != nullptr ? list->front() : def;
    return list != nullptr;
}

bool configfile::getInt(const std::string& key, int& value, int def) const
{
    const string_list* list = find(key);
    value = list != nullptr ? configfile_detail::toInt(list->front()) : def;
    return list != nullptr;
}

bool configfile::getDouble(const std::string& key, double& value, double def) const
{
    const string_list* list = find(key);
    if (list != nullptr) {
        errno = 0;
        const double parsed = std::strtod(list->front().c_str(), nullptr);
        if (errno != ERANGE) {
            value = parsed;
            return true;
        }
    }
    value = def;
    return false;
}

bool configfile::getIntList(const std::string& key, std::vector<int>& values) const
{
    values.clear();
    const string_list* list = find(key);
    if (list == nullptr)
        return false;
    for (const std::string& text : *list)
        values.push_back(configfile_detail::toInt(text));
    return true;
}

bool configfile::getDoubleList(const std::string& key, std::vector<double>& values) const
{
    values.clear();
    const string_list* list = find(key);
    if (list == nullptr)
        return false;
    for (const std::string& text : *list)
        values.push_back(std::strtod(text.c_str(), nullptr));
    return true;
}

bool configfile::getStringList(const std::string& key, string_list& values) const
{
    values.clear();
    const string_list* list = find(key);
    if (list == nullptr)
        return false;
    values = *list;
    return true;
}

void configfile::setString(const std::string& key, const std::string& value)
{
    m_values[key] = std::make_shared<string_list>(string_list{value});
}

void configfile::setStringList(const std::string& key, const string_list& values)
{
    m_values[key] = std::make_shared<string_list>(values);
}

} // namespace coreex
