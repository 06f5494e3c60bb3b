// The live envelope plot: what it draws (against stored pictures, and the same whether drawn
// frame by frame or at once), spikes, the legend, the cursor readout, the keyboard focus, the
// value labels after a new range, and the canvas that paints several plots in one pass.

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "EnvelopePlot.h"
#include "EnvelopePlotCanvas.h"
#include "PaintCounter.h"
#include "SampleRing.h"

using namespace karvo;

namespace {

// Times are in microseconds, as SampleRing stores them: a millisecond is 1000 and a second
// 1,000,000.
constexpr qint64 kMs = 1000;
constexpr qint64 kSecond = 1'000'000;

// Only Base, WindowText and Mid are set; every other role keeps the default palette's colour.
QPalette themePalette(bool dark) {
    QPalette palette;
    palette.setColor(QPalette::Base, dark ? QColor(0x20, 0x22, 0x26) : QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::WindowText,
                     dark ? QColor(0xe8, 0xe8, 0xe8) : QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::Mid, dark ? QColor(0x60, 0x60, 0x66) : QColor(0xa0, 0xa0, 0xa0));
    return palette;
}

// Three series on two axes, fed as a stream of `rateHz` per series up to `untilUs`.
struct Stream {
    explicit Stream(int rateHz) : rateHz(rateHz) {}
    // Pushes one sample every step microseconds from nextUs up to and including untilUs, then
    // leaves nextUs past the last one, so calling it frame by frame gives the same samples as a
    // single call.
    void feedUntil(qint64 untilUs) {
        // Integer division: 1000 Hz gives a step of 1000 µs, but 30 Hz gives 33,333 µs, so 30
        // samples span 999,990 µs rather than a full second.
        const qint64 step = kSecond / rateHz;
        for (; nextUs <= untilUs; nextUs += step) {
            const double t = static_cast<double>(nextUs) / kSecond;
            // nextUs starts at 0 and only grows by step, so it is always a multiple of step and i
            // is the sample's number from 0; that number is matched against spikeAt to raise
            // exactly one sample.
            const qint64 i = nextUs / step;
            total.push(nextUs,
                       static_cast<float>(3000 * std::sin(t * 2.1) + (i == spikeAt ? 4000 : 0)));
            // A sawtooth from -700 to 698 in steps of 2 that restarts every 700 samples.
            saw.push(nextUs, static_cast<float>((i % 700) * 2 - 700));
            angle.push(nextUs, static_cast<float>(90 * std::sin(t * 0.7)));
        }
    }
    int rateHz;
    qint64 nextUs = 0;
    qint64 spikeAt = -1;  // the sample number with a one-sample spike
    // 70,000 samples hold 70 s at 1 kHz, more than the longest stream fed here, which is 67 s plus
    // 123 µs.
    SampleRing total{70'000};
    SampleRing saw{70'000};
    SampleRing angle{70'000};
};

// Angle, which stays within ±90, is added with the fourth argument set; with these three series
// the plot reports a right axis, and the reference test finds a right range of 100 against a left
// range set by the forces.
void addTo(EnvelopePlot& plot, Stream& stream) {
    plot.addSeries(&stream.total, QStringLiteral("Total"), true);
    plot.addSeries(&stream.saw, QStringLiteral("Saw"));
    plot.addSeries(&stream.angle, QStringLiteral("Angle"), false, true);
}

QImage plotAreaOf(EnvelopePlot& plot) {
    // Only the plot area is kept, converted to RGB32 so that images compare pixel by pixel
    // whatever format the grab used.
    return plot.grab().toImage().copy(plot.plotArea()).convertToFormat(QImage::Format_RGB32);
}

// Counts pixels exactly equal to the colour in rows 0 to maxRow, clamped to the image's last row,
// so 1000 covers the whole of every image in these tests.
int pixelsOf(const QImage& image, QColor colour, int maxRow) {
    int found = 0;
    for (int y = 0; y <= std::min(maxRow, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += image.pixelColor(x, y) == colour;
    return found;
}

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The WCAG contrast ratio of two colours: each channel is linearised, the channels are weighted
// into a relative luminance, and the lighter value plus 0.05 is divided by the darker plus 0.05,
// giving 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

}  // namespace

// Each slot feeds SampleRings, hands them to one or more EnvelopePlots, advances the plots to a
// time with a window length, and then checks the grabbed pixels, the chosen ranges, the readout
// text or the paint counts.
class TestEnvelopePlot : public QObject {
    Q_OBJECT
private slots:
    void plotAreaMatchesTheReference_data();
    void plotAreaMatchesTheReference();
    void frameByFrameEqualsAllAtOnce_data();
    void frameByFrameEqualsAllAtOnce();
    void oneSampleSpikeIsAlwaysDrawn_data();
    void oneSampleSpikeIsAlwaysDrawn();
    void legendSwitchesSeries();
    void cursorReadoutAndSummary();
    void keyboardFocusIsVisible();
    void newRangeShowsItsOwnLabels();
    void canvasPaintsThePlotsInOnePass();
};

void TestEnvelopePlot::plotAreaMatchesTheReference_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void TestEnvelopePlot::plotAreaMatchesTheReference() {
    QFETCH(bool, dark);
    Stream stream(1000);
    // At 1 kHz sample 7500 falls at 7.5 s, inside the 2 to 12 s window shown below.
    stream.spikeAt = 7'500;
    stream.feedUntil(12 * kSecond);
    EnvelopePlot plot(QStringLiteral("Forces"));
    addTo(plot, stream);
    plot.setGuideLines(2500);
    plot.applyPalette(themePalette(dark));
    plot.resize(520, 220);
    plot.advance(12 * kSecond, 10 * kSecond);
    const QImage image = plotAreaOf(plot);
    // At 7.5 s the wave is 3000 × sin(15.75) ≈ -126, so the spike peaks near 3874; the next step
    // in the 1, 2, 5 sequence is 5000.
    QCOMPARE(plot.leftRange(), 5000.0);  // a 4000 spike on a small wave, in steps of 1, 2, 5
    QCOMPARE(plot.rightRange(), 100.0);

    const QString name = QStringLiteral("envelope-plot-%1.png").arg(dark ? "dark" : "light");
    const QString path = QStringLiteral(KARVO_SOURCE_DIR "/tests/widgets/data/") + name;
    // With the variable set, the current drawing overwrites the stored reference before it is
    // loaded, so the comparison passes and the file records the new drawing.
    if (qEnvironmentVariableIsSet("KARVO_UPDATE_REFERENCES"))
        QVERIFY(image.save(path));
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    QCOMPARE(image.size(), reference.size());
    // On a mismatch the actual image is written to the working directory under the same name with
    // an actual- prefix for inspection.
    if (image != reference) {
        image.save(QStringLiteral("actual-") + name);
        QFAIL(qPrintable(QStringLiteral("differs from %1; see actual-%2").arg(path, name)));
    }
}

void TestEnvelopePlot::frameByFrameEqualsAllAtOnce_data() {
    QTest::addColumn<int>("rateHz");
    QTest::addColumn<qint64>("windowUs");
    QTest::addColumn<qint64>("frameUs");
    QTest::newRow("1 kHz, 10 s, 60 frames a second") << 1000 << 10 * kSecond << 16'667LL;
    QTest::newRow("1 kHz, 60 s, 60 frames a second") << 1000 << 60 * kSecond << 16'667LL;
    // At 30 Hz a sample comes about every two frames, so some columns get no sample and the line
    // must be joined across them.
    QTest::newRow("30 Hz joined across empty columns") << 30 << 5 * kSecond << 16'667LL;
    // 23,000 µs frames do not divide a second evenly, so frame times fall between samples in an
    // irregular pattern.
    QTest::newRow("200 Hz, uneven frames") << 200 << 10 * kSecond << 23'000LL;
}

void TestEnvelopePlot::frameByFrameEqualsAllAtOnce() {
    QFETCH(int, rateHz);
    QFETCH(qint64, windowUs);
    QFETCH(qint64, frameUs);
    // The moving plot repaints only new columns; the other draws everything at the end.
    Stream stream(rateHz);
    // Sample number rateHz × 3 is the one 3 s into the stream, whatever the rate.
    stream.spikeAt = rateHz * 3;
    EnvelopePlot moving(QStringLiteral("Moving"));
    EnvelopePlot once(QStringLiteral("Once"));
    for (EnvelopePlot* plot : {&moving, &once}) {
        addTo(*plot, stream);
        plot->applyPalette(themePalette(true));
        plot->resize(480, 200);
    }
    // The end lies 7 s past a full window, so the moving plot has scrolled, and the extra 123 µs
    // puts it off the frame grid.
    const qint64 end = windowUs + 7 * kSecond + 123;
    for (qint64 now = 0; now <= end; now += frameUs) {
        stream.feedUntil(now);
        moving.advance(now, windowUs);
    }
    // Both plots end at the same moment with the same samples; only the moving one has seen the
    // frames in between.
    stream.feedUntil(end);
    moving.advance(end, windowUs);
    once.advance(end, windowUs);
    QCOMPARE(moving.leftRange(), once.leftRange());
    const QImage a = plotAreaOf(moving);
    const QImage b = plotAreaOf(once);
    // At least 100 pixels of the saw's colour prove the plots are not both blank, which would make
    // the equality below meaningless.
    QVERIFY(pixelsOf(b, moving.seriesColour(1), b.height()) > 100);  // something was drawn
    QVERIFY(a == b);
}

void TestEnvelopePlot::oneSampleSpikeIsAlwaysDrawn_data() {
    QTest::addColumn<qint64>("windowUs");
    QTest::addColumn<int>("width");
    // 60,000 samples at 1 kHz spread over 300 columns put 200 samples in each.
    QTest::newRow("60 s on 300 pixels: 200 samples a column") << 60 * kSecond << 300;
    QTest::newRow("10 s on 900 pixels") << 10 * kSecond << 900;
    QTest::newRow("5 s on 250 pixels") << 5 * kSecond << 250;
}

void TestEnvelopePlot::oneSampleSpikeIsAlwaysDrawn() {
    QFETCH(qint64, windowUs);
    QFETCH(int, width);
    for (const bool spike : {false, true}) {
        SampleRing flat(70'000);
        SampleRing other(70'000);
        const qint64 count = windowUs / kMs;
        for (qint64 i = 0; i < count; ++i) {
            // The only difference between the two passes is one sample of 900 a third of the way
            // in; the other series at -950 fixes the range at 1000 in both.
            flat.push(i * kMs, spike && i == count / 3 ? 900.0f : 0.0f);
            other.push(i * kMs, -950.0f);  // keeps the range at 1000 without the spike
        }
        EnvelopePlot plot(QStringLiteral("Spike"));
        plot.addSeries(&flat, QStringLiteral("Flat"));
        plot.addSeries(&other, QStringLiteral("Other"));
        plot.applyPalette(themePalette(false));
        plot.resize(width + 260, 200);
        // The newest time is the last sample's, so the window ends exactly on the data.
        plot.advance((count - 1) * kMs, windowUs);
        QCOMPARE(plot.leftRange(), 1000.0);
        const QImage image = plotAreaOf(plot);
        // The flat line sits in the middle; only the spike reaches the top tenth.
        QCOMPARE(pixelsOf(image, plot.seriesColour(0), image.height() / 10) > 0, spike);
    }
}

void TestEnvelopePlot::legendSwitchesSeries() {
    Stream stream(1000);
    stream.feedUntil(3 * kSecond);
    EnvelopePlot plot(QStringLiteral("Legend"));
    addTo(plot, stream);
    plot.applyPalette(themePalette(true));
    plot.resize(500, 200);
    plot.advance(3 * kSecond, 5 * kSecond);
    QVERIFY(plot.hasRightAxis());
    // Records each switch as the series index and its new shown state.
    QSignalSpy toggled(&plot, &EnvelopePlot::seriesShownChanged);
    const QColor saw = plot.seriesColour(1);
    QVERIFY(pixelsOf(plotAreaOf(plot), saw, 1000) > 50);

    // A click at the centre of the Saw legend entry hides that series and emits (1, false).
    QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.legendEntry(1).center());
    QVERIFY(!plot.isSeriesShown(1));
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled[0], (QList<QVariant>{1, false}));
    QCOMPARE(pixelsOf(plotAreaOf(plot), saw, 1000), 0);
    // The readout at the newest edge must leave out the hidden series.
    QVERIFY(plot.readoutAt(plot.plotArea().right()).indexOf(QStringLiteral("Saw")) < 0);

    // Back on, with the samples that came while it was off.
    stream.feedUntil(4 * kSecond);
    // The plot advances while Saw is hidden, so its new samples arrive while it is not drawn.
    plot.advance(4 * kSecond, 5 * kSecond);
    QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.legendEntry(1).center());
    QVERIFY(plot.isSeriesShown(1));
    const QImage shown = plotAreaOf(plot);
    EnvelopePlot fresh(QStringLiteral("Legend"));
    addTo(fresh, stream);
    fresh.applyPalette(themePalette(true));
    fresh.resize(500, 200);
    fresh.advance(4 * kSecond, 5 * kSecond);
    // Matching a plot that never hid Saw shows that the time spent hidden is drawn in full once it
    // is shown again.
    QVERIFY(shown == plotAreaOf(fresh));
}

void TestEnvelopePlot::cursorReadoutAndSummary() {
    Stream stream(1000);
    stream.feedUntil(6 * kSecond);
    EnvelopePlot plot(QStringLiteral("Wheel"));
    addTo(plot, stream);
    plot.resize(500, 200);
    // Before the first advance there is nothing to read, so the readout is empty.
    QVERIFY(plot.readoutAt(plot.plotArea().center().x()).isEmpty());  // nothing shown yet
    plot.advance(6 * kSecond, 10 * kSecond);
    const QRect area = plot.plotArea();

    // At the right edge: 0 s and the newest values; half-way: about 5 s ago.
    const QStringList newest = plot.readoutAt(area.right()).split(u'\n');
    // One line for the time, then one for each of the three series.
    QCOMPARE(newest.size(), 4);
    QCOMPARE(newest[0], QStringLiteral("0.00 s"));
    const float saw = stream.saw.valueAt(stream.saw.size() - 1);
    // Values of magnitude 100 or more are shown with no decimals, smaller ones with one.
    QCOMPARE(newest[2], QStringLiteral("Saw: %1").arg(saw, 0, 'f', std::abs(saw) >= 100 ? 0 : 1));
    const QStringList middle = plot.readoutAt(area.left() + area.width() / 2).split(u'\n');
    // chopped(2) removes the trailing " s", leaving the seconds as a negative number before now.
    const double seconds = middle[0].chopped(2).toDouble();
    QVERIFY2(seconds > -5.1 && seconds < -4.9, qPrintable(middle[0]));
    // Before the first sample (the window reaches 4 s further back): no value.
    QVERIFY(plot.readoutAt(area.left()).endsWith(QStringLiteral("Angle: \u2013")));
    // One pixel left of the plot area is outside it, so there is no readout at all.
    QVERIFY(plot.readoutAt(area.left() - 1).isEmpty());

    plot.setSeriesShown(2, false);
    const QString summary = plot.summary();
    QVERIFY2(summary.startsWith(QStringLiteral("Wheel over the last 10 s: Total ")),
             qPrintable(summary));
    // The hidden Angle series is named as off at the end of the summary.
    QVERIFY(summary.endsWith(QStringLiteral("Angle off")));
}

void TestEnvelopePlot::keyboardFocusIsVisible() {
    for (const bool dark : {true, false}) {
        Stream stream(100);
        stream.feedUntil(2 * kSecond);
        QWidget window;
        auto* plot = new EnvelopePlot(QStringLiteral("Focus"), &window);
        addTo(*plot, stream);
        plot->applyPalette(themePalette(dark));
        plot->resize(400, 160);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        plot->advance(2 * kSecond, 5 * kSecond);
        // StrongFocus lets both Tab and a click give the plot the keyboard focus.
        QCOMPARE(plot->focusPolicy(), Qt::StrongFocus);
        plot->clearFocus();
        const QColor before = plot->grab().toImage().pixelColor(1, 1);
        // Without focus the corner pixel is plain background.
        QCOMPARE(before, plot->backgroundColour());
        plot->setFocus();
        QVERIFY(plot->hasFocus());
        const QColor mark = plot->grab().toImage().pixelColor(1, 1);
        // In both themes the focus mark at the corner must stand out from the background by a
        // ratio of at least 3.
        QVERIFY(contrast(mark, plot->backgroundColour()) >= 3.0);
        // Left and Right move the cursor; Escape takes it away.
        QVERIFY(
            plot->accessibleDescription().startsWith(QStringLiteral("Focus over the last 5 s")));
        QTest::keyClick(plot, Qt::Key_Left);
        const QImage withCursor = plot->grab().toImage();
        QTest::keyClick(plot, Qt::Key_Escape);
        // Escape takes the cursor away, so the image must differ from the one taken while the
        // cursor was shown.
        QVERIFY(withCursor != plot->grab().toImage());
    }
}

// The value labels are drawn once per value and kept; after the range grows the plot must show
// the new range's labels, exactly as a plot that never saw the old range does.
void TestEnvelopePlot::newRangeShowsItsOwnLabels() {
    Stream stream(1000);
    stream.feedUntil(2 * kSecond);
    EnvelopePlot plot(QStringLiteral("Forces"));
    addTo(plot, stream);
    plot.applyPalette(themePalette(false));
    plot.resize(520, 220);
    plot.advance(2 * kSecond, 5 * kSecond);
    // The wave's ±3000 with the saw's 698 fits under 5000.
    QCOMPARE(plot.leftRange(), 5000.0);
    // The strip left of the plot area, reaching 7 pixels above and below it so that labels centred
    // on its top and bottom lines are included.
    const QRect leftAxis(0, plot.plotArea().top() - 7, plot.plotArea().left() - 2,
                         plot.plotArea().height() + 14);
    const QImage before = rgb(plot.grab().toImage());

    // One sample of 40,000 just after 2 s raises the left range from 5000 to 50,000.
    stream.total.push(2 * kSecond + 1, 40000);
    stream.feedUntil(2 * kSecond + 500 * kMs);
    plot.advance(2 * kSecond + 500 * kMs, 5 * kSecond);
    QCOMPARE(plot.leftRange(), 50000.0);
    const QImage after = rgb(plot.grab().toImage());
    QVERIFY(before.copy(leftAxis) != after.copy(leftAxis));

    EnvelopePlot fresh(QStringLiteral("Forces"));
    addTo(fresh, stream);
    fresh.applyPalette(themePalette(false));
    fresh.resize(520, 220);
    fresh.advance(2 * kSecond + 500 * kMs, 5 * kSecond);
    // The whole widget must match a plot that only ever had the 50,000 range, so no label from
    // 5000 may survive.
    QCOMPARE(after, rgb(fresh.grab().toImage()));
}

// Three plots under a canvas: a frame is one paint of the canvas and none of the plots, and what
// the canvas shows is, plot by plot, what each plot draws on its own; the cursor goes through
// the canvas too.
void TestEnvelopePlot::canvasPaintsThePlotsInOnePass() {
    Stream stream(1000);
    stream.feedUntil(2 * kSecond);
    QWidget window;
    QPalette palette = themePalette(true);
    // A window colour unlike the plots' background makes the gaps between plots recognisable.
    palette.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
    window.setPalette(palette);
    auto* holder = new QWidget(&window);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    std::vector<EnvelopePlot*> plots;
    for (const char* title : {"Forces", "Calculated", "Wheel"}) {
        auto* plot = new EnvelopePlot(QString::fromLatin1(title), holder);
        addTo(*plot, stream);
        plot->applyPalette(palette);
        layout->addWidget(plot);
        plots.push_back(plot);
    }
    auto* canvas = new EnvelopePlotCanvas(holder);
    for (EnvelopePlot* plot : plots)
        canvas->addPlot(plot);
    holder->resize(480, 460);
    window.resize(480, 460);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The canvas is laid over the holder and covers all of it.
    QCOMPARE(canvas->geometry(), holder->rect());
    canvas->advance(2 * kSecond, 5 * kSecond);
    // Pending paints from showing and the first advance run now, before the counter is installed.
    QCoreApplication::processEvents();

    PaintCounter counter;
    canvas->installEventFilter(&counter);
    for (EnvelopePlot* plot : plots)
        plot->installEventFilter(&counter);
    for (int frame = 1; frame <= 5; ++frame) {
        stream.feedUntil(2 * kSecond + frame * 16 * kMs);
        canvas->advance(2 * kSecond + frame * 16 * kMs, 5 * kSecond);
        // The count equals the frame number right after each advance, so every advance paints the
        // canvas exactly once, synchronously.
        QCOMPARE(counter.paints[canvas], frame);  // painted at once, all three together
    }
    for (EnvelopePlot* plot : plots)
        QCOMPARE(counter.paints[plot], 0);

    const QImage all = rgb(holder->grab().toImage());
    for (EnvelopePlot* plot : plots)
        QCOMPARE(all.copy(plot->geometry()), rgb(plot->grab().toImage()));
    // Between the plots: the window's colour.
    const int gap = plots[0]->geometry().bottom() + 2;
    QCOMPARE(all.pixelColor(100, gap), palette.color(QPalette::Window));

    // The cursor is drawn by the canvas, over the plot it hovers.
    counter.paints.clear();  // the grabs above painted the plots themselves
    const QPoint inside = plots[1]->plotArea().center();
    QTest::mouseMove(plots[1], inside);
    // Moving the mouse over the middle plot repaints the canvas, not that plot.
    QTRY_VERIFY(counter.paints[canvas] > 0);
    QCOMPARE(counter.paints[plots[1]], 0);
    // The cursor changes what the canvas shows over that plot compared with the earlier grab.
    QVERIFY(rgb(holder->grab().toImage()).copy(plots[1]->geometry()) !=
            all.copy(plots[1]->geometry()));
}

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(TestEnvelopePlot)
#include "tst_envelopeplot.moc"
