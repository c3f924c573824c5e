/*
 * Finds the installation and builds paths inside it, without writing to disk. FindProgramFolder
 * picks the root, PrepareProgramFolders wraps it with no language set, and the member functions
 * then follow whatever `language` holds at the time of the call.
 */
#include "resources/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "resources/file_io.h"
#include "resources/folder_paths.h"

namespace vorlan {

namespace fs = std::filesystem;

std::string ProgramFolders::IniFolder() const {
    return WithTrailingSlash(ResolveInFolder(programmOrdner, "INI"));
}

std::string ProgramFolders::LanguageIniFolder() const {
    if (language.empty())
        return IniFolder();
    return WithTrailingSlash(ResolveInFolder(IniFolder(), language));
}

std::string ProgramFolders::DataFile(const std::string& relative) const {
    // With language "English", "PIC/Splash1.bmp" is tried first as "PIC/English/Splash1.bmp". A
    // name without a slash goes straight to the common file.
    if (const auto slash = relative.find('/'); !language.empty() && slash != std::string::npos) {
        const std::string own = ResolveInFolder(
            programmOrdner, relative.substr(0, slash) + "/" + language + relative.substr(slash));
        if (PathExists(own))
            return own;
    }
    // Returned without an existence check, so opening it can still fail.
    return ResolveInFolder(programmOrdner, relative);
}

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Without a readable link the working directory stands in; the error_code overload keeps this
    // from throwing.
    if (error)
        return WithTrailingSlash(fs::current_path(error).string());
    return WithTrailingSlash(program.parent_path().string());
}

std::string FindProgramFolder(const std::string& executableFolder) {
    if (const char* home = std::getenv("VORLAN_HOME"); home != nullptr && home[0] != '\0') {
        return WithTrailingSlash(home);
    }
    const std::string folder = WithTrailingSlash(executableFolder);
    if (IsDirectory(ResolveInFolder(folder, "INI")))
        return folder;
    // Worked out on the text alone: "/opt/v/bin/" gives "/opt/v/share/vorlan/", whether or not
    // that folder exists.
    return WithTrailingSlash(fs::path(folder + "../share/vorlan").lexically_normal().string());
}

ProgramFolders PrepareProgramFolders(const std::string& programmOrdner) {
    return ProgramFolders{WithTrailingSlash(programmOrdner), {}};
}

}  // namespace vorlan
