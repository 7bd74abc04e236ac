#pragma once
// The command lines of "Graphics conversion": one conversion for the run
// operation, the `sh` script of a batch of conversions, identify in the
// console, and the viewer of a picture type. Every file name stays one
// word, whatever it holds.
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

struct Workbench;

// The options with " -verbose" added when they lack it, trimmed.
std::string withVerbose(std::string_view options);

// One conversion: the converter's `prefix` ("PNG:", may be empty) glued to
// each file's name.
struct GraphicsConversion {
    std::string options;  // as typed, words split as command lines are
    std::string inputPrefix;
    std::string input;
    std::string outputPrefix;
    std::string output;
};

// The converter, the options with -verbose, the prefixed input and output,
// each one word.
std::string graphicsConversionLine(const Workbench& workbench, const GraphicsConversion& conversion);

// The batch script: `sh`, one conversion a line, quiet but for the
// converter's own -verbose report; ImageMagick reads Orvo's policy.
std::string graphicsBatchScript(const Workbench& workbench, const std::vector<GraphicsConversion>& conversions);

// Orvo's ImageMagick policy folder: XDG_CONFIG_HOME for the ImageMagick
// programs, whose policy there is read after the system's and so wins.
std::string magickConfigHome(const Workbench& workbench);
// `programLine` run with Orvo's ImageMagick policy, through `env`.
std::string withMagickPolicy(const Workbench& workbench, std::string_view programLine);

// The console command that describes `path`: the command processor with
// "/c", ImageMagick's identify (beside the converter) with -verbose.
std::string identifyCommand(const Workbench& workbench, const std::string& path);

// A viewer line expanded: a leading "&web2cbin" (any case) becomes
// Web2cBINDir, then doubled "/" are reduced to one, except a pair that
// starts the line.
std::string expandViewerLine(std::string_view viewer, std::string_view web2cBINDir);

}  // namespace orvo
