#pragma once

#include <array>
#include <span>

namespace vorlan {

// Where a line of MENUES.TXT goes: a top-level menu by its position (0 = first menu) or an
// item by its command number (0 for a line no item uses yet). Lines that name no existing item
// still keep their place in the file, so every line has its row here.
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

}  // namespace vorlan
