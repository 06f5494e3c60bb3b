/*
 * Shows recent telemetry as three plots drawn together on one canvas, beside a panel with the time
 * window, pause, saving and a clipping meter. Records arrive through the add methods, each stamped
 * with nowUs and kept in history_. While the page is visible, a precise timer calls drawFrame.
 * drawFrame advances the meter, refreshes the readouts a few times a second and redraws the plots
 * only when something moved. The timer's interval follows the measured processor cost of each
 * frame. layoutChanged_ forces the next frame to draw even when the page is paused or idle. It is
 * set by show, resize, palette, window and threshold changes.
 */
#include "GraphsPage.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "KarvoError.h"
#include "PageBuilders.h"
#include "SaveFile.h"
#include "TelemetryCsv.h"
#include "UserPrompts.h"

namespace karvo {

namespace {

// Seconds offered by the Window drop-down, in its order; windowSeconds maps the index back to
// seconds.
constexpr int kWindowChoices[] = {5, 10, 30, 60};
constexpr int kDefaultWindowIndex = 1;  // 10 s
constexpr int kSidePanelWidth = 178;

}  // namespace

GraphsPage::GraphsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sTabSheet4"));
    clock_.start();

    using S = TelemetrySeries;
    // plots holds the three charts only, so savePicture's grab leaves out the side panel.
    plots = named(new QWidget(this), "plots");
    struct Style {
        S series;
        bool bold = false;
        bool rightAxis = false;
    };
    // Each series is added with an empty caption. The title, accessible name and captions are then
    // set by a bound function, so a language change sets them again.
    const auto plot = [this](const Text& title, const Text& accessibleName,
                             std::initializer_list<Style> styles, const char* name) {
        auto* chart = named(new EnvelopePlot(QString(), plots), name);
        std::vector<S> series;
        for (const Style& style : styles) {
            chart->addSeries(&history_.series(style.series), QString(), style.bold,
                             style.rightAxis);
            // Series ids are kept in plot order so the bound function can caption index i with
            // series[i].
            series.push_back(style.series);
        }
        texts_.bind(chart, [chart, title, accessibleName, series] {
            chart->setTitle(title());
            chart->setAccessibleName(accessibleName());
            for (size_t index = 0; index < series.size(); ++index)
                chart->setSeriesCaption(static_cast<int>(index),
                                        telemetrySeriesCaption(series[index]));
        });
        return chart;
    };
    chartForces = plot([] { return tr("Effect Forces"); }, [] { return tr("Effect forces plot"); },
                       {{S::TotalForce, true},
                        {S::ConstantForce},
                        {S::RampForce},
                        {S::SpringForce},
                        {S::DamperForce},
                        {S::InertiaForce},
                        {S::FrictionForce},
                        {S::SquareForce},
                        {S::TriangleForce},
                        {S::SineForce},
                        {S::SawUpForce},
                        {S::SawDownForce}},
                       "chartForces");
    chartCalculated = plot(
        [] { return tr("Calculated Parameters"); }, [] { return tr("Calculated parameters plot"); },
        {{S::CalculatedTotalForce, true}, {S::CalculatedStopForce}, {S::CalculatedUserForce}},
        "chartCalculated");
    chartWheel = plot([] { return tr("Wheel"); }, [] { return tr("Wheel position plot"); },
                      {{S::WheelAngle, true}, {S::AxisX, false, true}}, "chartWheel");
    // The guide lines start at the meter's default threshold, the value edtClipThreshold also
    // starts with, and follow the threshold when it changes.
    chartForces->setGuideLines(ClippingMeter::kDefaultThreshold);
    auto* plotLayout = new QVBoxLayout(plots);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->setSpacing(2);
    // The forces plot's legend lists twelve series: it takes the larger share, so that all of
    // them fit at the window's minimum size.
    plotLayout->addWidget(chartForces, 6);
    plotLayout->addWidget(chartCalculated, 2);
    plotLayout->addWidget(chartWheel, 2);
    // The three plots are painted together, in one repaint a frame.
    plotCanvas = named(new EnvelopePlotCanvas(plots), "plotCanvas");
    for (EnvelopePlot* chart : {chartForces, chartCalculated, chartWheel})
        plotCanvas->addPlot(chart);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(8);
    page->addWidget(plots, 1);
    page->addWidget(buildControls());

