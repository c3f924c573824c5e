#include <QtTest>

#include "controls/led.h"

using vorlan::CLed;
using vorlan::kLampCell;

namespace {

QColor CellCentre(int column, int row) {
    return vorlan::LampPicture().pixelColor(column * kLampCell + kLampCell / 2,
                                            row * kLampCell + kLampCell / 2);
}

}  // namespace

class LedTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The picture is drawn from the resources: magenta around the lamps is see-through, every
    // cell holds an opaque lamp, bright cells are lighter than dim ones and grey ones are grey.
    void pictureHasItsCellsAndTransparency() {
        const QImage& picture = vorlan::LampPicture();
        QCOMPARE(picture.size(), QSize(48, 128));
        QVERIFY(picture.hasAlphaChannel());
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QPoint corner(column * kLampCell, row * kLampCell);
                QCOMPARE(picture.pixelColor(corner).alpha(), 0);
                QCOMPARE(CellCentre(column, row).alpha(), 255);
            }
            const QColor bright = CellCentre(vorlan::kLampBright, row);
            const QColor dim = CellCentre(vorlan::kLampDim, row);
            const QColor grey = CellCentre(vorlan::kLampGrey, row);
            QVERIFY2(bright.lightness() > dim.lightness(), qPrintable(QString::number(row)));
            QVERIFY(qAbs(grey.red() - grey.blue()) < 8 && qAbs(grey.red() - grey.green()) < 8);
        }
    }

    void rowsHoldTheirColours_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("hue");
        for (int shape = 0; shape < 2; ++shape) {
            const QByteArray size = shape == 0 ? "small " : "large ";
            QTest::newRow(size + "red") << 4 * shape + 0 << 0;
            QTest::newRow(size + "green") << 4 * shape + 1 << 120;
            QTest::newRow(size + "yellow") << 4 * shape + 2 << 55;
            QTest::newRow(size + "blue") << 4 * shape + 3 << 225;
        }
    }
    void rowsHoldTheirColours() {
        QFETCH(int, row);
        QFETCH(int, hue);
        // The rim of the lamp carries its full colour; its centre is lightened.
        const QColor rim = vorlan::LampPicture().pixelColor(kLampCell / 2, row * kLampCell + 11);
        const int distance = qAbs(rim.hsvHue() - hue);
        QVERIFY2(qMin(distance, 360 - distance) < 20,
                 qPrintable(QString("hue %1").arg(rim.hsvHue())));
        QVERIFY(rim.hsvSaturation() > 150);
    }

    // The lamp shows the cell whose top is the sum of its offsets, centred in the control.
    void lampPaintsItsCellCentred() {
        CLed lamp;
        lamp.resize(23, 21);
        lamp.SetLed(16, vorlan::kLampBright, 64);
        QCOMPARE(lamp.CellTop(), 80);
        QImage shown(lamp.size(), QImage::Format_ARGB32);
        shown.fill(Qt::white);
        lamp.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        const QPoint corner((23 - kLampCell) / 2, (21 - kLampCell) / 2);
        QCOMPARE(shown.pixelColor(corner + QPoint(8, 8)), CellCentre(vorlan::kLampBright, 5));
        QCOMPARE(shown.pixelColor(corner), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
    }
};

QTEST_MAIN(LedTest)
#include "led_test.moc"
