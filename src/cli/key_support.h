#pragma once

#include <cstdint>
#include <string>

#include "cli/commands.h"
#include "datakey/image_layout.h"
#include "project/project_state.h"
#include "resources/char_map.h"
#include "resources/program_folders.h"
#include "resources/texts.h"

namespace vorlan::cli {

// The installation data the program works with.
struct Installation {
    explicit Installation(const CliContext& context);

    ProgramFolders folders;
    CVermischtes texts;
    CUhrenList catalogue;
    CharMap zeichenTabelle;
};

// A key image file (the transferred bytes, or the whole image); throws CliError otherwise.
DataKeyImage ReadImage(const std::string& path);
// Writes the transferred bytes of an image; throws CliError on failure.
void WriteImage(const std::string& path, const DataKeyImage& image);

// The catalogue's clock of that name; throws CliError for an unknown one.
const _uhrdata& Clock(const Installation& installation, const std::string& name);
// The catalogue's clock with that type code, or nothing.
const _uhrdata* ClockOfCode(const Installation& installation, std::uint16_t code);

}  // namespace vorlan::cli
