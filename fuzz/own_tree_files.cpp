// The first run's readers of the own tree's files: OWNTREE.LST, the folders
// to lay out, and an earlier local texmf.cnf, which the new one keeps. The
// input is the list, then after a NUL the earlier texmf.cnf, then the own
// folder.
// - A listed folder stays below the own folder: it is relative and never
//   climbs out with "..".
// - The new texmf.cnf sets TEXMFHOME and VARTEXFONTS once each, to the own
//   tree, and no other line sets them; every other line of the earlier one
//   stays, in order.
#include <string>
#include <vector>

#include "core/text.h"
#include "fuzz/fuzz_input.h"
#include "setup/own_tex_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    using fuzz::check;
    std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 3);
    for (const std::string& folder : ownTreeFolders(split(parts[0], '\n'))) {
        check(!folder.empty() && folder.front() != '/', "a folder is relative", folder);
        for (const std::string& step : split(folder, '/')) check(step != "..", "a folder stays in the tree", folder);
    }

    const std::string earlier = fuzz::part(parts, 1);
    std::string own = fuzz::part(parts, 2);
    if (own.empty()) own = "/home/u/texfiles/";
    const std::string tree = ownTexmfTree(own);
    if (!kpathseaReadsPathAsWritten(tree)) return 0;
    const std::string written = localTexmfCnf(earlier, tree);
    std::vector<std::string> kept;
    int home = 0, fonts = 0;
    auto setsOwnVariable = [](const std::string& line) {
        std::size_t equals = line.find('=');
        std::string name = equals == std::string::npos ? std::string() : trim(line.substr(0, equals));
        return name == "TEXMFHOME" || name == "VARTEXFONTS";
    };
    for (const std::string& line : split(written, '\n')) {
        if (line == "TEXMFHOME = " + tree) ++home;
        else if (line == "VARTEXFONTS = " + tree + "/fonts") ++fonts;
        else check(!setsOwnVariable(line), "no other line sets the own tree's variables", line);
        kept.push_back(line);
    }
    check(home == 1 && fonts == 1, "the own tree's two settings, once each", written);
    std::size_t next = 0;
    for (const std::string& line : split(earlier, '\n')) {
        if (setsOwnVariable(line)) continue;
        while (next < kept.size() && kept[next] != line) ++next;
        check(next < kept.size(), "every other line is kept in order", line);
        ++next;
    }
    return 0;
}
