/*
 * Gives every status a readable text, falling back to its number beyond the table.
 */
#include "datakey/ft_status.h"

namespace vorlan {

std::string StatusDescription(FtStatus status) {
    if (status < kFtStatusTexts.size())
        return kFtStatusTexts[status].description;
    return "unknown error code " + std::to_string(status);
}

}  // namespace vorlan
