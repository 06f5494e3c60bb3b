// The "Graphs" page in the real window on the simulated wheel base: fed whatever page is in
// front, drawn only on screen, pause, time window, legend, clipping meter, files and themes.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QSpinBox>

#include "AppFixture.h"
#include "GraphsPage.h"
#include "NoFileGrowth.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// The simulated base streaming at 1 kHz, the window shown with the given page in front.
struct StreamingWindow {
    explicit StreamingWindow(QWidget* (*page)(MainWindowUi&)) {
        const QString themes = f.dir.filePath(QStringLiteral("themes"));
        QFile::link(QStringLiteral(KARVO_SOURCE_DIR "/themes"), themes);
        f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Fast1kHz);
        f.w().ui.pageControl->setCurrentWidget(page(f.w().ui));
        f.w().show();
    }
    GraphsPage& g() { return *f.w().ui.graphsPage; }
    AppFixture f;
};

QWidget* basePage(MainWindowUi& ui) {
    return ui.basePage;
}
QWidget* graphsPage(MainWindowUi& ui) {
    return ui.graphsPage;
}

bool everySeriesFilled(const TelemetryHistory& history) {
    for (int s = 0; s < kTelemetrySeriesCount; ++s)
        if (history.series(static_cast<TelemetrySeries>(s)).size() < 20)
            return false;
    return true;
}

int indexIn(GraphsPage& g, EnvelopePlot* chart, TelemetrySeries series) {
    return chart->indexOf(&g.history().series(series));
}

// The pixel columns of the plot that hold samples of the series.
int filledColumns(GraphsPage& g, EnvelopePlot* chart, TelemetrySeries series) {
    const ColumnEnvelope& envelope = chart->envelope(indexIn(g, chart, series));
    int filled = 0;
    for (qint64 k = envelope.oldest(); k <= envelope.newest(); ++k)
        filled += envelope.at(k) != nullptr;
    return filled;
}

QImage plotPicture(EnvelopePlot* chart) {
    return chart->grab().toImage().copy(chart->plotArea());
}

}  // namespace

class TestGraphs : public QObject {
    Q_OBJECT
private slots:
    void pageFollowsDebugWithNamedControls();
    void fedWhateverPageIsInFrontDrawnOnlyOnScreen();
    void meterMovesWithTheSimulatedBase();
    void pauseFreezesTheViewWhileDataComes();
    void timeWindowAndLegend();
    void savePictureAndExportCsv();
    void fileErrorsAndCancel();
    void followsTheTheme();
    void fewerFramesWhileReportsPileUp();
};

void TestGraphs::pageFollowsDebugWithNamedControls() {
    AppFixture f;
    QTabWidget* tabs = f.w().ui.pageControl;
    QCOMPARE(tabs->tabText(2), QStringLiteral("&Debug"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("&Graphs"));
    QCOMPARE(tabs->widget(3), static_cast<QWidget*>(f.w().ui.graphsPage));
    QCOMPARE(f.w().ui.sTabSheet4, static_cast<QWidget*>(f.w().ui.graphsPage));
    for (const char* name :
         {"sTabSheet4", "plots", "chartForces", "chartCalculated", "chartWheel", "GroupView",
          "cbTimeWindow", "btnPause", "btnSavePicture", "btnExportCsv", "GroupAngle", "lblAngle",
          "GroupClipping", "barClipping", "lblClipEpisodes", "edtClipThreshold",
          "btnResetClipping"})
        QVERIFY2(f.w().findChild<QWidget*>(QString::fromLatin1(name)), name);
    GraphsPage& g = *f.w().ui.graphsPage;
    QCOMPARE(g.cbTimeWindow->count(), 4);
    QCOMPARE(g.cbTimeWindow->itemText(0), QStringLiteral("5 s"));
    QCOMPARE(g.cbTimeWindow->currentText(), QStringLiteral("10 s"));
    QCOMPARE(g.edtClipThreshold->value(), 10000);
    QCOMPARE(g.chartForces->seriesCount(), 12);
    QCOMPARE(g.chartForces->guideLines(), std::optional<double>(10000));
    QVERIFY(g.chartForces->isSeriesBold(indexIn(g, g.chartForces, TelemetrySeries::TotalForce)));
    QVERIFY(!g.chartForces->isSeriesBold(indexIn(g, g.chartForces, TelemetrySeries::SineForce)));
    QCOMPARE(g.chartCalculated->seriesCount(), 3);
    QCOMPARE(g.chartWheel->seriesCount(), 2);
    QVERIFY(g.chartWheel->hasRightAxis() && !g.chartForces->hasRightAxis());
    // Each plot has a name of its own for assistive technology, and takes the keyboard focus.
    QStringList names;
    for (EnvelopePlot* chart : {g.chartForces, g.chartCalculated, g.chartWheel}) {
        names << chart->accessibleName();
        QCOMPARE(chart->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Effect forces plot"),
                                 QStringLiteral("Calculated parameters plot"),
                                 QStringLiteral("Wheel position plot")}));
}

