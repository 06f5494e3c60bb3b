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

namespace karvo {

namespace files {
class DeviceTransfer;
}
class TMainForm;

// The window's interface on the session bus (org.example.karvo.WheelConfig): the companion and
// other programs ask the window, which owns the wheel base, instead of opening it themselves.
// Every call that uses the base is a transaction of the window's queue, answered later (a
// delayed reply) when it has ended; a call whose deadline passes before its turn is answered
// with the Busy error and its work is dropped. Calls that move the motor or write the base's
// flash are logged with the caller's pid and executable.
class BusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(int ActiveProfile READ ActiveProfile)
    Q_PROPERTY(QString Link READ Link)
    Q_PROPERTY(QString Node READ Node)
    Q_PROPERTY(QString Product READ Product)
    Q_PROPERTY(QString Firmware READ Firmware)
    Q_PROPERTY(bool Simulated READ Simulated)
public:
    BusService(TMainForm& window, bool simulated);
    ~BusService() override;

    // Exports the object and takes the service name on the connection; false with the reason
    // when the name belongs to another process.
    bool registerOn(QDBusConnection connection, QString* error);

    int ActiveProfile() const;
    QString Link() const;
    QString Node() const;
    QString Product() const;
    QString Firmware() const;
    bool Simulated() const { return simulated_; }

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
    // A backup or a restore on a transfer of its own, within the running transaction;
    // `completed` answers the call when it has ended well.
    void runTransfer(const std::shared_ptr<Call>& call, bool restore,
                     const std::function<void(files::DeviceTransfer&)>& start,
                     const std::function<void(files::DeviceTransfer&)>& completed);
    // "Load" or "Save" of the window for a profile, watched for the base's refusal.
    void profileCommand(int profile, uint timeoutMs, bool save);
    // Queues the call's transaction; it fails with NoDevice or NotAccessible when the base is
    // not there at its turn. `done` runs when it has ended well, before the plain reply.
    void queue(const QString& name, const std::shared_ptr<Call>& call, uint timeoutMs,
               std::function<void()> start, std::function<void()> done = {});

    TMainForm& window_;
    bool simulated_;
    std::optional<QDBusConnection> connection_;  // once registered
    bool lastConnected_ = false;
    QString lastNode_;
    QDBusServiceWatcher callers_;          // callers with calls waiting: dropped when they leave
    QHash<QString, QString> callerNames_;  // unique name: "NAME (pid N)"
};

}  // namespace karvo
