// The window's bus service under a flood: CALLERS connections each send CALLS requests at once
// (reads and calibrations with a short deadline), while one more connection asks for Status
// every 20 ms. Prints the Status latency (median, 99th percentile, worst, and every sample), how
// the flood's calls were answered, and the window's resident memory before and at its peak.
// Run through scripts/bus-flood.sh, which starts a window on the simulated base on a private bus.
// With LIMIT seconds, it stops waiting then and prints what was answered by then (a window that
// works through a flood one call at a time may take minutes).
// Usage: bench_busflood WINDOW_PID [CALLERS] [CALLS] [LIMIT]

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "BusNames.h"
#include "WheelConfigProxy.h"

namespace bus = karvo::bus;

namespace {

// VmRSS and VmHWM of a process, in kB.
std::pair<long, long> memoryOf(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    long rss = 0;
    long peak = 0;
    if (!status.open(QIODevice::ReadOnly))
        return {0, 0};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            rss = line.mid(6).trimmed().split(' ').value(0).toLong();
        if (line.startsWith("VmHWM:"))
            peak = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return {rss, peak};
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_busflood WINDOW_PID [CALLERS] [CALLS] [LIMIT]\n");
        return 2;
    }
    const qint64 pid = args.at(1).toLongLong();
    const int callers = args.size() > 2 ? args.at(2).toInt() : 20;
    const int calls = args.size() > 3 ? args.at(3).toInt() : 500;
    const int limitSeconds = args.size() > 4 ? args.at(4).toInt() : 0;
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString service = bus::serviceName(true);
    const QString path = QLatin1String(bus::kObjectPath);

    const auto [rssBefore, peakBefore] = memoryOf(pid);
    std::vector<std::unique_ptr<WheelConfigProxy>> proxies;
    int answered = 0;
    int done = 0;
    int busy = 0;
    int other = 0;
    std::map<QString, int> otherNames;
    const int total = callers * calls;
    QElapsedTimer clock;
    clock.start();
    for (int caller = 0; caller < callers; ++caller) {
        QDBusConnection connection =
            QDBusConnection::connectToBus(address, QStringLiteral("flood-%1").arg(caller));
        auto proxy = std::make_unique<WheelConfigProxy>(service, path, connection);
        proxy->setTimeout(600000);
        proxies.push_back(std::move(proxy));
    }
    // The calls go out in rounds, one of each caller a round, so that the Status calls beside
    // them meet the flood rather than wait behind all of it.
    int sent = 0;
    QTimer send;
    send.setInterval(0);
    QObject::connect(&send, &QTimer::timeout, &app, [&] {
        for (auto& proxy : proxies) {
            const int call = sent / callers;
            QDBusPendingCall pending = call % 2 ? QDBusPendingCall(proxy->Calibrate(1, 300))
                                                : QDBusPendingCall(proxy->ReadRecords(1, 300));
            ++sent;
            auto* watcher = new QDBusPendingCallWatcher(pending, &app);
            QObject::connect(
                watcher, &QDBusPendingCallWatcher::finished, &app,
                [&](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    ++answered;
                    if (!finished->isError())
                        ++done;
                    else if (finished->error().name() == bus::errorName(bus::BusError::Busy))
                        ++busy;
                    else {
                        ++other;
                        ++otherNames[finished->error().name()];
                    }
                    if (answered >= total)
                        app.quit();
                });
        }
        if (sent >= total)
            send.stop();
    });
    send.start();

    QDBusConnection statusConnection =
        QDBusConnection::connectToBus(address, QStringLiteral("status"));
    WheelConfigProxy status(service, path, statusConnection);
    std::vector<double> latencies;
    long peakRss = rssBefore;
    QTimer ask;
    ask.setInterval(20);
    bool asking = false;
    // The Status call on its way, so that one still unanswered when the limit stops the run is
    // reported rather than lost.
    std::shared_ptr<QElapsedTimer> lastStatus;
    QObject::connect(&ask, &QTimer::timeout, &app, [&] {
        peakRss = std::max(peakRss, memoryOf(pid).first);
        if (asking)
            return;
        asking = true;
        auto sent = std::make_shared<QElapsedTimer>();
        sent->start();
        lastStatus = sent;
        auto* watcher = new QDBusPendingCallWatcher(status.Status(), &app);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &app,
                         [&, sent](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             latencies.push_back(static_cast<double>(sent->nsecsElapsed()) / 1e6);
                             asking = false;
                         });
    });
    ask.start();
    if (limitSeconds > 0)
        QTimer::singleShot(limitSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const auto [rssAfter, peakAfter] = memoryOf(pid);
    std::printf("flood: %d callers x %d calls in %.1f s: %d done, %d busy, %d other errors\n",
                callers, calls, static_cast<double>(clock.elapsed()) / 1000.0, done, busy, other);
    for (const auto& [name, count] : otherNames)
        std::printf("  %d answered %s\n", count, qPrintable(name));
    if (answered < total)
        std::printf("stopped after %d s with %d of %d calls unanswered\n", limitSeconds,
                    total - answered, total);
    std::printf("status latency: median %.2f ms, p99 %.2f ms, worst %.2f ms (n=%zu)\n",
                percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(latencies, 1.0),
                latencies.size());
    // Every latency, for a script that pools the calls of several runs.
    std::printf("status samples:");
    for (const double latency : latencies)
        std::printf(" %.2f", latency);
    std::printf("\n");
    if (asking && lastStatus)
        std::printf("one Status call unanswered after %.2f ms\n",
                    static_cast<double>(lastStatus->nsecsElapsed()) / 1e6);
    std::printf(
        "window memory: %ld kB before, %ld kB at the peak seen, %ld kB after (VmHWM %ld "
        "-> %ld kB)\n",
        rssBefore, peakRss, rssAfter, peakBefore, peakAfter);
    return 0;
}
