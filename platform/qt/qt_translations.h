#pragma once
// Qt's own texts (the file dialog's "Look in", a message box's buttons) in
// the interface language: Qt's translation of the language is installed
// each time a language is applied, and the one before it removed.
#include <QTranslator>
#include <memory>
#include <string>
#include <string_view>

namespace orvo {

// The name Qt gives a language's translation files for the language code of
// a UI-string file: "en" for "US", "UK" and "GB", otherwise the code in lower
// case; empty for a code that is not made of letters.
std::string qtLocaleName(std::string_view languageCode);

class QtTranslations {
public:
    // English, and a language Qt has no translation for, leave Qt's own
    // English texts. True when a translation is in force.
    bool apply(const std::string& languageCode);

private:
    std::unique_ptr<QTranslator> installed_;
};

}  // namespace orvo
