/*
 * Resolves the per-user folders from environment variables and falls back on the home folder for
 * the config, data and state homes. HomeFolder is the root of those fallbacks, so when it comes
 * back empty they are empty too unless their variable is set. The environment is read afresh on
 * each call and nothing is cached. Only MadeSubfolder and DocumentsFolder create folders.
 */
#include "resources/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

std::string AbsoluteEnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // A relative value counts as unset, and so does an empty one, whose first character is the
    // terminating zero.
    if (value == nullptr || value[0] != '/')
        return {};
    return WithTrailingSlash(value);
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a quoted path, absolute or starting with
// $HOME.
std::string DocumentsFromUserDirs(const std::string& home) {
    std::string content;
    // DocumentsFolder calls this only with a home folder at hand, so the config home is not empty
    // here.
    if (ReadFileBytes(ConfigHomeFolder() + "user-dirs.dirs", content) != ReadStatus::Ok)
        return {};
    const std::string_view prefix = "XDG_DOCUMENTS_DIR=";
    std::size_t begin = 0;
    while (begin < content.size()) {
        const auto feed = content.find('\n', begin);
        const std::string_view line = Trim(std::string_view(content).substr(
            begin, feed == std::string::npos ? std::string::npos : feed - begin));
        // A last line without a line feed sets begin to the size, which ends the loop after that
        // line.
        begin = feed == std::string::npos ? content.size() : feed + 1;
        if (!line.starts_with(prefix))
            continue;
        std::string_view value = line.substr(prefix.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with("$HOME")) {
            if (home.empty())
                return {};
            const std::string_view rest = value.substr(5);
            // home ends with '/', so the slash after $HOME is dropped: the comparison counts as 1
            // when rest starts with '/', else as 0. With home "/home/u/", "$HOME/Texte" gives
            // "/home/u/Texte".
            return rest.empty() ? home : home + std::string(rest.substr(rest.front() == '/'));
        }
        // The first matching line decides: a relative path here gives an empty result and later
        // lines are not looked at.
        return value.starts_with("/") ? std::string(value) : std::string();
    }
    return {};
}

// The folder an XDG base-directory variable names when it is absolute, else `underHome` in the
// home folder.
std::string BaseFolder(const char* variable, const char* underHome) {
    if (std::string folder = AbsoluteEnvironmentFolder(variable); !folder.empty())
        return folder;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + underHome;
}

}  // namespace

std::string HomeFolder() {
    if (const std::string home = AbsoluteEnvironmentFolder("HOME"); !home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // A user without an account entry gives return value 0 with a null result, so both are tested.
    // pw_dir points into buffer and is copied into the returned string before buffer goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/') {
        return WithTrailingSlash(result->pw_dir);
    }
    return {};
}

std::string ConfigHomeFolder() {
    return BaseFolder("XDG_CONFIG_HOME", ".config/");
}

std::string DataHomeFolder() {
    return BaseFolder("XDG_DATA_HOME", ".local/share/");
}

std::string StateHomeFolder() {
    return BaseFolder("XDG_STATE_HOME", ".local/state/");
}

std::string MadeSubfolder(const std::string& base, const std::string& sub) {
    if (base.empty())
        return {};
    const std::string folder = base + sub;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    return error ? std::string() : folder;
}

std::string RuntimeFolder() {
    return AbsoluteEnvironmentFolder("XDG_RUNTIME_DIR");
}

std::string UserDataFolder() {
    const std::string data = DataHomeFolder();
    return data.empty() ? std::string() : data + "vorlan/";
}

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    std::string documents = DocumentsFromUserDirs(home);
    if (documents.empty())
        documents = home + "Documents";
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    // Whether the folder exists now decides, so a failed creation needs no handling of its own.
    return WithTrailingSlash(IsDirectory(documents) ? documents : home);
}

}  // namespace vorlan
