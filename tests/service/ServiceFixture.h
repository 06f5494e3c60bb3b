#pragma once

// The wheel service on the simulated wheel base, without a window: its view records the status
// line and the log, its settings file lives in a private folder, and its watchdog's timer is
// driven by hand. The simulated base's faults come through the same controls the simulated
// copy offers (SimulationControls).

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "DeviceQueue.h"
#include "Profiles.h"
#include "ServiceView.h"
#include "SimulatedHidBackend.h"
#include "SimulationControls.h"
#include "WheelBaseFirmware.h"
#include "WheelBaseModel.h"
#include "WheelService.h"

namespace karvo::test {

// What the service shows, kept for the test to read.
class RecordingView : public ServiceView {
public:
    QString status;
    QStringList log;
    QStringList errors;  // the error box's texts

    void setStatusText(const QString& text) override { status = text; }
    void appendLogLine(const QString& line) override { log << line; }
    void showErrorReport(const QString& text) override { errors << text; }
    // The status line without its time stamp.
    QString statusText() const { return status.section(QStringLiteral("] "), 1); }
};

class ServiceFixture {
public:
    explicit ServiceFixture(bool plugWheelBase = true) {
        auto backend = std::make_unique<SimulatedHidBackend>();
        sim = backend.get();
        // A base plugged in before start is found by the first pass, not announced as a change.
        sim->setNotifications(false);
        if (plugWheelBase) {
            firmware = std::make_shared<WheelBaseFirmware>();
            firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
            wheelPath = sim->plugWheelBase(firmware);
        }
        sim->setNotifications(true);
        settingsPath = dir.filePath(QStringLiteral("KarvoWheelConfig.ini"));
        WheelService::Options options;
        options.backend = std::move(backend);
        options.settingsPath = settingsPath;
        options.simulated = true;
        options.manualTimers = true;
        service_ = std::make_unique<WheelService>(std::move(options), view);
        controls = std::make_unique<SimulationControls>(*sim);
        service_->start();
    }
    ~ServiceFixture() {
        service_.reset();
        controls.reset();
    }

    WheelService& service() { return *service_; }
    WheelBaseModel& model() { return service_->model(); }
    DeviceQueue& queue() { return service_->queue(); }
    // Drops the service as the program's close does.
    void close() { service_.reset(); }

    // Waits for the first pass and for the start-up profile load to finish.
    bool waitConnectedAndSettled(int timeoutMs = 10000) {
        return QTest::qWaitFor(
            [this] {
                return model().isConnected() && queue().isIdle() &&
                       service_->profiles().ProfileLoading.value(QStringLiteral("Loading")) ==
                           QLatin1String("0");
            },
            timeoutMs);
    }
    // Runs an operation to its end and returns how it ended.
    template <typename Start>
    WheelService::Result run(Start start, int timeoutMs = 30000) {
        auto result = std::make_shared<std::optional<WheelService::Result>>();
        WheelService::Request request;
        request.owner = QStringLiteral(":1.test");
        request.done = [result](const WheelService::Result& ended) { *result = ended; };
        start(std::move(request));
        if (!QTest::qWaitFor([result] { return result->has_value(); }, timeoutMs))
            return {WheelService::Error::Failed, QStringLiteral("the test waited in vain"), {}};
        return **result;
    }

    QTemporaryDir dir;
    QString settingsPath;
    SimulatedHidBackend* sim = nullptr;
    std::shared_ptr<WheelBaseFirmware> firmware;
    QString wheelPath;
    RecordingView view;
    std::unique_ptr<SimulationControls> controls;

private:
    std::unique_ptr<WheelService> service_;
};

}  // namespace karvo::test
