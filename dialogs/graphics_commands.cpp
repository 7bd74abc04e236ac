/*
 * Builds the graphics converter's command lines and a `sh` batch script of conversions, each with
 * "-verbose" added once. Every converter and identify run gets XDG_CONFIG_HOME set to the program
 * folder, in the script by export and on single lines through `env`. Single lines quote words with
 * quoteWord/quoteWordIfNeeded, while the script uses `sh` quoting. identifyCommand runs through
 * the command program with "/c", and expandViewerLine turns a leading &web2cbin into the binary
 * folder.
 */
#include "dialogs/graphics_commands.h"

#include "core/command_words.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/workbench.h"

namespace orvo {
namespace {

constexpr std::string_view kVerbose = "-verbose";
constexpr std::string_view kWeb2cBin = "&web2cbin";

// `word` as an `sh` word, quoted only when the shell would read it otherwise.
std::string shellWordIfNeeded(const std::string& word) {
    for (char c : word) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     std::string_view("/._-+:,=@%").find(c) != std::string_view::npos;
        if (!plain) return shellQuoted(word);
    }
    // An empty word is quoted so it still counts as one argument.
    return word.empty() ? shellQuoted(word) : word;
}

}  // namespace

// Any occurrence counts, even inside another option; empty options give trim(" -verbose"), which
// is "-verbose".
std::string withVerbose(std::string_view options) {
    if (options.find(kVerbose) != std::string_view::npos) return std::string(options);
    return trim(std::string(options) + " " + std::string(kVerbose));
}

std::string graphicsConversionLine(const Workbench& workbench, const GraphicsConversion& c) {
    return quoteWordIfNeeded(workbench.GraphicsConverter) + " " + withVerbose(c.options) + " " +
           quoteWord(c.inputPrefix + c.input) + " " + quoteWord(c.outputPrefix + c.output);
}

std::string graphicsBatchScript(const Workbench& workbench, const std::vector<GraphicsConversion>& conversions) {
    // sh echoes nothing by itself: the script is as quiet as "@echo off".
    std::string script = "#!/bin/sh\n";
    script += "export XDG_CONFIG_HOME=" + shellQuoted(magickConfigHome(workbench)) + "\n";
    for (const GraphicsConversion& c : conversions) {
        script += shellWordIfNeeded(workbench.GraphicsConverter) + " " + withVerbose(c.options) + " " +
                  shellQuoted(c.inputPrefix + c.input) + " " + shellQuoted(c.outputPrefix + c.output) + "\n";
    }
    return script;
}

// Trailing slashes go but a lone "/" is kept: "/opt/orvo/" gives "/opt/orvo".
std::string magickConfigHome(const Workbench& workbench) {
    std::string folder = workbench.programDir;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The programs look for XDG_CONFIG_HOME/ImageMagick/policy.xml.
    return folder;
}

// The `env` prefix sets the variable for this one program only, not for the surrounding command
// program.
std::string withMagickPolicy(const Workbench& workbench, std::string_view programLine) {
    return "env " + quoteWordIfNeeded("XDG_CONFIG_HOME=" + magickConfigHome(workbench)) + " " +
           std::string(programLine);
}

std::string identifyCommand(const Workbench& workbench, const std::string& path) {
    // identify is taken from the converter's own folder: "/usr/bin/magick" gives
    // "/usr/bin/identify".
    const std::string identify = folderOf(workbench.GraphicsConverter) + "identify";
    return quoteWordIfNeeded(workbench.FourDosProgram) + " /c " +
           withMagickPolicy(workbench, quoteWordIfNeeded(identify) + " -verbose " + quoteWord(path));
}

// The &web2cbin prefix matches in any case; collapsing then joins "/tex/bin/" and "/xdvi" into
// "/tex/bin/xdvi".
std::string expandViewerLine(std::string_view viewer, std::string_view web2cBINDir) {
    std::string line(viewer);
    if (startsWithIgnoringCase(line, kWeb2cBin)) line = std::string(web2cBINDir) + line.substr(kWeb2cBin.size());
    return collapseDoubledSlashes(line);
}

}  // namespace orvo
