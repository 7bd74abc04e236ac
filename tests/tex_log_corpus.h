#pragma once
// The corpus of real TeX logs in jobs/testdata/tex_logs (made by
// scripts/make-log-corpus), one folder per case with its doc.log.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvo::test {

// Found above the folder the test runs in, or above the test program (a
// build folder inside the source tree), as the compiler may name the test's
// file relative to the build folder.
inline std::filesystem::path texLogCorpus() {
    namespace fs = std::filesystem;
    const fs::path corpus = fs::path("jobs") / "testdata" / "tex_logs";
    std::error_code error;
    for (fs::path start : {fs::current_path(error), fs::read_symlink("/proc/self/exe", error).parent_path()}) {
        for (fs::path at = start; !at.empty(); at = at.parent_path()) {
            if (fs::is_directory(at / corpus)) return at / corpus;
            if (at == at.parent_path()) break;
        }
    }
    return corpus;
}

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The doc.log of corpus case `name`.
inline std::string corpusLog(const std::string& name) { return fileBytes(texLogCorpus() / name / "doc.log"); }

}  // namespace orvo::test
