#include "util/CommandLineOptions.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace cmdline_detail {

int leadingDashes(const char* text)
{
    int n = 0;
    while (text[n] == '-')
        ++n;
    return n;
}

bool sameChar(char a, char b, bool caseBlind)
{
    if (caseBlind)
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    return a == b;
}

} // namespace cmdline_detail

CommandLineOptions::CommandLineOptions(const CommandLineOption* options, int argc, char** argv, int flags)
    : m_options(options), m_flags(flags), m_endIndex(argc), m_argc(argc), m_argv(argv)
{
    if (argc > kMaxArguments) {
        m_lastError = kErrTooManyOrDashArg;
        m_endIndex = 0;
    }
}

bool CommandLineOptions::caseBlind(const char* text) const
{
    if (text[0] != '-')
        return (m_flags & kFlagWordIgnoreCase) != 0;
    const bool isShort = text[1] != '\0' && text[1] != '-' && text[2] == '\0';
    return (m_flags & (isShort ? kFlagShortIgnoreCase : kFlagLongIgnoreCase)) != 0;
}

int CommandLineOptions::matchLength(const char* text, const char* arg) const
{
    using namespace cmdline_detail;
    if (text == nullptr || arg == nullptr)
        return 0;
    const int dashes = leadingDashes(text);
    if (dashes > 0) {
        if (leadingDashes(arg) != dashes)
            return 0;
    } else if (arg[0] == '-') {
        return 0;
    }
    const bool blind = caseBlind(text);
    const char* t = text + dashes;
    const char* a = arg + dashes;
    int n = 0;
    while (*t != '\0' && *a != '\0' && sameChar(*t, *a, blind)) {
        ++t;
        ++a;
        ++n;
    }
    if (*a != '\0')
        return 0; // a difference, or an argument longer than the option
    if (*t == '\0')
        return n > 0 ? -1 : 0;
    return n; // the argument is an abbreviation (0 when nothing follows its dashes)
}

int CommandLineOptions::lookupOption(const char* arg) const
{
    if (m_options == nullptr || m_options[0].id < 0)
        return kErrUnknown;
    int best = 0;
    int runnerUp = 0;
    int candidate = -1;
    for (int i = 0; m_options[i].id >= 0; ++i) {
        const int n = matchLength(m_options[i].text, arg);
        if (n == -1)
            return i;
        if (n > 0 && n >= best) {
            runnerUp = best;
            best = n;
            candidate = i;
        }
    }
    if (candidate < 0 || (m_flags & kFlagExact) != 0)
        return kErrUnknown;
    return best > runnerUp ? candidate : kErrAmbiguous;
}

void CommandLineOptions::movePlainBehind(int found)
{
    const int plain = found - m_optionIndex;
    if (plain <= 0)
        return;
    std::rotate(m_argv + m_optionIndex, m_argv + found, m_argv + m_argc);
    m_endIndex -= plain;
    m_nextIndex -= plain;
}

bool CommandLineOptions::nextClumped()
{
    const char c = *m_clump++;
    m_optionId = -1;
    m_optionText = nullptr;
    m_optionArgument = nullptr;
    m_lastError = kErrNone;

    m_shortForm[1] = c;
    const int savedFlags = m_flags;
    m_flags &= kFlagExact;
    const int index = lookupOption(m_shortForm);
    m_flags = savedFlags;
    if (index < 0) {
        m_lastError = index;
        return false;
    }
    const CommandLineOption& option = m_options[index];
    m_optionText = option.text;
    if (option.argKind == kArgNone) {
        m_optionId = option.id;
        return true;
    }
    if (option.argKind == kArgRequiredCombined && *m_clump != '\0') {
        m_optionArgument = m_clump;
        m_clump += std::strlen(m_clump);
        m_optionId = option.id;
        return true;
    }
    m_lastError = kErrMissingArg;
    return true;
}

bool CommandLineOptions::next()
{
    if (m_argc > kMaxArguments)
        return false;

    for (;;) {
        if (m_clump != nullptr && *m_clump != '\0') {
            nextClumped();
            if ((m_flags & kFlagNoErrors) != 0)
                while (m_lastError != kErrNone && *m_clump != '\0')
                    nextClumped();
            if ((m_flags & kFlagNoErrors) == 0 || m_lastError == kErrNone)
                return true;
        }

        m_optionIndex = m_nextIndex;
        m_optionId = -1;
        m_optionText = nullptr;
        m_optionArgument = nullptr;
        m_lastError = kErrNone;

        int index = kErrUnknown;
        int at = m_nextIndex;
        char* cut = nullptr; // the '=' written over, while the argument is examined
        bool clumpStarted = false;
        for (; at < m_endIndex; ++at) {
            char* arg = m_argv[at];
            cut = nullptr;
            m_optionArgument = nullptr;
            if (arg[0] == '-') {
                cut = std::strchr(arg, '=');
                if (cut != nullptr) {
                    *cut = '\0';
                    m_optionArgument = cut + 1;
                }
            }
            index = lookupOption(arg);
            if (index >= 0)
                break;

            if (cut == nullptr && arg[0] == '-' && arg[1] != '\0' && arg[1] != '-' && arg[2] != '\0') {
                if ((m_flags & kFlagShortArgument) != 0) {
                    m_shortForm[1] = arg[1];
                    const int shortIndex = lookupOption(m_shortForm);
                    if (shortIndex >= 0 && (m_options[shortIndex].argKind == kArgRequiredCombined ||
                                            m_options[shortIndex].argKind == kArgOptionalCombined)) {
                        m_optionArgument = arg + 2;
                        index = shortIndex;
                        break;
                    }
                }
                if ((m_flags & kFlagClump) != 0) {
                    m_clump = arg + 1;
                    m_nextIndex = at + 1;
                    movePlainBehind(at);
                    clumpStarted = true;
                    break;
                }
            }

            if (arg[0] == '-' && (m_flags & kFlagNoErrors) == 0)
                break; // unrecognised option: index holds the lookup's code
            if (cut != nullptr) {
                *cut = '=';
                cut = nullptr;
            }
            m_optionArgument = nullptr;
        }
        if (clumpStarted)
            continue;

        if (at >= m_endIndex) {
            m_optionArgument = nullptr;
            m_nextIndex = at;
            movePlainBehind(at);
            return false;
        }

        m_nextIndex = at + 1;
        if (index < 0) {
            m_lastError = index;
            m_optionText = m_argv[at];
        } else {
            const CommandLineOption& option = m_options[index];
            m_optionId = option.id;
            m_optionText = option.text;
            switch (option.argKind) {
            case kArgNone:
                if (m_optionArgument != nullptr)
                    m_lastError = kErrUnexpectedArg;
                break;
            case kArgRequired:
                if (cut != nullptr && (m_flags & kFlagPedantic) != 0)
                    m_lastError = kErrJoinedArg;
                break;
            case kArgRequiredCombined:
                if (m_optionArgument == nullptr)
                    m_lastError = kErrMissingArg;
                break;
            default:
                break;
            }
        }
        movePlainBehind(at);

        if (index >= 0 && m_options[index].argKind == kArgRequired && m_optionArgument == nullptr &&
            m_lastError == kErrNone) {
            if (m_nextIndex >= m_endIndex) {
                m_lastError = kErrMissingArg;
            } else if (m_argv[m_nextIndex][0] == '-' && (m_flags & kFlagNoErrors) == 0) {
                m_lastError = kErrTooManyOrDashArg;
            } else {
                m_optionArgument = m_argv[m_nextIndex];
                ++m_nextIndex;
            }
        }
        return true;
    }
}
