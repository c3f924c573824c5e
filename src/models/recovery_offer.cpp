/*
 * Puts one question per orphaned recovery copy of a folder, until the user restores one or the
 * list ends. The question is built from the copy's project name and write time, and the answers
 * come in through the port. The file of a discarded copy is removed here; a restored copy keeps
 * its file.
 */
#include "models/recovery_offer.h"

#include <unistd.h>

#include <ctime>

#include "resources/text_rules.h"

namespace vorlan {

namespace {

std::string LocalTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // When the time cannot be broken down, the question is still asked, with an empty time.
    if (::localtime_r(&time, &local) == nullptr)
        return {};
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return std::string(text, length);
}

std::string ProjectNameOf(const RecoveryCopy& copy, const CVermischtes& texts) {
    return copy.projektName.empty() ? texts.GetString("SLD", "11") : copy.projektName;
}

}  // namespace

std::string RecoveryQuestion(const RecoveryCopy& copy, const CVermischtes& texts) {
    return WithArguments(texts.GetString("DATEI", "4"),
                         {ProjectNameOf(copy, texts), LocalTime(copy.writtenAt)});
}

std::optional<FoundCopy> OfferRecovery(
    const std::string& folder, const CVermischtes& texts,
    const std::function<bool(const std::string&)>& knownClockType, RecoveryPort& port,
    UserPort& messages) {
    for (FoundCopy& found : OrphanedCopies(folder)) {
        // Checked before asking, so a copy with an unknown clock type can never be returned for
        // restoring.
        if (!knownClockType(found.copy.uhrTypName)) {
            messages.ShowMessage(
                WithArguments(texts.GetString("DATEI", "8"),
                              {ProjectNameOf(found.copy, texts), found.copy.uhrTypName}),
                MessageIcon::Warning);
            continue;
        }
        switch (port.AskRecovery(RecoveryQuestion(found.copy, texts))) {
            case RecoveryAnswer::Restore:
                // Moving out of the list is fine because the loop ends here; the copies after this
                // one stay unasked.
                return std::move(found);
            case RecoveryAnswer::Discard:
                ::unlink(found.file.c_str());
                // Leaves just the switch: the loop goes on to the next copy.
                break;
            case RecoveryAnswer::Later:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace vorlan
