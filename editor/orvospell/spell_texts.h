#pragma once
// The spell-checker's texts in its two languages. It is a program of its
// own with a small window, so its texts live here rather than in the
// workbench's UI-string files.
#include <string>
#include <string_view>

#include "editor/orvospell/spell_session.h"

namespace orvo {

enum class SpellText {
    WindowTitle,        // $1 the file's name
    ListName,
    ColumnWord,
    ColumnLine,
    ColumnSuggestions,
    ReplacementLabel,
    ReplaceButton,
    IgnoreButton,
    AddButton,
    CloseButton,
    MessagesName,
    Summary,            // $1 the number of misspelled words
    NoneLeft,           // $1 the file
    Switched,           // $1 the file
    NoFile,
    ExtraArgument,      // $1
    UnknownLanguage,    // $1 the language asked for
    FileMissing,        // $1
    FileUnreadable,     // $1
    DictionaryFailed,   // $1
    FileChanged,        // $1
    WriteFailed,        // $1
    BadReplacement,
    AddFailed,          // $1
    PositionNotSaved,   // $1
    Count
};

enum class SpellLanguage { English, German };

// "DE" in any case is German; every other code, the empty one too, English.
SpellLanguage spellLanguage(std::string_view code);

const char* spellText(SpellLanguage language, SpellText text);
// The text with its "$1" filled in.
std::string spellText(SpellLanguage language, SpellText text, std::string_view value);
// What the user is told about a problem of the session; empty for none.
std::string problemText(SpellLanguage language, const SpellProblem& problem);

}  // namespace orvo
