#include "resources/file_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "resources/file_io.h"
#include "resources/project_folder.h"
#include "support/scripted_user.h"
#include "temp_folder.h"

namespace vorlan {
namespace {

// The common causes in the program's language, the rest as the system says it.
TEST(FileFailureTest, CommonCausesAreSaidInTheProgramsLanguage) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT",
                 "[DATEI]\n23=keine Berechtigung\n24=schreibgesch\xFCtzt\n25=voll\n26=kein Ordner\n"
                 "27=E/A-Fehler\n28=%1 nicht geschrieben (%2).\n");
    const CVermischtes texts(folder / "INI");
    const struct {
        int number;
        std::string reason;
    } cases[] = {
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {EROFS, "schreibgeschützt"},
        {ENOSPC, "voll"},
        {EDQUOT, "voll"},
        {ENOENT, "kein Ordner"},
        {ENOTDIR, "kein Ordner"},
        {EIO, "E/A-Fehler"},
        {EMFILE, SystemErrorText(EMFILE)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureReason(SystemErrorText(c.number), texts), c.reason) << c.number;
        EXPECT_EQ(NotWrittenMessage("/media/stick/a.csv", SystemErrorText(c.number), texts),
                  "/media/stick/a.csv nicht geschrieben (" + c.reason + ").");
    }
    // Reading: a missing permission is one to read; the other causes as for writing.
    folder.Write(
        "INI/STRINGS.TXT",
        "[DATEI]\n23=keine Schreibberechtigung\n27=E/A-Fehler\n400=keine Leseberechtigung\n"
        "401=%1 nicht lesbar (%2).\n402=ein Ordner\n");
    const struct {
        int number;
        std::string reason;
    } reading[] = {{EACCES, "keine Leseberechtigung"},
                   {EPERM, "keine Leseberechtigung"},
                   {EIO, "E/A-Fehler"},
                   {EISDIR, "ein Ordner"},
                   {EMFILE, SystemErrorText(EMFILE)}};
    for (const auto& c : reading) {
        EXPECT_EQ(NotReadMessage("/p/a.cld", SystemErrorText(c.number), texts),
                  "/p/a.cld nicht lesbar (" + c.reason + ").")
            << c.number;
    }
    // A text of the program's own passes unchanged; without texts the system's text stays.
    EXPECT_EQ(FailureReason("Zeichen in Pfeil", texts), "Zeichen in Pfeil");
    EXPECT_EQ(FailureReason(SystemErrorText(ENOSPC), CVermischtes()), SystemErrorText(ENOSPC));
}

// Once the settings cannot be written, every later setting fails the same way: said once.
TEST(FileFailureTest, SettingsThatCannotBeKeptAreReportedOncePerStart) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT",
                 "[DATEI]\n23=keine Berechtigung\n29=Einstellungen nicht gespeichert (%1)\n");
    const CVermischtes texts(folder / "INI");
    test::ScriptedUser port;
    ReportSettingsFailure(SystemErrorText(EACCES), texts, port);
    ReportSettingsFailure(SystemErrorText(ENOSPC), texts, port);
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].text, "Einstellungen nicht gespeichert (keine Berechtigung)");
    EXPECT_EQ(port.shown[0].icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace vorlan
