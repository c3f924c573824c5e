#include "resources/file_failure.h"

#include <cerrno>
#include <utility>

#include "resources/file_io.h"
#include "resources/text_rules.h"

namespace vorlan {

std::string FailureReason(const std::string& systemText, const CVermischtes& texts) {
    static constexpr std::pair<int, const char*> kCommon[] = {
        {EACCES, "23"}, {EPERM, "23"},   {EROFS, "24"},  {ENOSPC, "25"},
        {EDQUOT, "25"}, {ENOENT, "26"},  {ENOTDIR, "26"}, {EIO, "27"},
    };
    for (const auto& [number, key] : kCommon) {
        if (systemText == SystemErrorText(number)) {
            const std::string reason = texts.GetString("DATEI", key);
            return reason.empty() ? systemText : reason;
        }
    }
    return systemText;
}

std::string NotWrittenMessage(const std::string& path, const std::string& systemText,
                              const CVermischtes& texts) {
    return WithArguments(texts.GetString("DATEI", "28"), {path, FailureReason(systemText, texts)});
}

}  // namespace vorlan
