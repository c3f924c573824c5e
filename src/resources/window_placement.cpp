/*
 * Stores the main window's placement and works out where the main window and its dialogs open. On
 * the way out a placement is encoded to a fixed-size record and written behind a byte count; on
 * the way in the count is checked, the record decoded and validated, and the result fitted to the
 * screens present now. Where no stored placement survives these steps, the default takes its
 * place. The geometry functions work on the values passed in and keep no state.
 */
#include "resources/window_placement.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/xdg_folders.h"

namespace vorlan {

std::string WindowPlacementPath(const std::string& programName) {
    return UserDataFolder() + programName + ".ini";
}

bool SaveWindowPlacement(const std::string& path, std::span<const std::uint8_t> record,
                         std::string* error) {
    std::string bytes;
    // The count goes out lowest byte first: 44 becomes 2C 00 00 00.
    const auto count = static_cast<std::uint32_t>(record.size());
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    // A failure to create the folder is not reported by itself; the result of the write below
    // decides.
    std::error_code ignored;
    std::filesystem::create_directories(FolderOf(path), ignored);
    return WriteFileReplacing(path, bytes, error);
}

std::optional<std::vector<std::uint8_t>> LoadWindowPlacement(const std::string& path) {
    std::string bytes;
    if (ReadFileBytes(path, bytes) != ReadStatus::Ok || bytes.size() < 4)
        return std::nullopt;
    std::uint32_t count = 0;
    for (int i = 3; i >= 0; --i)
        count = (count << 8) | static_cast<unsigned char>(bytes[i]);
    // At least 4 bytes are known to be there, so the subtraction cannot wrap. Bytes beyond the
    // count are ignored.
    if (bytes.size() - 4 < count)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 4 + count);
}

