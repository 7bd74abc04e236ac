#pragma once
// What the spell-checker takes from ConfigFile, and the one thing it writes
// back: its window's position in [OrvoSpell].
#include <optional>
#include <string>

#include "core/config_file.h"
#include "platform/file_system.h"

namespace orvo {

struct SpellSettings {
    bool skipComments = false;       // [UserChoice] SkipCommentsInSpellCheck
    // [OrvoSpell] UserSpellDirectory (empty: its default), ending in '/'
    std::string userSpellDirectory;
    // [OrvoSpell] SpellPosX/SpellPosY, else the main window's
    // XScreenPos/YScreenPos; without both the desktop places the window.
    std::optional<int> left;
    std::optional<int> top;
};

// `programFolder` (ending in '/') stands in for the list folder when
// ConfigFile names neither OrvoSelectionsOptionsDir nor OrvoBTMDir.
SpellSettings readSpellSettings(const ConfigFile& config, const std::string& programFolder);

// Writes SpellPosX and SpellPosY into the ConfigFile at `path` in one
// crash-safe step, every other byte as it was. A missing file is not
// created and a file that cannot be read is not replaced: both give their
// error, as does a failed write.
std::optional<FileError> writeSpellPosition(FileSystem& files, const std::string& path, int left, int top);

}  // namespace orvo
