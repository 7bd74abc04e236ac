/*
 * Answers each query with a public field the test sets; disk figures come from a map keyed by the
 * exact folder string, and disk and version queries are logged for tests to check.
 */
#pragma once
#include <map>
#include <vector>

#include "platform/system_info.h"

namespace orvo {

// Figures a test sets; disks by folder. Records the folders asked about.
class FakeSystemInfo : public SystemInfo {
public:
    SystemRelease systemRelease {"Linux", "6.1.0-test", "#1 SMP", "x86_64"};
    MemoryFigures memoryFigures {8u << 20, 4u << 20, 1u << 20, 1u << 19};
    ProcessorFigures processorFigures {"x86_64", "Test CPU @ 2.00GHz"};
    std::map<std::string, DiskFigures> disks;
    ScreenSize screen {1280, 1024};
    std::string characterSet = "UTF-8";
    ProgramVersions versions {"TeX 3.141592653 (TeX Live 2022/Debian)", "kpathsea version 6.3.4", "6.4.2"};
    // Mutable so the const overrides can record each query.
    mutable std::vector<std::string> diskQueries;
    mutable int versionQueries = 0;

    SystemRelease release() const override { return systemRelease; }
    MemoryFigures memory() const override { return memoryFigures; }
    ProcessorFigures processor() const override { return processorFigures; }
    std::optional<DiskFigures> disk(const std::string& folder) const override {
        diskQueries.push_back(folder);
        auto it = disks.find(folder);
        // A folder not in the map, including "/home/" when only "/home" is stored, gives no
        // figures.
        if (it == disks.end()) return std::nullopt;
        return it->second;
    }
    ScreenSize screenSize() const override { return screen; }
    std::string codeSet() const override { return characterSet; }
    ProgramVersions programVersions() const override {
        ++versionQueries;
        return versions;
    }
};

}  // namespace orvo
