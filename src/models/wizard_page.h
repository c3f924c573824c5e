#pragma once

#include <string>
#include <variant>

#include "models/page_astro_offset.h"
#include "models/page_channels.h"
#include "models/page_date_time.h"
#include "models/page_list.h"
#include "models/page_options.h"
#include "models/page_switch_state.h"
#include "models/page_weekdays.h"

namespace vorlan {

// How a wizard page closes.
namespace page_code {
inline constexpr int kOk = 1;  // the astro offset page's OK
inline constexpr int kCancel = 2;
inline constexpr int kNext = 3;
inline constexpr int kBack = 4;
}  // namespace page_code

// The page itself with its values; the alternative tells which dialog shows it.
using PageContent = std::variant<ChannelPage, ListPage, SwitchStatePage, DateTimePage, WeekdayPage,
                                 OptionsPage, AstroOffsetPage>;

struct PageButtons {
    std::string next;  // on the astro offset and additional-options pages: the OK button
    std::string back;
    std::string cancel;
    bool backShown = true;
    bool cancelShown = true;

    friend bool operator==(const PageButtons&, const PageButtons&) = default;
};

// One page as the wizard asks for it.
struct PageRequest {
    std::string caption;
    std::string prompt;  // on the astro offset page: its text block
    PageButtons buttons;
    PageContent page;
};

// How the user left the page: the closing code and the page with the values set on it.
struct PageAnswer {
    int code = page_code::kCancel;
    PageContent page;
};

enum class PageMove { Next, Back, Cancel };

// What an answer asks the wizard to do. An answer that brings back another page than the one
// asked for, or an unknown code, counts as cancel: nothing half-understood reaches the entry.
template <class Page>
PageMove MoveOf(const PageAnswer& answer, int nextCode = page_code::kNext) {
    if (!std::holds_alternative<Page>(answer.page))
        return PageMove::Cancel;
    if (answer.code == nextCode)
        return PageMove::Next;
    if (answer.code == page_code::kBack)
        return PageMove::Back;
    return PageMove::Cancel;
}

}  // namespace vorlan
