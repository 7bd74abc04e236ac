/*
 * Tests first-run detection and the whole first run on fake machines built from a file system,
 * environment, program output and user interaction. detectTexLive is checked case by case: where
 * kpsewhich is found on PATH, and what its `-var-value` answers make of the root, bin and
 * documentation folders. The fixture then runs FirstRunSetup, unattended or through a scripted
 * dialog, and inspects the workbench fields, the files left on the machine and the program calls
 * made. Program answers are keyed by the whole command line, so each key must name the kpsewhich
 * that detection will actually run.
 */
#include "setup/first_run_setup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/shipped_data.h"

#include "core/workbench.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_program_output.h"
#include "platform/fake/fake_user_interaction.h"
#include "setup/first_run_dialog.h"

namespace orvo {
namespace {

// Every case's machine holds kpsewhich both in the TeX Live bin folder and in the relative "bin/".
// Only PATH and the answers change. In "folder above TEXMFDIST", TEXMFROOT answers "\n", which
// trims to empty. The root is then the parent of /usr/share/texlive/texmf-dist, which is
// /usr/share/texlive/, and it is kept because that folder exists.
TEST(DetectTexLiveTest, FindsKpsewhichOnPathAndAsksItForTheRoot) {
    struct Case {
        const char* name;
        std::string path;
        std::map<std::string, std::string> answers;
        const char* rootDir;
        const char* binDir;
    };
    // Answer keys are this full path plus the arguments, because detection runs the kpsewhich it
    // found on PATH.
    const std::string tl = "/usr/local/texlive/2023/bin/x86_64-linux/kpsewhich";
    const Case cases[] = {
        {"TEXMFROOT", "/usr/bin:/usr/local/texlive/2023/bin/x86_64-linux",
         {{tl + " -var-value TEXMFROOT", "/usr/local/texlive/2023\n"}}, "/usr/local/texlive/2023/",
         "/usr/local/texlive/2023/bin/x86_64-linux/"},
        {"folder above TEXMFDIST", "/usr/local/texlive/2023/bin/x86_64-linux/",
         {{tl + " -var-value TEXMFROOT", "\n"}, {tl + " -var-value TEXMFDIST", "/usr/share/texlive/texmf-dist\n"}},
         "/usr/share/texlive/", "/usr/local/texlive/2023/bin/x86_64-linux/"},
        {"root that does not exist", "/usr/local/texlive/2023/bin/x86_64-linux",
         {{tl + " -var-value TEXMFROOT", "/nowhere/texlive"}}, "", "/usr/local/texlive/2023/bin/x86_64-linux/"},
        {"no answer", "/usr/local/texlive/2023/bin/x86_64-linux", {}, "", "/usr/local/texlive/2023/bin/x86_64-linux/"},
        {"relative entries are not searched", "bin::/usr/bin", {}, "", ""},
        {"not on PATH", "/usr/bin:/bin", {{"kpsewhich -var-value TEXMFROOT", "/usr/share/texlive"}},
         "/usr/share/texlive/", ""},
    };
    // Fresh fakes for each case, so no file or answer of one case reaches the next.
    for (const Case& c : cases) {
        FakeFileSystem files;
        files.addFile(tl);
        files.addFile("bin/kpsewhich");
        files.addDirectory("/usr/share/texlive");
        files.addDirectory("/usr/local/texlive/2023");
        FakeEnvironment environment;
        environment.variables["PATH"] = c.path;
        FakeProgramOutput programs;
        programs.answers = c.answers;
        TexLiveLocation found = detectTexLive(files, environment, programs);
        EXPECT_EQ(found.rootDir, c.rootDir) << c.name;
        EXPECT_EQ(found.binDir, c.binDir) << c.name;
    }
}

// The documentation tree is TEXMFDIST with a single trailing slash plus "doc/", kept only when
// that folder exists. An answer that already ends in '/' still gives one slash.
// /opt/bare/texmf-dist exists but has no doc folder, so docDir stays empty.
TEST(DetectTexLiveTest, TheDocumentationTreeIsTheDocFolderOfTexmfdist) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> answers;
        const char* docDir;
    };
    // PATH is /usr/bin, so detection asks /usr/bin/kpsewhich and the key must name that path.
    const std::string ask = "/usr/bin/kpsewhich -var-value TEXMFDIST";
    const Case cases[] = {
        {"Debian's tree", {{ask, "/usr/share/texlive/texmf-dist\n"}}, "/usr/share/texlive/texmf-dist/doc/"},
        {"an answer ending in a slash", {{ask, "/usr/share/texlive/texmf-dist/"}}, "/usr/share/texlive/texmf-dist/doc/"},
        {"a tree without documentation", {{ask, "/opt/bare/texmf-dist\n"}}, ""},
        {"no answer", {}, ""},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        files.addFile("/usr/bin/kpsewhich");
        files.addDirectory("/usr/share/texlive/texmf-dist/doc");
        files.addDirectory("/opt/bare/texmf-dist");
        FakeEnvironment environment;
        environment.variables["PATH"] = "/usr/bin";
        FakeProgramOutput programs;
        programs.answers = c.answers;
        EXPECT_EQ(detectTexLive(files, environment, programs).docDir, c.docDir) << c.name;
    }
}

