// karvo_bus_standin: the stand-in window on the session bus for the companion's tests. Prints
// "ready" once its name is on the bus.
//   --log FILE       where each call is logged (required)
//   --name NAME      the bus name (default: the simulated window's)
//   --error NAME     every call but Status answers with this D-Bus error
//   --not-found, --not-accessible, --held-by TEXT, --active N   what Status says
//   --no-firmware    Status has no firmware version (as before the base has answered)
//   --bad-answers    records and backups answered with an empty JSON object

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTextStream>

#include "BusNames.h"
#include "StandInService.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto value = [&arguments](const QString& name) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    StandInService::Options options;
    options.logPath = value(QStringLiteral("--log"));
    options.errorName = value(QStringLiteral("--error"));
    options.found = !arguments.contains(QStringLiteral("--not-found"));
    options.accessible = !arguments.contains(QStringLiteral("--not-accessible"));
    options.heldBy = value(QStringLiteral("--held-by"));
    options.firmwareKnown = !arguments.contains(QStringLiteral("--no-firmware"));
    options.badAnswers = arguments.contains(QStringLiteral("--bad-answers"));
    if (!value(QStringLiteral("--active")).isEmpty())
        options.activeProfile = value(QStringLiteral("--active")).toInt();
    QString name = value(QStringLiteral("--name"));
    if (name.isEmpty())
        name = karvo::bus::serviceName(true);
    QTextStream err(stderr);
    if (options.logPath.isEmpty()) {
        err << "karvo_bus_standin: --log FILE is required" << Qt::endl;
        return 2;
    }

    StandInService service(options);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(
            QString::fromLatin1(karvo::bus::kObjectPath), &service,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) ||
        !bus.registerService(name)) {
        err << "karvo_bus_standin: cannot register " << name << ": " << bus.lastError().message()
            << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "ready" << Qt::endl;
    return QCoreApplication::exec();
}
