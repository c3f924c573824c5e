#pragma once

#include <string>
#include <string_view>

namespace vorlan {

// What becomes of a line break in TerminalSafe.
enum class LineBreaks { Keep, AsSpace };

// Text from outside the program (file contents, names, paths) made safe to print on a
// terminal: every C0 control but tab, DEL, every C1 control (U+0080..U+009F) and every byte
// that is not part of well-formed UTF-8 is written as "\xNN" per byte, so an escape sequence
// loses its ESC and shows as plain characters. A line break is kept or becomes a space, so
// that a message stays one line.
std::string TerminalSafe(std::string_view text, LineBreaks lineBreaks = LineBreaks::AsSpace);

}  // namespace vorlan
