/*
 * Puts the adapter's lines into their resting state, or tells the user why no adapter could be
 * chosen. The result of FindDevice serves two purposes: from 0 up it is the device index, below 0
 * it is the reason from which AdapterMessage picks its texts.
 */
#include "datakey/adapter_reset.h"

#include "datakey/i2c_memory.h"
#include "datakey/text_format.h"

namespace vorlan {

std::string AdapterMessage(const CVermischtes& texts, const std::string& deviceName,
                           int findResult) {
    const bool several = findResult == kSeveralAdapters;
    return FormatText("%s <%s>\n%s", texts.GetString("DBS", several ? "5" : "3"), deviceName,
                      texts.GetString("DBS", several ? "6" : "4"));
}

void ResetAdapter(AdapterLibrary& library, UserPort& port, const CVermischtes& texts,
                  const std::string& deviceName, bool adapterVariante) {
    CI2c i2c(library, port);
    const int index = i2c.FindDevice(deviceName);
    if (index < 0) {
        port.ShowMessage(AdapterMessage(texts, deviceName, index), MessageIcon::None);
        // A negative index must not get past here, since the casts below would turn it into a huge
        // device number.
        return;
    }
    if (adapterVariante)
        CFTc(library, port).EndLines(static_cast<std::uint32_t>(index));
    else
        i2c.IdleLines(static_cast<std::uint32_t>(index));
}

}  // namespace vorlan
