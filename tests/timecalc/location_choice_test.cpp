/*
 * Plays through the choice of a location by country and city. Selecting a city fills Values, which
 * may then be edited; Accept hands the result to the caller's Location and to the profile, and
 * ReadProfile takes the way back. The tests work on the list from Sample, and those that need a
 * profile keep it in a temporary folder. Countries and cities are chosen by zero-based list index,
 * with -1 for no choice.
 */
#include "timecalc/location_choice.h"

#include <gtest/gtest.h>

#include "../resources/temp_folder.h"
#include "timecalc/astro_location.h"

namespace vorlan {
namespace {

TEST(TimeZoneText, SignAndTwoDigitHours) {
    // The sign is set apart from the hours, which are padded without it; an offset of zero is left
    // out altogether.
    EXPECT_EQ(TimeZoneText("UTC", 2), "UTC + 02:00");
    EXPECT_EQ(TimeZoneText("UTC", 0), "UTC");
    EXPECT_EQ(TimeZoneText("UTC", -5), "UTC - 05:00");
    EXPECT_EQ(TimeZoneText("UTC", 12), "UTC + 12:00");
}

// Two countries of the same name keep the city list when switching between them; a third
// country has a city whose name also occurs in the first.
Koordinaten Sample() {
    return ParseKoordinaten(
        "1;Deutschland;DE;Berlin;52;31;N;13;24;E;x;1;\n"
        ";DE;Hamburg;53;33;N;9;59;E;x;1;\n"
        "2;USA;US;New$York;40;43;N;74;0;W;x;-5;\n"
        ";US;Berlin;44;28;N;71;11;W;x;-5;\n"
        "3;USA;US;Boston;42;21;N;71;3;W;x;-5;\n");
}

TEST(LocationChoice, CityFillsFieldsFromItsOwnCountry) {
    LocationChoice choice(Sample());
    choice.SelectCountry(1);
    EXPECT_EQ(choice.Cities(), (std::vector<std::string>{"New York", "Berlin"}));
    // Index 1 counts within the cities of the chosen country. A search by name over the whole list
    // could find the German Berlin at 52:31 instead.
    choice.SelectCity(1);
    EXPECT_EQ(choice.Values(), (Location{44, 28, 'N', 71, 11, 'W', -5}));
}

TEST(LocationChoice, SameCountryNameKeepsCityListAndCity) {
    LocationChoice choice(Sample());
    choice.SelectCountry(1);
    choice.SelectCity(0);
    choice.SelectCountry(2);  // "USA" again
    EXPECT_EQ(choice.City(), 0);
    // The third country has only Boston, yet the list stays, because the names of the countries
    // are compared and not their indexes.
    EXPECT_EQ(choice.Cities(), (std::vector<std::string>{"New York", "Berlin"}));
    choice.SelectCountry(0);
    EXPECT_EQ(choice.City(), -1);
    EXPECT_EQ(choice.Cities(), (std::vector<std::string>{"Berlin", "Hamburg"}));
}

TEST(LocationChoice, OkWithoutCityChangesNothing) {
    test::TempFolder folder;
    UserProfile profile(folder / "profile.conf");
    LocationChoice choice(Sample());
    choice.SelectCountry(0);
    Location current{1, 2, 'S', 3, 4, 'E', 5};
    EXPECT_FALSE(choice.CanAccept());
    EXPECT_FALSE(choice.Accept(current, profile));
    EXPECT_EQ(current, (Location{1, 2, 'S', 3, 4, 'E', 5}));
    // No value at all, as opposed to 0, shows that Accept left the profile unwritten as well.
    EXPECT_EQ(profile.ReadInt(profile_key::Country), std::nullopt);
}

TEST(LocationChoice, TypedFieldsAndCityDirectionsAreStoredWithListIndexes) {
    test::TempFolder folder;
    UserProfile profile(folder / "profile.conf");
    LocationChoice choice(Sample());
    choice.SelectCountry(0);
    choice.SelectCity(1);
    // Values gives access to the stored fields themselves, so this edit replaces the minutes that
    // the city filled in.
    choice.Values().LatMin = 99;  // no range check
    Location current;
    ASSERT_TRUE(choice.Accept(current, profile));
    EXPECT_EQ(current, (Location{53, 99, 'N', 9, 59, 'E', 1}));
    EXPECT_EQ(profile.ReadInt(profile_key::Country), 0);
    EXPECT_EQ(profile.ReadInt(profile_key::City), 1);
    EXPECT_EQ(profile.ReadInt(profile_key::LatMin), 99);
    // A direction is kept in the profile as the number of its character.
    EXPECT_EQ(profile.ReadInt(profile_key::LongDir), 'E');
}

TEST(LocationChoice, ProfileChoosesCityThenReplacesCoordinatesButNotDirections) {
    test::TempFolder folder;
    UserProfile profile(folder / "profile.conf");
    // The stored values differ from those of the chosen city in all fields but LongDir, so the
    // result shows the source of each of the others.
    ASSERT_TRUE(WriteStoredLocation(profile, {10, 20, 'S', 30, 40, 'W', 7}, 1, 1));
    LocationChoice choice(Sample());
    choice.ReadProfile(profile);
    EXPECT_EQ(choice.Country(), 1);
    EXPECT_EQ(choice.City(), 1);
    // Coordinates from the profile, directions and time zone from the city.
    EXPECT_EQ(choice.Values(), (Location{10, 20, 'N', 30, 40, 'W', -5}));
    // The S from the profile remains available here although Values shows the N of the city.
    EXPECT_EQ(choice.StoredLatDir(), 'S');
}

TEST(LocationChoice, ProfileIndexesOutsideTheListsChooseNothing) {
    test::TempFolder folder;
    UserProfile profile(folder / "profile.conf");
    ASSERT_TRUE(profile.WriteInt(profile_key::Country, 7));
    ASSERT_TRUE(profile.WriteInt(profile_key::City, 3));
    LocationChoice choice(Sample());
    choice.ReadProfile(profile);
    // The sample has three countries, so index 7 chooses none, and without a country the city
    // index 3 has nothing to refer to.
    EXPECT_EQ(choice.Country(), -1);
    EXPECT_FALSE(choice.CanAccept());
}

TEST(LocationChoice, StoredCityNameForTheReport) {
    test::TempFolder folder;
    UserProfile profile(folder / "profile.conf");
    EXPECT_EQ(StoredCityName(Sample(), profile), "");
    ASSERT_TRUE(WriteStoredLocation(profile, {44, 28, 'N', 71, 11, 'W', -5}, 1, 1));
    // Both stored indexes are needed: city 1 of country 1 is Berlin, while city 1 of country 0 is
    // Hamburg.
    EXPECT_EQ(StoredCityName(Sample(), profile), "Berlin");
    ASSERT_TRUE(profile.WriteInt(profile_key::City, 9));
    EXPECT_EQ(StoredCityName(Sample(), profile), "");
}

}  // namespace
}  // namespace vorlan