namespace {

// The show states of the record.
constexpr std::uint32_t kShowNormal = 1;
constexpr std::uint32_t kShowMaximized = 3;
// A rectangle edge beyond this is no window any screen shows; it also keeps sums in range.
constexpr int kFarthestEdge = 1 << 20;
// The right edge of the 1280 x 1024 reference screen: a normal rectangle that starts there or
// further right was left on a second monitor.
constexpr int kReferenceScreenRight = 1280;

// Shifts an unsigned copy, so negative values split into bytes predictably: -1 becomes FF FF FF
// FF.
void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Reads the 32-bit field with the index `field`, not a byte offset: field 2 starts at byte 8.
// There is no bounds check, so the caller must have checked the record's length.
std::int32_t GetInt(std::span<const std::uint8_t> in, std::size_t field) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | in[4 * field + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

// Both sides must be positive before they are multiplied: two negative ones, from rectangles apart
// on both axes, would give a positive area. The product is taken in 64 bits.
std::int64_t Overlap(const WindowRect& a, const WindowRect& b) {
    const std::int64_t width = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const std::int64_t height = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The screen whose whole area `rect` covers most; nullptr when it covers none.
const ScreenArea* ScreenCovering(const WindowRect& rect, const Desktop& desktop) {
    const ScreenArea* best = nullptr;
    std::int64_t bestOverlap = 0;
    for (const ScreenArea& screen : desktop) {
        // The strict comparison leaves a tie with the earlier screen, so the primary screen wins
        // it, and keeps a screen with no overlap from being chosen.
        if (const std::int64_t overlap = Overlap(rect, screen.geometry); overlap > bestOverlap) {
            best = &screen;
            bestOverlap = overlap;
        }
    }
    return best;
}

// Along one axis: where a span of `length` starts once moved into the area's span; a longer
// span starts where the area does.
int FitStart(int start, int length, int areaStart, int areaLength) {
    // In an area from 0 to 1920, a span of 1024 starting at 1500 moves to 896. A span of 2000
    // would get -80, which the outer maximum lifts to 0; swapping the two would lose that.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// Needs at least one screen, since it starts from the first one.
int VirtualDesktopWidth(const Desktop& desktop) {
    int left = desktop.front().geometry.left;
    int right = desktop.front().geometry.Right();
    for (const ScreenArea& screen : desktop) {
        left = std::min(left, screen.geometry.left);
        right = std::max(right, screen.geometry.Right());
    }
    return right - left;
}

}  // namespace

std::vector<std::uint8_t> EncodePlacement(const WindowPlacement& placement) {
    std::vector<std::uint8_t> record;
    record.reserve(kPlacementRecordBytes);
    PutInt(record, static_cast<std::int32_t>(kPlacementRecordBytes));
    PutInt(record, 0);
    PutInt(record, static_cast<std::int32_t>(placement.maximized ? kShowMaximized : kShowNormal));
    for (int i = 0; i < 4; ++i)
        PutInt(record, -1);
    const WindowRect& normal = placement.normal;
    for (const int edge : {normal.left, normal.top, normal.Right(), normal.Bottom()})
        PutInt(record, edge);
    return record;
}

std::optional<WindowPlacement> DecodePlacement(std::span<const std::uint8_t> record) {
    // The size test comes first because reading field 0 needs at least 4 bytes.
    if (record.size() != kPlacementRecordBytes ||
        GetInt(record, 0) != static_cast<std::int32_t>(kPlacementRecordBytes))
        return std::nullopt;
    // The flags and the minimised and maximised positions are not examined, so a record is
    // accepted whatever they hold.
    const auto show = static_cast<std::uint32_t>(GetInt(record, 2));
    if (show != kShowNormal && show != kShowMaximized)
        return std::nullopt;
    const std::int32_t left = GetInt(record, 7);
    const std::int32_t top = GetInt(record, 8);
    const std::int32_t right = GetInt(record, 9);
    const std::int32_t bottom = GetInt(record, 10);
    // Limiting the edges before the subtractions below keeps width and height at 2097152 or less,
    // well inside an int.
    for (const std::int32_t edge : {left, top, right, bottom}) {
        if (edge < -kFarthestEdge || edge > kFarthestEdge)
            return std::nullopt;
    }
    if (right <= left || bottom <= top)
        return std::nullopt;
    return WindowPlacement{{left, top, right - left, bottom - top}, show == kShowMaximized};
}

WindowPlacement DefaultPlacement(const Desktop& desktop) {
    WindowRect normal{0, 0, kMinimumWindowWidth, kMinimumWindowHeight};
    if (!desktop.empty()) {
        const WindowRect& area = desktop.front().available;
        // On a usable area of 1920 x 1040 at 0, 0 the rectangle stays 1024 x 700 and lands at 448,
        // 170. Without any screen it stays at the origin.
        normal.width = std::min(normal.width, area.width);
        normal.height = std::min(normal.height, area.height);
        normal.left = area.left + (area.width - normal.width) / 2;
        normal.top = area.top + (area.height - normal.height) / 2;
    }
    return {normal, true};
}

std::optional<WindowPlacement> PlacementToApply(const WindowPlacement& stored,
                                                const Desktop& desktop) {
    if (desktop.empty())
        return std::nullopt;
    // Two 1920-wide screens side by side span 3840, so a rectangle starting at 1300 is considered;
    // on one such screen alone it is refused.
    const bool secondMonitor = VirtualDesktopWidth(desktop) > desktop.front().geometry.width;
    if (!secondMonitor && stored.normal.left >= kReferenceScreenRight)
        return std::nullopt;
    const ScreenArea* screen = ScreenCovering(stored.normal, desktop);
    if (screen == nullptr)
        return std::nullopt;
    const WindowRect& area = screen->available;
    WindowRect normal = stored.normal;
    // The lower bound is itself capped by the area, because std::clamp requires low <= high: on an
    // 800-wide area both bounds are 800.
    normal.width = std::clamp(normal.width, std::min(kMinimumWindowWidth, area.width), area.width);
    normal.height =
        std::clamp(normal.height, std::min(kMinimumWindowHeight, area.height), area.height);
    // The size has to be settled before the position, which depends on the final width and height.
    normal.left = FitStart(normal.left, normal.width, area.left, area.width);
    normal.top = FitStart(normal.top, normal.height, area.top, area.height);
    return WindowPlacement{normal, stored.maximized};
}

WindowPlacement OpeningPlacement(const std::optional<WindowPlacement>& stored,
                                 const Desktop& desktop) {
    if (stored) {
        if (const auto placement = PlacementToApply(*stored, desktop))
            return *placement;
    }
    return DefaultPlacement(desktop);
}

WindowRect DialogPlacement(int width, int height, const DialogOwner& owner,
                           const Desktop& desktop) {
    const ScreenArea* covered = ScreenCovering(owner.frame, desktop);
    // An owner lying on no screen falls back to the primary one. With no screens at all the
    // pointer stays null and the dialog is just centred over the owner's frame.
    if (covered == nullptr && !desktop.empty())
        covered = &desktop.front();
    const WindowRect over =
        owner.maximized && covered != nullptr ? covered->available : owner.frame;
    // A 600-wide dialog over a 1920-wide owner at 0 starts at 660. A dialog wider than its owner
    // starts left of it until the fitting below moves it onto the area.
    WindowRect dialog{over.left + (over.width - width) / 2, over.top + (over.height - height) / 2,
                      width, height};
    if (covered != nullptr) {
        const WindowRect& area = covered->available;
        dialog.left = FitStart(dialog.left, width, area.left, area.width);
        dialog.top = FitStart(dialog.top, height, area.top, area.height);
    }
    return dialog;
}

}  // namespace vorlan