// The fixture machine has HOME /home/u and kpsewhich in /usr/bin, which answers TEXMFROOT with
// /usr/share/texlive. It also has a shipped sample below /opt/orvo/samples, and /opt/orvo/ as both
// the program folder and the BTM folder.
class FirstRunDefaultsTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeEnvironment environment;
    FakeProgramOutput programs;
    FakeUserInteraction ui;
    Workbench workbench;

    // The first run as start-up calls it with nobody to answer the dialog.
    bool applyFirstRunDefaults(Workbench& w, FakeFileSystem& machine) {
        // The machine is a parameter so that a case can pass its own copy of `files`; its writes
        // then stay out of the fixture's file system.
        FirstRunSetup setup({machine, environment, programs, ui});
        // Unattended, apply takes the detected choices at once and never calls showDialog.
        setup.setUnattended(true);
        return setup.apply(w);
    }

    FirstRunDefaultsTest() {
        environment.variables = {{"HOME", "/home/u"}, {"PATH", "/usr/bin"}};
        files.addFile("/usr/bin/kpsewhich");
        files.addDirectory("/usr/share/texlive");
        // The trailing newline is as a real program prints it; detection trims it away.
        programs.answers["/usr/bin/kpsewhich -var-value TEXMFROOT"] = "/usr/share/texlive\n";
        files.addFile("/opt/orvo/samples/latexsample.tex", "sample");
        workbench.programDir = "/opt/orvo/";
        workbench.OrvoBTMDir = "/opt/orvo/";
    }
};

// The test expects the bin folder to be where kpsewhich was found on PATH, not a folder below the
// root. It expects the own tree to be HOME plus "texfiles/", and the config folder to be
// ~/.config/orvo/. Both folders must really exist on the machine afterwards.
TEST_F(FirstRunDefaultsTest, PreparesOwnTreeSampleAndConfigFolder) {
    applyFirstRunDefaults(workbench, files);
    EXPECT_EQ(workbench.Web2cDir, "/usr/share/texlive/");
    EXPECT_EQ(workbench.Web2cBINDir, "/usr/bin/");
    EXPECT_EQ(workbench.OwnTeXTreeDir, "/home/u/texfiles/");
    EXPECT_TRUE(files.directoryExists("/home/u/texfiles/"));
    EXPECT_EQ(files.readFile("/home/u/texfiles/latexsample.tex"), "sample");
    // The places the first ConfigFile names: TEXMFCNF's own folder, `BibTeXFile`.
    EXPECT_TRUE(files.directoryExists("/home/u/texfiles/texmf/web2c/"));
    EXPECT_TRUE(files.fileExists("/home/u/texfiles/texmf/bibtex/bib/mybib.bib"));
    EXPECT_EQ(workbench.iniDir, "/home/u/.config/orvo/");
    EXPECT_TRUE(files.directoryExists("/home/u/.config/orvo/"));
    EXPECT_EQ(workbench.FourDosProgram, "/opt/orvo/orvocmd");
    EXPECT_EQ(workbench.OrvoLanguage, "US");
    EXPECT_TRUE(workbench.CompileUseBTM) << "a new user's compile reruns until complete";
}

