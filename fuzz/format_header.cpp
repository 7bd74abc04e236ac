// Format generation's reader: the header of a format input file (*.FOR),
// whose values go into the dialog's fields, the dump script and the format
// lists. The input is the file; after a NUL, a pattern file name.
// - Each header value is one line without control characters.
// - LANGUAGE.DAT and HYPHEN.TEX have their four header lines and one or
//   two lines a language.
// - The dump script adds exactly two lines to a list: the values stay in
//   their quotes.
#include <string>
#include <vector>

#include "core/text.h"
#include "dialogs/format_work_files.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    using fuzz::check;
    std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 2);
    const FormatHeader header = readFormatHeader(parts[0]);
    for (const std::optional<std::string>* value : {&header.description, &header.progname, &header.iniOptions}) {
        if (!*value) continue;
        for (unsigned char c : **value) check(c >= 0x20 && c != 0x7f, "a header value has no control character", **value);
        check(trim(**value) == **value, "a header value is trimmed", **value);
    }

    const std::string description = header.description.value_or("LaTeX");
    const std::vector<HyphenLanguage> languages {{description, fuzz::part(parts, 1)}, {"dutch", "nehyph.tex"}};
    auto countLines = [](const std::string& text) {
        std::size_t lines = 0;
        for (char c : text) lines += c == '\n';
        return lines;
    };
    // A pattern file name with line breaks adds lines of its own; the
    // header and the language numbers stay.
    const std::string dat = languageDat(languages);
    check(startsWith(dat, "% File    : LANGUAGE.DAT\n"), "LANGUAGE.DAT's header", dat);
    check(countLines(dat) >= 6, "LANGUAGE.DAT has a line a language", dat);
    const std::string hyphen = hyphenTex(languages);
    check(hyphen.find("\\language=1\n") != std::string::npos, "the second language is number 1", hyphen);

    const std::string script = dumpScript({formatFileName(header.progname.value_or("x"), ".fmt"), description,
                                           "etex", header.progname.value_or(""), "/opt/orvo/", "/home/u/lists/"});
    std::size_t descriptionLines = 0;
    for (const std::string& line : split(script, '\n'))
        descriptionLines += startsWith(line, "description='");
    check(descriptionLines == 1, "the description is one line of the script", script);
    return 0;
}
