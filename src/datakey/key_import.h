#pragma once

#include <vector>

#include "datakey/datakey_image.h"
#include "project/entry.h"

namespace vorlan {

// Takes the entries an import produces, one at a time; the editor adds each as a new row and
// refuses what does not fit its places.
class ImportedEntrySink {
  public:
    virtual ~ImportedEntrySink() = default;
    // True when the entry was taken.
    virtual bool AddImportedEntry(const m_felder& entry) = 0;
};

// Collects the entries while counting their places against `maxPlaetze`; an entry whose
// channels need more places than are free is refused with the place-limit warning.
class PlaceCountingSink : public ImportedEntrySink {
  public:
    // Places are counted for the channels whose write box is checked.
    PlaceCountingSink(ProjectState& state, const CVermischtes& texts, UserPort& port,
                      WriteChannels writeChannels = {true, true, true, true});

    bool AddImportedEntry(const m_felder& entry) override;

    const std::vector<m_felder>& Entries() const { return m_entries; }
    int Refused() const { return m_refused; }

  private:
    ProjectState& m_state;
    const CVermischtes& m_texts;
    UserPort& m_port;
    WriteChannels m_writeChannels;
    std::vector<m_felder> m_entries;
    int m_refused = 0;
};

// Turns a read image into entries: checks and unpacks it, sorts its records by channel up to
// the first end record, and hands one entry per record to `sink`, channel 1 first. Records of
// later channels that equal one but for the channel bits join its entry as further channels.
// False, with nothing handed on, when the image is refused.
bool ImportDataKey(const DataKeyImage& image, ProjectState& state,
                   const DateTime& astroReferenceDate, const CVermischtes& texts, UserPort& port,
                   ImportedEntrySink& sink);

// The records of the walk, per channel, in image order: from the layout's first slot up to
// the first record of type 15.
std::array<std::vector<TableRecord>, kChannels> SplitByChannel(const RecordTable& table,
                                                               bool alternativeLayout);

}  // namespace vorlan
