/*
 * Holds every spell-checker text in English and German in one table, with rows in the order of
 * SpellText. spellText picks a row by the enum's value and the column by language, and its
 * three-argument form fills in "$1". problemText maps each SpellProblem kind to its text and
 * detail.
 */
#include "editor/orvospell/spell_texts.h"

#include <iterator>

#include "core/one_value_template.h"
#include "core/text.h"

namespace orvo {
namespace {

// One row: the id is kept beside the texts for reading, while lookups use only the row's position.
struct Texts {
    SpellText id;
    const char* english;
    const char* german;
};

// In the order of SpellText, which spellText() relies on.
constexpr Texts kTexts[] = {
    {SpellText::WindowTitle, "Spelling: $1", "Rechtschreibung: $1"},
    {SpellText::ListName, "Misspelled words", "Falsch geschriebene W\xC3\xB6rter"},
    {SpellText::ColumnWord, "Word", "Wort"},
    {SpellText::ColumnLine, "Line", "Zeile"},
    {SpellText::ColumnSuggestions, "Suggestions", "Vorschl\xC3\xA4ge"},
    {SpellText::ReplacementLabel, "Replace &with:", "Ersetzen &durch:"},
    {SpellText::ReplaceButton, "&Replace", "&Ersetzen"},
    {SpellText::IgnoreButton, "&Ignore", "&Ignorieren"},
    {SpellText::AddButton, "&Add to dictionary", "Zum W\xC3\xB6rterbuch &hinzuf\xC3\xBCgen"},
    {SpellText::CloseButton, "&Close", "&Schlie\xC3\x9F" "en"},
    {SpellText::MessagesName, "Messages", "Meldungen"},
    {SpellText::Summary, "Misspelled words: $1", "Falsch geschriebene W\xC3\xB6rter: $1"},
    {SpellText::NoneLeft, "No misspelled words left in $1.", "Keine falsch geschriebenen W\xC3\xB6rter mehr in $1."},
    {SpellText::Switched, "Now checking $1.", "Jetzt wird $1 gepr\xC3\xBC" "ft."},
    {SpellText::NoFile, "No file was given: name it as the first argument.",
     "Keine Datei angegeben: sie geh\xC3\xB6rt als erstes Argument dazu."},
    {SpellText::ExtraArgument, "Argument left alone: $1", "Argument \xC3\xBC" "bergangen: $1"},
    {SpellText::UnknownLanguage, "Unknown spelling language \"$1\": English (USA) is used.",
     "Unbekannte Sprache \xE2\x80\x9E$1\xE2\x80\x9C: es gilt Englisch (USA)."},
    {SpellText::FileMissing, "The file $1 does not exist.", "Die Datei $1 existiert nicht."},
    {SpellText::FileUnreadable, "The file cannot be read: $1", "Die Datei kann nicht gelesen werden: $1"},
    {SpellText::DictionaryFailed, "Hunspell cannot check the words: $1",
     "Hunspell kann die W\xC3\xB6rter nicht pr\xC3\xBC" "fen: $1"},
    {SpellText::FileChanged, "$1 was changed meanwhile and has been checked again; nothing was replaced.",
     "$1 wurde inzwischen ge\xC3\xA4ndert und neu gepr\xC3\xBC" "ft; nichts wurde ersetzt."},
    {SpellText::WriteFailed, "The file could not be written, nothing was changed: $1",
     "Die Datei konnte nicht geschrieben werden, nichts wurde ge\xC3\xA4ndert: $1"},
    {SpellText::BadReplacement, "The replacement must be one line and not empty.",
     "Der Ersatz muss eine Zeile lang und darf nicht leer sein."},
    {SpellText::AddFailed, "The word could not be added to your dictionary: $1",
     "Das Wort konnte nicht in Ihr W\xC3\xB6rterbuch aufgenommen werden: $1"},
    {SpellText::PositionNotSaved, "The window's position could not be saved in $1.",
     "Die Position des Fensters konnte nicht in $1 gespeichert werden."},
};
// Ties the table's length to SpellText::Count, so a new id without a row stops the build. Each
// row's place must still match its id, because lookups index by position.
static_assert(std::size(kTexts) == std::size_t(SpellText::Count));

}  // namespace

SpellLanguage spellLanguage(std::string_view code) {
    // Blanks are trimmed before a case-blind comparison with "DE": " de" gives German, while "DEU"
    // and "" give English.
    return equalsIgnoringCase(trim(code), "DE") ? SpellLanguage::German : SpellLanguage::English;
}

const char* spellText(SpellLanguage language, SpellText text) {
    // Uses the enum's value directly as the row index.
    const Texts& texts = kTexts[std::size_t(text)];
    return language == SpellLanguage::German ? texts.german : texts.english;
}

std::string spellText(SpellLanguage language, SpellText text, std::string_view value) {
    std::string pattern = spellText(language, text);
    std::size_t at = pattern.find("$1");
    // A text without "$1" comes back unchanged and the value is dropped, so callers may pass a
    // value to every text.
    return at == std::string::npos ? pattern : fillOneValueTemplate(pattern, value);
}

std::string problemText(SpellLanguage language, const SpellProblem& problem) {
    using Kind = SpellProblem::Kind;
    // BadReplacement carries no detail and its text has no "$1". None gives the empty string,
    // which callers can test for.
    switch (problem.kind) {
    case Kind::None: return {};
    case Kind::FileMissing: return spellText(language, SpellText::FileMissing, problem.detail);
    case Kind::FileUnreadable: return spellText(language, SpellText::FileUnreadable, problem.detail);
    case Kind::DictionaryFailed: return spellText(language, SpellText::DictionaryFailed, problem.detail);
    case Kind::FileChanged: return spellText(language, SpellText::FileChanged, problem.detail);
    case Kind::WriteFailed: return spellText(language, SpellText::WriteFailed, problem.detail);
    case Kind::BadReplacement: return spellText(language, SpellText::BadReplacement);
    case Kind::AddFailed: return spellText(language, SpellText::AddFailed, problem.detail);
    }
    // Reached only for a kind value outside the listed enumerators.
    return {};
}

}  // namespace orvo
