/*
 * Gives the editor tests a complete editor that runs without windows. The bench writes the text
 * files, builds a project state and creates the editor on both, with a port that stands in for the
 * user. A test queues its answers in the port, calls the editor, and then checks the state, the
 * entries and the recorded requests. Answers are used up in the order they were queued, so a
 * script must match the order in which the editor asks.
 */
#pragma once

// A clock model editor on a small text folder, driven by a scripted user.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../resources/temp_folder.h"
#include "models/clock_editor.h"
#include "resources/cp1252.h"
#include "support/entry_builder.h"
#include "support/scripted_user.h"

namespace vorlan::test {

// Answers every request from its script, in order, and records what it was asked and shown.
// A request without a scripted answer fails the test and is answered with Cancel.
class ScriptedEditorPort : public EditorPort, public ScriptedUser {
  public:
    // An empty optional in a queue is a scripted cancel by the user. That differs from an empty
    // queue, which means that the test did not expect the question.
    std::deque<std::optional<DateTime>> dates;
    std::deque<std::optional<int>> offsets;
    std::deque<std::optional<RepeatOffset>> repeats;
    std::deque<std::optional<std::string>> names;
    std::deque<std::optional<std::string>> savePaths;  // answers of the save file dialog
    std::vector<SaveFileRequest> saveRequests;
    std::deque<std::optional<std::string>> fileChoices;  // by item name
    std::deque<SaveAnswer> saveAnswers;

    // The requests are kept in the order they were asked, so that tests can check the captions,
    // start values and cells the editor passed on.
    std::vector<DateTimeRequest> dateRequests;
    std::vector<AstroOffsetRequest> offsetRequests;
    std::vector<RepeatOffsetRequest> repeatRequests;
    int rowsAdded = 0;
    // rowsAdded as each repeat question was asked.
    std::vector<int> rowsAddedAtRepeat;
    int nameDialogs = 0;
    std::vector<std::vector<ProjectFileItem>> fileLists;

    void RowsAdded() override { ++rowsAdded; }
    std::optional<DateTime> AskDateTime(const DateTimeRequest& request) override {
        dateRequests.push_back(request);
        // Next wraps the queued value in a further optional, which is empty when the script has
        // run out. value_or removes that layer, so an unscripted question and a scripted cancel
        // look the same to the editor, but only the first fails the test.
        return Next(dates, "date").value_or(std::nullopt);
    }
    std::optional<int> AskAstroOffset(const AstroOffsetRequest& request) override {
        offsetRequests.push_back(request);
        return Next(offsets, "astro offset").value_or(std::nullopt);
    }
    std::optional<RepeatOffset> AskRepeatOffset(const RepeatOffsetRequest& request) override {
        repeatRequests.push_back(request);
        // Keeps the row count at the moment of the question, which shows whether rows were added
        // before or after the user was asked.
        rowsAddedAtRepeat.push_back(rowsAdded);
        return Next(repeats, "repeat offset").value_or(std::nullopt);
    }
    SaveAnswer AskSaveChanges(const std::string& text) override {
        // The question joins the ordinary messages in shown, so a test sees both in one sequence.
        shown.push_back({text, MessageIcon::Warning, true});
        // SaveAnswer has its own value for cancelling, so the queue holds plain answers and needs
        // no inner optional.
        return Next(saveAnswers, "save question: " + text).value_or(SaveAnswer::Cancel);
    }
    std::optional<std::string> AskProjectName(const std::string&) override {
        ++nameDialogs;
        return Next(names, "project name").value_or(std::nullopt);
    }
    std::optional<std::string> AskSaveFile(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return Next(savePaths, "save file").value_or(std::nullopt);
    }
    // The script gives only a name, and the item returned comes from the list that the editor
    // offered. A name that is not in this list acts like a cancel and does not fail the test by
    // itself, so check fileLists when a choice seems to have no effect.
    std::optional<ProjectFileItem> ChooseProjectFile(const ProjectFileChoice& choice) override {
        fileLists.push_back(choice.files);
        const std::optional<std::string> name =
            Next(fileChoices, "project file").value_or(std::nullopt);
        for (const ProjectFileItem& item : choice.files) {
            if (name && item.name == *name)
                return item;
        }
        return std::nullopt;
    }