void TestGraphs::fedWhateverPageIsInFrontDrawnOnlyOnScreen() {
    StreamingWindow s(basePage);
    QVERIFY(s.f.waitConnectedAndSettled());
    QTRY_VERIFY_WITH_TIMEOUT(everySeriesFilled(s.g().history()), 5000);
    QCOMPARE(s.g().framesDrawn(), 0);
    QCOMPARE(filledColumns(s.g(), s.g().chartForces, TelemetrySeries::TotalForce), 0);

    // The history of 1 kHz is all there when the page comes up, drawn at once.
    s.f.w().ui.pageControl->setCurrentWidget(s.f.w().ui.graphsPage);
    QVERIFY(s.g().framesDrawn() >= 1);
    for (int series = 0; series < kTelemetrySeriesCount; ++series) {
        const auto which = static_cast<TelemetrySeries>(series);
        EnvelopePlot* chart = series <= static_cast<int>(TelemetrySeries::SawDownForce)
                                  ? s.g().chartForces
                              : series <= static_cast<int>(TelemetrySeries::CalculatedUserForce)
                                  ? s.g().chartCalculated
                                  : s.g().chartWheel;
        QVERIFY2(filledColumns(s.g(), chart, which) >= 2, telemetrySeriesInfo(which).key);
    }
    // One envelope column per pixel column of the plot.
    QCOMPARE(s.g().chartForces->envelope(0).columns(), s.g().chartForces->plotArea().width());

    // The angle readout is the newest angle: currentPos * 360 / cpr of the encoder statistics.
    const TEncoderStats encoder = s.f.firmware->encoderStats();
    QCOMPARE(encoder.cpr, 4000);
    QTRY_COMPARE(
        s.g().lblAngle->text(),
        s.g().locale().toString(*s.g().history().latestAngle(), 'f', 1) + QStringLiteral("\u00B0"));

    // Frames follow at most 60 a second while the data come at 1 kHz, fewer when a frame costs
    // more than its share of the processor.
    const int before = s.g().framesDrawn();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1500);
    const int frames = s.g().framesDrawn() - before;
    QVERIFY2(frames >= 2 && frames <= clock.elapsed() / GraphsPage::kFrameIntervalMs + 1,
             qPrintable(QString::number(frames)));
    QVERIFY(s.g().frameIntervalMs() >= GraphsPage::kFrameIntervalMs &&
            s.g().frameIntervalMs() <= GraphsPage::kMaxFrameIntervalMs);

    // Off screen again: the history goes on, the plots stop.
    s.f.w().ui.pageControl->setCurrentWidget(s.f.w().ui.debugPage);
    const int hidden = s.g().framesDrawn();
    const qint64 pushed = s.g().history().series(TelemetrySeries::TotalForce).pushed();
    QTRY_VERIFY(s.g().history().series(TelemetrySeries::TotalForce).pushed() > pushed + 50);
    QCOMPARE(s.g().framesDrawn(), hidden);
}

void TestGraphs::meterMovesWithTheSimulatedBase() {
    // The simulated game crashes 3 s into its run; the total force clips for half a second.
    StreamingWindow s(graphsPage);
    QVERIFY(s.f.waitConnectedAndSettled());
    QTRY_VERIFY_WITH_TIMEOUT(s.g().history().meter().episodes() >= 1, 10000);
    QTRY_VERIFY(s.g().barClipping->value() > 0);
    const ClippingMeter& meter = s.g().history().meter();
    QVERIFY(meter.clippedInWindow() > 0);
    QVERIFY(meter.clippedShare() < 0.5);
    QCOMPARE(s.g().lblClipEpisodes->text(), QString::number(meter.episodes()));

    // A threshold of 1 takes nearly every sample; Reset starts the count again.
    s.g().edtClipThreshold->setValue(1);
    QCOMPARE(meter.threshold(), 1.0);
    QVERIFY(meter.clippedShare() > 0.9);
    QCOMPARE(s.g().barClipping->value(), qRound(meter.clippedShare() * 1000));
    QTest::mouseClick(s.g().btnResetClipping, Qt::LeftButton);
    QCOMPARE(meter.episodes(), 0);
    QCOMPARE(s.g().lblClipEpisodes->text(), QStringLiteral("0"));
}

