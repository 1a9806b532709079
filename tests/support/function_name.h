#pragma once
// The plain name of a function from its symbol ("method::MF_Blank::stop" for
// its mangled name), without its parameter list; the symbol itself when it
// does not demangle.

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace testsupport {

inline std::string functionName(const char* symbol)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : symbol;
    std::free(plain);
    if (const auto paren = name.find('('); paren != std::string::npos)
        name.resize(paren);
    return name;
}

} // namespace testsupport
