#pragma once

#include <QScrollArea>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "models/view_commands.h"
#include "models/view_grid.h"
#include "shell/shell_dialogs.h"

class QAbstractButton;

namespace vorlan {

class CalendarStrip;
class DayStrip;
class EditorPanel;
class KeyComparisonWindow;
class WeekStrip;
class YearStrip;

// The main view: a scrollable form with the entry table on top and the year, week and day
// strips below it, each with four channel boxes. It is the program's command router: the
// frame passes every project command to OnCommand, and the view reaches the editor of the
// current family only through its commands.
class CVorlanView : public QScrollArea, public ViewHost {
    Q_OBJECT
  public:
    CVorlanView(ProjectState& state, const CVermischtes& texts, ShellDialogs& dialogs,
                ViewCommands::Files files, QWidget* parent = nullptr);
    ~CVorlanView() override;

    // A view command by number; false when the view does not handle it.
    bool OnCommand(int id);
    // The texts changed language: the table's columns, labels and cells and the strips are
    // made from the new texts.
    void TextsChanged();

    ViewCommands& Commands() { return *m_commands; }
    CClockEditor* Editor() { return m_commands->Editor(); }
    QWidget* Form() const { return m_form; }
    // The entry table with its labels; its table takes the table band of the layout.
    EditorPanel* Panel() const { return m_panel; }
    QRect TableRect() const { return m_tableRect; }
    // The channel switch of a strip (0 year, 1 week, 2 day); nullptr while the strips are gone.
    QAbstractButton* ChannelBox(int strip, int channel) const;
    // Strip 0 (year), 1 (week) or 2 (day); nullptr while there is no project.
    CalendarStrip* Strip(int strip) const;
    // The week and day the strips show.
    const ViewSelection& Selection() const { return m_selection; }

    // Set by the frame: applies the stored window placement; false when there is none.
    std::function<bool()> applyWindowPlacement;
    // Set by the frame: prints the service record of the open key comparison, or (pdf true)
    // exports it as a PDF file.
    std::function<void(bool pdf)> outputComparison;

    // --- ViewHost
    void SetDocumentTitle(const std::string& title) override;
    void EditorCreated(CClockEditor& editor) override;
    void EditorDestroying() override;
    void EditorRowsChanged() override;
    void CommandStatesChanged() override;
    void ArrangeControls() override;
    void RelabelMenu() override;
    void CreateStrips() override;
    void DestroyStrips() override;
    void ApplyChannelBoxes() override;
    void RefreshYearStrip() override;
    void RebuildWeekAndDayStrips() override;
    void RepaintStrips() override;
    bool ApplyWindowPlacement() override;
    void ScrollToTop() override;
    void ShowTableOnly() override;
    void NormalLayout() override;
    void ShowStatusNote(const std::string& text) override;
    void ShowPassingNote(const std::string& text) override;
    void ShowKeyComparison(const KeyComparison* comparison) override;

    // The window of the open key comparison; nullptr when none was opened yet.
    KeyComparisonWindow* ComparisonWindow() const { return m_comparisonWindow; }

  Q_SIGNALS:
    void documentTitleChanged(const QString& title);
    // The text of the strip cell under the mouse; empty when the mouse left it.
    void hoverText(const QString& text);
    // What a command wrote, for the status bar.
    void passingNote(const QString& text);
    void relabelRequested();
    // A project command changed what the frame's commands may do.
    void commandStatesChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void BuildForm();
    int VisibleWidth() const;
    void FitFormWidth();
    void PlaceBands();
    void RememberSwitches();
    // The comparison window, made on first use, with its buttons wired to the commands.
    KeyComparisonWindow& MakeComparisonWindow();

    ProjectState& m_state;
    const CVermischtes& m_texts;
    ShellDialogs& m_dialogs;
    std::unique_ptr<ViewCommands> m_commands;
    ViewSelection m_selection;

    QWidget* m_form = nullptr;
    EditorPanel* m_panel = nullptr;
    QRect m_tableRect;
    YearStrip* m_yearStrip = nullptr;
    WeekStrip* m_weekStrip = nullptr;
    DayStrip* m_dayStrip = nullptr;
    KeyComparisonWindow* m_comparisonWindow = nullptr;
    // The channel switches as the user left them, for the strips of the next project.
    std::array<std::array<bool, kChannels>, 3> m_shown{};
};

}  // namespace vorlan
