/*
 * Turns a FileError into text, and reports file failures on the log and in boxes. fileErrorText
 * chooses a numbered "FileErrors" entry from uiStrings, passing an English or strerror text along
 * with it; codes it does not know get strerror alone. The log helpers build "couldn't ACTION PATH:
 * REASON" using the one-argument reason. reportUnreadableFile logs first and then shows a centred
 * warning box with the path and the reason in the language of uiStrings.
 */
#include "core/file_errors.h"

#include <cerrno>
#include <cstring>
#include <iterator>

#include "core/ui_text_index.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

void logFailure(UserInteraction& ui, const char* action, const std::string& path, const FileError& error) {
    // The reason comes from the one-argument form, which passes an empty list of strings.
    ui.logFailure(std::string("couldn't ") + action + " " + path + ": " + fileErrorText(error));
}

}  // namespace

std::string fileErrorText(const FileError& error) { return fileErrorText(error, {}); }

std::string fileErrorText(const FileError& error, const std::vector<std::string>& uiStrings) {
    auto entry = [&uiStrings](std::size_t number, const char* english) {
        return windowMessage("FileErrors", uiStrings, number, english);
    };
    // NotRegularFile is checked before the code, so it wins even when a code is set.
    if (error.kind == FileError::Kind::NotRegularFile) return entry(0, "not a regular file");
    // A zero code has no system text, so missing() picks between entry 1 and entry 2.
    if (error.code == 0) return error.missing() ? entry(1, "no such file") : entry(2, "unknown error");
    // The "FileErrors" entries from 3 on, in this order.
    static constexpr int kTranslated[] = {EACCES, EPERM,  ENOENT,  ENOSPC,       EDQUOT, EROFS,
                                          EISDIR, ENOTDIR, EEXIST, ENAMETOOLONG, EIO,    ELOOP};
    for (std::size_t i = 0; i < std::size(kTranslated); ++i)
        if (kTranslated[i] == error.code) return entry(3 + i, std::strerror(error.code));
    // Codes not in the table are never looked up in uiStrings.
    return std::strerror(error.code);
}

void logWriteFailure(UserInteraction& ui, const std::string& path, const FileError& error) {
    logFailure(ui, "write", path, error);
}

void logReadFailure(UserInteraction& ui, const std::string& path, const FileError& error) {
    logFailure(ui, "read", path, error);
}

void reportUnreadableFile(UserInteraction& ui, const std::vector<std::string>& uiStrings, BoxText which,
                          const FileFailure& failure) {
    logReadFailure(ui, failure.path, failure.error);
    ui.showMessage({MessageKind::Warning, boxText(uiStrings, which, {failure.path, fileErrorText(failure.error, uiStrings)}),
                    MessageButtons::Ok, MessagePlacement::ScreenCentre});
}

}  // namespace orvo
