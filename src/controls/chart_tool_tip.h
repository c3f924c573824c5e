#pragma once

#include <QWidget>

#include "resources/colours.h"

namespace vorlan {

// The small text pop-up of the calendar views: a borderless window in the colour TTCOL showing
// one line of text at 2, 1 pixels.
class ChartToolTip : public QWidget {
    Q_OBJECT

  public:
    explicit ChartToolTip(QWidget* parent = nullptr);

    void SetColours(const ColourTable& colours);
    // Shows the text with the pop-up's top-left corner at a global point; an empty text hides it.
    void ShowText(const QString& text, const QPoint& globalTopLeft);
    QString Text() const { return m_text; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_text;
    QColor m_background;
};

}  // namespace vorlan
