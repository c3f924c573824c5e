#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorlan {

// The placement file of the main window in the per-user data folder, named after the program
// file with ".ini" (binary despite the name).
std::string WindowPlacementPath(const std::string& programName = "vorlan");

// A u32 byte count, little-endian, then the bytes of the placement record the GUI supplies.
bool SaveWindowPlacement(const std::string& path, std::span<const std::uint8_t> record,
                         std::string* error = nullptr);

// The record, or nothing when the file cannot be read or is shorter than its count says.
std::optional<std::vector<std::uint8_t>> LoadWindowPlacement(const std::string& path);

// A rectangle of the desktop in device-independent pixels.
struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }  // the first column past the rectangle
    int Bottom() const { return top + height; }
    bool operator==(const WindowRect&) const = default;
};

// What the placement record keeps of the main window: the rectangle of its client area when it
// is neither maximised nor minimised, and whether the user left it maximised.
struct WindowPlacement {
    WindowRect normal;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

// One screen: its whole area and the part that windows may cover (without the panels).
struct ScreenArea {
    WindowRect geometry;
    WindowRect available;
};

// The screens of the desktop, the primary screen first.
using Desktop = std::vector<ScreenArea>;

// A main window is never made smaller than this, unless the screen is.
inline constexpr int kMinimumWindowWidth = 1024;
inline constexpr int kMinimumWindowHeight = 700;

// The record: 44 bytes of little-endian 32-bit fields: its length, flags (0), the show state
// (1 normal, 3 maximised), the minimised and the maximised position (-1, -1 each: the window
// system chooses them), and the normal rectangle as left, top, right and bottom.
inline constexpr std::size_t kPlacementRecordBytes = 44;
std::vector<std::uint8_t> EncodePlacement(const WindowPlacement& placement);
// Nothing when the bytes are not such a record: another length, an unknown show state, or an
// empty or implausibly large rectangle.
std::optional<WindowPlacement> DecodePlacement(std::span<const std::uint8_t> record);

// A main window without a usable record: maximised, and the minimum size centred on the usable
// area of the primary screen when the user restores it.
WindowPlacement DefaultPlacement(const Desktop& desktop);

// What a stored placement gives on this desktop; nothing when it cannot be applied. A record
// saved on a second monitor that is gone is not applied (only when the desktop is wider than
// its primary screen, or when the normal rectangle starts left of 1280), nor one whose normal
// rectangle lies on no screen. Otherwise the normal rectangle is brought wholly onto the usable
// area of the screen it covers most, at least the minimum size (or that whole area when it is
// smaller) and at most that area; the maximised state stays as stored.
std::optional<WindowPlacement> PlacementToApply(const WindowPlacement& stored,
                                                const Desktop& desktop);

// The placement a main window opens with: the stored one where it applies, otherwise the
// default placement.
WindowPlacement OpeningPlacement(const std::optional<WindowPlacement>& stored,
                                 const Desktop& desktop);

// The window a dialog opens over: its frame, and whether it is maximised. A maximised owner is
// taken as the usable area of its screen, which the window manager gives it (and may not have
// given it yet when a dialog opens right after the window was shown).
struct DialogOwner {
    WindowRect frame;
    bool maximized = false;
};

// Where a dialog whose frame is `width` x `height` opens: centred over its owner and wholly on
// the usable area of the screen the owner covers most (the primary screen when it covers none);
// a dialog larger than that area keeps its top-left corner on it.
WindowRect DialogPlacement(int width, int height, const DialogOwner& owner, const Desktop& desktop);

}  // namespace vorlan
