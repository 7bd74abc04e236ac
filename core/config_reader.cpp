/*
 * Fills the Workbench from the configuration file. For each absent key it takes one of four
 * things: a fixed default, a value a first run detected, the value the workbench already held, or
 * a value built from a key read earlier in the same pass. readConfiguration drives the pass and
 * calls each helper in the anonymous namespace to fill one group of fields; the order of these
 * calls matters, because fonts, window positions and folders default to fields set just before
 * them. Screen factors are checked for usable sizes, and the command processor and compile-run
 * count fall back when empty or below one. File-name histories are read last; entries whose file
 * is gone are dropped and the rest compacted.
 */
#include "core/config_reader.h"

#include "core/config_defaults.h"
#include "core/path_names.h"
#include "core/port_script.h"
#include "core/text.h"
#include "core/window_scale.h"
#include "platform/environment.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

// What a first run detected on this machine, or the usual default.
std::string_view detectedOr(const std::string& detected, std::string_view fallback) {
    // Empty counts as not detected, so a first run that found nothing leaves the built-in default
    // in force.
    return detected.empty() ? fallback : std::string_view(detected);
}

// The tests expect "/docs/paper/paper.tex" to give "/docs/paper/" and "paper.tex", and a bare name
// to give an empty folder.
void splitPath(const std::string& path, std::string& folder, std::string& name) {
    folder = folderOf(path);
    name = fileNameOf(path);
}

// The speedbar and spell fonts default to the screen font and size read just above, so these reads
// must stay after ScreenFont and ScreenFontSize.
void readFonts(const ConfigFile& c, Workbench& w) {
    w.ScreenFont = c.text(key::ScreenFont, w.ScreenFont);
    w.ScreenFontSize = c.integer(key::ScreenFontSize, w.ScreenFontSize);
    w.ScaleFonts = c.flag(key::ScaleFonts, false);
    w.SpeedbarFont = c.text(key::SpeedbarFont, w.ScreenFont);
    w.SpeedbarFontSize = c.integer(key::SpeedbarFontSize, w.ScreenFontSize);
    w.RedirectFont = c.text(key::RedirectFont, w.RedirectFont);
    w.RedirectFontSize = c.integer(key::RedirectFontSize, 8);
    w.SpellFont = c.text(key::SpellFont, w.ScreenFont);
    w.SpellFontsize = c.integer(key::SpellFontsize, w.ScreenFontSize);
}

// A factor that is no usable size reads as the key's default.
double readScreenFactor(const ConfigFile& c, int dialogNumber, char axis, double fallback) {
    double factor = c.document().readReal(section::Screens, screenFactorKey(dialogNumber, axis), fallback);
    // The tests expect 0, negative values, 100.5, 1e300 and inf to fall back, while 0.001 and 100
    // are kept.
    return isUsableScreenFactor(factor) ? factor : fallback;
}

// Both defaults are computed once from the designed and the actual screen size; the tests expect
// 0.5 on a 1600×1200 screen and 1 when the size is {0, 0}.
void readScreenFactors(const ConfigFile& c, Workbench& w, ScreenSize screen) {
    double defaultX = defaultScreenFactor(defaults::DesignScreenWidth, screen.width);
    double defaultY = defaultScreenFactor(defaults::DesignScreenHeight, screen.height);
    // Dialogs are numbered from 1 in the keys (Form3_X in the tests) but stored from index 0.
    for (int n = 1; n <= kDialogCount; ++n) {
        ScreenFactor& factor = w.screenFactors[n - 1];
        factor.x = readScreenFactor(c, n, 'X', defaultX);
        factor.y = readScreenFactor(c, n, 'Y', defaultY);
    }
}

void readCommandProcessor(const ConfigFile& c, Workbench& w, const Environment& environment) {
    // BTM stays only while a configured program is used; substituting a fallback below switches it
    // to BAT.
    w.batchExtension = "BTM";
    // readConfiguration has already read FourDosProgram, so empty here means the key was empty, or
    // absent with nothing held before.
    if (w.FourDosProgram.empty()) {
        // Without COMSPEC the shipped command processor in the program folder
        // stands in; an empty command processor would leave every job unrunnable.
        w.FourDosProgram = environment.get("COMSPEC").value_or(w.OrvoBTMDir + std::string(defaults::CommandProcessorName));
        w.batchExtension = "BAT";
    }
    w.FourDosOptions = c.text(key::FourDosOptions, w.FourDosOptions);
    if (w.FourDosOptions.empty()) w.FourDosOptions = std::string(defaults::FourDosOptions);
}

