#include "controls/led.h"

#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand, outside any namespace.
static void RegisterLampResources() {
    Q_INIT_RESOURCE(lamps);
}

namespace vorlan {

namespace {

QImage RenderLampPicture() {
    RegisterLampResources();
    QImage picture(kLampPictureWidth, kLampPictureHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The magenta background of the drawing stays out of the picture: only the lamps are
    // drawn, each in its place, so their rims blend with the dialog behind them.
    QSvgRenderer renderer(QStringLiteral(":/lamps/lamps.svg"));
    const QString lamps = QStringLiteral("lamps");
    QPainter painter(&picture);
    renderer.render(&painter, lamps, renderer.boundsOnElement(lamps));
    return picture;
}

}  // namespace

const QImage& LampPicture() {
    static const QImage picture = RenderLampPicture();
    return picture;
}

CLed::CLed(QWidget* parent) : QWidget(parent) {}

void CLed::SetLed(int rowOffset, int column, int secondRowOffset) {
    const int top = rowOffset + secondRowOffset;
    if (top == m_top && column == m_column)
        return;
    m_top = top;
    m_column = column;
    update();
}

QSize CLed::sizeHint() const {
    return {kLampCell, kLampCell};
}

void CLed::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect source(m_column * kLampCell, m_top, kLampCell, kLampCell);
    const QPoint corner((width() - kLampCell) / 2, (height() - kLampCell) / 2);
    painter.drawImage(corner, LampPicture(), source);
}

}  // namespace vorlan
