#pragma once

#include <string>

namespace vorlan {

// Folders are kept with a trailing '/', so that a file name can be appended directly.
std::string WithTrailingSlash(std::string folder);

// The program's own files may differ in case from the names the program asks for (strings.txt
// for STRINGS.TXT). `relative` is resolved below `folder` one component at a time: a component
// that exists exactly is taken as it is, otherwise the first entry of the folder that equals it
// without regard to case. A component that cannot be found is kept as given, so the result
// names the place where a new file would be created. Only the components below `folder` are
// ever changed; the folder itself is used as it stands.
std::string ResolveInFolder(const std::string& folder, const std::string& relative);

// A full path whose last component is resolved in its folder as above.
std::string ResolvePath(const std::string& path);

bool IsDirectory(const std::string& path);

// The last component and the part before it (with its trailing '/').
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);

}  // namespace vorlan
