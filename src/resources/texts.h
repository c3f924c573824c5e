#pragma once

#include <string>

namespace vorlan {

// The text tables: every user-visible text is asked for by file, section and key. Lookups
// never fail; a missing file, section or key gives the empty text. Files are Windows-1252;
// the texts returned are UTF-8. The two characters backslash and n in a value are a line break
// (a line feed), or are removed when single-line text is asked for.
class CVermischtes {
  public:
    // `iniFolder` is the folder holding MENUES.TXT, STRINGS.TXT, ... (ends with '/').
    // `languageFolder`, when given, holds the active language's own files, which are read in
    // place of the INI folder's files of the same name (INI/English/ beside INI/).
    explicit CVermischtes(std::string iniFolder = {}, std::string languageFolder = {});

    void SetIniFolder(std::string iniFolder, std::string languageFolder = {});
    const std::string& IniFolder() const { return m_iniFolder; }
    const std::string& LanguageFolder() const { return m_languageFolder; }

    // `file` is a file name inside the language folder or the INI folder (resolved without
    // regard to case) or a full path. At most 511 characters.
    std::string GetIniText(const std::string& file, const std::string& section,
                           const std::string& key, bool singleLine) const;
    std::string GetString(const std::string& section, const std::string& key) const;
    std::string GetHeader(const std::string& section, const std::string& key,
                          bool singleLine) const;
    std::string GetType(const std::string& section, const std::string& key) const;
    std::string GetColorText(const std::string& section, const std::string& key) const;
    std::string GetTooltip(const std::string& section, const std::string& key) const;
    // Line n (first line is 1) of the file, trailing white space removed; empty when the file
    // cannot be read. The file is read anew for every call.
    std::string ReadLine(const std::string& file, int n) const;

    // The path a file name of the lookups stands for: a name inside the language folder when it
    // has that file, else inside the INI folder, resolved without regard to case; or a full path
    // whose file name is resolved the same way.
    std::string FilePath(const std::string& file) const;

  private:
    std::string m_iniFolder;
    std::string m_languageFolder;
};

// A place the data files name in German (KOORDINATEN.TXT) as the active language names it: a
// country by section LAENDER, a city by section STAEDTE of STRINGS.TXT, each keyed by the
// German name; the German name where the language has none.
std::string CountryName(const CVermischtes& texts, const std::string& german);
std::string CityName(const CVermischtes& texts, const std::string& german);

}  // namespace vorlan
