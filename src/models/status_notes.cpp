/*
 * Builds the status bar's note from a text chosen by file kind, followed by the path.
 */
#include "models/status_notes.h"

namespace vorlan {

std::string WrittenNote(const CVermischtes& texts, WrittenFile kind, const std::string& path) {
    const char* key = kind == WrittenFile::Project ? "2" : kind == WrittenFile::Csv ? "3" : "4";
    return texts.GetString("STATUS", key) + " " + path;
}

}  // namespace vorlan
