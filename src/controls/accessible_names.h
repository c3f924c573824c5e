#pragma once

// Names for a screen reader. Most controls of the dialogs carry no text of their own: a label
// beside or above them says what they are. The label is made the control's buddy, and the
// control takes the label's text as its accessible name, so that the name is in the language
// of the texts the dialog shows.

#include <QString>

class QWidget;

namespace vorlan {

// A shown text as a name: without the mnemonic marks and with line breaks as blanks.
QString AccessibleText(const QString& shown);

// Every control under `root` that a label names as its buddy takes the label's text as its
// accessible name. Call it once the labels show their texts.
void NameFromBuddies(QWidget& root);

// "what, where": a name for one of several controls with the same text (two "Weiter" buttons,
// the write box of each channel).
QString QualifiedName(const QString& what, const QString& where);

}  // namespace vorlan
