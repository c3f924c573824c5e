#pragma once

#include <array>
#include <span>

namespace vorlan {

// Where a line of MENUES.TXT goes: a top-level menu by its position (0 = first menu) or an
// item by its command number. Lines that name no existing item still keep their place in the
// file, so every line 1..48 has its row here.
struct MenuLabel {
    enum class Target { Menu, Item };
    int line;
    Target target;
    int id;  // menu position or command number
};

// The relabelling table, in line order.
std::span<const MenuLabel> MenuLabels();

// Items taken out of the menu after relabelling.
inline constexpr std::array<int, 3> kRemovedMenuItems = {32779, 32780, 32781};

// The status-bar toggle keeps its built-in text.
inline constexpr int kToolbarItem = 59392;

}  // namespace vorlan
