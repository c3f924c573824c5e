#pragma once

#include <string>

namespace vorlan {

// Where the program finds its installation data. The program folder is only ever read: what a
// user chooses (language, project folder, window placement) lives in the user's own folders.
struct ProgramFolders {
    // The installation data (INI/, PIC/, ICO/, hlp/, CKG/); ends with '/'.
    std::string programmOrdner;
    // The active language, a folder name of LANG.TXT; empty for the files of INI/ itself.
    std::string language;

    // The INI folder of the installation; ends with '/'.
    std::string IniFolder() const;
    // INI/<language>/, where the texts of the active language are; the INI folder itself when
    // no language is active. Ends with '/'.
    std::string LanguageIniFolder() const;
    // A data file given relative to the program folder ("PIC/Splash1.bmp"): the active
    // language's own file (PIC/<language>/Splash1.bmp) when it has one, else the common one.
    // Names are resolved without regard to case.
    std::string DataFile(const std::string& relative) const;
};

// The folder holding the running program file; ends with '/'.
std::string ExecutableFolder();

// $VORLAN_HOME when set; else the executable's folder when it holds INI/; else
// <executable folder>/../share/vorlan/.
std::string FindProgramFolder(const std::string& executableFolder);

// The folders of the installation in `programmOrdner`, without an active language.
ProgramFolders PrepareProgramFolders(const std::string& programmOrdner);

}  // namespace vorlan
