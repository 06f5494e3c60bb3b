// From the play write to the first streamed report that shows the effect: an effect is played on
// the simulated base's joystick 200 times, and the base's effect-force reports come through the
// window's own path (the HID controller's reader thread and the hand-off to the GUI thread). For
// each play, the time from the play write to the first report whose constant force rises above
// the threshold; the median and the 99th percentile beside the stream's own period of
// effect-force reports, at the gentle rate and at 1 kHz. Then one whole "Check All" on the
// simulated base, timed.
//
// Own main: the GUI thread runs the Qt event loop. Usage: bench_ffb [plays, default 200]

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "FfbCheck.h"
#include "FfbWorker.h"
#include "HidController.h"
#include "HidDevice.h"
#include "Records.h"
#include "SimulatedFfbNode.h"
#include "SimulatedHidBackend.h"
#include "WheelBaseFirmware.h"

using namespace karvo;

namespace {

constexpr double kThreshold = 50;  // force units; the rendered noise is a few units
constexpr int kEffectLengthMs = 100;
constexpr int kGapMs = 40;

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The simulated base behind the HID controller, its reports handed to `handler` on this thread.
struct Base {
    explicit Base(WheelBaseFirmware::StreamRate rate)
        : firmware(std::make_shared<WheelBaseFirmware>()) {
        firmware->setStreamRate(rate);
        auto backend = std::make_unique<SimulatedHidBackend>();
        backend->setNotifications(false);
        backend->plugWheelBase(firmware);
        controller = std::make_unique<HidController>(std::move(backend));
        int index = -1;
        controller->enumerate([&index](HidDevice*, int i) {
            index = i;
            return true;
        });
        controller->checkOut(device, index);
        controller->setInputReportHandler([this](HidDevice*, quint8 reportId, const quint8* data,
                                                 quint16 size) {
            // Report 65: record type, request ID, record.
            if (reportId != 65 || size < 3 + TFFBReport::kSize || data[0] != RecordType::FfbReport)
                return;
            onForces(decodeFfbReport(ByteView(data + 2, TFFBReport::kSize)));
        });
    }
    ~Base() { controller->stopAllReaders(); }
    std::shared_ptr<WheelBaseFirmware> firmware;
    std::unique_ptr<HidController> controller;
    HidDevice* device = nullptr;
    std::function<void(const TFFBReport&)> onForces;
};

void measureLatency(const char* rateName, WheelBaseFirmware::StreamRate rate, int plays) {
    Base base(rate);
    SimulatedFfbNode node(base.firmware);
    EffectSpec effect = standardPattern(EffectKind::Constant, 25);
    effect.lengthMs = kEffectLengthMs;
    std::vector<double> latencies;
    std::vector<double> intervals;
    double lastReport = 0;
    double playMs = 0;
    int id = -1;
    bool waiting = false;
    QEventLoop loop;
    const auto play = [&] {
        QString error;
        id = *node.upload(effect, &error);
        playMs = monotonicMs();
        node.play(id, &error);
        waiting = true;
    };
    base.onForces = [&](const TFFBReport& forces) {
        const double now = monotonicMs();
        if (lastReport > 0)
            intervals.push_back(now - lastReport);
        lastReport = now;
        if (!waiting || forces.constantForce < kThreshold)
            return;
        latencies.push_back(now - playMs);
        waiting = false;
        QString error;
        node.stop(id, &error);
        node.erase(id, &error);
        if (static_cast<int>(latencies.size()) >= plays)
            loop.quit();
        else
            QTimer::singleShot(kGapMs, &loop, play);
    };
    QTimer::singleShot(300, &loop, play);
    loop.exec();
    std::printf(
        "%-8s play write -> first report showing it, %zu plays: median %.1f ms, p99 %.1f "
        "ms, max %.1f ms; effect-force report period: median %.1f ms (goal: within two "
        "periods, %.1f ms)\n",
        rateName, latencies.size(), percentile(latencies, 0.5), percentile(latencies, 0.99),
        percentile(latencies, 1.0), percentile(intervals, 0.5), 2 * percentile(intervals, 0.5));
}

void timeCheckAll() {
    Base base(WheelBaseFirmware::StreamRate::Gentle);
    FfbCheck check;
    base.onForces = [&check](const TFFBReport& forces) { check.addForces(forces); };
    FfbNodeOpening opening;
    opening.status = FfbNodeOpening::Status::Opened;
    opening.node = std::make_unique<SimulatedFfbNode>(base.firmware);
    check.setNode(std::move(opening));
    QEventLoop loop;
    QObject::connect(&check, &FfbCheck::finished, &loop, &QEventLoop::quit);
    const double started = monotonicMs();
    check.confirmHandsClear(true);
    check.checkAll();
    loop.exec();
    int reached = 0;
    for (const EffectReport& effect : check.report().effects)
        reached += effect.figures.verdict == Verdict::Reached ? 1 : 0;
    std::printf("Check All on the simulated base: %.1f s, %d of %d reached (goal: under 30 s)\n",
                (monotonicMs() - started) / 1000.0, reached,
                static_cast<int>(check.report().effects.size()));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int plays = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    measureLatency("gentle", WheelBaseFirmware::StreamRate::Gentle, plays);
    measureLatency("1 kHz", WheelBaseFirmware::StreamRate::Fast1kHz, plays);
    timeCheckAll();
    return 0;
}
