#pragma once
// The conversions offered by "Conversion tools": the scripts in the batch
// folder's CONVERT/ subfolder, each described by its own first line. A
// script's first or second line holding ":NOREDIR" asks to run without the
// console window.
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class FileSystem;
struct Workbench;

struct ConversionScript {
    std::string description;  // one line of UTF-8, fit for a list
    std::string path;         // the script's full path
};

// The subfolder of the batch folder that holds the conversion scripts.
inline constexpr const char* kConversionFolder = "CONVERT/";

// The description a script's first line gives: the line without its first
// character (the label or comment mark that starts it), trimmed. Bytes that
// are no UTF-8 are read in the code page of `charsetName`.
std::string conversionDescription(std::string_view scriptText, std::string_view charsetName);

// Whether the first or the second line holds ":NOREDIR", in any case.
bool conversionWantsNoRedir(std::string_view scriptText);

// Every file of OrvoBTMDir + "CONVERT/" whose extension is BatchExtension
// (in any case), sorted by name. A script that cannot be read is listed with
// an empty description.
std::vector<ConversionScript> conversionScripts(const Workbench& workbench, const FileSystem& files);

// The script's marker, read now: a script that cannot be read has none.
bool scriptWantsNoRedir(const FileSystem& files, const std::string& path);

}  // namespace orvo
