#include "resources/language_switch.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

// Source folder, file name; the source is <folder>/<language>/<name>, the target <folder>/<name>.
struct SwitchedFile {
    const char* folder;
    const char* name;
};

constexpr SwitchedFile kSwitchedFiles[] = {
    {"INI", "strings.txt"}, {"INI", "menues.txt"},   {"INI", "types.txt"},
    {"INI", "Headers.txt"}, {"INI", "Tooltips.txt"}, {"hlp", "Benutzerhandbuch.pdf"},
    {"pic", "Splash1.bmp"}, {"pic", "Splash2.bmp"},  {"pic", "Splash3.bmp"},
    {"pic", "Splash4.bmp"}, {"pic", "Splash5.bmp"},
};

bool PlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// Language folders on disk may be named in UTF-8 or in Windows-1252.
std::string SourceFile(const ProgramFolders& folders, const std::string& language,
                       const SwitchedFile& file) {
    const std::string relative = std::string(file.folder) + "/" + language + "/" + file.name;
    std::string source = folders.DataFile(relative);
    if (PathExists(source))
        return source;
    if (const auto legacy = Utf8ToCp1252(language); legacy && *legacy != language) {
        source = folders.DataFile(std::string(file.folder) + "/" + *legacy + "/" + file.name);
    }
    return source;
}

}  // namespace

std::vector<std::string> ReadLanguageNames(const std::string& iniFolder) {
    std::vector<std::string> names;
    std::string content;
    if (ReadFileBytes(ResolveInFolder(iniFolder, "LANG.TXT"), content) != ReadStatus::Ok) {
        return names;
    }
    std::size_t begin = 0;
    while (begin < content.size()) {
        const auto feed = content.find('\n', begin);
        const std::string_view line = Trim(std::string_view(content).substr(
            begin, feed == std::string::npos ? std::string::npos : feed - begin));
        if (!line.empty())
            names.push_back(Cp1252ToUtf8(line));
        begin = feed == std::string::npos ? content.size() : feed + 1;
    }
    return names;
}

bool SwitchLanguage(const ProgramFolders& folders, const std::string& language,
                    std::string* error) {
    if (!PlainFolderName(language)) {
        if (error)
            *error = SystemErrorText(EINVAL);
        return false;
    }
    bool allCopied = true;
    for (const SwitchedFile& file : kSwitchedFiles) {
        const std::string source = SourceFile(folders, language, file);
        if (!PathExists(source))
            continue;
        const std::string target = folders.WritableFile(std::string(file.folder) + "/" + file.name);
        std::error_code ignored;
        std::filesystem::create_directories(FolderOf(target), ignored);
        std::string failure;
        if (!CopyFileReplacing(source, target, &failure) && allCopied) {
            allCopied = false;
            if (error)
                *error = failure;
        }
    }
    return allCopied;
}

}  // namespace vorlan
