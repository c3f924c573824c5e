/*
 * Supplies the key tests with a small character map and a temporary text folder. The folder object
 * writes its message file, points its text reader there and deletes the folder when it goes out of
 * scope.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/char_map.h"
#include "resources/texts.h"
#include "support/scripted_user.h"

namespace vorlan::test {

// A character map whose clock codes are the letters' own codes, 'A' to 'z'.
inline CharMap LetterMap() {
    // The loop fills 58 entries, 65 to 122, including the six signs between 'Z' and 'a'. Entries
    // after that keep their initial value.
    CharMap map{};
    std::size_t i = 0;
    for (char32_t c = 'A'; c <= 'z'; ++c)
        map[i++] = {static_cast<std::int32_t>(c), c};
    return map;
}

// A text folder with the messages of reading and writing a key.
class TextFolder {
  public:
    TextFolder() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("datakey_texts_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "STRINGS.TXT")
            << "[DBS]\r\n"
               "14=Falscher Uhrentyp\r\n"
               "15=Pruefsummenfehler im Block\r\n"
               "16=Pruefsummenfehler der Zyklen\r\n"
               "17=%d Schaltbefehle passen nicht auf den Schluessel. Trotzdem schreiben?\r\n"
               "21=Der Schluessel ist leer.\r\n"
               "22=Der Schluessel wird leer geschrieben: Fortfahren?\r\n"
               "24=Projekt:\r\n"
               "[ALL]\r\n"
               "20=Kein Platz mehr frei\r\n";
        texts.SetIniFolder(m_folder.string() + "/");
    }
    ~TextFolder() {
        // The overload with an error code does not throw on a file system error, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    CVermischtes texts;

  private:
    std::filesystem::path m_folder;
};

}  // namespace vorlan::test
