/*
 * Checks that a location stored in the user profile reads back unchanged, and that reading
 * replaces only the values whose keys exist.
 */
#include "timecalc/astro_location.h"

#include <gtest/gtest.h>

#include "../resources/temp_folder.h"

namespace vorlan {
namespace {

TEST(StoredLocation, WrittenLocationReadsBack) {
    test::TempFolder folder;
    UserProfile profile;
    const Location written{52, 31, 'N', 9, 8, 'W', -1};
    ASSERT_TRUE(WriteStoredLocation(profile, written, 3, 7));
    EXPECT_EQ(profile.ReadInt(profile_key::LatDir), int{'N'});  // stored as the character code
    EXPECT_EQ(profile.ReadInt(profile_key::City), 7);

    Location read;
    // Read through a new UserProfile, so the values must come from storage and not from the object
    // that wrote them.
    ReadStoredLocation(UserProfile(), read);
    EXPECT_EQ(read, written);
}

TEST(StoredLocation, MissingKeysKeepTheCurrentValues) {
    test::TempFolder folder;
    UserProfile profile;
    ASSERT_TRUE(profile.WriteInt(profile_key::LatHour, 47));
    ASSERT_TRUE(profile.WriteInt(profile_key::TZ, 2));
    Location location{50, 10, 'N', 8, 20, 'E', 1};
    ReadStoredLocation(profile, location);
    // Only the two stored keys differ: 50 became 47 and time zone 1 became 2.
    EXPECT_EQ(location, (Location{47, 10, 'N', 8, 20, 'E', 2}));
}

}  // namespace
}  // namespace vorlan
