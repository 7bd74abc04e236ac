// The boxes whose texts have no designed message line, shown with the shipped
// UI-string files: in German with DE.SCR, and with US.SCR exactly as the
// English wording built into the program.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "core/box_texts.h"
#include "core/config_file.h"
#include "core/file_errors.h"
#include "core/document_parameters.h"
#include "core/main_window_messages.h"
#include "dialogs/conversion_dialog.h"
#include "dialogs/folder_chooser_dialog.h"
#include "dialogs/graphics_dialog.h"
#include "dialogs/new_folder_dialog.h"
#include "platform/fake/fake_mount_monitor.h"
#include "platform/fake/fake_mount_table.h"
#include "platform/fake/fake_system_info.h"
#include "setup/support_report.h"
#include "tests/dialog_rig.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// The INI path appears verbatim in both INI cases' expected texts.
constexpr const char* kIniFile = "/home/u/.config/orvo/ORVO.INI";

class NullChooserView : public FolderChooserView {
public:
    void showCaption(const std::string&) override {}
    void showRoots(const std::vector<FolderRoot>&) override {}
    void showSelection(const FolderPlace&) override {}
    void showSubfoldersChanged(const std::string&) override {}
    void closeWindow() override {}
};

class NullNewFolderView : public NewFolderView {
public:
    void closeWindow() override {}
};

class NullConversionView : public ConversionView {
public:
    void showConversions(const std::vector<std::string>&) override {}
    void showInput(const std::string&) override {}
    void showOutput(const std::string&) override {}
    void closeWindow() override {}
};

class NullGraphicsView : public GraphicsView {
public:
    void showTypes() override {}
    void showState() override {}
};

// Loads the shipped UI-string file for the language before any dialog or report is built, so every
// box takes its wording from it.
struct BoxRig : test::DialogRig {
    explicit BoxRig(const char* language) { workbench.uiStrings = shippedLines(language); }
};

// Creates /home/u/tex in the fake file system first so the chooser can open there. It then asks
// the new-folder dialog to make `name` inside it. The box shows the folder, a slash and the name,
// for example /home/u/tex/a/b for "a/b".
void newFolderNamed(BoxRig& rig, const std::string& name) {
    FakeMountTable mounts;
    FakeMountMonitor monitor;
    NullChooserView chooserView;
    FolderChooserDialog chooser(chooserView, {rig.files, mounts, monitor, "/home/u"});
    rig.files.addDirectory("/home/u/tex");
    chooser.open("web2c", "/home/u/tex");
    NullNewFolderView view;
    NewFolderDialog(chooser, view, {rig.files, rig.ui, rig.workbench.uiStrings}).ok(name);
}

// The name only labels the trace. The show function makes exactly one box appear, and the two
// texts are what that box must read under DE.SCR and US.SCR.
struct Case {
    const char* name;
    std::function<void(BoxRig&)> show;
    const char* german;
    const char* english;
};

