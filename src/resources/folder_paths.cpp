/*
 * Turns requested names into the spelling found on disk and splits paths at their last slash. Both
 * resolvers go through FindEntry, which falls back to the requested name, so a caller learns that
 * a file is missing only when it uses the result.
 */
#include "resources/folder_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "resources/cp1252.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

// lstat does not follow links, so a symbolic link whose target is gone still counts as an existing
// name.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// File names on disk are bytes; names that are not UTF-8 are compared as Windows-1252, the
// encoding the installation data comes in.
std::string AsText(const std::string& name) {
    for (unsigned char c : name) {
        if (c >= 0x80)
            return Cp1252ToUtf8(name);
    }
    return name;
}

// The folder must be empty or end with '/', because the name is appended directly; empty means the
// current directory.
std::string FindEntry(const std::string& folder, const std::string& name) {
    if (Exists(folder + name))
        return name;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                                  ::closedir);
    if (!dir)
        return name;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        // The entry is compared both as raw bytes and decoded, so one stored with the single byte
        // 0xE4 can match a name asked for in UTF-8. The raw bytes are returned, since only they
        // open the file.
        if (EqualsIgnoreCase(candidate, name) || EqualsIgnoreCase(AsText(candidate), name)) {
            return candidate;
        }
    }
    return name;
}

}  // namespace

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ResolveInFolder(const std::string& folder, const std::string& relative) {
    std::string result = folder.empty() ? std::string() : WithTrailingSlash(folder);
    std::size_t start = 0;
    // With folder "ini" and relative "de/STRINGS.TXT", the first round gives "ini/de/" and the
    // second searches there. After a trailing slash, one more round sees an empty component and
    // adds nothing.
    while (start <= relative.size()) {
        const auto slash = relative.find('/', start);
        const std::size_t end = slash == std::string::npos ? relative.size() : slash;
        const std::string component = relative.substr(start, end - start);
        if (!component.empty()) {
            result +=
                component == "." || component == ".." ? component : FindEntry(result, component);
        }
        if (slash == std::string::npos)
            break;
        result += '/';
        start = slash + 1;
    }
    return result;
}

std::string ResolvePath(const std::string& path) {
    const std::string name = FileNameOf(path);
    if (name.empty())
        return path;
    return FolderOf(path) + FindEntry(FolderOf(path), name);
}

bool IsDirectory(const std::string& path) {
    // stat follows links, so a link to a folder counts as a folder.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace vorlan
