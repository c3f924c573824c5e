/*
 * Moves projects between files and the clock editor. Reading and taking are separate steps:
 * ReadProject and ReadRecoveredProject only produce a LoadedProject, both with the settings of
 * OpenSettingsOfEditor, and TakeProject then replaces state and entries and rebuilds the table.
 * OpenProject chains the two. Saving and the CSV export go the other way and leave the reporting
 * of a failed export to the port.
 */
#include "models/clock_editor.h"
#include "models/entry_damage.h"
#include "project/project_file_open.h"
#include "project/project_file_save.h"
#include "resources/cp1252.h"
#include "resources/file_failure.h"
#include "resources/file_io.h"
#include "resources/text_rules.h"
#include "resources/utf8.h"

namespace vorlan {

namespace {

// The export is read by spreadsheet programs that expect the Windows code page; a character
// the code page lacks becomes '?'.
std::string ToCp1252Lossy(const std::string& utf8) {
    std::string bytes;
    for (char32_t c : DecodeUtf8(utf8)) {
        const std::optional<unsigned char> byte = CodePointToCp1252(c);
        // One byte per code point: a euro sign becomes 0x80, a Greek omega a single '?'.
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

}  // namespace

bool CClockEditor::SaveProject(SaveTarget target) {
    return SaveProjectFile(m_state, m_entries, m_texts, m_port, target);
}

std::optional<LoadedProject> CClockEditor::ReadProject(const std::string& path) {
    const std::string clockTypeMap = m_texts.FilePath("CLOCKTYPEMAP.INI");
    std::string file = path;
    if (file.empty()) {
        ProjectFileChoice choice;
        choice.caption = m_texts.GetString("SLD", "5");
        choice.cancelText = m_texts.GetString("ALL", "2");
        choice.folder = m_state.projektOrdner;
        // Joined without a separator, so programmOrdner must end in one: "C:/clock/" gives
        // "C:/clock/examples/".
        choice.examplesFolder = m_state.programmOrdner + "examples/";
        int leftOut = 0;
        for (const ProjectListItem& item :
             ListProjectFiles(m_state.projektOrdner, m_state.uhrTypName, clockTypeMap, &leftOut)) {
            choice.files.push_back({item.name, item.path});
        }
        choice.leftOutNote = LeftOutNote(m_texts, leftOut);
        choice.folderNote = WithArguments(m_texts.GetString("DATEI", "31"), {choice.folder});
        if (choice.files.empty())
            choice.folderNote += "\n" + m_texts.GetString("DATEI", "32");
        const std::optional<ProjectFileItem> chosen = m_port.ChooseProjectFile(choice);
        if (!chosen)
            return std::nullopt;
        file = chosen->path;
    }
    m_refused.reset();
    std::string refusedClockType;
    OpenSettings settings = OpenSettingsOfEditor();
    // Points to a local string, so these settings must not be used after this call.
    settings.refusedClockType = &refusedClockType;
    std::optional<LoadedProject> loaded = OpenProjectFile(file, settings, m_texts, m_port);
    // The string stays empty unless the opening wrote a clock type into it; other failures
    // therefore record nothing here.
    if (!refusedClockType.empty())
        m_refused = RefusedFile{file, refusedClockType};
    return loaded;
}

std::optional<LoadedProject> CClockEditor::ReadRecoveredProject(const std::string& bytes,
                                                                const std::string& path) {
    return DecodeLoadedProject(bytes, path, OpenSettingsOfEditor(), m_texts, m_port);
}

OpenSettings CClockEditor::OpenSettingsOfEditor() const {
    // The values are matched by position, so their order must follow OpenSettings.
    OpenSettings settings{m_state.uhrTypName,  m_family.familie,
                          m_state.kanalAnzahl, m_texts.FilePath("CLOCKTYPEMAP.INI"),
                          m_state.location,    m_astroReferenceDate};
    if (m_checkEntries) {
        // The function captures this, so the settings must not outlive the editor. It passes the
        // damage on as a plain int.
        settings.entryDamage = [this](const m_felder& entry) {
            return static_cast<int>(DamageOf(entry, m_family));
        };
    }
    return settings;
}

void CClockEditor::TakeProject(const LoadedProject& loaded, YearGrid& yearGrid) {
    // The rows go before the entries beneath them are replaced and come back only once the new
    // ones are in place; the year grid is filled last, from the new project.
    ClearRows();
    ApplyLoadedProject(loaded, m_state, m_entries, WriteBoxes(), m_texts, m_port);
    RebuildRows();
    RebuildCycleItems();
    FillYearGrid(yearGrid);
}

bool CClockEditor::OpenProject(YearGrid& yearGrid, const std::string& path) {
    const std::optional<LoadedProject> loaded = ReadProject(path);
    if (!loaded && m_refused) {
        m_port.ShowMessage(
            ClockTypeRefusal(m_texts, m_refused->path, m_refused->clockType, m_state.uhrTypName),
            MessageIcon::Warning);
    }
    // Cancelled and refused both end here, before TakeProject, so the open project's state and
    // entries are still the old ones.
    if (!loaded)
        return false;
    TakeProject(*loaded, yearGrid);
    return true;
}

bool CClockEditor::ExportCsv(const std::string& path) {
    std::string error;
    // The text is converted completely before the file is written; the reason for a failure comes
    // back in error and goes into the message.
    if (!WriteFileReplacing(path, ToCp1252Lossy(CsvText()), &error)) {
        m_port.ShowMessage(NotWrittenMessage(path, error, m_texts), MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace vorlan
