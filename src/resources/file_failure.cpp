/*
 * Turns the system's description of a file failure into a sentence in the program's language. The
 * error number is not passed along, so ReasonOf finds the cause by comparing texts. The two
 * message functions put the path and the reason into a pattern from DATEI.
 */
#include "resources/file_failure.h"

#include <cerrno>
#include <utility>

#include "resources/file_io.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

using Causes = std::pair<int, const char*>;

// The text of the first cause the system's text names; the system's text where none does or
// the language lacks the text.
template <std::size_t N>
std::string ReasonOf(const std::string& systemText, const Causes (&causes)[N],
                     const CVermischtes& texts) {
    for (const auto& [number, key] : causes) {
        // Matches only when the caller's text is worded exactly as SystemErrorText words it; a
        // text such as "not a regular file" passes through unchanged.
        if (systemText == SystemErrorText(number)) {
            const std::string reason = texts.GetString("DATEI", key);
            return reason.empty() ? systemText : reason;
        }
    }
    return systemText;
}

}  // namespace

std::string FailureReason(const std::string& systemText, const CVermischtes& texts) {
    static constexpr Causes kCommon[] = {
        {EACCES, "23"}, {EPERM, "23"},   {EROFS, "24"}, {ENOSPC, "25"},  {EDQUOT, "25"},
        {ENOENT, "26"}, {ENOTDIR, "26"}, {EIO, "27"},   {EISDIR, "402"},
    };
    return ReasonOf(systemText, kCommon, texts);
}

std::string NotReadMessage(const std::string& path, const std::string& systemText,
                           const CVermischtes& texts) {
    static constexpr Causes kReading[] = {{EACCES, "400"}, {EPERM, "400"}};
    std::string reason = ReasonOf(systemText, kReading, texts);
    // An unchanged text means no reading cause applied or key 400 is empty. The common causes are
    // tried then, so EACCES can still give key 23.
    if (reason == systemText)
        reason = FailureReason(systemText, texts);
    return WithArguments(texts.GetString("DATEI", "401"), {path, reason});
}

std::string NotWrittenMessage(const std::string& path, const std::string& systemText,
                              const CVermischtes& texts) {
    return WithArguments(texts.GetString("DATEI", "28"), {path, FailureReason(systemText, texts)});
}

}  // namespace vorlan
