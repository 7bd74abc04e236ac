// The spell-checker's part of ConfigFile on any bytes, and its position
// written back. The input is the file.
// - The spelling folder ends in '/'; a position has both edges or neither.
// - After the position is written, it reads back as written, and every
//   other key of the file reads as before: nothing else is touched.
#include <string>

#include "core/config_keys.h"
#include "core/text.h"
#include "editor/orvospell/spell_settings.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

using fuzz::check;

constexpr const char* kIniPath = "/home/u/ORVO.INI";

bool isPositionKey(const std::string& section, const std::string& key) {
    return equalsIgnoringCase(trim(section), section::OrvoSpell) &&
           (equalsIgnoringCase(trim(key), key::SpellPosX.name) || equalsIgnoringCase(trim(key), key::SpellPosY.name));
}

void checkSettings(const std::string& text) {
    FakeFileSystem files;
    files.addDirectory("/home/u");
    files.files[kIniPath] = text;
    const ConfigFile before(files, kIniPath);
    SpellSettings settings = readSpellSettings(before, "/opt/orvo/");
    check(!settings.userSpellDirectory.empty() && settings.userSpellDirectory.back() == '/',
          "the spelling folder ends in /", settings.userSpellDirectory);
    check(settings.left.has_value() == settings.top.has_value(), "both edges or neither", text);

    check(!writeSpellPosition(files, kIniPath, -31, 4097), "the position is written", text);
    const ConfigFile after(files, kIniPath);
    SpellSettings written = readSpellSettings(after, "/opt/orvo/");
    check(written.left == -31 && written.top == 4097, "the position reads back", files.files[kIniPath]);
    for (const std::string& section : before.document().sectionNames()) {
        for (const std::string& key : before.document().keyNames(section)) {
            if (isPositionKey(section, key)) continue;
            check(after.document().value(section, key) == before.document().value(section, key),
                  "every other key stays", section + "/" + key);
        }
    }
}

}  // namespace
}  // namespace orvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvo::checkSettings(std::string(orvo::fuzz::asText(data, size)));
    return 0;
}
