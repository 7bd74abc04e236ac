#include "core/config_location.h"

#include "platform/environment.h"

namespace orvo {

namespace {

// An XDG base folder, ending in '/': the variable's value, or `fallback`
// below the home folder.
std::string xdgFolder(const Environment& environment, const char* variable, const char* fallback) {
    std::string base = environment.get(variable).value_or(std::string());
    // Relative values are to be ignored, as the XDG rules say.
    if (base.empty() || base.front() != '/') base = environment.get("HOME").value_or(std::string("/tmp")) + fallback;
    if (base.back() != '/') base += '/';
    return base;
}

}  // namespace

std::string userConfigFolder(const Environment& environment) {
    return xdgFolder(environment, "XDG_CONFIG_HOME", "/.config") + "orvo/";
}

std::string userListFolder(const Environment& environment) {
    return xdgFolder(environment, "XDG_DATA_HOME", "/.local/share") + "orvo/lists/";
}

}  // namespace orvo