    // A precise timer keeps frames close to the requested spacing; drawFrame changes the interval
    // itself.
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(kFrameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, &GraphsPage::drawFrame);
    // Sets the clipping readouts from the empty history before the first frame is drawn.
    updateMeter();
}

GraphsPage::~GraphsPage() = default;

// Builds the side panel. The connections at the end need every control created, so they come last.
QWidget* GraphsPage::buildControls() {
    auto* side = new QWidget(this);
    side->setFixedWidth(kSidePanelWidth);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    GroupView = group(
        texts_, [] { return tr("View"); }, "GroupView", side);
    auto* view = new QFormLayout(GroupView);
    view->setContentsMargins(8, 4, 8, 6);
    const auto windows = [] {
        QStringList choices;
        for (const int seconds : kWindowChoices)
            choices << tr("%1 s").arg(seconds);
        return choices;
    };
    cbTimeWindow = dropDown(windows(), kDefaultWindowIndex, "cbTimeWindow", GroupView);
    entries(texts_, cbTimeWindow, windows);
    view->addRow(label(
                     texts_, [] { return tr("Window"); }, GroupView),
                 cbTimeWindow);
    // Created with no text; the bound function sets "Pause" or "Resume" from the checked state,
    // now and after each language change.
    btnPause = button(QString(), "btnPause", GroupView);
    btnPause->setCheckable(true);
    texts_.bind(btnPause, [this] { showPauseState(btnPause->isChecked()); });
    btnSavePicture = button(
        texts_, [] { return tr("Save Picture"); }, "btnSavePicture", GroupView);
    btnExportCsv = button(
        texts_, [] { return tr("Export CSV"); }, "btnExportCsv", GroupView);
    view->addRow(btnPause);
    view->addRow(btnSavePicture);
    view->addRow(btnExportCsv);
    column->addWidget(GroupView);

    GroupAngle = group(
        texts_, [] { return tr("Angle"); }, "GroupAngle", side);
    auto* angle = new QVBoxLayout(GroupAngle);
    angle->setContentsMargins(8, 4, 8, 6);
    // A dash shows until an angle is known, the same text updateReadouts uses when there is none.
    lblAngle = named(new QLabel(QStringLiteral("\u2013"), GroupAngle), "lblAngle");
    QFont big = lblAngle->font();
    big.setPixelSize(22);
    big.setBold(true);
    lblAngle->setFont(big);
    lblAngle->setAlignment(Qt::AlignCenter);
    // Fixed sizes: a new text then only repaints the label. A label whose size may follow its
    // text asks the layouts above it to check the page again, and the tab widget repaints the
    // whole window for that, five times a second.
    lblAngle->setFixedSize(kSidePanelWidth - 24, lblAngle->sizeHint().height());
    // The readouts paint their own background (the window's colour, as around them), so that a
    // new value repaints the readout alone and not the group and page behind it.
    lblAngle->setAutoFillBackground(true);
    angle->addWidget(lblAngle, 0, Qt::AlignHCenter);
    column->addWidget(GroupAngle);

    GroupClipping = group(
        texts_, [] { return tr("Clipping"); }, "GroupClipping", side);
    auto* clipping = new QFormLayout(GroupClipping);
    clipping->setContentsMargins(8, 4, 8, 6);
    barClipping = named(new MeterBar(GroupClipping), "barClipping");
    barClipping->setRange(0, 1000);  // per mille of the samples of the last 10 s
    barClipping->setTextVisible(true);
    // Fixed as well: a new text would otherwise have the page laid out again.
    barClipping->setFixedSize(kSidePanelWidth - 22, barClipping->sizeHint().height());
    tipped(texts_, barClipping,
           [] { return tr("Share of the last 10 s at or above the threshold"); });
    clipping->addRow(barClipping);
    lblClipEpisodes = named(new QLabel(QStringLiteral("0"), GroupClipping), "lblClipEpisodes");
    // Wide enough for seven zeros, so counts of up to seven digits fit without the label changing
    // size.
    lblClipEpisodes->setFixedSize(
        lblClipEpisodes->fontMetrics().horizontalAdvance(QStringLiteral("0000000")),
        lblClipEpisodes->sizeHint().height());
    lblClipEpisodes->setAutoFillBackground(true);
    clipping->addRow(label(
                         texts_, [] { return tr("Episodes"); }, GroupClipping),
                     lblClipEpisodes);
    edtClipThreshold = named(new QSpinBox(GroupClipping), "edtClipThreshold");
    // Ranges from 1 to 10000 in steps of 100. Each new value goes to both the meter's threshold
    // and the forces plot's guide lines.
    edtClipThreshold->setRange(1, 10000);
    edtClipThreshold->setSingleStep(100);
    edtClipThreshold->setValue(static_cast<int>(ClippingMeter::kDefaultThreshold));
    clipping->addRow(label(
                         texts_, [] { return tr("Threshold"); }, GroupClipping),
                     edtClipThreshold);
    btnResetClipping = button(
        texts_, [] { return tr("Reset"); }, "btnResetClipping", GroupClipping);
    clipping->addRow(btnResetClipping);
    column->addWidget(GroupClipping);
    column->addStretch(1);

    // A new window length changes what every plot covers, so a full frame is drawn at once rather
    // than at the next tick.
    connect(cbTimeWindow, &QComboBox::currentIndexChanged, this, [this] {
        layoutChanged_ = true;
        drawFrame();
    });
    connect(btnPause, &QPushButton::toggled, this, &GraphsPage::pauseToggled);
    connect(btnSavePicture, &QPushButton::clicked, this, [this] { savePicture(); });
    connect(btnExportCsv, &QPushButton::clicked, this, [this] { exportCsv(); });
    // The meter, the guide lines and the readout are updated together. layoutChanged_ makes the
    // next frame redraw even while the page is paused.
    connect(edtClipThreshold, &QSpinBox::valueChanged, this, [this](int value) {
        history_.meter().setThreshold(value);
        chartForces->setGuideLines(value);
        layoutChanged_ = true;
        updateMeter();
    });
    connect(btnResetClipping, &QPushButton::clicked, this, [this] {
        // Clears the episode count and shows the meter at once rather than waiting for the next
        // readout.
        history_.meter().resetEpisodes();
        updateMeter();
    });
    return side;
}

