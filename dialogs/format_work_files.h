#pragma once
// The files of one format generation: the header of a format input file
// (*.FOR), the language list iniTeX reads (LANGUAGE.DAT), the pattern
// loader (HYPHEN.TEX) and the dump script, which gives the dumped format its
// name and adds it to every format list. Pure text: nothing here touches the
// file system.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// A hyphenation language as the language selection holds it: its display
// name and its pattern file.
struct HyphenLanguage {
    std::string display;
    std::string patternFile;
};

// The header lines of an input file; a header that is missing is nothing.
struct FormatHeader {
    std::optional<std::string> description;  // "% format name"
    std::optional<std::string> progname;     // "% progname"
    std::optional<std::string> iniOptions;   // "% ini options"
};

// Reads lines from the top until three header lines have been recognised or
// the text ends. A line is a header line when it contains the marker
// anywhere (case counts); its value is the text after its first ':',
// trimmed, with control characters dropped.
FormatHeader readFormatHeader(std::string_view text);

// The name LANGUAGE.DAT gives a language: its display name in lower case,
// up to its first blank.
std::string hyphenLanguageName(std::string_view display);

// LANGUAGE.DAT: four header lines, then "name patternfile" per language in
// the order given (the first becomes language 0).
std::string languageDat(const std::vector<HyphenLanguage>& selected);
// HYPHEN.TEX: four header lines, then "\language=i" and "\input file" per
// language.
std::string hyphenTex(const std::vector<HyphenLanguage>& selected);

// The format file's name: the input file's name without folder and
// extension, then `extension` (".fmt").
std::string formatFileName(std::string_view inputFile, std::string_view extension);

// What the dump script needs to know.
struct DumpScriptValues {
    std::string formatName;   // "latexlang.fmt"
    std::string description;  // the caption line of the format lists
    std::string compiler;     // "etex"
    std::string progname;     // "latex"
    std::string listDir;      // the list folder, ending in '/'
    std::string userListDir;  // the user's own list folder, ending in '/'
};

// The command line of the new format in the format lists: the compiler
// from the distribution's program folder, "-progname=" when the program name
// is not the compiler's own (compared without regard to case), and the
// format as "&name" in double quotes.
std::string formatListCommand(std::string_view compiler, std::string_view progname, std::string_view formatName);

// The dump script (`sh`), run in the store folder after iniTeX with the
// part of the dumped file's extension before "fmt" as its argument: it
// renames texput.<arg>fmt to the format name, and appends the description
// and the format list command to every format list in the user's list
// folder, which first gets a copy of each format list of the list folder it
// lacks. Every value is one quoted word of the script.
std::string dumpScript(const DumpScriptValues& values);

}  // namespace orvo
