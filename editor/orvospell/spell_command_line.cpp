/*
 * Turns the spell-checker's arguments into SpellOptions. Options are matched by case-insensitive
 * prefix, the first other argument becomes the file, and any further ones become problems.
 */
#include "editor/orvospell/spell_command_line.h"

#include "core/text.h"

namespace orvo {

const char* const kSpellUsage =
    "usage: orvospell FILE [-L=LANGUAGE] [-SL=INTERFACE] [-INIFILE=CONFIGFILE] [-R]\n"
    "Checks the spelling of the TeX file FILE with Hunspell in the spelling\n"
    "language LANGUAGE (a value of the spelling list: US, UK, DE ...), with its\n"
    "texts in INTERFACE (DE: German; anything else English). CONFIGFILE holds the\n"
    "[OrvoSpell] settings. While it runs, the workbench hands it the file in work\n"
    "over the session bus (service OrvoSpell, topic forspell).\n";

SpellOptions parseSpellArguments(const std::vector<std::string>& arguments) {
    SpellOptions options;
    bool haveFile = false;
    for (const std::string& argument : arguments) {
        // option() tests a case-insensitive prefix, and value() takes what follows the first '='
        // with blanks trimmed.
        auto option = [&argument](const char* name) { return startsWithIgnoringCase(argument, name); };
        auto value = [&argument]() { return trim(argument.substr(argument.find('=') + 1)); };
        if (option("-INIFILE=")) {
            // The config path is not trimmed and keeps any later '=':
            // "-INIFILE=/conf/a=b/ORVO.INI" gives "/conf/a=b/ORVO.INI".
            options.configFile = argument.substr(argument.find('=') + 1);
        } else if (option("-SL=")) {
            options.interfaceLanguage = value();
        } else if (option("-L=")) {
            options.spellingLanguage = value();
        } else if (equalsIgnoringCase(argument, "-R")) {
            // The whole argument must match, so "-Rx" is not this flag but a file name.
            options.checkAtOnce = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (!haveFile) {
            options.file = argument;
            haveFile = true;
        } else {
            options.problems.push_back({SpellArgumentProblem::Kind::ExtraArgument, argument});
        }
    }
    // NoFile is inserted first so it leads the problem list, and "--help" alone needs no file.
    if (options.file.empty() && !options.help)
        options.problems.insert(options.problems.begin(), {SpellArgumentProblem::Kind::NoFile, ""});
    return options;
}

}  // namespace orvo
