#pragma once
// The picture beside each entry of the utilities list: what the entry does,
// told at a glance. It is read from the value alone; nothing is looked up on
// disc, so a list of any length fills at once.
#include <string_view>

namespace orvo {

enum class UtilityIcon {
    Bibliography,  // "&bibtex"
    Index,         // "&makeindex"
    Font,          // "&metafont"
    Drawing,       // "&metapost", "&graph"
    Format,        // "&makeformat"
    Conversion,    // "&conversiontools"
    Cleanup,       // "&cleanup"
    Outline,       // "&project"
    Run,           // "&run", and a program or script the entry starts
    Documentation, // "&mandoc", "&helpdoc"
    Settings,      // "&advanced"
    Address,       // a web or mail address
    Folder,        // a folder: the value ends in "/" or in "&mainpath"
    Document,      // anything else: a document the desktop opens
};

UtilityIcon utilityIconOf(std::string_view value);

}  // namespace orvo
