#pragma once

#include <string>

namespace vorlan {

// Where the program finds its installation data and where it writes.
struct ProgramFolders {
    // The installation data (INI/, PIC/, ICO/, hlp/, CKG/); ends with '/'.
    std::string programmOrdner;
    // The folder the program writes into (CONFIG.INI, the language switch): the program folder
    // itself when it is writable, else the per-user copy of its INI/. The INI files are always
    // read from here, so that what was written is what is read. Ends with '/'.
    std::string writableOrdner;

    // The INI folder in use; ends with '/'.
    std::string IniFolder() const;
    // A data file given relative to the program folder ("PIC/Splash1.bmp"): the writable copy's
    // file when it has one, else the installed one. Names are resolved without regard to case.
    std::string DataFile(const std::string& relative) const;
    // The place a data file is written to, in the writable folder.
    std::string WritableFile(const std::string& relative) const;
};

// The folder holding the running program file; ends with '/'.
std::string ExecutableFolder();

// $VORLAN_HOME when set; else the executable's folder when it holds INI/; else
// <executable folder>/../share/vorlan/.
std::string FindProgramFolder(const std::string& executableFolder);

// Decides the writable folder. A program folder whose INI/ (and PIC/, hlp/ where present) the
// user cannot write is copied once, INI/ as a whole, to the per-user data folder; later starts
// use that copy. Files of PIC/ and hlp/ are copied only when the language switch replaces them
// (DataFile prefers the copy). When no copy can be made, the program folder stays the writable
// folder and later writes report their failure.
ProgramFolders PrepareProgramFolders(const std::string& programmOrdner);
// The same with the writability already decided.
ProgramFolders PrepareProgramFolders(const std::string& programmOrdner, bool writable);

// The user can write INI/, and PIC/ and hlp/ where they exist.
bool IsProgramFolderWritable(const std::string& programmOrdner);

}  // namespace vorlan
