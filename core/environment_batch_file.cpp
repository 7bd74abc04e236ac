/*
 * Builds both environment files from one list of entries. The list holds the configuration's
 * Environment section, then the compile settings, then PATH from savedPath and TEXEDIT, which are
 * appended last. The batch text writes every entry as a trimmed set line. The shell text drops
 * names a shell cannot take and quotes every value. writeEnvironmentBatchFile writes both into the
 * current folder and records each successful write as a work file. deleteEnvironmentBatchFile
 * removes both files.
 */
#include "core/environment_batch_file.h"

#include "core/compile_settings.h"
#include "core/config_file.h"
#include "core/text.h"
#include "core/workbench.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

constexpr const char* kPath = "PATH";
constexpr const char* kTeXEdit = "TEXEDIT";

// The entries are taken by value, so the caller's list stays unchanged. Because PATH and TEXEDIT
// come after any entry of the same name from the section, their later line is the one that takes
// effect.
EnvironmentEntries withPathAndEditor(EnvironmentEntries entries, const std::string& savedPath,
                                     const std::string& texEdit) {
    entries.emplace_back(kPath, savedPath);
    entries.emplace_back(kTeXEdit, texEdit);
    return entries;
}

bool isShellName(const std::string& name) {
    // A shell name starts with a letter or an underscore, followed by letters, digits or
    // underscores. So "9LIVES", "WEIRD-NAME" and the empty name are all refused.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

}  // namespace

std::string environmentBatchText(const EnvironmentEntries& entries, const std::string& savedPath,
                                 const std::string& texEdit) {
    std::string text;
    for (const auto& [name, value] : withPathAndEditor(entries, savedPath, texEdit))
        text += "set " + trim(name) + "=" + trim(value) + "\r\n";
    return text;
}

std::string environmentShellText(const EnvironmentEntries& entries, const std::string& savedPath,
                                 const std::string& texEdit) {
    std::string text;
    for (const auto& [name, value] : withPathAndEditor(entries, savedPath, texEdit)) {
        std::string variable = trim(name);
        // A refused name drops the whole line. Values go through shellQuoted, so "it's" becomes
        // 'it'\''s'.
        if (isShellName(variable)) text += "export " + variable + "=" + shellQuoted(trim(value)) + "\n";
    }
    return text;
}

void writeEnvironmentBatchFile(Workbench& workbench, FileSystem& files) {
    ConfigFile config(files, configFilePath(workbench));
    EnvironmentEntries entries = environmentEntries(config.document());
    for (auto& entry : compileSettingsEnvironment(workbench)) entries.push_back(std::move(entry));
    std::string folder = files.currentDirectory();
    auto write = [&](const char* name, const std::string& text) {
        // A failed write is only left unrecorded as a work file; the second file is still
        // attempted.
        if (files.writeFileAtomically(folder + name, text)) workbench.workFiles.written(folder + name);
    };
    write(kEnvironmentBatchFile, environmentBatchText(entries, workbench.savedPath, workbench.TeXEdit));
    write(kEnvironmentShellFile, environmentShellText(entries, workbench.savedPath, workbench.TeXEdit));
}

void deleteEnvironmentBatchFile(FileSystem& files) {
    std::string folder = files.currentDirectory();
    files.removeFile(folder + kEnvironmentBatchFile);
    files.removeFile(folder + kEnvironmentShellFile);
}

}  // namespace orvo
