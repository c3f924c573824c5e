#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace vorlan {

// The in-cell combo (CInPlaceCombo): a drop-down list laid over one cell of the table, opened
// with its list dropped. A choice is reported at once (choiceChanged); Return, closing the list
// and losing the focus end the edit with the current text; Escape ends it with the text the
// cell had when it opened, choosing the item of that text again when the choice had changed.
// The table creates one and reuses it for every edit.
class InPlaceCombo : public QComboBox {
    Q_OBJECT

  public:
    explicit InPlaceCombo(QWidget* parent);

    // Opens over `cell` with `items`, the item equal to `cellText` selected.
    void Open(int row, int column, const std::vector<std::string>& items, const QString& cellText,
              const QRect& cell);
    bool IsOpen() const { return m_open; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }

    // Ends the edit (committing unless Escape was pressed); nothing when it is not open.
    void Finish();

    void hidePopup() override;

  Q_SIGNALS:
    void choiceChanged(int row, int column, int index);
    // The end of the edit: the text the cell keeps and whether the edit was cancelled.
    void closed(int row, int column, const QString& text, bool cancelled);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Cancel();

    int m_row = -1;
    int m_column = -1;
    int m_openIndex = -1;
    QString m_openText;
    bool m_open = false;
    bool m_filling = false;
    bool m_cancel = false;
};

}  // namespace vorlan