  private:
    template <typename T>
    static std::optional<T> Next(std::deque<T>& script, const std::string& what) {
        // An empty queue must be caught here, because front and pop_front on an empty deque are
        // undefined.
        if (script.empty()) {
            FailFromHelper("unscripted " + what);
            return std::nullopt;
        }
        // The answer is copied before pop_front, which destroys the element.
        T answer = script.front();
        script.pop_front();
        return answer;
    }
};

// The text files of the tests: short texts that tell their section and key apart. Written in
// Windows-1252 like the installation's.
inline void WriteTextFolder(const TempFolder& folder) {
    // The texts below are typed as UTF-8 and converted on writing. value() keeps text without a
    // Windows-1252 form from being written.
    const auto write = [&](const std::string& name, const std::string& utf8) {
        folder.Write("INI/" + name, Utf8ToCp1252(utf8).value());
    };
    // Tests compare with these texts literally. The label "Frei: 49 von 50", for example, is put
    // together from keys 2 and 900 of DIV, so a change here also changes what the tests must
    // expect.
    write("TYPES.TXT",
          "[TYP]\n0=Schalten\n1=Impuls\n2=Zyklus\n3=Astro\n4=Sonderzeitraum\n5=Nacht\n"
          "6=Schaltzeit\n"
          "[JAF]\n0=Wöchentlich\n1=Ferien\n2=Zeitraum\n3=Datum\n4=Sondertag 1\n5=Sondertag 2\n"
          "6=Sondertag 3\n7=Sondertag 4\n8=Sondertag 5\n9=Sondertag 6\n10=Sondertag 7\n"
          "11=Sondertag 8\n12=Sondertag 9\n13=Sondertag 10\n"
          "[DIV]\n0=AUS\n1=EIN\n2=Frei:\n3=Daten\n4=Tage\n5=Zyklen\n9=Astrozeit\n900=von\n");
    // The doubled backslash puts the two characters \n into the file. A real line break would end
    // the entry in the middle of its text.
    write("HEADERS.TXT",
          "[ALL]\nM1=Aktiv\nM2=Art\nM3=Funktion\nM4=Zustand\nM5=Uhr\\nzeit\nM6=Von\nM7=Bis\n"
          "M8=Alle\nM9=Mo\nM10=Di\nM11=Mi\nM12=Do\nM13=Fr\nM14=Sa\nM15=So\nM16=K1\nM17=K2\n"
          "M18=K3\nM19=K4\n"
          "[CLK1]\nM2=Versatz\\n(min)\nM3=Astrozeit\n"
          "[CLK2]\nM1=Impuls\nM2=Zyklus\\nPuls\nM3=Zyklus\\nPause\n"
          "[CLK3]\nM1=Einmalig\nM2=Ostern\nM3=n-ter\\nTag\n");
    // %1 and %2 are places that the program fills in. Adjacent literals join without a break, so
    // key 12 of PROMPTS is one line in the file although it is split here.
    write("STRINGS.TXT",
          "[ALL]\n1=OK\n2=Abbrechen\n3=Schreiben\n18=Erst markieren\n19=Umkehren\n"
          "20=Uhr voll\n"
          "[ENTF]\n1=Nichts markiert\n2=Wirklich loeschen?\n"
          "[AUTO]\n1=Versatz\n4=Stunden\n5=Minuten\n6=Nur Wochenprogramm\n7=Keine Nacht\n"
          "8=Kein Astro\n600=Tag voll\n601=Gibt es schon\n"
          "[KANALKOPIE]\n7=Zwei Kanaele waehlen\n8=Nichts von %1 nach %2\n"
          "[NEU]\n12=Versatz in Minuten\n14=K1 hat Zeitraum\n15=K2 hat Zeitraum\n"
          "16=K3 hat Zeitraum\n17=K4 hat Zeitraum\n28=Erster Tag\n29=Letzter Tag\n"
          "33=Datum gegeben\n"
          "34=Ende vor Anfang\n35=Kein Tag\n900=Datum\n"
          "[AST]\n8=Astroversatz\n"
          "[JAHR]\n1=Kanal 1\n2=Kanal 2\n3=Kanal 3\n4=Kanal 4\n7=Wochenprogramm\n8=Ferienzeit\n"
          "[SLD]\n1=Projektname\n2=Name:\n3=Die Datei\n4=existiert. Ersetzen?\n5=Laden\n"
          "6=Nicht gefunden:\n7=Datei defekt\n8=wurde geaendert.\n9=Speichern?\n"
          "10=Falscher Uhrentyp\n11=Unbenannt\n12=Nichts gespeichert:\n13=Kein Dateiname\n"
          "[DATEI]\n3=%1 ist schon offen (%2). Trotzdem?\n4=Kopie von %1 am %2\n"
          "8=%1 hat den Uhrentyp %2\n9=Keine Kopie in %1: %2\n12=%1 beschaedigt:\n"
          "13=Ohne sie oeffnen?\n14=Eintrag %1: %2\n17=Uhrzeit ungueltig\n26=Ordner fehlt\n"
          "28=%1 nicht geschrieben (%2)\n"
          "[PROMPTS]\n7=Astrozeiten neu berechnet\n11=Gleiche Funktion\n12=Astrozeiten gelten am "
          "Bezugsdatum\n"
          "13=Erst den Standort waehlen\n14=Astrozeiten ohne Standort\n");
    write("CONFIG.INI", "[MAIN]\nCAP=Vorlan\n");
    // The section has the same name as the clock type that MakeState sets, so the two must change
    // together.
    write("CLOCKTYPEMAP.INI", "[Uhr A]\n1=Uhr B\n");
}

// A project state of a clock of the family, with distinct colours for every key.
inline ProjectState MakeState(int familie, int kanalAnzahl = 4, int maxPlaetze = 50,
                              bool cycles = true) {
    // StartUp comes first, so the values set below replace whatever it put into the same fields.
    ProjectState state;
    state.StartUp(2011);
    state.modellFamilie = familie;
    state.uhrTypName = "Uhr A";
    state.uhrGruppe = "Gruppe";
    state.kanalAnzahl = kanalAnzahl;
    state.maxPlaetze = maxPlaetze;
    // The bit 0x10 of the code is what enables the cycles command.
    state.uhrTypCode = cycles ? 0x10 : 0;
    // A fixed place keeps computed astro times the same in every run, so tests can compare them to
    // the minute.
    state.location = {50, 0, 'N', 8, 0, 'E', 1};
    for (std::size_t i = 0; i < kColourCount; ++i) {
        // Key 0 gets {1, 2, 3} and key 9 gets {10, 20, 30}. The casts keep the low eight bits, so
        // the larger products may wrap, but the first byte alone tells up to 256 keys apart.
        const auto v = static_cast<std::uint8_t>(i + 1);
        state.farben.colours[i] = {v, static_cast<std::uint8_t>(v * 2),
                                   static_cast<std::uint8_t>(v * 3)};
    }
    return state;
}

// A period on the given channels, in the year of the test projects.
inline EntryBuilder Period(const std::vector<int>& channels, int fromMonth, int fromDay,
                           int toMonth, int toDay, bool on = true) {
    // Callers give the month before the day, while the builder called here takes the day first: 8,
    // 1, 8, 14 becomes {1, 8} to {14, 8}, that is 1 to 14 August. The leading bool selects that
    // other overload, so this is no recursion. Channels count from 0.
    return Period(on, {fromDay, fromMonth}, {toDay, toMonth}, 2011).ChannelIndexes(channels);
}

// The editor of one family with its state, texts and port.
struct EditorBench {
    // The text files must exist and the project folder must be set before the editor is made, so
    // that step comes last. The editor works on the bench's own state, which is why a test can
    // change bench.state later and see the effect. Its date is fixed at 21 June 2011, so results
    // do not depend on the day of the run.
    explicit EditorBench(int familie, int kanalAnzahl = 4, int maxPlaetze = 50, bool cycles = true)
        : state(MakeState(familie, kanalAnzahl, maxPlaetze, cycles)) {
        WriteTextFolder(folder);
        texts.SetIniFolder(folder / "INI/");
        state.projektOrdner = folder / "projects/";
        std::filesystem::create_directories(state.projektOrdner);
        editor = MakeEditor(familie, state, texts, port, DateTime::FromDate(2011, 6, 21));
    }

    // Adds entries as the wizard would and returns the editor.
    CClockEditor& With(std::initializer_list<m_felder> entries) {
        // AddEntryRow gives false when the entry needs more places than are free. That fails the
        // test here, but the remaining entries are still added, so later row numbers may be
        // shifted.
        for (const m_felder& entry : entries)
            EXPECT_TRUE(editor->AddEntryRow(entry));
        return *editor;
    }

    // The order of the members matters. They are destroyed from the last to the first, so the
    // editor goes before the port, texts and state it uses, and the folder outlives them all.
    TempFolder folder;
    ProjectState state;
    CVermischtes texts;
    ScriptedEditorPort port;
    std::unique_ptr<CClockEditor> editor;
};

}  // namespace vorlan::test
