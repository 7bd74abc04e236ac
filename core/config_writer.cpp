/*
 * Saves the workbench's settings into its INI file. writeConfiguration opens the file through the
 * context's file system, writeConfigurationKeys fills it in a fixed order, and save commits it; a
 * failed save goes to reportConfigWriteFailure. Each helper writes one group of keys through
 * ConfigFile, where every key constant names its own section. The order of calls therefore sets
 * the order of keys and, in a new file, the order of sections. Window geometry from the context is
 * applied to the workbench before writing: the main window factor, the clamped positions and
 * Menubar are changed in place, so the caller's workbench holds what was saved.
 */
#include "core/config_writer.h"

#include "core/project_marks.h"

#include "core/config_defaults.h"
#include "core/config_file.h"
#include "core/config_section_writer.h"
#include "core/port_script.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// System keys, written in the order the test expects them; flags such as ShowINIErrors go out as
// "1" or "0".
void writeSystem(const Workbench& w, ConfigFile& c) {
    c.setText(key::Web2cDir, w.Web2cDir);
    c.setText(key::Web2cBINDir, w.Web2cBINDir);
    c.setText(key::MainExtension, w.MainExtension);
    c.setText(key::CurrentExtension, w.CurrentExtension);
    c.setText(key::FourDosProgram, w.FourDosProgram);
    c.setText(key::FourDosOptions, w.FourDosOptions);
    c.setText(key::OrvoBTMDir, w.OrvoBTMDir);
    c.setText(key::OrvoSelectionsOptionsDir, w.OrvoSelectionsOptionsDir);
    c.setText(key::SpellChecker, w.SpellChecker);
    c.setText(key::LaTeXMac, w.LaTeXMac);
    c.setText(key::GSView, w.GSView);
    c.setFlag(key::ShowINIErrors, w.ShowINIErrors);
}

// UserChoice keys. Paths kept in two fields are written joined: mainPath "/docs/paper/" plus
// "paper.tex" gives "/docs/paper/paper.tex", and BibTeXFile is built the same way from bibTeXPath.
void writeChoices(const Workbench& w, ConfigFile& c) {
    c.setText(key::OrvoLanguage, w.OrvoLanguage);
    c.setText(key::OwnTeXTreeDir, w.OwnTeXTreeDir);
    c.setText(key::MainFileName, w.mainPath + w.MainFileName);
    c.setText(key::CurrentFileName, w.CurrentFileName);
    c.setText(key::Format, w.Format);
    c.setText(key::FormatName, w.FormatName);
    c.setText(key::Viewer, w.Viewer);
    c.setText(key::ViewerTXT, w.ViewerTXT);
    c.setText(key::ViewerOther, w.ViewerOther);
    c.setText(key::ViewerOtherTXT, w.ViewerOtherTXT);
    c.setText(key::Printer, w.Printer);
    c.setText(key::PrinterOptions, w.PrinterOptions);
    c.setText(key::PrinterPort, w.PrinterPort);
    c.setText(key::PrinterTXT, w.PrinterTXT);
    // The port text carries the port script as a prefix: portScript "lpr-office.sh" with "Office
    // laser" is stored as "@lpr-office.sh@Office laser".
    c.setText(key::PrinterPortTXT, encodePortText(w.portScript, w.PrinterPortTXT));
    c.setText(key::BitmapViewer, w.BitmapViewer);
    c.setText(key::GraphicsConverter, w.GraphicsConverter);
    c.setText(key::BibTeXFile, w.bibTeXPath + w.BibTeXFile);
    c.setText(key::BibTeXEditor, w.BibTeXEditor);
    c.setText(key::BibTeXEditorTXT, w.BibTeXEditorTXT);
    c.setText(key::SpellLanguage, w.SpellLanguage);
    c.setText(key::SpellLanguageText, w.SpellLanguageText);
    c.setText(key::KillProcesses, w.KillProcesses);
    c.setText(key::BlockMarker, w.BlockMarker);
    c.setText(key::EndBlockMarker, w.EndBlockMarker);
    c.setText(key::ManualPageDir, w.ManualPageDir);
    c.setText(key::HelpFilesDir, w.HelpFilesDir);
    c.setText(key::CleanupFiles, w.CleanupFiles);
    // Only the profile name before the first underscore is stored: "Editor:My_Vim_US" gives
    // "Editor:My". With no underscore, find returns npos and substr keeps the whole name.
    c.setText(key::EditorSection, w.activeEditorSection.substr(0, w.activeEditorSection.find('_')));
}

