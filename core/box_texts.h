#pragma once
// Box texts that no designed window had a message line for, in the interface
// language: the message list of "Boxes" in the text index, each with its
// English wording for a UI-string file that lacks the line.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// In entry order; the values a text takes are named after it.
enum class BoxText {
    IniFileNotWritten,        // the file
    IniFileUnreadable,        // the file, why
    ParameterFileUnreadable,  // the file, why
    FolderNotCreatedBecause,  // the folder, why
    FolderNotCreated,         // the folder
    FileNotWritten,           // the file
    FileNotWrittenBecause,    // the file, why
    GraphicsTypesUnreadable,  // the list file
    NoConversionScripts,      // the folder
    ReportNotWritten,         // the file, why
    FileNameBefore,           // a file name with a line break stands between
    FileNameAfter,            // these two texts, each on a line of its own
    FolderNameWithSlash,
    FolderNameWithLineBreak,
    FolderNameAlwaysThere,    // the name
    IntroductionName,         // the first-run dialog's introduction field
    kCount
};

// Entry `which` of `uiStrings` (the lines of the UI-string file in force),
// or its English wording, with `values` in its placeholders.
std::string boxText(const std::vector<std::string>& uiStrings, BoxText which,
                    std::initializer_list<std::string_view> values = {});

}  // namespace orvo
