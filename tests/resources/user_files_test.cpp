/*
 * Checks the files kept per user, and the clock type map that the recent project lookup falls back
 * on, by writing real files and reading them back as values or raw bytes. Each test creates its
 * TempFolder first, because the default paths come from the environment variables that the folder
 * redirects.
 */
#include <gtest/gtest.h>

#include "resources/clock_type_map.h"
#include "resources/recent_projects.h"
#include "resources/user_profile.h"
#include "resources/window_placement.h"
#include "temp_folder.h"

namespace vorlan {
namespace {

TEST(ClockTypeMap, KeysAreReadUpToTheFirstGap) {
    test::TempFolder folder;
    // Tala 4 has no key 2, so reading stops after Tala 2 and never reaches Tala 1. In Mero the key
    // 2 exists but is empty, which counts as a gap too and hides Quin.
    const std::string map = folder.Write("CLOCKTYPEMAP.INI",
                                         "[Tala 4]\n1=Tala 2\n3=Tala 1\n"
                                         "[Mero]\n1=Mero alt\n2=\n3=Quin\n");
    EXPECT_EQ(CompatibleClockTypes(map, "TALA 4"), (std::vector<std::string>{"Tala 2"}));
    EXPECT_EQ(CompatibleClockTypes(map, "Mero"), (std::vector<std::string>{"Mero alt"}));
    EXPECT_TRUE(AcceptsClockType(map, "Tala 4", "Tala 2"));
    EXPECT_FALSE(AcceptsClockType(map, "Tala 4", "Tala 1"));
    EXPECT_FALSE(AcceptsClockType(map, "Tala 4", "tala 2"));  // names compare exactly
    // A type accepts itself even when there is no map file.
    EXPECT_TRUE(AcceptsClockType(folder / "none.ini", "Quin", "Quin"));
}

TEST(RecentProjects, LastProjectFallsBackToCompatibleTypes) {
    test::TempFolder folder;
    const std::string map = folder.Write("CLOCKTYPEMAP.INI", "[B]\n1=X\n2=A\n");
    const std::string recent = RecentProjectsPath();
    EXPECT_EQ(recent, folder / "home/.local/share/vorlan/DAZARAZIZIDIRODAZU.ini");

    EXPECT_EQ(FindLastProject(recent, map, "B"), "");
    ASSERT_TRUE(AddRecentProject(recent, "A", "/p/jörg/a.cld"));
    EXPECT_TRUE(AddRecentProject(recent, "A", ""));  // an empty path changes nothing
    EXPECT_EQ(GetRecentProject(recent, "A"), "/p/jörg/a.cld");
    // B has no project of its own yet, so its map entries are tried in order: X has none, A has
    // one. Once B gets its own path below, that one wins and A's entry stays as it was.
    EXPECT_EQ(FindLastProject(recent, map, "B"), "/p/jörg/a.cld");
    ASSERT_TRUE(AddRecentProject(recent, "B", "/p/b.cld"));
    EXPECT_EQ(FindLastProject(recent, map, "B"), "/p/b.cld");
    EXPECT_EQ(GetRecentProject(recent, "A"), "/p/jörg/a.cld");
}

TEST(RecentProjects, PathsUpTo1023Characters) {
    test::TempFolder folder;
    const std::string recent = folder / "recent.ini";
    const std::string longPath = "/" + std::string(1100, 'p');
    ASSERT_TRUE(AddRecentProject(recent, "A", longPath));
    // The path has 1101 characters; the slash and the first 1022 p's are kept, and the call still
    // reports success.
    EXPECT_EQ(GetRecentProject(recent, "A"), longPath.substr(0, 1023));
}

TEST(WindowPlacement, CountThenBytes) {
    test::TempFolder folder;
    const std::string path = WindowPlacementPath();
    EXPECT_EQ(path, folder / "home/.local/share/vorlan/vorlan.ini");
    EXPECT_FALSE(LoadWindowPlacement(path));
    const std::vector<std::uint8_t> record = {1, 2, 3, 0, 255};
    ASSERT_TRUE(SaveWindowPlacement(path, record));
    // Five record bytes follow a four-byte count with the low byte first, nine in all. The
    // explicit length is needed because the literal contains zero bytes.
    EXPECT_EQ(test::TempFolder::Read(path), std::string("\x05\0\0\0\x01\x02\x03\0\xFF", 9));
    EXPECT_EQ(LoadWindowPlacement(path), record);

    folder.Write("short.ini", std::string("\x06\0\0\0\x01\x02", 6));
    // The count promises six bytes but two follow, so nothing is loaded rather than a partial
    // record.
    EXPECT_FALSE(LoadWindowPlacement(folder / "short.ini"));
}

TEST(UserProfile, SharesTheQtSettingsFile) {
    test::TempFolder folder;
    UserProfile profile;
    EXPECT_EQ(profile.Path(), folder / "home/.config/VORLAN/Vorlan.conf");
    EXPECT_FALSE(profile.ReadInt(profile_key::LatHour));
    // Keys Qt wrote elsewhere in the file stay.
    folder.Write("home/.config/VORLAN/Vorlan.conf", "[General]\nwindow=@ByteArray(x)\n");
    ASSERT_TRUE(profile.WriteInt(profile_key::LatHour, 50));
    // The letter is stored as its character code, which is why the file below shows 78.
    ASSERT_TRUE(profile.WriteInt(profile_key::LatDir, 'N'));
    ASSERT_TRUE(profile.WriteInt(profile_key::TZ, -5));
    EXPECT_EQ(test::TempFolder::Read(profile.Path()),
              "[General]\nwindow=@ByteArray(x)\n[VORLAN]\nLatHour=50\nLatDir=78\nTZ=-5\n");
    EXPECT_EQ(profile.ReadInt(profile_key::LatHour), 50);
    EXPECT_EQ(profile.ReadInt(profile_key::LatDir), 'N');
    EXPECT_EQ(profile.ReadInt(profile_key::TZ), -5);
    EXPECT_FALSE(profile.ReadInt(profile_key::City));
}

TEST(UserProfile, LoadedProfileAnswersFromOneRead) {
    test::TempFolder folder;
    const std::string path = folder.Write("profile.conf", "[VORLAN]\nLatHour=50\nTZ=x\n");
    UserProfile loaded = UserProfile(path).Loaded();
    folder.Write("profile.conf", "[VORLAN]\nLatHour=7\n");
    EXPECT_EQ(loaded.ReadInt(profile_key::LatHour), 50);
    // A value that is not a number reads as absent, not as 0.
    EXPECT_FALSE(loaded.ReadInt(profile_key::TZ));
    // After a write the file is read again, so that what was written is what is read.
    ASSERT_TRUE(loaded.WriteInt(profile_key::TZ, 2));
    // The write drops the values held since Loaded(), so LatHour changes from 50 to the 7 that the
    // file got in the meantime.
    EXPECT_EQ(loaded.ReadInt(profile_key::LatHour), 7);
    EXPECT_EQ(loaded.ReadInt(profile_key::TZ), 2);
    EXPECT_FALSE(UserProfile(folder / "missing.conf").Loaded().ReadInt(profile_key::LatHour));
}

}  // namespace
}  // namespace vorlan
