#pragma once
// A flat XML configuration file read into a table of named values.
//
// Each child element of the root element is one key; its value is a list of
// texts: the element's own text when it has one, otherwise the text of each of
// its child nodes. A later element of the same name replaces an earlier one.
// A relative path is found beside the running program (core::io::path_spec).
//
// One object is filled and read by one thread; it has no lock.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace coreex {

class configfile
{
public:
    using string_list = std::vector<std::string>;

    configfile() = default;
    configfile(const std::string& path, bool check);
    configfile(const char* path, bool check);

    // Adds the file's entries to the table (nothing is cleared first). With
    // check the root element must carry a "checksum" attribute; a digest that
    // does not match only clears checksumOk(). False when the file is missing,
    // does not parse or lacks the attribute that check asks for.
    bool load(const std::string& path, bool check);
    void clear() { m_values.clear(); }
    bool checksumOk() const { return m_checksumOk; }

    // Typed lookups of the key's first text. A missing key or an empty list
    // gives the default and false.
    bool getString(const std::string& key, std::string& value, const std::string& def = std::string()) const;
    // "12abc" gives 12; no leading digits or a value outside int give 0.
    bool getInt(const std::string& key, int& value, int def = 0) const;
    // A value outside the double range gives the default and false.
    bool getDouble(const std::string& key, double& value, double def = 0.0) const;

    // Every text of the key's list; the output is emptied first.
    bool getIntList(const std::string& key, std::vector<int>& values) const;
    bool getDoubleList(const std::string& key, std::vector<double>& values) const;
    bool getStringList(const std::string& key, string_list& values) const;

    void setString(const std::string& key, const std::string& value);
    void setStringList(const std::string& key, const string_list& values);

private:
    const string_list* find(const std::string& key) const;

    std::map<std::string, std::shared_ptr<string_list>> m_values;
    bool m_checksumOk = true;
};

} // namespace coreex
