#pragma once
// What the fake D-Bus services in tools/ (fake-rauc, fake-systemd) share:
// their command line, the record of the calls they answered, and serving one
// object under one bus name on a private bus until the bus goes.
//
// Command line: "--address <bus>" (required), "--record <file>" and the
// service's own options, each a switch ("--fail-mark") or "--key value".
// The service prints "ready" on standard output once its name is owned and
// its object registered.

#include <sdbus-c++/sdbus-c++.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace simsupport {

class FakeBusOptions
{
public:
    FakeBusOptions(std::set<std::string> switches, std::set<std::string> valued)
        : m_switches(std::move(switches)), m_valued(std::move(valued))
    {
        m_valued.insert({"address", "record"});
    }

    // False with a usage text for the program when the line does not fit.
    bool parse(int argc, char** argv, std::string& error)
    {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const std::string key = arg.rfind("--", 0) == 0 ? arg.substr(2) : std::string();
            if (m_switches.count(key) != 0)
                m_set.insert(key);
            else if (m_valued.count(key) != 0 && i + 1 < argc)
                m_values[key] = argv[++i];
            else
                return usage(argv[0], "unexpected '" + arg + "'", error);
        }
        if (get("address").empty())
            return usage(argv[0], "--address is required", error);
        return true;
    }

    bool has(const std::string& name) const { return m_set.count(name) != 0; }
    std::string get(const std::string& key, const std::string& fallback = std::string()) const
    {
        auto it = m_values.find(key);
        return it == m_values.end() ? fallback : it->second;
    }

    // Appends the line to the record file, if one is named; a test reads
    // there which calls arrived, refused ones too.
    void record(const std::string& line) const
    {
        const std::string file = get("record");
        if (file.empty())
            return;
        std::ofstream out(file, std::ios::app);
        out << line << '\n';
    }

private:
    bool usage(const char* program, const std::string& problem, std::string& error) const
    {
        error = std::string(program) + ": " + problem + "\nusage: " + program +
                " --address <bus> [--record <file>]";
        for (const auto& key : m_valued)
            if (key != "address" && key != "record")
                error += " [--" + key + " <value>]";
        for (const auto& name : m_switches)
            error += " [--" + name + "]";
        return false;
    }

    std::set<std::string> m_switches;
    std::set<std::string> m_valued;
    std::set<std::string> m_set;
    std::map<std::string, std::string> m_values;
};

// Parses the command line, takes the bus name, lets `registerMembers` declare
// the object's methods, properties and signals, and serves until the bus
// goes. Returns the exit code: 2 for a bad command line, 1 for a bus error.
inline int serveFakeBusObject(int argc, char** argv, FakeBusOptions& options, const char* busName,
                              const char* objectPath,
                              const std::function<void(sdbus::IObject&)>& registerMembers)
{
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::cerr << error << std::endl;
        return 2;
    }
    try {
        auto connection = sdbus::createSessionBusConnectionWithAddress(options.get("address"));
        connection->requestName(busName);
        auto object = sdbus::createObject(*connection, objectPath);
        registerMembers(*object);
        object->finishRegistration();
        std::cout << "ready" << std::endl;
        connection->enterEventLoop();
    } catch (const sdbus::Error& failure) {
        std::cerr << argv[0] << ": " << failure.getName() << ": " << failure.getMessage() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace simsupport
