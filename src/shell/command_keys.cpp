/*
 * Translates the key entry of a command into Qt key sequences. The standard key is mapped to Qt's
 * and expanded to the desktop's bindings; the command's own keys are then parsed from text and
 * appended unless already there.
 */
#include "shell/command_keys.h"

namespace vorlan {

namespace {

QKeySequence::StandardKey ToQt(StandardKey key) {
    switch (key) {
        case StandardKey::New:
            return QKeySequence::New;
        case StandardKey::Open:
            return QKeySequence::Open;
        case StandardKey::Save:
            return QKeySequence::Save;
        case StandardKey::SaveAs:
            return QKeySequence::SaveAs;
        case StandardKey::Close:
            return QKeySequence::Close;
        case StandardKey::Quit:
            return QKeySequence::Quit;
        case StandardKey::HelpContents:
            return QKeySequence::HelpContents;
        case StandardKey::Refresh:
            return QKeySequence::Refresh;
        case StandardKey::Print:
            return QKeySequence::Print;
        case StandardKey::Undo:
            return QKeySequence::Undo;
        case StandardKey::Redo:
            return QKeySequence::Redo;
        case StandardKey::None:
            break;
    }
    // Reached for None. Qt has no bindings for UnknownKey, so the list starts empty and only the
    // command's own keys count.
    return QKeySequence::UnknownKey;
}

}  // namespace

QList<QKeySequence> CommandKeySequences(const CommandKey& key) {
    QList<QKeySequence> sequences = QKeySequence::keyBindings(ToQt(key.standard));
    const QString own =
        QString::fromLatin1(key.keys.data(), static_cast<qsizetype>(key.keys.size()));
    // PortableText keeps the key names independent of the user's language. The list is split at
    // semicolons, and parts that give no sequence are skipped.
    for (const QKeySequence& sequence :
         QKeySequence::listFromString(own, QKeySequence::PortableText)) {
        if (!sequence.isEmpty() && !sequences.contains(sequence))
            sequences.append(sequence);
    }
    return sequences;
}

}  // namespace vorlan
