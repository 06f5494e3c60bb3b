// The clipping meter's bar: its chunk follows the value in the colour it is given, the text sits
// in the middle, and a new value repaints the bar alone, also under a window style sheet.

#include <QGroupBox>
#include <QTest>

#include "MeterBar.h"
#include "PaintCounter.h"

using karvo::MeterBar;

class TestMeterBar : public QObject {
    Q_OBJECT

private slots:
    void chunkFollowsTheValueInItsColour_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("a quarter, green") << 250 << QColor(0x3d, 0x9a, 0x50);
        QTest::newRow("three quarters, red") << 750 << QColor(0xd9, 0x40, 0x3a);
        QTest::newRow("nothing") << 0 << QColor(0xe8, 0xa3, 0x3d);
    }

    void chunkFollowsTheValueInItsColour() {
        QFETCH(int, value);
        QFETCH(QColor, colour);
        MeterBar bar;
        bar.setRange(0, 1000);
        bar.setTextVisible(false);
        bar.resize(202, 20);
        bar.setValue(value);
        bar.setChunkColour(colour);
        const QImage image = bar.grab().toImage();
        const int end = 1 + 200 * value / 1000;  // the chunk's first column past its end
        const QColor base = bar.palette().color(QPalette::Base);
        if (value > 0) {
            QCOMPARE(image.pixelColor(2, 10), colour);
            QCOMPARE(image.pixelColor(end - 1, 10), colour);
        }
        QCOMPARE(image.pixelColor(end + 1, 10), base);
        QCOMPARE(image.pixelColor(199, 10), base);
    }

    void textSitsInTheMiddle() {
        MeterBar bar;
        bar.setRange(0, 1000);
        bar.resize(200, 20);
        bar.setValue(0);
        bar.setFormat(QString());
        const QImage empty = bar.grab().toImage();
        bar.setFormat(QStringLiteral("7.5 %"));
        const QImage withText = bar.grab().toImage();
        QCOMPARE(bar.text(), QStringLiteral("7.5 %"));
        QVERIFY(empty.copy(80, 2, 40, 16) != withText.copy(80, 2, 40, 16));
        QCOMPARE(empty.copy(2, 2, 40, 16), withText.copy(2, 2, 40, 16));
    }

    // A style sheet, as the window's skin sets, clears the attribute that tells Qt the bar
    // paints every pixel; without it each new value repainted the group and the page behind.
    void newValueRepaintsTheBarAlone() {
        QWidget window;
        window.setStyleSheet(QStringLiteral(
            "QProgressBar { border: 1px solid gray; } QGroupBox { border: 1px solid gray; }"));
        auto* group = new QGroupBox(QStringLiteral("Clipping"), &window);
        group->setGeometry(10, 10, 240, 80);
        auto* bar = new MeterBar(group);
        bar->setRange(0, 1000);
        bar->setGeometry(10, 30, 200, 20);
        window.resize(260, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(bar->testAttribute(Qt::WA_OpaquePaintEvent));

        PaintCounter counter;
        for (QObject* watched : {static_cast<QObject*>(&window), static_cast<QObject*>(group),
                                 static_cast<QObject*>(bar)})
            watched->installEventFilter(&counter);
        bar->setValue(500);
        bar->setFormat(QStringLiteral("50.0 %"));
        bar->setChunkColour(Qt::red);
        QTRY_VERIFY(counter.paints[bar] >= 1);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints[group], 0);
        QCOMPARE(counter.paints[&window], 0);
    }
};

QTEST_MAIN(TestMeterBar)
#include "tst_meterbar.moc"
