#pragma once
// The desktop session the staged program meets in tests on a private X
// server: its own HOME and configuration folder, and an xdg-open that only
// records what it was asked to open, first on PATH.
#include <map>
#include <string>

#include "tests/temp_dir.h"

namespace orvo::test {

// Every argument of each xdg-open call goes to `record`, one line each.
void installRecordingOpener(const TempDir& home, const std::string& record);

// The environment of a program started on `display` with `home` as HOME,
// its xdg-open the recording one; it says when its window is up and stays.
std::map<std::string, std::string> desktopSessionEnvironment(const TempDir& home, const std::string& display);

}  // namespace orvo::test
