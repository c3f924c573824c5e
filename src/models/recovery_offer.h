#pragma once

#include <functional>
#include <optional>
#include <string>

#include "project/recovery_copy.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

enum class RecoveryAnswer { Restore, Discard, Later };

// The question at start-up about a recovery copy: Wiederherstellen (the default, Return),
// Verwerfen or Später (also Escape and the close box: nothing is lost).
class RecoveryPort {
  public:
    virtual ~RecoveryPort() = default;
    virtual RecoveryAnswer AskRecovery(const std::string& text) = 0;
};

// The question about `copy`: key 4 of DATEI with the project's name (key 11 of SLD for a
// project never saved) and the local time of the copy.
std::string RecoveryQuestion(const RecoveryCopy& copy, const CVermischtes& texts);

// Offers the copies that instances which did not end in order left in `folder`, the newest
// first, until the user takes one: Verwerfen removes a copy, Später keeps it for the next start.
// A copy of a clock type the installation lacks (`knownClockType` false) is only reported (key 8
// of DATEI) and kept. The copy taken is returned with its file still there; the caller removes
// it once the project is back.
std::optional<FoundCopy> OfferRecovery(
    const std::string& folder, const CVermischtes& texts,
    const std::function<bool(const std::string&)>& knownClockType, RecoveryPort& port,
    UserPort& messages);

}  // namespace vorlan
