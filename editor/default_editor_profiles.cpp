/*
 * Writes a profile section for each editor found installed, makes the first one found the user's
 * choice, saves the configuration and then loads that profile. The terminal emulator is looked up
 * once and handed only to editors found as terminal ones. The workbench changes only after a
 * successful save.
 */
#include "editor/default_editor_profiles.h"

#include "core/config_file.h"
#include "core/config_keys.h"
#include "core/workbench.h"
#include "editor/editor_profiles.h"
#include "editor/editor_startup.h"
#include "editor/installed_editors.h"
#include "editor/terminal_editor.h"

namespace orvo {
namespace {

constexpr const char* kDefaultProfileLanguage = "US";

std::string sectionOf(const KnownEditor& editor) {
    // The language part is always US, whatever the workbench's language: an editor named gedit
    // gives a section ending in gedit_US.
    return std::string(kEditorSectionPrefix) + std::string(editor.name) + "_" + kDefaultProfileLanguage;
}

}  // namespace

bool writeDefaultEditorProfiles(Workbench& w, ConfigFile& config, const DefaultProfileServices& services) {
    std::string best;
    std::string terminal = findTerminalEmulator(services.files, services.environment);
    for (const InstalledEditor& found : findInstalledEditors(services.files, services.environment)) {
        const KnownEditor& editor = *found.editor;
        ProfileValues values =
            knownEditorProfile(editor, found.program, w, services.files, found.terminal ? terminal : std::string());
        writeProfileSection(config.document(), sectionOf(editor), values);
        // The first editor in the order the search returns wins; its section's base name becomes
        // the choice.
        if (best.empty()) best = profileBase(sectionOf(editor));
    }
    if (!best.empty()) config.setText(key::EditorSection, best);
    if (!config.save()) {
        reportConfigWriteFailure(config, w, services.ui);
        return false;
    }
    // When no editor is found, the file is still saved and the workbench keeps its current editor.
    if (best.empty()) return true;
    w.EditorSection = best;
    loadEditorProfileAtStartup(w, config.document(), services.environment, services.view, services.files);
    return true;
}

}  // namespace orvo
