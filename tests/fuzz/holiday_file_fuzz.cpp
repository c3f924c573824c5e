// The holiday files come from the installation folder, where anyone may have edited them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "timecalc/holiday_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vorlan::HolidayCountry country =
        vorlan::ParseHolidayFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<vorlan::HolidayCountry> countries{country};
    for (const vorlan::HolidayRegionChoice& choice : vorlan::AllRegionChoices(countries)) {
        if (!vorlan::FindRegionChoice(countries, choice.Code()))
            std::abort();
        for (int year : {1601, 2000, 2024, 2399}) {
            for (const vorlan::HolidayDate& day : vorlan::HolidaysOf(choice, year)) {
                // Every date found lies in the year asked for.
                if (day.datum.Year() != year || day.holiday == nullptr)
                    std::abort();
            }
        }
    }
    return 0;
}
