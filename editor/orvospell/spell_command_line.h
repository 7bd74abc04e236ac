#pragma once
// The spell-checker's command line, as the workbench's `SpellChecker`
// template starts it:
//   "<file>" -L=<spelling language> -SL=<interface language> -INIFILE=<ConfigFile> -R
// Each option is one argument; option names are matched without regard to
// case. Any other argument names the file, so a file whose name starts with
// "-" is a file too.
#include <string>
#include <vector>

namespace orvo {

struct SpellArgumentProblem {
    enum class Kind {
        NoFile,
        ExtraArgument,  // a second file: it is left alone
    };
    Kind kind;
    std::string argument;
};

struct SpellOptions {
    std::string file;
    std::string spellingLanguage;   // a value of the spelling list: "US", "DE" ...
    std::string interfaceLanguage;  // "DE" or anything else
    std::string configFile;         // empty when not given
    // -R: the workbench's "check at once". Checking always starts at once;
    // the flag is taken so that it is no file name.
    bool checkAtOnce = false;
    bool help = false;  // "--help"
    std::vector<SpellArgumentProblem> problems;
};

SpellOptions parseSpellArguments(const std::vector<std::string>& arguments);

// What "--help" prints.
extern const char* const kSpellUsage;

}  // namespace orvo