void TestGraphs::pauseFreezesTheViewWhileDataComes() {
    StreamingWindow s(graphsPage);
    QVERIFY(s.f.waitConnectedAndSettled());
    QTRY_VERIFY_WITH_TIMEOUT(everySeriesFilled(s.g().history()), 5000);
    QTest::mouseClick(s.g().btnPause, Qt::LeftButton);
    QVERIFY(s.g().isPaused());
    QCOMPARE(s.g().btnPause->text(), QStringLiteral("Resume"));
    const qint64 frozenAt = s.g().chartForces->shownUpToUs();
    const QImage frozen = plotPicture(s.g().chartForces);
    const qint64 pushed = s.g().history().series(TelemetrySeries::TotalForce).pushed();
    QTRY_VERIFY(s.g().history().series(TelemetrySeries::TotalForce).pushed() > pushed + 50);
    QTest::qWait(100);
    QCOMPARE(s.g().chartForces->shownUpToUs(), frozenAt);
    QVERIFY(plotPicture(s.g().chartForces) == frozen);

    // A new window while paused shows more of the frozen moment's past.
    s.g().cbTimeWindow->setCurrentIndex(3);
    QCOMPARE(s.g().chartForces->windowUs(), 60'000'000);
    QCOMPARE(s.g().chartForces->shownUpToUs(), frozenAt);
    QVERIFY(plotPicture(s.g().chartForces) != frozen);

    QTest::mouseClick(s.g().btnPause, Qt::LeftButton);
    QCOMPARE(s.g().btnPause->text(), QStringLiteral("Pause"));
    QTRY_VERIFY(s.g().chartForces->shownUpToUs() > frozenAt);
}

void TestGraphs::timeWindowAndLegend() {
    StreamingWindow s(graphsPage);
    const int windows[] = {5, 10, 30, 60};
    for (int i = 0; i < 4; ++i) {
        s.g().cbTimeWindow->setCurrentIndex(i);
        QCOMPARE(s.g().windowSeconds(), windows[i]);
        QCOMPARE(s.g().chartWheel->windowUs(), windows[i] * 1'000'000LL);
    }

    // A click on a legend entry switches its series off and on; the entry stays.
    EnvelopePlot* forces = s.g().chartForces;
    const int spring = indexIn(s.g(), forces, TelemetrySeries::SpringForce);
    const QRect entry = forces->legendEntry(spring);
    QVERIFY(forces->rect().contains(entry));
    QTest::mouseClick(forces, Qt::LeftButton, {}, entry.center());
    QVERIFY(!forces->isSeriesShown(spring));
    QTest::mouseClick(forces, Qt::LeftButton, {}, entry.center());
    QVERIFY(forces->isSeriesShown(spring));
}

void TestGraphs::savePictureAndExportCsv() {
    StreamingWindow s(graphsPage);
    QVERIFY(s.f.waitConnectedAndSettled());
    QTRY_VERIFY_WITH_TIMEOUT(everySeriesFilled(s.g().history()), 5000);
    const QString plots = s.f.dir.filePath(QStringLiteral("plots"));  // the suffix is added
    s.f.prompts.expectSaveFile(QStringLiteral("Save Picture"), plots);
    QTest::mouseClick(s.g().btnSavePicture, Qt::LeftButton);
    const QImage picture(s.f.dir.filePath(QStringLiteral("plots.png")));
    QCOMPARE(picture.size(), s.g().plots->size() * s.g().plots->devicePixelRatio());
    QVERIFY(s.f.panel(0).contains(QStringLiteral("plots.png")));

    s.f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
    const QString history = s.f.dir.filePath(QStringLiteral("history.csv"));
    s.f.prompts.expectSaveFile(QStringLiteral("Export CSV"), history);
    QTest::mouseClick(s.g().btnExportCsv, Qt::LeftButton);
    QCOMPARE(s.f.prompts.unanswered(), 0);
    // Each suggestion is a name of its own kind in a folder that exists, with the filter of its
    // kind.
    const QStringList filters{QStringLiteral("PNG pictures (*.png)"),
                              QStringLiteral("CSV files (*.csv)")};
    for (int index = 0; index < 2; ++index) {
        const UserPrompts::FileRequest& asked = s.f.prompts.asked().at(index).file;
        QVERIFY(QFileInfo(QFileInfo(asked.path).path()).isDir());
        QVERIFY(QFileInfo(asked.path).fileName().startsWith(QStringLiteral("karvo-graphs-")));
        QCOMPARE(asked.filter, filters[index]);
    }
    QFile csv(history);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QVERIFY(lines[0].startsWith("time_s,ffb.totalForce,"));
    // One line per moment a record came, more than the force records alone.
    QVERIFY(lines.size() - 2 > s.g().history().series(TelemetrySeries::TotalForce).size());
    QVERIFY(s.f.boxes.isEmpty());
}

