#pragma once
// A small LaTeX document for the spell-checker's tests, with three
// misspelled English words: "smple" in running text inside \textbf{},
// "wrogn" in a comment and "mispeled" in math. Every other word is right in
// en_US, and the names in arguments (the label, the citation, the package)
// would be wrong if they were read.
namespace orvo::test {

inline constexpr const char* kMisspelledDocument =
    "\\documentclass[a4paper]{article}\n"
    "\\usepackage{amsmath}\n"
    "\\begin{document}\n"
    "\\section{Introduction}\\label{sec:intrx}\n"
    "This is a \\textbf{smple} document about spelling. % a wrogn remark\n"
    "See \\ref{sec:intrx} and \\cite{knuthxx} for the details, all 100\\% of them.\n"
    "The formula $x = \\mathrm{mispeled}$ is math.\n"
    "\\begin{equation}\n"
    "  y = \\sqrt{zqx}\n"
    "\\end{equation}\n"
    "\\end{document}\n";

}  // namespace orvo::test
