#pragma once

#include <QImage>
#include <QWidget>

namespace vorlan {

// The lamp picture: cells of 16 x 16 pixels in three columns and eight rows (red, green,
// yellow, blue, then the same colours as larger lamps), drawn from the program's resources.
// Magenta pixels of the drawing are transparent.
inline constexpr int kLampCell = 16;
inline constexpr int kLampPictureWidth = 3 * kLampCell;
inline constexpr int kLampPictureHeight = 8 * kLampCell;
const QImage& LampPicture();

// Columns of the lamp picture.
enum LampColumn { kLampBright = 0, kLampDim = 1, kLampGrey = 2 };

// A lamp (CLed): one cell of the lamp picture, centred in the control.
class CLed : public QWidget {
    Q_OBJECT

  public:
    explicit CLed(QWidget* parent = nullptr);

    // The cell in `column` whose top lies `rowOffset` + `secondRowOffset` pixels down.
    void SetLed(int rowOffset, int column, int secondRowOffset);
    int CellTop() const { return m_top; }
    int CellColumn() const { return m_column; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_top = 0;
    int m_column = kLampGrey;
};

}  // namespace vorlan