// Each case copies the machine and the workbench, but `programs` is shared. The TEXMFDIST answer
// added by the first case stays for the second, whose machine has no doc folder, so docDir is
// still empty there. Without gv on PATH the viewer is expected to be xdg-open.
TEST_F(FirstRunDefaultsTest, DocumentationFoldersAndThePostScriptViewerAreThisMachines) {
    struct Case {
        const char* name;
        bool gvInstalled;
        bool documentation;
        const char* viewer;
        const char* docDir;
    };
    const Case cases[] = {
        {"gv and the documentation tree", true, true, "gv", "/usr/share/texlive/texmf-dist/doc/"},
        {"neither: the opener and the usual defaults", false, false, "xdg-open", ""},
    };
    for (const Case& c : cases) {
        FakeFileSystem machine = files;
        if (c.gvInstalled) machine.addFile("/usr/bin/gv");
        if (c.documentation) {
            machine.addDirectory("/usr/share/texlive/texmf-dist/doc");
            programs.answers["/usr/bin/kpsewhich -var-value TEXMFDIST"] = "/usr/share/texlive/texmf-dist\n";
        }
        Workbench w = workbench;
        applyFirstRunDefaults(w, machine);
        EXPECT_EQ(w.GSView, c.viewer) << c.name;
        EXPECT_EQ(w.ManualPageDir, c.docDir) << c.name;
        EXPECT_EQ(w.HelpFilesDir, c.docDir) << c.name;
    }
}

// JabRef is tried before KBibTeX, so with both installed the choice is jabref. /opt/jabref is not
// on PATH (/usr/bin), so that case falls back to "&editor" just as with nothing installed.
TEST_F(FirstRunDefaultsTest, TheBibTeXEditorIsJabRefOrKBibTeXWhenInstalledElseTheTextEditor) {
    struct Case {
        std::vector<const char*> installed;
        const char* command;
        const char* text;
    };
    const Case cases[] = {
        {{"/usr/bin/jabref", "/usr/bin/kbibtex"}, "jabref", "JabRef"},
        {{"/usr/bin/kbibtex"}, "kbibtex", "KBibTeX"},
        {{"/opt/jabref"}, "&editor", "Orvo's text editor"},  // not on PATH
        {{}, "&editor", "Orvo's text editor"},
    };
    // The shipped list is read as lines in which a display text is followed by its command. Each
    // expected choice must appear there in that order, so another language's list can find it.
    const std::vector<std::string> usList = shippedLines("US_BIBED.LST");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        FakeFileSystem machine = files;
        for (const char* program : c.installed) machine.addFile(program);
        Workbench w = workbench;
        applyFirstRunDefaults(w, machine);
        EXPECT_EQ(w.BibTeXEditor, c.command);
        EXPECT_EQ(w.BibTeXEditorTXT, c.text);
        // The shipped list offers it under the same text.
        auto at = std::find(usList.begin(), usList.end(), c.text);
        ASSERT_NE(at, usList.end());
        // Guards the dereference of `at + 1` when the text is the list's last line.
        ASSERT_NE(at + 1, usList.end());
        EXPECT_EQ(*(at + 1), c.command);
    }
}

// The copy step passes over a file already present in the own tree, so the user's edit survives a
// repeated first run.
TEST_F(FirstRunDefaultsTest, KeepsTheUsersOwnCopyOfTheSample) {
    files.addFile("/home/u/texfiles/latexsample.tex", "edited by the user");
    applyFirstRunDefaults(workbench, files);
    EXPECT_EQ(files.readFile("/home/u/texfiles/latexsample.tex"), "edited by the user");
}

// A missing shipped sample does not stop the run: the own tree and the config folder are still
// made.
TEST_F(FirstRunDefaultsTest, GoesOnWithoutTheShippedSample) {
    files.removeFile("/opt/orvo/samples/latexsample.tex");
    applyFirstRunDefaults(workbench, files);
    EXPECT_TRUE(files.directoryExists("/home/u/texfiles/"));
    EXPECT_FALSE(files.fileExists("/home/u/texfiles/latexsample.tex"));
    EXPECT_EQ(workbench.iniDir, "/home/u/.config/orvo/");
}

