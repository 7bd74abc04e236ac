/*
 * Turns a UI-string file's language code into Qt's language name and swaps the installed Qt
 * translator for that language's file from Qt's own translations folder, keeping at most one
 * installed at a time.
 */
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orvo {

std::string qtLocaleName(std::string_view languageCode) {
    while (!languageCode.empty() && languageCode.front() == ' ') languageCode.remove_prefix(1);
    while (!languageCode.empty() && languageCode.back() == ' ') languageCode.remove_suffix(1);
    std::string name;
    for (char c : languageCode) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        // Any character other than a letter empties the whole result, so "D/E" or "../x" never
        // reaches the file name built in apply().
        if (c < 'a' || c > 'z') return {};
        name += c;
    }
    if (name == "us" || name == "uk" || name == "gb") return "en";
    return name;
}

bool QtTranslations::apply(const std::string& languageCode) {
    // Removed first, so an English, unknown or failed apply leaves none of this object's
    // translations in force.
    if (installed_) {
        QCoreApplication::removeTranslator(installed_.get());
        installed_.reset();
    }
    std::string locale = qtLocaleName(languageCode);
    if (locale.empty() || locale == "en") return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdString("qtbase_" + locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed_ = std::move(translator);
    return true;
}

}  // namespace orvo