// Either sink may be empty; reportError and the save methods check before calling them.
void GraphsPage::setMessageSinks(std::function<void(const QString&)> error,
                                 std::function<void(const QString&)> status) {
    errorSink_ = std::move(error);
    statusSink_ = std::move(status);
}

// ---- records ---------------------------------------------------------------------------------

void GraphsPage::addFfbReport(const TFFBReport& record) {
    // Every record is stamped with the page's clock when it arrives, so the plots' time axis is
    // arrival time.
    history_.addFfbReport(nowUs(), record);
}

void GraphsPage::addCalculatedParams(const TCalculatedParams& record) {
    history_.addCalculatedParams(nowUs(), record);
}

void GraphsPage::addEncoderStats(const TEncoderStats& record) {
    history_.addEncoderStats(nowUs(), record);
}

void GraphsPage::addAxes(const TAxesReport& axes) {
    history_.addAxes(nowUs(), axes);
}

// ---- drawing ---------------------------------------------------------------------------------

int GraphsPage::windowSeconds() const {
    const int index = cbTimeWindow->currentIndex();
    // Falls back to the default 10 s when the drop-down has no valid index, such as -1.
    return index >= 0 && index < static_cast<int>(std::size(kWindowChoices))
               ? kWindowChoices[index]
               : kWindowChoices[kDefaultWindowIndex];
}

// Plots are drawn only while the page is visible: showing it forces a full frame and starts the
// timer, and hiding it stops the timer.
void GraphsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layoutChanged_ = true;
    drawFrame();
    frameTimer_.start();
}

void GraphsPage::hideEvent(QHideEvent* event) {
    frameTimer_.stop();
    QWidget::hideEvent(event);
}

void GraphsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only sets the flag; the next tick redraws at the new size.
    layoutChanged_ = true;
}