const Case kCases[] = {
    {"an INI file that cannot be written",
     [](BoxRig& rig) {
         // The failing write makes save fail. ShowINIErrors is set before the report, so the
         // failure is shown as a box.
         rig.files.failWrites = true;
         ConfigFile config(rig.files, kIniFile);
         config.save();
         rig.workbench.ShowINIErrors = true;
         reportConfigWriteFailure(config, rig.workbench, rig.ui);
     },
     "Orvo konnte die INI-Datei /home/u/.config/orvo/ORVO.INI nicht schreiben",
     "Orvo couldn't write the INI file /home/u/.config/orvo/ORVO.INI"},
    {"an INI file that cannot be read",
     [](BoxRig& rig) {
         // The file exists, but reading it fails with EACCES. That reason shows as "Keine
         // Berechtigung" in German and "Permission denied" in English.
         rig.files.addFile(kIniFile, "[System]\n");
         rig.files.unreadable[kIniFile] = {FileError::Kind::System, EACCES};
         reportUnreadableConfigFile(ConfigFile(rig.files, kIniFile), rig.workbench.uiStrings, rig.ui);
     },
     "Orvo konnte die INI-Datei /home/u/.config/orvo/ORVO.INI nicht lesen: Keine Berechtigung. Orvo startet mit "
     "seinen Standardeinstellungen und lässt die Datei unverändert.",
     "Orvo couldn't read the INI file /home/u/.config/orvo/ORVO.INI: Permission denied. Orvo starts with its "
     "default settings and leaves the file as it is."},
    {"a parameter file that cannot be read",
     [](BoxRig& rig) {
         // The path, with its "$s" and blank, must appear unchanged in both texts.
         reportUnreadableParameterFile({"/docs/$s paper.ORVOPAR", {FileError::Kind::NotRegularFile, 0}},
                                       rig.workbench.uiStrings, rig.ui);
     },
     "Orvo konnte die Parameterdatei /docs/$s paper.ORVOPAR nicht lesen: keine reguläre Datei. Das Dokument behält "
     "die geltenden Einstellungen, und die Datei bleibt unverändert.",
     "Orvo couldn't read the parameter file /docs/$s paper.ORVOPAR: not a regular file. The document keeps the "
     "choices in force, and the file is left as it is."},
    {"a new folder name with a slash", [](BoxRig& rig) { newFolderNamed(rig, "a/b"); },
     "Orvo konnte den Ordner /home/u/tex/a/b nicht anlegen: ein Ordnername darf kein \"/\" enthalten.",
     "Orvo couldn't create the folder /home/u/tex/a/b: a folder name cannot contain \"/\"."},
    {"a new folder name with a line break", [](BoxRig& rig) { newFolderNamed(rig, "a\nb"); },
     "Orvo konnte den Ordner /home/u/tex/a\nb nicht anlegen: ein Ordnername darf keinen Zeilenumbruch enthalten.",
     "Orvo couldn't create the folder /home/u/tex/a\nb: a folder name cannot contain a line break."},
    {"a new folder named \"..\"", [](BoxRig& rig) { newFolderNamed(rig, ".."); },
     "Orvo konnte den Ordner /home/u/tex/.. nicht anlegen: \"..\" bezeichnet einen Ordner, den es immer gibt.",
     "Orvo couldn't create the folder /home/u/tex/..: \"..\" names a folder that is always there."},
    {"no conversion scripts",
     [](BoxRig& rig) {
         // The folder does not exist in the fake file system, so the dialog finds no scripts under
         // /nowhere/CONVERT/. The two chosen files answer the input and output pickers in that
         // order.
         rig.workbench.OrvoBTMDir = "/nowhere/";
         NullConversionView view;
         ConversionDialog dialog(rig.context, view, [] {});
         dialog.open();
         rig.ui.chosenFiles = {"/home/u/a.tex", "/home/u/a.rtf"};
         dialog.chooseInput();
         dialog.chooseOutput();
         dialog.convert();
     },
     "In /nowhere/CONVERT/ gibt es keine Konvertierungsskripte",
     "There are no conversion scripts in /nowhere/CONVERT/"},
    {"no list of graphics types",
     [](BoxRig& rig) {
         // The fake file system has no graphtyp.lst under this folder, so opening the dialog
         // reports the missing list.
         rig.workbench.OrvoSelectionsOptionsDir = "/opt/orvo/";
         NullGraphicsView view;
         GraphicsDialog(rig.context, view, [] {}).open();
     },
     "Orvo konnte die Liste der Grafiktypen /opt/orvo/graphtyp.lst nicht lesen. Der Konverter richtet sich nach den "
     "Dateiendungen.",
     "Orvo couldn't read the list of graphics types /opt/orvo/graphtyp.lst. The converter will go by the files' "
     "extensions."},
    {"a support report that cannot be saved",
     [](BoxRig& rig) {
         // With writes failing, the expected texts show the save reported as "No space left on
         // device".
         rig.files.failWrites = true;
         FakeSystemInfo system;
         SupportReport(rig.workbench, {rig.files, rig.ui, system, rig.launcher, rig.mainWindow})
             .save("/home/u/report.txt", "text");
     },
     "Orvo konnte /home/u/report.txt nicht schreiben: Auf dem Gerät ist kein Speicherplatz mehr verfügbar. Der "
     "Bericht steht weiterhin im Fenster.",
     "Orvo couldn't write /home/u/report.txt: No space left on device. The report is still in the window."},
    {"a file name with a line break",
     [](BoxRig& rig) {
         refuseUnkeepableFileName(rig.mainWindow, rig.ui, rig.workbench.uiStrings, "/docs/a\nb.tex");
     },
     "Der Dateiname\n/docs/a\nb.tex\nenthält einen Zeilenumbruch, den Orvo nicht in seinen Einstellungen speichern "
     "kann. Benennen Sie die Datei um und wählen Sie sie erneut.",
     "The file name\n/docs/a\nb.tex\nholds a line break, which Orvo cannot keep in its settings. Rename the file "
     "and choose it again."},
};

