/*
 * Tests DocumentParameters against a fake file system and a fake main window. The first test
 * checks that an unreadable parameter file is returned by both read() and write() and is never
 * written. The second checks that the report names the file and the reason. The third checks that
 * a readable file is taken, a failing write is returned, and having no document writes nothing.
 */
#include "core/document_parameters.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/parameter_file.h"
#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

// The tests expect this path for main file paper.tex in /docs/, and compare every returned failure
// against it.
constexpr const char* kParameterFile = "/docs/paper.ORVOPAR";

class DocumentParametersTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeMainWindowView view;
    Workbench w;
    DocumentParameters parameters {w, view, files};

    DocumentParametersTest() {
        // The main file must exist on disk, or write() returns before it looks at the parameter
        // file.
        files.addFile("/docs/paper.tex", "\\relax\n");
        w.mainPath = "/docs/";
        w.MainFileName = "paper.tex";
        w.Format = "LaTeX";
    }
};

// A FIFO must not be waited on, and a file without permission must not be
// taken for a missing one and replaced.
TEST_F(DocumentParametersTest, AParameterFileThatCannotBeReadIsReportedAndNeverReplaced) {
    const FileError cases[] = {{FileError::Kind::NotRegularFile, 0}, {FileError::Kind::System, EACCES}};
    // Each case marks the same path unreadable in its own way. read() and write() must both return
    // it, and the file must get zero writes.
    for (const FileError& error : cases) {
        SCOPED_TRACE(int(error.kind));
        files.unreadable[kParameterFile] = error;
        std::optional<FileFailure> unread = parameters.read();
        ASSERT_TRUE(unread);
        EXPECT_EQ(unread->path, kParameterFile);
        EXPECT_EQ(unread->error.kind, error.kind);
        EXPECT_EQ(w.Format, "LaTeX") << "the choices in force stay";

        std::optional<FileFailure> unwritten = parameters.write(w.MainFileName, w.mainPath, "");
        ASSERT_TRUE(unwritten);
        EXPECT_EQ(unwritten->path, kParameterFile);
        EXPECT_EQ(files.writesTo(kParameterFile), 0);
    }
}

TEST_F(DocumentParametersTest, TheReportNamesTheFileAndTheReason) {
    FakeUserInteraction ui;
    // With a default workbench's uiStrings, the English texts are expected in both the box and the
    // log.
    reportUnreadableParameterFile({kParameterFile, {FileError::Kind::NotRegularFile, 0}}, w.uiStrings, ui);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, std::string("Orvo couldn't read the parameter file ") + kParameterFile +
                                    ": not a regular file. The document keeps the choices in force, and the file "
                                    "is left as it is.");
    EXPECT_EQ(ui.logged, std::vector<std::string> {std::string("couldn't read ") + kParameterFile +
                                                    ": not a regular file"});
}

TEST_F(DocumentParametersTest, AReadableFileIsTakenAndAFailedWriteIsReturned) {
    // The file is written while Format is "LaTeX" and Format is then changed. Seeing "LaTeX" again
    // after read() proves the file's values were taken.
    files.addFile(kParameterFile, parameterFileText(w, "/docs/chap1.tex"));
    w.Format = "pdfLaTeX";
    EXPECT_FALSE(parameters.read());
    EXPECT_EQ(w.Format, "LaTeX");
    EXPECT_FALSE(parameters.write(w.MainFileName, w.mainPath, ""));
    EXPECT_EQ(files.writesTo(kParameterFile), 1);

    // With failWrites set, the fake fails writes with ENOSPC, which the returned failure must
    // carry.
    files.failWrites = true;
    std::optional<FileFailure> failure = parameters.write(w.MainFileName, w.mainPath, "");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, kParameterFile);
    EXPECT_EQ(failure->error.code, ENOSPC);
    // An empty main file name returns nothing even while writes fail, because nothing is
    // attempted.
    EXPECT_FALSE(parameters.write("", w.mainPath, "")) << "no document, nothing to write";
}

}  // namespace
}  // namespace orvo
