#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/project_file_save.h"
#include "resources/user_port.h"
#include "timecalc/date_time.h"

namespace vorlan {

// Modes of the pop-up time picker (CMyDateTime).
enum class PickerMode {
    Time = 1,          // "HH:mm"
    DayMonth = 2,      // "dd.MM"
    MinuteSecond = 3,  // "mm:ss", 00:00:01 to 00:59:59
    ShortTime = 4,     // "HH:mm", 00:00 to 01:30
};

// The cell a dialog belongs to, so that the table can place the dialog beside it; -1 when
// the request does not come from a cell.
struct CellRef {
    int row = -1;
    int column = -1;
};

struct DateTimeRequest {
    PickerMode mode = PickerMode::Time;
    DateTime start;
    std::string text;  // the centred text under the picker
    CellRef cell;
};

// The astro offset dialog (CAstroOffset): an integer from -90 to +90.
struct AstroOffsetRequest {
    int start = 0;
    std::string caption;
    std::string line;   // one-line text (1128)
    std::string block;  // text block (1143)
    std::string okText;
    std::string cancelText;
    std::string backText;
    bool showBack = false;
    CellRef cell;
};

// The two-part offset dialog (CDateTimeOffset) in time mode.
struct RepeatOffsetRequest {
    std::string captionApp;  // caption: captionApp " <" captionMode ">"
    std::string captionMode;
    std::string heading;
    std::string firstLabel;   // hours
    std::string secondLabel;  // minutes
    std::string checkText;
    bool checked = true;
};

struct RepeatOffset {
    int hours = 0;    // 0..24
    int minutes = 0;  // 0..60
    bool checked = false;
};

// One project file the current clock type may open, as the load dialog lists it.
struct ProjectFileItem {
    std::string name;  // file name without folder and extension
    std::string path;
};

// What the load dialog offers: the project folder's files the clock type may open, a note on
// the files of that folder it leaves out (empty when it leaves out none), and "Andere Datei…",
// a file dialog starting in the project folder with the shipped examples at hand.
struct ProjectFileChoice {
    std::string caption;
    std::string cancelText;
    std::vector<ProjectFileItem> files;
    std::string leftOutNote;
    // Which folder the list shows, with a hint at "Andere Datei…" when it shows nothing.
    std::string folderNote;
    std::string folder;
    std::string examplesFolder;
};

// What the clock model editor asks the user beyond messages and Yes/No questions (and the
// project-name dialog of saving). Every request returns nothing when the user cancels. The GUI
// answers with its dialogs; tests with a scripted fake.
class EditorPort : public ProjectFilePort {
  public:
    // CMyDateTime: the picked value (for MinuteSecond on 1970-01-01).
    virtual std::optional<DateTime> AskDateTime(const DateTimeRequest& request) = 0;
    // CAstroOffset without its back button.
    virtual std::optional<int> AskAstroOffset(const AstroOffsetRequest& request) = 0;
    // CDateTimeOffset in time mode, for repeating an entry.
    virtual std::optional<RepeatOffset> AskRepeatOffset(const RepeatOffsetRequest& request) = 0;
    // CLoadDlg: the file chosen from the list or through "Andere Datei…".
    virtual std::optional<ProjectFileItem> ChooseProjectFile(const ProjectFileChoice& choice) = 0;
    // Rows were added while the editor still works (each copy of a repeat): the table shows
    // them before the next question.
    virtual void RowsAdded() {}
};

}  // namespace vorlan
