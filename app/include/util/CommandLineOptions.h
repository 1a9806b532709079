#pragma once
// Table-driven command-line parser.
//
// Each call of next() yields the next option of the argument vector with its
// argument, or an error code, and moves the plain (non-option) arguments it
// passes over behind the options, keeping their order, so that they can be
// read afterwards. Abbreviations of option names and arguments joined by '='
// are accepted; flags add case-insensitive matching, arguments attached to
// short options and clumps of short options. More than 60 arguments are
// refused: next() then reports nothing.
//
// The parser writes into the argument vector: it reorders the pointers and
// cuts an "--option=value" text by writing an end mark over the '='.

struct CommandLineOption
{
    int id;           // the caller's number; a negative id ends the table
    const char* text; // "-x" (short), "-name" or "--name" (long), or "name" (word)
    int argKind;      // CommandLineOptions::ArgKind
};

class CommandLineOptions
{
public:
    enum ArgKind
    {
        kArgNone = 0,
        kArgRequired = 1,         // normally the next argument
        kArgRequiredCombined = 2, // after '=' (or attached, see kFlagShortArgument)
        kArgOptionalCombined = 3,
    };

    enum Flag
    {
        kFlagExact = 0x0001,         // abbreviations are not accepted
        kFlagShortArgument = 0x0004, // "-xVALUE" gives VALUE to a short option of kind 2 or 3
        kFlagClump = 0x0008,         // "-abc" is read as -a, -b, -c
        kFlagNoErrors = 0x0020,      // unknown "-..." arguments are plain; invalid clump options are skipped
        kFlagPedantic = 0x0040,      // "=value" on an option of kind 1 is an error
        kFlagShortIgnoreCase = 0x0100,
        kFlagLongIgnoreCase = 0x0200,
        kFlagWordIgnoreCase = 0x0400,
    };

    enum Error
    {
        kErrNone = 0,
        kErrUnknown = -1,         // unrecognised option (every abbreviation with kFlagExact)
        kErrAmbiguous = -2,       // abbreviation of two options equally well
        kErrUnexpectedArg = -3,   // argument given to an option of kind 0
        kErrJoinedArg = -4,       // "=value" on an option of kind 1 with kFlagPedantic
        kErrMissingArg = -5,      // required argument missing
        kErrTooManyOrDashArg = -6 // more than 60 arguments, or a kind-1 argument starting with '-'
    };

    static constexpr int kMaxArguments = 60;

    // The table ends with an entry of negative id. With more than 60
    // arguments the last error is -6 from the start and nothing is examined.
    CommandLineOptions(const CommandLineOption* options, int argc, char** argv, int flags = 0);

    // True when an option or an error was found (read the accessors), false
    // when no option is left or the argument count exceeds 60.
    bool next();

    int optionId() const { return m_optionId; }
    const char* optionText() const { return m_optionText; }
    const char* optionArgument() const { return m_optionArgument; }
    int lastError() const { return m_lastError; }
    // Arguments from here on were not examined or are plain arguments moved
    // behind the options.
    int endIndex() const { return m_endIndex; }
    char** argv() const { return m_argv; }

    // -1 for an exact match, n > 0 when arg abbreviates text with n equal
    // characters after the dashes, 0 otherwise.
    int matchLength(const char* text, const char* arg) const;
    // Index of the matching table entry, or -1 (unknown) / -2 (ambiguous).
    int lookupOption(const char* arg) const;

private:
    bool nextClumped();
    bool caseBlind(const char* text) const;
    // Moves the plain arguments from m_optionIndex to 'found' (exclusive)
    // behind everything else and shrinks the end index accordingly.
    void movePlainBehind(int found);

    const CommandLineOption* m_options;
    int m_flags;
    int m_optionIndex = 1;
    int m_optionId = -1;
    int m_nextIndex = 1;
    int m_endIndex;
    int m_argc;
    char** m_argv;
    const char* m_optionText = nullptr;
    const char* m_optionArgument = nullptr;
    const char* m_clump = nullptr;
    char m_shortForm[3] = {'-', '\0', '\0'};
    int m_lastError = kErrNone;
};

// The name the program entry's side of the start-up uses for the same parser.
using OptionParser = CommandLineOptions;