// More UserChoice keys, written after the project marks; the font sizes go out as integers.
void writeFlagsAndFonts(const Workbench& w, ConfigFile& c) {
    c.setText(key::DelFiles, w.DelFiles);
    c.setFlag(key::ShowOnTaskTray, w.ShowOnTaskTray);
    c.setFlag(key::ShowOnTaskBar, w.ShowOnTaskBar);
    c.setFlag(key::RunDosWindow, w.RunDosWindow);
    c.setFlag(key::CompileUseBTM, w.CompileUseBTM);
    c.setFlag(key::QuitUseBTM, w.QuitUseBTM);
    c.setText(key::ScreenFont, w.ScreenFont);
    c.setText(key::SpeedbarFont, w.SpeedbarFont);
    c.setText(key::RedirectFont, w.RedirectFont);
    c.setInteger(key::ScreenFontSize, w.ScreenFontSize);
    c.setInteger(key::SpeedbarFontSize, w.SpeedbarFontSize);
    c.setInteger(key::RedirectFontSize, w.RedirectFontSize);
    c.setFlag(key::ScaleFonts, w.ScaleFonts);
    c.setFlag(key::SpeedbarImages, w.SpeedbarImages);
    c.setFlag(key::AlwaysShowRedirectScreen, w.AlwaysShowRedirectScreen);
    c.setFlag(key::UseCompiledHTML, w.UseCompiledHTML);
}

// A window dragged partly off the screen is saved where it is fully visible
// again; left and top never go below 0.
void clampMainWindowPosition(Workbench& w, const ConfigWriteContext& context) {
    // The speedbar's size is no measure for the tabbed window's place.
    bool tabbed = context.window && !context.window->tabPagesHidden;
    // Without a shown tabbed window the size counts as 0 by 0, so only the screen's edges bound
    // the corner: x 2000 on a 1024 wide screen becomes 1024.
    int width = tabbed ? context.window->width : 0;
    int height = tabbed ? context.window->height : 0;
    if (w.XScreenPos < 0) w.XScreenPos = 0;
    if (w.YScreenPos < 0) w.YScreenPos = 0;
    // Pulls the far edge back onto the screen: a 400 wide window at x 700 ends at 1100 on a 1024
    // screen, so x becomes 624.
    if (w.XScreenPos + width > context.screen.width) w.XScreenPos = context.screen.width - width;
    if (w.YScreenPos + height > context.screen.height) w.YScreenPos = context.screen.height - height;
    // A window larger than the screen keeps its top-left corner on the screen.
    if (w.XScreenPos < 0) w.XScreenPos = 0;
    if (w.YScreenPos < 0) w.YScreenPos = 0;
}

// Clamps before writing, and the clamped values stay in the workbench as well as in the file.
void writeWindowKeys(Workbench& w, ConfigFile& c, const ConfigWriteContext& context) {
    clampMainWindowPosition(w, context);
    c.setInteger(key::XScreenPos, w.XScreenPos);
    c.setInteger(key::YScreenPos, w.YScreenPos);
    // Speedbar and console positions are only raised to 0 and have no upper bound, so 5000 is
    // written as 5000.
    for (int* position : {&w.XScreenPosSpeedbar, &w.YScreenPosSpeedbar, &w.RedirectXScreenPos, &w.RedirectYScreenPos}) {
        if (*position < 0) *position = 0;
    }
    c.setInteger(key::XScreenPosSpeedbar, w.XScreenPosSpeedbar);
    c.setInteger(key::YScreenPosSpeedbar, w.YScreenPosSpeedbar);
    c.setInteger(key::RedirectXScreenPos, w.RedirectXScreenPos);
    c.setInteger(key::RedirectYScreenPos, w.RedirectYScreenPos);
    c.setFlag(key::StayOnTop, w.StayOnTop);
    // With geometry, Menubar follows whether the tab pages are hidden; without geometry the stored
    // value is kept.
    if (context.window) w.Menubar = context.window->tabPagesHidden;
    c.setFlag(key::Menubar, w.Menubar);
    c.setFlag(key::Verticalbar, w.Verticalbar);
    c.setFlag(key::SpeedbarLeft, w.SpeedbarLeft);
    c.setFlag(key::SpeedbarTop, w.SpeedbarTop);
    c.setFlag(key::UserSpeedbarPosition, w.UserSpeedbarPosition);
    c.setFlag(key::UseGradientCaption, w.UseGradientCaption);
}

