/*
 * Reads and writes the user's settings in one section of an INI file. A profile works either
 * directly on the file or, when it comes from Loaded, on bytes held in memory; `m_content` decides
 * which. Writing goes to the file in both cases and ends the in-memory state.
 */
#include "resources/user_profile.h"

#include <filesystem>
#include <system_error>

#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/ini_file.h"
#include "resources/text_rules.h"
#include "resources/xdg_folders.h"

namespace vorlan {

std::string UserProfilePath() {
    // ConfigHomeFolder has to end with '/', since the rest is simply appended.
    return ConfigHomeFolder() + "VORLAN/Vorlan.conf";
}

UserProfile::UserProfile(std::string path) : m_path(std::move(path)) {}

UserProfile UserProfile::Loaded() const {
    // The current object is left as it is and keeps reading the file.
    UserProfile loaded(m_path);
    loaded.m_content.emplace();
    // A profile that cannot be read reads as empty, as each key would.
    if (ReadFileBytes(m_path, *loaded.m_content) != ReadStatus::Ok)
        loaded.m_content->clear();
    return loaded;
}

std::optional<int> UserProfile::ReadInt(std::string_view key) const {
    // Loaded bytes are used even when they are empty, so a failed load does not lead back to the
    // file.
    if (m_content)
        return ParseWholeInt(FindIniValue(*m_content, kProfileSection, key, TextEncoding::Utf8));
    return ParseWholeInt(ReadIniValue(m_path, kProfileSection, key, TextEncoding::Utf8));
}

std::string UserProfile::ReadText(std::string_view key) const {
    if (m_content)
        return FindIniValue(*m_content, kProfileSection, key, TextEncoding::Utf8);
    return ReadIniValue(m_path, kProfileSection, key, TextEncoding::Utf8);
}

bool UserProfile::WriteInt(std::string_view key, int value, std::string* error) {
    return WriteText(key, std::to_string(value), error);
}

bool UserProfile::WriteText(std::string_view key, std::string_view value, std::string* error) {
    // Dropped before the write, so even after a failed one later reads show what the file really
    // holds.
    m_content.reset();
    std::error_code ignored;
    std::filesystem::create_directories(FolderOf(m_path), ignored);
    return WriteIniValue(m_path, kProfileSection, key, value, TextEncoding::Utf8, error);
}

}  // namespace vorlan