// Each case runs once per file, in a fresh rig, so the single box checked is the one this case
// raised.
TEST(BoxLanguage, EachBoxSpeaksTheLanguageOfTheUiStringFile) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const auto& [file, expected] : {std::pair {"DE.SCR", c.german}, std::pair {"US.SCR", c.english}}) {
            BoxRig rig(file);
            c.show(rig);
            // Stops the case when no box or more than one box appeared, before the text is
            // indexed.
            ASSERT_EQ(rig.ui.shown.size(), 1u) << file;
            EXPECT_EQ(rig.ui.shown[0].text, expected) << file;
        }
    }
}

// For every entry from 0 to kCount-1, US.SCR must give the same text as an empty list, which
// yields the built-in wording. DE.SCR must differ from it. "A" and "B" fill the placeholders, so
// these take part in the comparison.
TEST(BoxLanguage, TheUsFileHoldsTheBuiltInWordingByteForByte) {
    const std::vector<std::string> us = shippedLines("US.SCR");
    const std::vector<std::string> de = shippedLines("DE.SCR");
    for (int entry = 0; entry < int(BoxText::kCount); ++entry) {
        const BoxText which = BoxText(entry);
        EXPECT_EQ(boxText(us, which, {"A", "B"}), boxText({}, which, {"A", "B"})) << "entry " << entry;
        EXPECT_NE(boxText(de, which, {"A", "B"}), boxText({}, which, {"A", "B"})) << "entry " << entry;
    }
}

// Calling fileErrorText without a list gives the system's words, the reference for each case.
// US.SCR must keep them. DE.SCR must give the listed German, or the system's words where the entry
// is nullptr, as for EBUSY.
TEST(BoxLanguage, TheCommonReasonsAFileFailsWithAreTranslatedAndTheRestAreTheSystems) {
    struct Case {
        FileError error;
        const char* german;
    };
    using Kind = FileError::Kind;
    // An errno of 0 carries no system reason, so the kind alone decides the German: "keine
    // reguläre Datei", "keine solche Datei" or "unbekannter Fehler".
    const Case cases[] = {
        {{Kind::NotRegularFile, 0}, "keine reguläre Datei"},
        {{Kind::Missing, 0}, "keine solche Datei"},
        {{Kind::System, 0}, "unbekannter Fehler"},
        {{Kind::System, EACCES}, "Keine Berechtigung"},
        {{Kind::System, EPERM}, "Die Operation ist nicht erlaubt"},
        {{Kind::Missing, ENOENT}, "Datei oder Verzeichnis nicht gefunden"},
        {{Kind::System, ENOSPC}, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        {{Kind::System, EDQUOT}, "Der zugewiesene Speicherplatz (Quota) ist überschritten"},
        {{Kind::System, EROFS}, "Das Dateisystem ist nur lesbar"},
        {{Kind::System, EISDIR}, "Ist ein Verzeichnis"},
        {{Kind::System, ENOTDIR}, "Ist kein Verzeichnis"},
        {{Kind::System, EEXIST}, "Die Datei existiert bereits"},
        {{Kind::System, ENAMETOOLONG}, "Der Dateiname ist zu lang"},
        {{Kind::System, EIO}, "Eingabe-/Ausgabefehler"},
        {{Kind::System, ELOOP}, "Zu viele Ebenen symbolischer Verknüpfungen"},
        {{Kind::System, EBUSY}, nullptr},  // not translated: the system's words
    };
    const std::vector<std::string> us = shippedLines("US.SCR");
    const std::vector<std::string> de = shippedLines("DE.SCR");
    for (const Case& c : cases) {
        const std::string system = fileErrorText(c.error);
        SCOPED_TRACE(system);
        EXPECT_EQ(fileErrorText(c.error, us), system) << "US keeps the words of the log";
        EXPECT_EQ(fileErrorText(c.error, de), c.german ? std::string(c.german) : system);
    }
}

}  // namespace
}  // namespace orvo
