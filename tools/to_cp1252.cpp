// Converts a UTF-8 text file of data/ into the Windows-1252 bytes the program reads.
//   vorlan-to-cp1252 INPUT OUTPUT
// A character the code page lacks stops the build with the line that holds it.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "resources/cp1252.h"

namespace {

// 1-based number of the first line that does not convert.
int FirstBadLine(std::string_view text) {
    int line = 1;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (!vorlan::Utf8ToCp1252(text.substr(0, end)))
            return line;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        ++line;
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vorlan-to-cp1252 INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "vorlan-to-cp1252: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto converted = vorlan::Utf8ToCp1252(text);
    if (!converted) {
        std::cerr << argv[1] << ":" << FirstBadLine(text)
                  << ": not UTF-8 or a character outside Windows-1252\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << *converted;
    if (!out.flush()) {
        std::cerr << "vorlan-to-cp1252: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
