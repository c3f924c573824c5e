#pragma once

// One file per fuzz program that each input is written to, for the readers that take a path.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vorlan::fuzz {

// The file is removed when the program ends.
inline const char* InputFile(const std::uint8_t* data, std::size_t size) {
    static char path[] = "/tmp/vorlan-fuzz-XXXXXX";
    static const bool created = [] {
        const int fd = ::mkstemp(path);
        if (fd < 0)
            std::abort();
        ::close(fd);
        std::atexit([] { ::unlink(path); });
        return true;
    }();
    (void)created;
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr || (size > 0 && std::fwrite(data, 1, size, out) != size) ||
        std::fclose(out) != 0) {
        std::abort();
    }
    return path;
}

}  // namespace vorlan::fuzz
