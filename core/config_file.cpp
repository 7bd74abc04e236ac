/*
 * Wraps an INI document that is loaded once from a file. Reads and writes go to the in-memory
 * document, and save writes it back at most once per object. A read error recorded at construction
 * blocks the write, so an unreadable file keeps its content. Free functions derive the path from
 * the workbench and report read and write failures to the user.
 */
#include "core/config_file.h"

#include "core/box_texts.h"
#include "core/file_errors.h"
#include "core/workbench.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

IniDocument readableContent(FileSystem& files, const std::string& path, std::optional<FileError>& readError) {
    FileRead read = files.read(path);
    // Only an unreadable file sets readError; the document is built from whatever content the read
    // returned.
    if (read.unreadable()) readError = read.error;
    return IniDocument(read.content);
}

}  // namespace

ConfigFile::ConfigFile(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)), document_(readableContent(files_, path_, readError_)) {}

std::string ConfigFile::text(ConfigKey key, std::string_view fallback) const {
    return document_.readString(key.section, key.name, fallback);
}

int ConfigFile::integer(ConfigKey key, int fallback) const {
    return document_.readInteger(key.section, key.name, fallback);
}

bool ConfigFile::flag(ConfigKey key, bool fallback) const {
    return document_.readBool(key.section, key.name, fallback);
}

void ConfigFile::setText(ConfigKey key, std::string_view value) {
    document_.writeString(key.section, key.name, value);
}

void ConfigFile::setInteger(ConfigKey key, int value) { document_.writeInteger(key.section, key.name, value); }

void ConfigFile::setFlag(ConfigKey key, bool value) { document_.writeBool(key.section, key.name, value); }

bool ConfigFile::save() {
    if (saveAttempted_) return !writeError_;
    saveAttempted_ = true;
    // The read error stands in as the write error, so save fails without touching the file and
    // writeError still says why.
    writeError_ = readError_ ? readError_ : files_.replace(path_, document_.text()).error;
    return !writeError_;
}

std::string configFilePath(const Workbench& workbench) { return workbench.iniDir + workbench.iniName; }

bool keepsConfigFile(const Workbench& workbench) {
    // An empty unreadableConfigFile means start-up read the file; comparing paths lets a file at
    // another location be written.
    return !workbench.unreadableConfigFile.empty() && workbench.unreadableConfigFile == configFilePath(workbench);
}

void reportConfigWriteFailure(const ConfigFile& config, const Workbench& workbench, UserInteraction& ui) {
    // The log entry is written whenever there is a write error; the box appears only when
    // ShowINIErrors is set.
    if (config.writeError()) logWriteFailure(ui, config.path(), *config.writeError());
    if (!workbench.ShowINIErrors) return;
    ui.showMessage({MessageKind::Error, boxText(workbench.uiStrings, BoxText::IniFileNotWritten, {config.path()}),
                    MessageButtons::Ok, MessagePlacement::ScreenCentre});
}

void reportUnreadableConfigFile(const ConfigFile& config, const std::vector<std::string>& uiStrings,
                                UserInteraction& ui) {
    if (!config.readError()) return;
    reportUnreadableFile(ui, uiStrings, BoxText::IniFileUnreadable, {config.path(), *config.readError()});
}

}  // namespace orvo
