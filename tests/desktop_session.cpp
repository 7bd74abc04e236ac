/*
 * Builds the fake desktop for tests: a private HOME whose bin holds a recording xdg-open, and an
 * environment pointing there.
 */
#include "tests/desktop_session.h"

#include <sys/stat.h>

#include <cstdlib>

namespace orvo::test {

void installRecordingOpener(const TempDir& home, const std::string& record) {
    // The record file name is put inside single quotes, so one holding a quote would break the
    // script.
    std::string opener = home.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record + "'\n");
    ::chmod(opener.c_str(), 0755);
}

std::map<std::string, std::string> desktopSessionEnvironment(const TempDir& home, const std::string& display) {
    // When PATH is unset, /usr/bin and /bin stand in after the home bin.
    const char* path = std::getenv("PATH");
    return {{"HOME", home.path()},
            {"XDG_CONFIG_HOME", home.path() + ".config"},
            {"XDG_RUNTIME_DIR", home.path()},
            {"PATH", home.path() + "bin:" + (path ? path : "/usr/bin:/bin")},
            {"DISPLAY", display},
            {"QT_QPA_PLATFORM", "xcb"},
            {"ORVO_REPORT_SHOWN", "stay"}};
}

}  // namespace orvo::test
