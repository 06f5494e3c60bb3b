#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "EnvelopePlot.h"
#include "EnvelopePlotCanvas.h"
#include "HidController.h"
#include "MeterBar.h"
#include "Records.h"
#include "Retranslator.h"
#include "TelemetryHistory.h"

namespace karvo {

class UserPrompts;

// The "Graphs" page: the effect forces, the calculated parameters and the wheel over the last
// 5 to 60 seconds, with a clipping meter for the total effect force. Every record is kept in the
// history whatever page is in front, so the plots and the meter are right when the page comes
// up; the plots are drawn only while the page is on screen, up to 60 frames a second. Pause
// freezes the plots while the history goes on filling. "Save Picture" writes the plots as PNG,
// "Export CSV" everything buffered.
class GraphsPage : public QWidget {
    Q_OBJECT

public:
    // A frame per refresh of a 60 Hz screen. A frame normally costs a fraction of a
    // millisecond; only on a machine so slow that drawing would take more than a tenth of the
    // time do frames come less often, so the plots never take over the processor.
    static constexpr int kFrameIntervalMs = 16;
    static constexpr int kMaxFrameIntervalMs = 250;
    static constexpr int kDrawingBudgetDivisor = 10;
    // While reports come faster than the window's thread handles them (most of them are
    // already waiting at the device when the reader comes for them), the plots draw 10 frames
    // a second, leaving the thread to the reports.
    static constexpr int kSaturatedFrameIntervalMs = 100;
    static constexpr int kSaturatedPercent = 50;  // of the reports read in a period
    static constexpr int kSaturationPeriodMs = 250;
    static constexpr int kReadoutIntervalMs = 200;  // angle and meter: 5 times a second
    static constexpr int kAmberPerMille = 10;       // the meter turns amber at 1 % clipped
    static constexpr int kRedPerMille = 50;         // and red at 5 %

    explicit GraphsPage(QWidget* parent = nullptr);
    ~GraphsPage() override;

    // Where the page reports a failure (a message box) and a success (the status line).
    void setMessageSinks(std::function<void(const QString&)> error,
                         std::function<void(const QString&)> status);
    // Where the page asks for file names; without them nothing is saved.
    void setPrompts(UserPrompts& prompts) { prompts_ = &prompts; }

    // The reader whose backlog lowers the frame rate (see kSaturatedFrameIntervalMs).
    void watchReader(const HidController* controller) { reader_ = controller; }
    bool isSaturated() const { return saturated_; }

    void addFfbReport(const TFFBReport& record);
    void addCalculatedParams(const TCalculatedParams& record);
    void addEncoderStats(const TEncoderStats& record);
    void addAxes(const TAxesReport& axes);

    // Follows the window's theme: backgrounds, texts and grids from the palette.
    void applyPalette(const QPalette& palette);

    // Asks for a file name and writes the picture or the CSV; errors go to the error sink.
    void savePicture();
    void exportCsv();

    const TelemetryHistory& history() const { return history_; }
    int framesDrawn() const { return framesDrawn_; }
    int frameIntervalMs() const { return frameTimer_.interval(); }
    // The processor time of the last frames (drawing and painting), smoothed, in milliseconds.
    double frameCostMs() const { return frameCostMs_; }
    // The processor time of all frames so far, in nanoseconds.
    qint64 frameCpuNsTotal() const { return frameCpuNsTotal_; }
    int windowSeconds() const;
    bool isPaused() const { return btnPause->isChecked(); }

    QWidget* plots;
    EnvelopePlot* chartForces;
    EnvelopePlot* chartCalculated;
    EnvelopePlot* chartWheel;
    EnvelopePlotCanvas* plotCanvas;
    QGroupBox* GroupView;
    QComboBox* cbTimeWindow;
    QPushButton* btnPause;
    QPushButton* btnSavePicture;
    QPushButton* btnExportCsv;
    QGroupBox* GroupAngle;
    QLabel* lblAngle;
    QGroupBox* GroupClipping;
    MeterBar* barClipping;
    QLabel* lblClipEpisodes;
    QSpinBox* edtClipThreshold;
    QPushButton* btnResetClipping;

    // Sets every text of the page again in the language now installed.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qint64 nowUs() const { return clock_.nsecsElapsed() / 1000; }
    QWidget* buildControls();
    void drawFrame();
    void updateMeter();
    void updateReadouts();
    void updateSaturation();
    void pauseToggled(bool paused);
    void showPauseState(bool paused);
    void reportError(const QString& text);
    QString askFileName(const QString& caption, const QString& suffix, const QString& filter);

    Retranslator texts_;
    TelemetryHistory history_;
    QElapsedTimer clock_;
    QTimer frameTimer_;
    qint64 frozenAtUs_ = 0;      // the newest moment shown while paused
    qint64 drawnUpToUs_ = -1;    // the history's newest time at the last frame
    bool layoutChanged_ = true;  // a new window, size or colour: draw even without new data
    int framesDrawn_ = 0;
    int meterLevel_ = -1;
    double frameCostMs_ = 0;  // drawing and painting one frame, smoothed
    qint64 frameCpuNsTotal_ = 0;
    qint64 readoutClock_ = 0;  // when the angle and the meter were last shown
    const HidController* reader_ = nullptr;
    quint64 readAtFrame_ = 0;  // the reader's counts at the last frame
    quint64 waitingAtFrame_ = 0;
    qint64 saturationCheckedUs_ = 0;
    bool saturated_ = false;
    std::function<void(const QString&)> errorSink_;
    std::function<void(const QString&)> statusSink_;
    UserPrompts* prompts_ = nullptr;
};

}  // namespace karvo