void GraphsPage::drawFrame() {
    // A tick or signal that arrives while the page is hidden does nothing.
    if (!isVisible())
        return;
    const qint64 now = nowUs();
    history_.meter().advanceTo(now);
    // The numbers are read, not watched: a few times a second is enough for them.
    if (readoutClock_ == 0 || now - readoutClock_ >= kReadoutIntervalMs * 1000 || layoutChanged_) {
        readoutClock_ = now;
        updateReadouts();
    }
    // While paused, the plots stay frozen unless something sets layoutChanged_, such as a new
    // window length.
    if (isPaused() && !layoutChanged_)
        return;
    const qint64 windowUs = static_cast<qint64>(windowSeconds()) * 1'000'000;
    // Paused frames end at frozenAtUs_, so changing the window while paused shows more or less of
    // the same past.
    const qint64 to = isPaused() ? frozenAtUs_ : now;
    // Nothing to move: no sample was in the window last time and none came since.
    const qint64 newest = history_.latestTimeUs();
    // Example with a 10 s window: the newest sample is at 100 s and was already drawn, and now is
    // 111 s. Then 100 < 111 - 10, the window holds nothing to scroll, and the frame is skipped.
    if (!layoutChanged_ && newest == drawnUpToUs_ && newest < to - windowUs)
        return;
    // The canvas draws and paints the frame at once, so the thread's processor time around it
    // is the frame's whole cost; paints between frames (the cursor, a resize) do not count.
    const qint64 drawingStartNs = threadCpuNs();
    plotCanvas->advance(to, windowUs);
    // The next frame waits long enough to keep drawing (processor time of this thread, so a
    // busy machine does not count against it) within its share of a processor.
    const qint64 costNs = threadCpuNs() - drawingStartNs;
    frameCpuNsTotal_ += costNs;
    const double costMs = static_cast<double>(costNs) / 1e6;
    // Exponential average of frame cost: the first frame sets it, and later frames weigh 20 %. For
    // example, 2 ms then 4 ms gives 0.8·2 + 0.2·4 = 2.4 ms.
    frameCostMs_ = framesDrawn_ == 0 ? costMs : 0.8 * frameCostMs_ + 0.2 * costMs;
    updateSaturation();
    // The interval is the smoothed cost times kDrawingBudgetDivisor, clamped between a lower bound
    // and kMaxFrameIntervalMs. The lower bound is kSaturatedFrameIntervalMs while the reader is
    // saturated, and kFrameIntervalMs otherwise.
    const int interval =
        std::clamp(static_cast<int>(frameCostMs_ * kDrawingBudgetDivisor),
                   saturated_ ? kSaturatedFrameIntervalMs : kFrameIntervalMs, kMaxFrameIntervalMs);
    if (interval != frameTimer_.interval())  // setting it restarts (and allocates) the timer
        frameTimer_.setInterval(interval);
    // Saves the newest time covered by this frame for the skip test on the next one.
    drawnUpToUs_ = newest;
    layoutChanged_ = false;
    ++framesDrawn_;
}

void GraphsPage::updateSaturation() {
    // Judged over a quarter of a second, so that a short burst does not change the frame rate.
    const qint64 now = nowUs();
    // Without a reader nothing is judged and saturated_ keeps its value. With one, the counters
    // are compared at most once per kSaturationPeriodMs.
    if (!reader_ || now - saturationCheckedUs_ < kSaturationPeriodMs * 1000)
        return;
    saturationCheckedUs_ = now;
    const quint64 read = reader_->reportsRead();
    const quint64 waiting = reader_->reportsFoundWaiting();
    // std::exchange stores the new total and returns the old one, so readNow is the number of
    // reports read since the last check.
    const quint64 readNow = read - std::exchange(readAtFrame_, read);
    const quint64 waitingNow = waiting - std::exchange(waitingAtFrame_, waiting);
    // Saturated when the reports found waiting exceed kSaturatedPercent percent of those read.
    // With 200 read and a percentage of 50, that means more than 100 waiting. No reads means not
    // saturated.
    saturated_ = readNow > 0 && waitingNow * 100 > readNow * kSaturatedPercent;
}

void GraphsPage::updateReadouts() {
    const std::optional<double> angle = history_.latestAngle();
    // One decimal in the page's locale with a degree sign; with no angle yet, a dash.
    const QString angleText = angle ? locale().toString(*angle, 'f', 1) + QStringLiteral("\u00B0")
                                    : QStringLiteral("\u2013");
    // Set only on change, so an unchanged value causes no repaint.
    if (lblAngle->text() != angleText)
        lblAngle->setText(angleText);
    updateMeter();
    // Accessible summaries are refreshed at the readout pace, not on every frame.
    for (EnvelopePlot* chart : {chartForces, chartCalculated, chartWheel})
        chart->updateAccessibleSummary();
}

