#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// The per-user profile: section VORLAN of $XDG_CONFIG_HOME/VORLAN/Vorlan.conf, the file Qt
// keeps for organization VORLAN and application Vorlan, so the GUI and the CLI share it.
std::string UserProfilePath();

inline constexpr std::string_view kProfileSection = "VORLAN";

// Keys of the stored location; direction characters are stored as their character code.
namespace profile_key {
inline constexpr std::string_view Country = "Country";
inline constexpr std::string_view City = "City";
inline constexpr std::string_view LatHour = "LatHour";
inline constexpr std::string_view LatMin = "LatMin";
inline constexpr std::string_view LatDir = "LatDir";
inline constexpr std::string_view LongHour = "LongHour";
inline constexpr std::string_view LongMin = "LongMin";
inline constexpr std::string_view LongDir = "LongDir";
inline constexpr std::string_view TZ = "TZ";
// 1 when the views show each day's own astro times.
inline constexpr std::string_view DailyAstro = "DailyAstro";
// The language folder of the program's texts (a name of LANG.TXT).
inline constexpr std::string_view Language = "Language";
// The project folder the user chose.
inline constexpr std::string_view ProjectFolder = "ProjectFolder";
// 1 when the user answered No to choosing a project folder at start-up.
inline constexpr std::string_view ProjectFolderDeclined = "ProjectFolderDeclined";
// The country or region of the holidays chosen last ("DE-BY").
inline constexpr std::string_view HolidayRegion = "HolidayRegion";
// The clock type chosen last in a group of the clock type choice: ClockType1, ClockType2.
inline constexpr std::string_view ClockTypePrefix = "ClockType";
}  // namespace profile_key

class UserProfile {
  public:
    explicit UserProfile(std::string path = UserProfilePath());

    const std::string& Path() const { return m_path; }

    // The profile read once into memory: the copy's ReadInt answers without opening the file
    // again, for reading several keys at once.
    UserProfile Loaded() const;

    // The value of a key; nothing when the key is missing or holds no integer.
    std::optional<int> ReadInt(std::string_view key) const;
    // The text of a key; empty when the key is missing.
    std::string ReadText(std::string_view key) const;
    // Creates folder, file and section as needed. Later reads go to the file again.
    bool WriteInt(std::string_view key, int value, std::string* error = nullptr);
    bool WriteText(std::string_view key, std::string_view value, std::string* error = nullptr);

  private:
    std::string m_path;
    std::optional<std::string> m_content;  // the file's bytes when loaded
};

}  // namespace vorlan
