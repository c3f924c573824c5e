#pragma once

#include <QColor>
#include <QStatusBar>
#include <QString>

namespace vorlan {

class CVermischtes;

// The status bar: one stretching pane drawn in Liberation Sans 8 point, black. A prompt that
// holds "§" is replaced by its TOOLTIPS text; without a prompt it shows the ready text. A hover
// text of the strips is drawn once in the error colour.
class CMYStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    CMYStatusBar(const CVermischtes& texts, QWidget* parent = nullptr);

    // The text the pane shows now.
    QString PaneText() const { return m_text; }
    QColor PaneColour() const { return m_colour; }

    // The ready text of the texts now active, unless a message or hover text shows.
    void Retranslate();
    // What a command did, as it is, for a few seconds or until the next prompt.
    void ShowPassingNote(const QString& text);
    // A hover text in `colour`, until the next prompt.
    void ShowHoverText(const QString& text, const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnMessageChanged(const QString& message);

    const CVermischtes& m_texts;
    QString m_text;
    QColor m_colour = Qt::black;
    QString m_passingNote;
};

}  // namespace vorlan
