/*
 * Fixture for running the batch scripts. Each test gets a temporary directory with a document
 * folder inside it. script() runs orvocmd with /c on the named staged script, with the document
 * folder as the working directory. Static helpers count how often a program appears at the start
 * of an output line.
 */
#pragma once
// Runs the staged batch scripts through orvocmd as the workbench runs them,
// in a fresh document folder, with TeX Live.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/orvo_process.h"
#include "tests/run_program.h"
#include "tests/temp_dir.h"

namespace orvo::test {

inline int count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character past each match, so overlapping matches are counted too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

inline std::string latexDocument(const std::string& body) {
    return "\\documentclass{article}\n\\begin{document}\n" + body + "\n\\end{document}\n";
}

class BatchScriptRig : public ::testing::Test {
protected:
    TempDir temp;
    std::string folderName;
    std::string folder;

    explicit BatchScriptRig(std::string name = "doc folder/")
        : folderName(std::move(name)), folder(temp.path() + folderName) {
        // Writing an empty file makes the folder exist before a script is started in it.
        temp.write(folderName + ".keep", "");
    }

    ProgramRun script(const std::string& name, std::vector<std::string> arguments, Variables variables = {}) {
        arguments.insert(arguments.begin(), {stageFolder() + "orvocmd", "/c", stageFolder() + name});
        // emplace leaves any DISPLAY the caller passed unchanged.
        variables.emplace("DISPLAY", "");
        return runProgram(arguments, folder, variables, 120000);
    }
    bool exists(const std::string& name) const { return ::access((folder + name).c_str(), F_OK) == 0; }
    void write(const std::string& name, const std::string& content) { temp.write(folderName + name, content); }
    std::string read(const std::string& name) const { return temp.read(folderName + name); }
    // Lines that start a program the scripts run, as they print them.
    static int runsOf(const std::string& output, const std::string& program) {
        // The leading newline lets a program on the first output line count. The trailing blank
        // keeps "latex" from matching "pdflatex" or "latexmk" lines.
        return count("\n" + output, "\n" + program + " ");
    }
    static int texRuns(const std::string& output) { return runsOf(output, "latex"); }
};

}  // namespace orvo::test