void readOutputChain(const ConfigFile& c, Workbench& w) {
    splitPath(c.text(key::MainFileName, w.OwnTeXTreeDir + std::string(defaults::SampleDocument)), w.mainPath,
              w.MainFileName);
    w.CurrentFileName = c.text(key::CurrentFileName, "");
    w.Format = c.text(key::Format, w.Format);
    w.FormatName = c.text(key::FormatName, w.FormatName);
    w.Printer = c.text(key::Printer, defaults::Printer);
    w.PrinterOptions = c.text(key::PrinterOptions, "");
    w.PrinterPort = c.text(key::PrinterPort, "");
    w.PrinterTXT = c.text(key::PrinterTXT, defaults::PrinterTXT);
    // Must run after PrinterPort is read: the tests show that a port text with an @-prefixed
    // script name replaces PrinterPort with that name.
    takeStoredPortText(w, c.text(key::PrinterPortTXT, ""));
    splitPath(c.text(key::BibTeXFile, w.OwnTeXTreeDir + std::string(defaults::BibTeXDatabase)), w.bibTeXPath,
              w.BibTeXFile);
    w.BibTeXEditor = c.text(key::BibTeXEditor, w.BibTeXEditor);
    // A first run's editor keeps the text it was chosen under.
    w.BibTeXEditorTXT = c.text(key::BibTeXEditorTXT, w.BibTeXEditorTXT.empty() ? std::string(defaults::BibTeXEditorTXT)
                                                                               : w.BibTeXEditorTXT);
    w.SpellLanguage = c.text(key::SpellLanguage, w.SpellLanguage);
    w.SpellLanguageText = c.text(key::SpellLanguageText, w.SpellLanguageText);
}

// The speedbar, redirect and spell windows default to the main window position, so XScreenPos and
// YScreenPos must be read first.
void readWindowKeys(const ConfigFile& c, Workbench& w) {
    w.XScreenPos = c.integer(key::XScreenPos, 0);
    w.YScreenPos = c.integer(key::YScreenPos, 0);
    w.XScreenPosSpeedbar = c.integer(key::XScreenPosSpeedbar, w.XScreenPos);
    w.YScreenPosSpeedbar = c.integer(key::YScreenPosSpeedbar, w.YScreenPos);
    w.RedirectXScreenPos = c.integer(key::RedirectXScreenPos, w.XScreenPos);
    w.RedirectYScreenPos = c.integer(key::RedirectYScreenPos, w.YScreenPos);
    w.SpellPosX = c.integer(key::SpellPosX, w.XScreenPos);
    w.SpellPosY = c.integer(key::SpellPosY, w.YScreenPos);
    w.StayOnTop = c.flag(key::StayOnTop, false);
    w.Menubar = c.flag(key::Menubar, false);
    w.Verticalbar = c.flag(key::Verticalbar, false);
    w.SpeedbarLeft = c.flag(key::SpeedbarLeft, false);
    w.SpeedbarTop = c.flag(key::SpeedbarTop, true);
    w.UserSpeedbarPosition = c.flag(key::UserSpeedbarPosition, false);
    w.UseGradientCaption = c.flag(key::UseGradientCaption, true);
}

}  // namespace

