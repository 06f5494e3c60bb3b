#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "BusNames.h"
#include "WheelService.h"

namespace karvo {

class SimulationControls;

// The wheel service on the session bus (org.example.karvo.WheelConfig): the companion and other
// programs ask the running window, whose service owns the wheel base, instead of opening it
// themselves. Each method is one operation of the service, answered (a delayed reply) when the
// operation has ended; a call whose deadline passes before its turn is answered with the Busy
// error and its work is dropped, and a caller that leaves the bus has its waiting calls dropped.
// Calls that move the motor or write the base's flash are logged with the caller's pid and
// executable. State is offered as properties with PropertiesChanged. Qt Core and D-Bus only.
class BusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(int ActiveProfile READ ActiveProfile)
    Q_PROPERTY(QString Link READ Link)
    Q_PROPERTY(QString Node READ Node)
    Q_PROPERTY(QString Product READ Product)
    Q_PROPERTY(QString Firmware READ Firmware)
    Q_PROPERTY(bool Simulated READ Simulated)
public:
    // `simulation`: the simulated base's fault controls, offered on the Simulation interface;
    // null for a copy on a real base.
    BusService(WheelService& service, SimulationControls* simulation, QObject* parent = nullptr);
    ~BusService() override;

    // Exports the object and takes the service name on the connection; false with the reason
    // when the name belongs to another process.
    bool registerOn(QDBusConnection connection, QString* error);

    // The bus's error for how an operation of the service ended.
    static bus::BusError busError(WheelService::Error error);

    int ActiveProfile() const;
    QString Link() const;
    QString Node() const;
    QString Product() const;
    QString Firmware() const;
    bool Simulated() const;

    // The interface's methods (called by the generated adaptor).
    void Show();
    QVariantMap Status();
    void LoadProfile(int profile, uint timeoutMs);
    void SaveProfile(int profile, uint timeoutMs);
    void Calibrate(int profile, uint timeoutMs);
    void Center(int profile, uint timeoutMs);
    QString ReadRecords(int profile, uint timeoutMs);
    QString WriteRecords(int profile, const QString& records, bool save, uint timeoutMs);
    QString Backup(uint timeoutMs);
    void Restore(const QString& backup, uint timeoutMs);

    // org.example.karvo.WheelConfig.Simulation, on the simulated base only.
    void Unplug();
    void Plug();
    void SetAnswerDelay(uint milliseconds);
    void SetAnswering(bool answering);

signals:
    // Show(): the window is asked to come up.
    void showRequested();
    void ActiveProfileChanged(int profile);
    void LinkChanged(bool connected, const QString& node);

private:
    class Call;
    friend class Call;

    // The reply to the call being handled comes later; the returned call answers it.
    std::shared_ptr<Call> delay(const QString& what, bool logCaller);
    // PropertiesChanged for the named properties, with their values now.
    void announce(const QStringList& properties);
    // "Bus request: WHAT from NAME (pid N)" in the log, once the bus daemon has said who asked.
    void logRequest(QDBusConnection connection, const QString& what, const QString& sender);
    bool checkProfile(int profile, bool hardwareAllowed, const std::shared_ptr<Call>& call);
    // The service's request for a call: its deadline, its owner, its log line at its turn, and
    // its answer when the operation ends (`reply` builds the reply's arguments from the
    // result; none: an empty reply).
    WheelService::Request request(
        const std::shared_ptr<Call>& call, uint timeoutMs,
        std::function<QVariantList(const WheelService::Result&)> reply = {});
    void profileCommand(int profile, uint timeoutMs, bool save);

    WheelService& service_;
    SimulationControls* simulation_;
    std::optional<QDBusConnection> connection_;  // once registered
    bool lastConnected_ = false;
    QString lastNode_;
    QDBusServiceWatcher callers_;          // callers with calls waiting: dropped when they leave
    QHash<QString, QString> callerNames_;  // unique name: "NAME (pid N)"
};

}  // namespace karvo