void GraphsPage::updateMeter() {
    const ClippingMeter& meter = history_.meter();
    // The share, from 0 to 1, becomes per mille for the bar's 0–1000 range: 0.0374 gives 37, and
    // the text "3.7 %".
    const int perMille = static_cast<int>(std::lround(meter.clippedShare() * 1000));
    barClipping->setValue(perMille);
    const QString share =
        locale().toString(meter.clippedShare() * 100, 'f', 1) + QStringLiteral(" %");
    if (barClipping->format() != share)
        barClipping->setFormat(share);
    const QString episodes = QString::number(meter.episodes());
    if (lblClipEpisodes->text() != episodes)
        lblClipEpisodes->setText(episodes);
    // Level 2 at or above kRedPerMille, 1 at or above kAmberPerMille, else 0. The property and
    // colour below are touched only when the level changes.
    const int level = perMille >= kRedPerMille ? 2 : perMille >= kAmberPerMille ? 1 : 0;
    if (level == meterLevel_)
        return;
    meterLevel_ = level;
    static constexpr QRgb kChunk[] = {0x3d9a50, 0xe8a33d, 0xd9403a};
    barClipping->setProperty("level", level);
    // The level indexes kChunk to give the bar's chunk colour.
    barClipping->setChunkColour(QColor::fromRgb(kChunk[level]));
}

void GraphsPage::showPauseState(bool paused) {
    btnPause->setText(paused ? tr("Resume") : tr("Pause"));
}

void GraphsPage::retranslate() {
    texts_.retranslate();
}

void GraphsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void GraphsPage::pauseToggled(bool paused) {
    showPauseState(paused);
    // Frozen at the moment on screen, so that a new window shows more of the same past.
    frozenAtUs_ = framesDrawn_ > 0 ? chartForces->shownUpToUs() : nowUs();
    layoutChanged_ = !paused;  // paused: the frame on screen stays as it is
    if (!paused)
        drawFrame();
}

void GraphsPage::applyPalette(const QPalette& palette) {
    for (EnvelopePlot* chart : {chartForces, chartCalculated, chartWheel})
        chart->applyPalette(palette);
    // The next frame redraws the plots in the new colours, even while paused.
    layoutChanged_ = true;
}

// ---- files -----------------------------------------------------------------------------------

QString GraphsPage::askFileName(const QString& caption, const QString& suffix,
                                const QString& filter) {
    // Pictures are offered the pictures folder and CSV files the documents folder. An empty or
    // missing folder falls back to the home folder.
    QString folder = QStandardPaths::writableLocation(suffix == QLatin1String("png")
                                                          ? QStandardPaths::PicturesLocation
                                                          : QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The suggested name carries the local date and time in yyyyMMdd-HHmmss form and the given
    // suffix.
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("karvo-graphs-%1.%2")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), suffix));
    // Without a prompts object no dialog can be shown; the empty path makes the callers save
    // nothing.
    if (!prompts_)
        return QString();
    QString path = prompts_->saveFile(this, {caption, suggested, filter});
    // A name typed without a suffix gets the expected one: "run" becomes "run.png".
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

void GraphsPage::reportError(const QString& text) {
    if (errorSink_)
        errorSink_(text);
}

void GraphsPage::savePicture() {
    const QString path =
        askFileName(tr("Save Picture"), QStringLiteral("png"), tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    // Grabs the plots as they are laid out now, before the file is written.
    const QPixmap picture = plots->grab();
    try {
        // A KarvoError from writing goes to the error sink, and no status message follows.
        saveFileWhole(path, [&picture](QIODevice& file) { return picture.save(&file, "PNG"); });
    } catch (const KarvoError& error) {
        reportError(error.message());
        return;
    }
    if (statusSink_)
        statusSink_(tr("Picture saved to %1").arg(QDir::toNativeSeparators(path)));
}

void GraphsPage::exportCsv() {
    const QString path =
        askFileName(tr("Export CSV"), QStringLiteral("csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    try {
        // A failure arrives as a KarvoError and is reported the same way as for a picture.
        saveTelemetryCsv(history_, path);
    } catch (const KarvoError& error) {
        reportError(error.message());
        return;
    }
    if (statusSink_)
        statusSink_(tr("Graphs exported to %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace karvo
