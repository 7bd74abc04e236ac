/*
 * Lists the keys whose values differ between two INI documents. It walks each document's keys and
 * compares them with the other document, first the new one and then the old.
 */
#include "core/config_changes.h"

#include <set>

#include "core/ini_document.h"
#include "core/text.h"

namespace orvo {
namespace {

void collect(const IniDocument& from, const IniDocument& other, std::set<std::string>& seen,
             std::vector<std::string>& changed) {
    for (const std::string& section : from.sectionNames()) {
        for (const std::string& key : from.keyNames(section)) {
            std::string name = section + "/" + key;
            // The set holds upper-cased Section/Key names, so a key already compared from after is
            // not reported again from before, whatever its case.
            if (!seen.insert(toUpper(name)).second) continue;
            if (from.value(section, key) != other.value(section, key)) changed.push_back(name);
        }
    }
}

}  // namespace

std::vector<std::string> changedKeys(const IniDocument& before, const IniDocument& after) {
    std::set<std::string> seen;
    std::vector<std::string> changed;
    collect(after, before, seen, changed);
    collect(before, after, seen, changed);
    return changed;
}

}  // namespace orvo
