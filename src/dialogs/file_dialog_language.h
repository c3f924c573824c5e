#pragma once

class QCoreApplication;

namespace vorlan {

// Qt's own file dialog shows sizes and dates as the machine's locale writes them and gives its
// columns the width of their headings. From this call on, every such dialog of the program
// writes them in the program's language (the default locale, set with the language) and widens
// its columns to what they show. A desktop's own dialog follows the desktop and is left as it is.
void FollowProgramLanguageInFileDialogs(QCoreApplication& application);

}  // namespace vorlan
