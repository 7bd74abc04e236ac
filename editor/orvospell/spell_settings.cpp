/*
 * Reads the spell-checker's SpellSettings from a ConfigFile, where each value falls back to
 * another key or to a default, and writes the window position back through ConfigFile. The
 * position is written only into a file that exists and could be read.
 */
#include "editor/orvospell/spell_settings.h"

#include "core/config_defaults.h"
#include "core/ini_document.h"

namespace orvo {

SpellSettings readSpellSettings(const ConfigFile& config, const std::string& programFolder) {
    SpellSettings settings;
    settings.skipComments = config.flag(key::SkipCommentsInSpellCheck, false);
    // The list folder is OrvoSelectionsOptionsDir, else OrvoBTMDir, else programFolder. The slash
    // is added so a folder name can be appended: "/srv/orvo" becomes "/srv/orvo/".
    std::string lists = config.text(key::OrvoSelectionsOptionsDir, config.text(key::OrvoBTMDir, programFolder));
    if (!lists.empty() && lists.back() != '/') lists += '/';
    // An empty value names no folder: the default one holds the user's words.
    settings.userSpellDirectory = config.text(key::UserSpellDirectory, "");
    if (settings.userSpellDirectory.empty()) settings.userSpellDirectory = lists + std::string(defaults::SpellFolder);
    if (settings.userSpellDirectory.back() != '/') settings.userSpellDirectory += '/';
    // Reads the raw value and parses it as an integer. A missing key and text that does not parse
    // both give no value, so "nine" counts as absent.
    auto number = [&config](ConfigKey key) -> std::optional<int> {
        std::optional<std::string> value = config.document().value(key.section, key.name);
        return value ? parseIniInteger(*value) : std::nullopt;
    };
    // Each edge falls back on its own: SpellPosX=7 with only YScreenPos=8 gives 7 and 8.
    auto edge = [&number](ConfigKey own, ConfigKey mainWindow) {
        std::optional<int> value = number(own);
        return value ? value : number(mainWindow);
    };
    settings.left = edge(key::SpellPosX, key::XScreenPos);
    settings.top = edge(key::SpellPosY, key::YScreenPos);
    // A position needs both edges; one without the other is dropped whole.
    if (!settings.left || !settings.top) settings.left = settings.top = std::nullopt;
    return settings;
}

std::optional<FileError> writeSpellPosition(FileSystem& files, const std::string& path, int left, int top) {
    ConfigFile config(files, path);
    // The read error is checked first, so an unreadable file is reported and never overwritten,
    // and a missing one is never created.
    if (config.readError()) return config.readError();
    if (!files.fileExists(path)) return FileError {FileError::Kind::Missing, 0};
    config.setInteger(key::SpellPosX, left);
    config.setInteger(key::SpellPosY, top);
    config.save();
    return config.writeError();
}

}  // namespace orvo
