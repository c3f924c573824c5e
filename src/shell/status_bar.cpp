/*
 * Draws the status bar's single text pane itself, so what shows is m_text in m_colour and not Qt's
 * own message drawing. Prompts arrive through QStatusBar's messageChanged signal, which chooses
 * the text and puts the colour back to black. Hover texts bypass that signal and set both fields
 * directly. Either way update() schedules the repaint.
 */
#include "shell/status_bar.h"

#include <QPainter>

#include "controls/qt_bridge.h"
#include "models/command_table.h"
#include "resources/texts.h"

namespace vorlan {

CMYStatusBar::CMYStatusBar(const CVermischtes& texts, QWidget* parent)
    : QStatusBar(parent), m_texts(texts), m_text(ToQString(ReadyText(texts))) {
    // The 14 point font sets the bar's height; the pane itself draws in 8 point.
    setFont(InterfaceFont(14));
    setSizeGripEnabled(false);
    connect(this, &QStatusBar::messageChanged, this, &CMYStatusBar::OnMessageChanged);
}

void CMYStatusBar::OnMessageChanged(const QString& message) {
    m_colour = Qt::black;
    if (message.isEmpty())
        m_text = ToQString(ReadyText(m_texts));
    else if (message == m_passingNote)
        m_text = message;  // a file name is shown as it is, even with a "§" in it
    else
        m_text = ToQString(StatusText(message.toStdString(), m_texts));
    update();
}

void CMYStatusBar::ShowPassingNote(const QString& text) {
    constexpr int kPassingNoteMs = 6000;
    // Stored before showMessage, because the signal runs OnMessageChanged at once and that
    // compares the message with m_passingNote.
    m_passingNote = text;
    showMessage(text, kPassingNoteMs);
}

void CMYStatusBar::Retranslate() {
    // With no message, a colour other than black marks a hover text, which stays as it is.
    if (currentMessage().isEmpty() && m_colour == Qt::black)
        OnMessageChanged(QString());
}

void CMYStatusBar::ShowHoverText(const QString& text, const QColor& colour) {
    m_text = text;
    m_colour = colour;
    update();
}

void CMYStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(InterfaceFont(8));
    painter.setPen(m_colour);
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

}  // namespace vorlan