void writeJobFlagsAndHistories(const Workbench& w, ConfigFile& c) {
    c.setText(key::AlwaysDevirtualize, w.AlwaysDevirtualize ? "1" : "0");
    c.setFlag(key::RunAutostartBatchfile, w.RunAutostartBatchfile);
    c.setInteger(key::MaxCompileRuns, w.MaxCompileRuns);
    c.setFlag(key::AutoBibIndex, w.AutoBibIndex);
    // Every slot up to kHistorySize is written, empty ones too, so MainHistory2 exists with an
    // empty value when only two paths are held. These keys go straight to the Options section of
    // the document.
    for (int i = 0; i < kHistorySize; ++i) c.document().writeString(section::Options, mainHistoryKey(i), w.mainHistory[i]);
    for (int i = 0; i < kHistorySize; ++i)
        c.document().writeString(section::Options, currentHistoryKey(i), w.currentHistory[i]);
}

void writeScreenFactors(const Workbench& w, ConfigFile& c) {
    for (int n = 1; n <= kDialogCount; ++n) {
        // Dialogs are numbered from 1 in the keys and from 0 in the array: Form4_X holds
        // screenFactors[3].x.
        c.document().writeReal(section::Screens, screenFactorKey(n, 'X'), w.screenFactors[n - 1].x);
        c.document().writeReal(section::Screens, screenFactorKey(n, 'Y'), w.screenFactors[n - 1].y);
    }
}

// The main window's factor: its share of the screen over its designed share.
void recordMainWindowFactor(Workbench& w, const ConfigWriteContext& context) {
    // Only a shown tabbed window measures the main window; otherwise screenFactors[0] keeps its
    // old value, which writeScreenFactors then writes unchanged.
    if (!context.window || context.window->tabPagesHidden) return;
    // A zero or negative screen size would leave the share undefined, so the old factor is kept.
    if (context.screen.width <= 0 || context.screen.height <= 0) return;
    ScreenFactor& factor = w.screenFactors[0];
    // With the designed share 481/800 by 240/600, a 770 by 384 window on 1024 by 768 gives x =
    // 0.752 / 0.601, about 1.251, and y = 0.5 / 0.4 = 1.25.
    factor.x = (double(context.window->width) / context.screen.width) /
               (double(defaults::MainWindowWidth) / defaults::DesignScreenWidth);
    factor.y = (double(context.window->height) / context.screen.height) /
               (double(defaults::MainWindowHeight) / defaults::DesignScreenHeight);
}

}  // namespace

void writeConfigurationKeys(Workbench& w, ConfigFile& c, const ConfigWriteContext& context) {
    // Runs first so that the updated factor reaches writeScreenFactors at the end.
    recordMainWindowFactor(w, context);
    writeSystem(w, c);
    // Subsystem sections are written right after System, so in a new file they sit between System
    // and UserChoice.
    for (const ConfigSectionWriter* section : context.sections) section->write(w, c.document());
    writeChoices(w, c);
    // Project marks are written only when a project section is named. They fall between the
    // UserChoice keys of writeChoices and those of writeFlagsAndFonts.
    if (!w.projectSection.empty()) writeProjectMarks(w.projectMarks, w.projectSection, c.document());
    writeFlagsAndFonts(w, c);
    // Follows the fonts because it ends with UserSpeedbarPosition and UseGradientCaption, which
    // join UserChoice after the Options window keys.
    writeWindowKeys(w, c, context);
    writeJobFlagsAndHistories(w, c);
    writeScreenFactors(w, c);
}

bool writeConfiguration(Workbench& w, const ConfigWriteContext& context) {
    // When keepsConfigFile holds, nothing is written and the result is false, just as for a failed
    // save.
    if (keepsConfigFile(w)) return false;
    ConfigFile c(context.files, configFilePath(w));
    writeConfigurationKeys(w, c, context);
    // True only when save succeeds. On failure the report goes to the context's UI; the tests show
    // a message only with ShowINIErrors set, and the old file left whole.
    if (c.save()) return true;
    reportConfigWriteFailure(c, w, context.ui);
    return false;
}

}  // namespace orvo
