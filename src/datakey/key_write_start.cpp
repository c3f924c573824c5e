/*
 * Chains the busy check, the image build and two user questions, each able to end the attempt with
 * false, before the sequence receives the finished image.
 */
#include "datakey/key_write_start.h"

#include "datakey/capacity_warning.h"

namespace vorlan {

bool StartKeyWrite(TransferSequence& sequence, ProjectState& state,
                   const WriteChannels& writeChannels, const CVermischtes& texts, UserPort& port) {
    if (sequence.Busy())
        return false;
    const BuiltImage built = BuildImage(state, writeChannels);
    if (!ConfirmEmptyWrite(built.records, texts, port) ||
        !ConfirmRecordsLeftOut(built.dropped, texts, port))
        return false;
    return sequence.StartWrite(built.image);
}

}  // namespace vorlan