void readConfiguration(const ConfigFile& c, Workbench& w, const ConfigReadContext& context) {
    w.MainExtension = c.text(key::MainExtension, "TEX");
    w.CurrentExtension = c.text(key::CurrentExtension, "TEX");
    w.ShowINIErrors = c.flag(key::ShowINIErrors, true);
    w.CompileUseBTM = c.flag(key::CompileUseBTM, false);
    w.QuitUseBTM = c.flag(key::QuitUseBTM, false);
    w.SpeedbarImages = c.flag(key::SpeedbarImages, false);
    readFonts(c, w);
    w.AlwaysShowRedirectScreen = c.flag(key::AlwaysShowRedirectScreen, false);
    w.UseCompiledHTML = c.flag(key::UseCompiledHTML, false);
    // Read here so readCommandProcessor sees the file's value, or the held one, before choosing a
    // fallback.
    w.FourDosProgram = c.text(key::FourDosProgram, w.FourDosProgram);
    // Runs after readFonts so it overrides any sizes the file holds.
    if (w.ScaleFonts) {
        w.ScreenFontSize = w.SpeedbarFontSize = w.RedirectFontSize = w.SpellFontsize = 8;
    }
    readScreenFactors(c, w, context.screen);
    readCommandProcessor(c, w, context.environment);

    // OrvoBTMDir is the default of OrvoSelectionsOptionsDir, which in turn is the base of
    // UserSpellDirectory's default, so these three reads keep this order.
    w.OrvoBTMDir = c.text(key::OrvoBTMDir, w.OrvoBTMDir);
    w.OrvoSelectionsOptionsDir = c.text(key::OrvoSelectionsOptionsDir, w.OrvoBTMDir);
    w.UserSpellDirectory =
        c.text(key::UserSpellDirectory, w.OrvoSelectionsOptionsDir + std::string(defaults::SpellFolder));
    // A macro program that is not there would fail at every Edit: no default then.
    std::string latexMac = w.Web2cBINDir + std::string(defaults::LaTeXMacProgram);
    // File existence matters only for the default; a configured value is taken as is.
    w.LaTeXMac = c.text(key::LaTeXMac, context.files.fileExists(latexMac) ? latexMac : std::string());
    w.GSView = c.text(key::GSView, detectedOr(w.GSView, defaults::GSView));
    w.BitmapViewer = c.text(key::BitmapViewer, defaults::BitmapViewer);
    w.GraphicsConverter = c.text(key::GraphicsConverter, defaults::GraphicsConverter);
    w.Viewer = c.text(key::Viewer, defaults::Viewer);
    w.ViewerTXT = c.text(key::ViewerTXT, defaults::ViewerTXT);
    w.ViewerOther = c.text(key::ViewerOther, defaults::ViewerOther);
    w.ViewerOtherTXT = c.text(key::ViewerOtherTXT, defaults::ViewerOtherTXT);
    w.SkipCommentsInSpellCheck = c.flag(key::SkipCommentsInSpellCheck, false);
    w.BlockMarker = c.text(key::BlockMarker, defaults::BlockMarker);
    w.EndBlockMarker = c.text(key::EndBlockMarker, defaults::EndBlockMarker);
    w.ManualPageDir = c.text(key::ManualPageDir, detectedOr(w.ManualPageDir, defaults::ManualPageDir));
    w.HelpFilesDir = c.text(key::HelpFilesDir, detectedOr(w.HelpFilesDir, w.Web2cBINDir));
    readOutputChain(c, w);
    w.OrvoLanguage = c.text(key::OrvoLanguage, w.OrvoLanguage);
    w.appliedLanguage.clear();
    w.ShowOnTaskTray = c.flag(key::ShowOnTaskTray, false);
    w.ShowOnTaskBar = c.flag(key::ShowOnTaskBar, true);
    w.RunDosWindow = c.flag(key::RunDosWindow, true);
    w.KillProcesses = c.text(key::KillProcesses, defaults::KillProcesses);
    w.CleanupFiles = c.text(key::CleanupFiles, defaults::CleanupFiles);
    w.IncludegraphicsMarks = c.text(key::IncludegraphicsMarks, defaults::IncludegraphicsMarks);
    w.DelFiles = c.text(key::DelFiles, defaults::DelFiles);
    readWindowKeys(c, w);
    w.EditorSection = c.text(key::EditorSection, "");
    // The active section is never empty: an absent or empty EditorSection selects
    // kDefaultEditorSection.
    w.activeEditorSection = w.EditorSection.empty() ? std::string(kDefaultEditorSection) : w.EditorSection;
    w.AlwaysDevirtualize = c.flag(key::AlwaysDevirtualize, false);
    w.RunAutostartBatchfile = c.flag(key::RunAutostartBatchfile, false);
    w.MaxCompileRuns = c.integer(key::MaxCompileRuns, defaults::MaxCompileRuns);
    // No run at all would leave the document uncompiled.
    if (w.MaxCompileRuns < 1) w.MaxCompileRuns = defaults::MaxCompileRuns;
    w.AutoBibIndex = c.flag(key::AutoBibIndex, defaults::AutoBibIndex);
    readHistories(c, w, context.files);
}

// Compacts in place, keeping order: each empty slot takes the next non-empty entry after it. For
// example {a, "", c, "", e} becomes {a, c, "", "", e} at slot 1, then {a, c, e, "", ""} at slot 2.
void closeHistoryGaps(std::array<std::string, kHistorySize>& history) {
    // The last slot is skipped because nothing can follow it.
    for (int i = 0; i + 1 < kHistorySize; ++i) {
        if (!history[i].empty()) continue;
        for (int j = i + 1; j < kHistorySize; ++j) {
            if (!history[j].empty()) {
                history[i] = std::move(history[j]);
                // A moved-from string is left in an unspecified state, so it is cleared to mark
                // the slot empty for later iterations.
                history[j].clear();
                break;
            }
        }
    }
}

// Keys are numbered from 0 (MainHistory0 in the tests). Values are trimmed before the existence
// check, so blanks around a path do not make it look missing.
void readHistories(const ConfigFile& c, Workbench& w, const FileSystem& files) {
    for (int i = 0; i < kHistorySize; ++i) {
        w.mainHistory[i] = trim(c.document().readString(section::Options, mainHistoryKey(i), ""));
        w.currentHistory[i] = trim(c.document().readString(section::Options, currentHistoryKey(i), ""));
        // Every slot is overwritten, so nothing held before the read survives; an absent key reads
        // as empty.
        if (!w.mainHistory[i].empty() && !files.fileExists(w.mainHistory[i])) w.mainHistory[i].clear();
        if (!w.currentHistory[i].empty() && !files.fileExists(w.currentHistory[i])) w.currentHistory[i].clear();
    }
    // Each list is compacted on its own, so gaps in one never shift the other.
    closeHistoryGaps(w.mainHistory);
    closeHistoryGaps(w.currentHistory);
}

}  // namespace orvo