void TestGraphs::fileErrorsAndCancel() {
    AppFixture f;
    GraphsPage& g = *f.w().ui.graphsPage;
    // Cancelled: nothing written, nothing said.
    f.prompts.expectSaveFile(QStringLiteral("Save Picture"), QString());
    f.prompts.expectSaveFile(QStringLiteral("Export CSV"), QString());
    g.savePicture();
    g.exportCsv();
    QVERIFY(f.boxes.isEmpty());
    QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.png"), QStringLiteral("*.csv")}),
             QStringList());

    // A folder that is not there: a message naming the file, and no file.
    for (const QString& name :
         {QStringLiteral("gone/picture.png"), QStringLiteral("gone/data.csv")}) {
        const QString next = f.dir.filePath(name);
        f.prompts.expectSaveFile({}, next);
        name.endsWith(QLatin1String(".png")) ? g.savePicture() : g.exportCsv();
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY2(f.boxes.takeFirst().startsWith(next + QStringLiteral(": cannot be written: ")),
                 qPrintable(name));
        QVERIFY(!QFile::exists(next));
    }

    // An existing file that cannot be replaced (the disk is full, for root too) keeps its
    // contents, and the message names it.
    QDir(f.dir.path()).mkdir(QStringLiteral("locked"));
    const QString next = f.dir.filePath(QStringLiteral("locked/data.csv"));
    f.prompts.expectSaveFile(QStringLiteral("Export CSV"), next);
    {
        QFile old(next);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        const NoFileGrowth full;
        g.exportCsv();
    }
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(f.boxes.takeFirst().startsWith(next + QStringLiteral(": cannot be written: ")));
    QCOMPARE(f.fileInCwd(QStringLiteral("locked/data.csv")), QByteArray("old"));
}

void TestGraphs::followsTheTheme() {
    StreamingWindow s(graphsPage);
    const auto background = [&s] { return s.g().chartWheel->backgroundColour(); };
    s.f.w().D1Click();
    QVERIFY(background().lightness() < 128);
    QCOMPARE(background(), QApplication::palette().color(QPalette::Base));
    const QColor darkTotal = s.g().chartForces->seriesColour(0);
    s.f.w().L1Click();
    QVERIFY(background().lightness() >= 128);
    QCOMPARE(background(), QApplication::palette().color(QPalette::Base));
    const QColor lightTotal = s.g().chartForces->seriesColour(0);
    QVERIFY(darkTotal.lightness() > 128 && lightTotal.lightness() < 128);  // readable on each
    QCOMPARE(s.g().chartWheel->textColour(), QApplication::palette().color(QPalette::WindowText));
}

void TestGraphs::fewerFramesWhileReportsPileUp() {
    StreamingWindow s(graphsPage);
    // A gentle stream leaves the window's thread time: frames at the full rate.
    s.f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
    QTRY_VERIFY_WITH_TIMEOUT(!s.g().isSaturated(), 5000);
    // As fast as the base can send: the reports wait at the device, and the plots step back.
    s.f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Max);
    QTRY_VERIFY_WITH_TIMEOUT(s.g().isSaturated(), 10000);
    QVERIFY(s.g().frameIntervalMs() >= GraphsPage::kSaturatedFrameIntervalMs);
    const int frames = s.g().framesDrawn();
    QTRY_VERIFY(s.g().framesDrawn() > frames);  // still drawn, only less often
    // Gentle again: back to the full rate.
    s.f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
    QTRY_VERIFY_WITH_TIMEOUT(!s.g().isSaturated(), 5000);
}

QTEST_MAIN(TestGraphs)
#include "tst_graphs.moc"
