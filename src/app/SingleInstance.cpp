/*
 * Keeps one copy of the window per mode by means of a lock file, and lets a later start reach the
 * running copy. The constructor only picks the lock path. acquire() tries the lock without waiting
 * and, when that fails, records the holder's pid. askToShow() calls the running copy's Show method
 * over the session bus.
 */
#include "SingleInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QStandardPaths>

#include "BusNames.h"

namespace karvo {

SingleInstance::SingleInstance(bool simulated) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the system temp folder holds the lock.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The simulated mode has its own lock file name, so a real and a simulated copy can run side
    // by side.
    path_ = QDir(folder).filePath(simulated ? QStringLiteral("karvo-wheel-config-simulated.lock")
                                            : QStringLiteral("karvo-wheel-config.lock"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    lock_ = std::make_unique<QLockFile>(path_);
    // A lock left by a copy that crashed is taken over: QLockFile checks that its pid lives.
    lock_->setStaleLockTime(0);
    // A zero timeout returns at once instead of waiting for the holder to quit.
    if (lock_->tryLock(0))
        return true;
    QString host;
    QString application;
    // If the lock info cannot be read, holderPid_ keeps its previous value, 0 on a first call.
    lock_->getLockInfo(&holderPid_, &host, &application);
    return false;
}

bool SingleInstance::askToShow(bool simulated) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(bus::serviceName(simulated), QLatin1String(bus::kObjectPath),
                                       QLatin1String(bus::kInterface), QStringLiteral("Show"));
    // Waits at most 5000 ms. An error reply or a timeout is not a ReplyMessage and so counts as
    // failure.
    const QDBusMessage answer = bus.call(call, QDBus::Block, 5000);
    return answer.type() == QDBusMessage::ReplyMessage;
}

}  // namespace karvo
