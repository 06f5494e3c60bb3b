// One bus round trip to the window, timed from a client that stays connected: CALLS times a
// Status call and a property read (org.freedesktop.DBus.Properties.Get), in turn, after one
// untimed call of each. Prints one line per timed call, "status MICROSECONDS" or
// "property MICROSECONDS", so that a script can gather the calls of several runs.
// The window on the simulated base is asked on the bus named by DBUS_SESSION_BUS_ADDRESS.
// Run through scripts/ab-timing.sh.
// Usage: bench_busping [CALLS, default 10] [PROPERTY, default ActiveProfile]

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

#include "BusNames.h"
#include "WheelConfigProxy.h"

namespace bus = karvo::bus;

namespace {

// The time of one call from its sending to its answer, in microseconds; -1 when the answer is
// an error (it is printed to stderr).
double timed(const char* what, const std::function<QDBusPendingCall()>& call) {
    QElapsedTimer clock;
    clock.start();
    QDBusPendingCall pending = call();
    pending.waitForFinished();
    const double micros = static_cast<double>(clock.nsecsElapsed()) / 1000.0;
    if (pending.isError()) {
        std::fprintf(stderr, "bench_busping: %s: %s: %s\n", what,
                     qPrintable(pending.error().name()), qPrintable(pending.error().message()));
        return -1;
    }
    return micros;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = true;
    const int calls = args.size() > 1 ? args.at(1).toInt(&ok) : 10;
    const QString property = args.size() > 2 ? args.at(2) : QStringLiteral("ActiveProfile");
    if (!ok || calls < 1) {
        std::fprintf(stderr, "usage: bench_busping [CALLS] [PROPERTY]\n");
        return 2;
    }
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("ping"));
    if (!connection.isConnected()) {
        std::fprintf(stderr, "bench_busping: no session bus at \"%s\"\n", qPrintable(address));
        return 1;
    }
    const QString service = bus::serviceName(true);
    const QString path = QLatin1String(bus::kObjectPath);
    WheelConfigProxy proxy(service, path, connection);

    const auto status = [&] { return QDBusPendingCall(proxy.Status()); };
    const auto read = [&] {
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << QLatin1String(bus::kInterface) << property;
        return connection.asyncCall(get);
    };
    // The first call of each kind makes the connection known to the window and the bus daemon's
    // routes warm; it is not counted.
    if (timed("status", status) < 0 || timed("property", read) < 0)
        return 1;
    int failed = 0;
    for (int i = 0; i < calls; ++i) {
        const double statusMicros = timed("status", status);
        const double readMicros = timed("property", read);
        if (statusMicros < 0 || readMicros < 0) {
            ++failed;
            continue;
        }
        std::printf("status %.1f\nproperty %.1f\n", statusMicros, readMicros);
    }
    return failed ? 1 : 0;
}
