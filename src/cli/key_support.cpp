/*
 * Loads the installation data and image files for the key commands and turns failures into
 * CliError. Installation owns the catalogue, and the clocks handed out point into it, so they must
 * not be used after it is gone.
 */
#include "cli/key_support.h"

#include "datakey/image_file.h"
#include "project/clock_catalogue.h"
#include "resources/char_map_file.h"

namespace vorlan::cli {

// Members are initialised in the order of their declaration, and folders has to stay first because
// the other three take their paths from it.
Installation::Installation(const CliContext& context)
    : folders(CliProgramFolders(context)),
      texts(folders.IniFolder()),
      catalogue(ReadClockCatalogue(folders.DataFile("CKG"))),
      zeichenTabelle(ReadCharMap(folders.DataFile("INI/MAPLIST.TXT"))) {}

DataKeyImage ReadImage(const std::string& path) {
    std::string error;
    const std::optional<DataKeyImage> image = ReadImageFile(path, error);
    if (!image)
        throw CliError(path + ": " + error);
    return *image;
}

void WriteImage(const std::string& path, const DataKeyImage& image) {
    std::string error;
    if (!WriteImageFile(path, image, error))
        throw CliError(path + ": " + error);
}

const _uhrdata& Clock(const Installation& installation, const std::string& name) {
    const _uhrdata* clock = installation.catalogue.Find(name);
    if (clock == nullptr)
        throw CliError("unknown clock type '" + name + "'");
    return *clock;
}

// The first clock with the code wins if several share it.
const _uhrdata* ClockOfCode(const Installation& installation, std::uint16_t code) {
    for (const _uhrdata& clock : installation.catalogue.All()) {
        if (clock.code == code)
            return &clock;
    }
    return nullptr;
}

}  // namespace vorlan::cli
