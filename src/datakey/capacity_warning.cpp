#include "datakey/capacity_warning.h"

namespace vorlan {

bool ConfirmRecordsLeftOut(int dropped, const CVermischtes& texts, UserPort& port) {
    if (dropped <= 0)
        return true;
    std::string text = texts.GetString("DBS", "17");
    const std::string number = std::to_string(dropped);
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) {
        text.replace(at, 2, number);
    } else {
        // A text table without the number still must not hide how much is lost.
        text += (text.empty() ? "" : " ") + number;
    }
    return port.AskYesNoDestructive(text, MessageIcon::Warning);
}

bool ConfirmEmptyWrite(int records, const CVermischtes& texts, UserPort& port) {
    return records > 0 ||
           port.AskYesNoDestructive(texts.GetString("DBS", "22"), MessageIcon::Warning);
}

}  // namespace vorlan
