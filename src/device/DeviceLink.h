#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "WheelBaseDescriptor.h"

namespace karvo {

class HidController;
class HidDevice;
class HidDeviceLock;
class LinkHost;

inline const QString kLinkConnected = QStringLiteral("Connected");
inline const QString kLinkDisconnected = QStringLiteral("Disconnected");

// Finds the wheel base among the HID devices, takes it into use and finds it again when
// devices come and go. The link state, Ready and CurrentDevice always agree between passes: a
// pass that ends without having checked out a wheel base checks the held device in and marks
// the link down, whatever the order and number of other HID devices. A pass that finds the
// held wheel base on its node, open for reading and writing, leaves it as it is.
class DeviceLink : public QObject {
    Q_OBJECT
public:
    DeviceLink(HidController& hid, LinkHost& host, QObject* parent = nullptr);
    ~DeviceLink() override;

    HidDevice* CurrentDevice = nullptr;
    bool Ready = false;
    bool Enumerating = false;
    bool Startup = false;

    // The HID controller's device-change notification: a pass unless one is running.
    void HIDCtlDeviceChange();
    // The enumeration callback, once per visited device; always asks to go on.
    bool HIDCtlEnumerate(HidDevice* device, int index);
    // The watchdog tick.
    void DevMonTimer();

    // One enumeration pass with the link rule above.
    void runPass();
    // Checks the held device in and marks the link down (suspend, end of a pass without one).
    void dropDevice();
    bool isUp() const { return CurrentDevice != nullptr && Ready; }

    // Whether taking the wheel base into use locks it against other programs (the default).
    // A reader that sends nothing may share it.
    void setExclusive(bool exclusive) { exclusive_ = exclusive; }
    // "NAME (pid N)" (or "another program") when the last pass found the wheel base held by
    // another program and left it alone; empty otherwise.
    QString heldBy() const { return heldBy_; }
    // The same as the message: "the wheel base is in use by NAME (pid N)"; empty otherwise.
    QString inUse() const;

signals:
    void readyChanged(bool ready);
    // The held wheel base was given up: unplugged, or put away for a suspend. Not sent for the
    // close and re-open within a pass that finds it again.
    void linkLost();
    // After every pass and every drop: CurrentDevice, Ready and heldBy() may have changed.
    void stateChanged();

private:
    void setReady(bool ready);
    void markDown();
    void connectionSteps(HidDevice* device, int index);
    bool lockWheelBase(const QString& path);
    void releaseWheelBase();

    HidController& hid_;
    LinkHost& host_;
    bool connectedThisPass_ = false;
    bool linkShownUp_ = false;  // what the link state last said: "Connected"
    bool exclusive_ = true;
    // Held from the check-out until the wheel base is given up, across the check-in and
    // check-out again of a pass that finds it still there.
    std::unique_ptr<HidDeviceLock> lock_;
    QString heldBy_;
    QString inUseLogged_;  // the refusal last written to the log, so it is written once
};

}  // namespace karvo