// OWNTREE.LST goes into /opt/orvo/, the BTM folder, which apply makes the list directory.
// showDialog is set and fails if it is called, which proves that unattended skips an available
// dialog. The desktop entry must land under applications but not on Desktop, and the xdg-mime call
// must appear. An empty `ui.shown` means no message box appeared.
TEST_F(FirstRunDefaultsTest, AnUnattendedRunLaysOutTheOwnTreeAndJoinsTheDesktop) {
    files.addFile("/opt/orvo/OWNTREE.LST", shippedFile("OWNTREE.LST"));
    FirstRunSetup setup({files, environment, programs, ui});
    setup.setUnattended(true);
    setup.showDialog = [](FirstRunDialog&) {
        ADD_FAILURE() << "no dialog when unattended";
        return false;
    };
    ASSERT_TRUE(setup.apply(workbench));
    EXPECT_TRUE(setup.ranUnattended());
    for (const char* folder : {"tex/latex", "bibtex/bib", "bibtex/bst", "fonts/source", "metapost", "doc", "web2c"})
        EXPECT_TRUE(files.directoryExists(std::string("/home/u/texfiles/texmf/") + folder)) << folder;
    EXPECT_NE(files.readFile("/home/u/texfiles/texmf/web2c/texmf.cnf").value_or("").find(
                  "TEXMFHOME = /home/u/texfiles/texmf\n"),
              std::string::npos);
    EXPECT_TRUE(files.fileExists("/home/u/.local/share/applications/orvo.desktop"));
    EXPECT_FALSE(files.fileExists("/home/u/Desktop/orvo.desktop")) << "only Programs is ticked";
    EXPECT_NE(std::find(programs.calls.begin(), programs.calls.end(), "xdg-mime default orvo.desktop text/x-tex"),
              programs.calls.end());
    EXPECT_TRUE(ui.shown.empty());
}

// Both cases copy the machine and its programs, so Abort starts from the same untouched state as
// Start. The dialog checks the detected values and then edits them. It picks an own tree with a
// space, storage in the program folder, and no TeX file association.
TEST_F(FirstRunDefaultsTest, TheDialogsChoicesAreTakenAndItsAbortWritesNothing) {
    files.addFile("/opt/orvo/US.SCR", shippedFile("US.SCR"));
    struct Case {
        const char* name;
        bool started;
    };
    for (const Case& c : {Case {"Start", true}, Case {"Abort", false}}) {
        SCOPED_TRACE(c.name);
        FakeFileSystem machine = files;
        FakeProgramOutput machinePrograms = programs;
        FirstRunSetup setup({machine, environment, machinePrograms, ui});
        setup.showDialog = [&c](FirstRunDialog& dialog) {
            EXPECT_EQ(dialog.choices().web2cDir, "/usr/share/texlive/") << "detected";
            EXPECT_EQ(dialog.choices().ownTeXTreeDir, "/home/u/texfiles/");
            dialog.edit().ownTeXTreeDir = "/data/my tex";
            dialog.edit().storeInProgramFolder = true;
            dialog.edit().useForTeXFiles = false;
            if (!c.started) {
                dialog.abort();
                return false;
            }
            return dialog.start() == StartOutcome::Started;
        };
        Workbench w = workbench;
        // Reset right before apply, so that a zero in the Abort case proves apply wrote nothing.
        machine.writeCount = 0;
        EXPECT_EQ(setup.apply(w), c.started);
        // ranUnattended is false even after Abort, because apply decides it before showing the
        // dialog.
        EXPECT_FALSE(setup.ranUnattended());
        if (!c.started) {
            EXPECT_EQ(machine.writeCount, 0);
            EXPECT_FALSE(machine.directoryExists("/data/my tex"));
            continue;
        }
        // The chosen folder gains a trailing slash. A space is a character kpathsea reads as
        // written, so texmf.cnf is still written below it.
        EXPECT_EQ(w.OwnTeXTreeDir, "/data/my tex/");
        EXPECT_EQ(w.iniDir, "/opt/orvo/");
        EXPECT_TRUE(machine.fileExists("/data/my tex/texmf/web2c/texmf.cnf"));
        EXPECT_TRUE(machine.fileExists("/home/u/.local/share/applications/orvo.desktop"));
        EXPECT_TRUE(std::none_of(machinePrograms.calls.begin(), machinePrograms.calls.end(),
                                 [](const std::string& call) { return call.find("xdg-mime") == 0; }))
            << "Orvo for TeX files was not ticked";
    }
}

}  // namespace
}  // namespace orvo
