#pragma once

#include <string>

#include "resources/texts.h"

namespace vorlan {

// Why a file operation failed, in the program's language for the common causes (no permission,
// a read-only disk, a full disk, a missing folder, an input/output error: keys 23 to 27 of
// DATEI; a folder where a file was meant: key 402); any other system text stands as it is.
// `systemText` is the system's description of the failure as the file functions give it.
std::string FailureReason(const std::string& systemText, const CVermischtes& texts);

// The one sentence of a file that could not be read: key 401 of DATEI with the path and the
// reason, a missing permission being one to read (key 400).
std::string NotReadMessage(const std::string& path, const std::string& systemText,
                           const CVermischtes& texts);

// The one sentence of a file that was not written: key 28 of DATEI with the path and the reason.
std::string NotWrittenMessage(const std::string& path, const std::string& systemText,
                              const CVermischtes& texts);

}  // namespace vorlan
