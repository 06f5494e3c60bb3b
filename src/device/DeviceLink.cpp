#include "DeviceLink.h"

#include <QLoggingCategory>

#include "HidBackend.h"
#include "HidController.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "LinkHost.h"

Q_LOGGING_CATEGORY(lcDevices, "karvo.devices", QtWarningMsg)

namespace karvo {

namespace {
const char* const kNoAccessHint = QT_TRANSLATE_NOOP(
    "karvo::LogText",
    "The wheel base cannot be opened for reading and writing. Install the udev rule "
    "70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base "
    "in again.");
}

DeviceLink::DeviceLink(HidController& hid, LinkHost& host, QObject* parent)
    : QObject(parent), hid_(hid), host_(host) {}

DeviceLink::~DeviceLink() = default;

void DeviceLink::HIDCtlDeviceChange() {
    if (!Enumerating)
        runPass();
}

void DeviceLink::runPass() {
    connectedThisPass_ = false;
    heldBy_.clear();
    hid_.enumerate([this](HidDevice* device, int index) { return HIDCtlEnumerate(device, index); });
    if (!connectedThisPass_)
        dropDevice();
    emit stateChanged();
}

bool DeviceLink::HIDCtlEnumerate(HidDevice* device, int index) {
    Enumerating = true;
    // One debug line per visited device: the vendor ID in decimal, then the product name.
    qCDebug(lcDevices).noquote() << QString::number(device->vendorId()) + device->productName();
    if (device->vendorId() == kWheelBaseVendorId) {
        if (device == CurrentDevice && Ready && device->readWriteAccess()) {
            // The held wheel base, still on its node: another device came or went, or the
            // watchdog looked. It stays checked out and its reader runs on, so an operation in
            // flight (a backup, a read of the bus) goes on undisturbed; nothing is logged.
            connectedThisPass_ = true;
            Enumerating = false;
            return true;
        }
        markDown();
        try {
            connectionSteps(device, index);
        } catch (const std::exception& error) {
            host_.SetSysLog(errorText(error));
        }
    }
    Enumerating = false;
    return true;
}

void DeviceLink::connectionSteps(HidDevice* device, int index) {
    // The held device is closed and checked out again, also when it is the one visited, so
    // its reader restarts. The lock stays: the wheel base is not given up in between.
    if (CurrentDevice)
        hid_.checkIn(CurrentDevice);
    if (!lockWheelBase(device->path()))
        return;
    hid_.checkOut(CurrentDevice, index);
    if (!CurrentDevice)
        return;
    connectedThisPass_ = true;
    linkShownUp_ = true;
    host_.setLinkText(kLinkConnected);
    host_.logSentence(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Device found and connected.")));
    if (!CurrentDevice->readWriteAccess())
        host_.logSentence(LogText(kNoAccessHint));
    setReady(true);
    const bool first = Startup;
    host_.deviceConnected(first);
    if (first)
        Startup = false;
}

void DeviceLink::DevMonTimer() {
    if (!linkShownUp_ && !Enumerating) {
        if (CurrentDevice)
            hid_.checkIn(CurrentDevice);
    }
    if (!CurrentDevice && !Enumerating)
        runPass();
}

void DeviceLink::dropDevice() {
    const bool held = CurrentDevice != nullptr || Ready;
    if (CurrentDevice)
        hid_.checkIn(CurrentDevice);
    releaseWheelBase();
    markDown();
    if (held)
        emit linkLost();
    emit stateChanged();
}

bool DeviceLink::lockWheelBase(const QString& path) {
    if (!exclusive_ || (lock_ && lock_->covers(path)))
        return true;
    QString holder;
    std::unique_ptr<HidDeviceLock> lock = hid_.backend().lockDevice(path, &holder);
    if (!lock) {
        // Nothing is opened or sent; the watchdog asks again every second, and the log says it
        // once for each program that holds the wheel base.
        releaseWheelBase();
        heldBy_ = holder.isEmpty() ? QStringLiteral("another program") : holder;
        const QString message = inUse();
        if (message != inUseLogged_) {
            const LogText who =
                holder.isEmpty() ? LogText(QT_TRANSLATE_NOOP("karvo::LogText", "another program"))
                                 : LogText::plain(holder);
            host_.logSentence(
                LogText(QT_TRANSLATE_NOOP("karvo::LogText", "the wheel base is in use by %1"))
                    .arg(who));
        }
        inUseLogged_ = message;
        return false;
    }
    lock_ = std::move(lock);
    inUseLogged_.clear();
    return true;
}

void DeviceLink::releaseWheelBase() {
    lock_.reset();
}

QString DeviceLink::inUse() const {
    return heldBy_.isEmpty() ? QString() : QStringLiteral("the wheel base is in use by ") + heldBy_;
}

void DeviceLink::markDown() {
    linkShownUp_ = false;
    host_.setLinkText(kLinkDisconnected);
    setReady(false);
}

void DeviceLink::setReady(bool ready) {
    if (Ready == ready)
        return;
    Ready = ready;
    emit readyChanged(ready);
}

}  // namespace karvo
