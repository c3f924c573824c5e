#include "cli/key_support.h"

#include <algorithm>
#include <string_view>

#include "project/clock_catalogue.h"
#include "resources/char_map_file.h"
#include "resources/file_io.h"

namespace vorlan::cli {

Installation::Installation(const CliContext& context)
    : folders(CliProgramFolders(context)),
      texts(folders.IniFolder()),
      catalogue(ReadClockCatalogue(folders.DataFile("CKG"))),
      zeichenTabelle(ReadCharMap(folders.DataFile("INI/MAPLIST.TXT"))) {}

std::string ReadBytes(const std::string& path) {
    std::string bytes, error;
    switch (ReadFileBytes(path, bytes, &error)) {
        case ReadStatus::Ok:
            return bytes;
        case ReadStatus::Missing:
            throw CliError(path + ": no such file");
        case ReadStatus::Failed:
            throw CliError(path + ": " + error);
    }
    return bytes;
}

DataKeyImage ReadImage(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.size() < kTransferBytes || bytes.size() > kImageBytes) {
        throw CliError(path + ": a key image has " + std::to_string(kTransferBytes) +
                       " bytes, this file has " + std::to_string(bytes.size()));
    }
    DataKeyImage image = EmptyImage();
    std::copy_n(bytes.begin(), kTransferBytes, image.begin());
    return image;
}

void WriteImage(const std::string& path, const DataKeyImage& image) {
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), kTransferBytes);
    if (!WriteFileReplacing(path, bytes, &error))
        throw CliError(path + ": " + error);
}

const _uhrdata& Clock(const Installation& installation, const std::string& name) {
    const _uhrdata* clock = installation.catalogue.Find(name);
    if (clock == nullptr)
        throw CliError("unknown clock type '" + name + "'");
    return *clock;
}

const _uhrdata* ClockOfCode(const Installation& installation, std::uint16_t code) {
    for (const _uhrdata& clock : installation.catalogue.All()) {
        if (clock.code == code)
            return &clock;
    }
    return nullptr;
}

}  // namespace vorlan::cli
