/*
 * Brings the adapter's lines to rest, or tells the user why the adapter could not be used.
 * ResetAdapter passes a negative FindDevice result on to AdapterProblemMessage, which extends the
 * plain AdapterMessage with the adapter check's note.
 */
#include "datakey/adapter_reset.h"

#include "datakey/adapter_diagnosis.h"
#include "datakey/i2c_memory.h"
#include "datakey/text_format.h"

namespace vorlan {

// Any result other than kSeveralAdapters is worded as a missing adapter.
std::string AdapterMessage(const CVermischtes& texts, const std::string& deviceName,
                           int findResult) {
    const bool several = findResult == kSeveralAdapters;
    return FormatText("%s <%s>\n%s", texts.GetString("DBS", several ? "5" : "3"), deviceName,
                      texts.GetString("DBS", several ? "6" : "4"));
}

std::string AdapterProblemMessage(AdapterLibrary& library, UserPort& port,
                                  const CVermischtes& texts, const std::string& deviceName,
                                  int findResult) {
    std::string message = AdapterMessage(texts, deviceName, findResult);
    if (!library.DescribesDevices())
        return message;
    // The write test stays off by default, so building a message writes no data bytes to a key.
    const std::string note =
        DiagnosisNote(DiagnoseAdapter(library, port, texts, deviceName, false));
    return note.empty() ? message : message + "\n\n" + note;
}

void ResetAdapter(AdapterLibrary& library, UserPort& port, const CVermischtes& texts,
                  const std::string& deviceName, bool adapterVariante) {
    CI2c i2c(library, port);
    const int index = i2c.FindDevice(deviceName);
    if (index < 0) {
        port.ShowMessage(AdapterProblemMessage(library, port, texts, deviceName, index),
                         MessageIcon::None);
        return;
    }
    // The index is not negative here, so the casts keep its value.
    if (adapterVariante)
        CFTc(library, port).EndLines(static_cast<std::uint32_t>(index));
    else
        i2c.IdleLines(static_cast<std::uint32_t>(index));
}

}  // namespace vorlan
