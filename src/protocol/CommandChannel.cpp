/*
 * Turns requests from the window and from backup code into command packets, and writes each one as
 * a whole output report to the link's current device. Every packet goes through sendPacket, which
 * calls Send and counts failures. Reads, loads and saves go through sendRequest, which first waits
 * for the link to be ready and then marks the request ID "1" in RequestQ; SendAck later sets that
 * entry to "0". Configuration writes go through sendWrite, which keeps the last packet of each
 * object type so that resendLastWrites can write them again. The selected profile slot is asked of
 * the profileIndex callback on every call.
 */
#include "CommandChannel.h"

#include <QEventLoop>
#include <QTimer>

#include "DeviceLink.h"
#include "HidDevice.h"
#include "SystemLog.h"

namespace karvo {

CommandChannel::CommandChannel(DeviceLink& link, SystemLog& log, ProfileIndex profileIndex)
    : link_(link), log_(log), profileIndex_(std::move(profileIndex)) {}

quint8 CommandChannel::selectedSlot() const {
    // Without a callback the index is 0, so the slot is that of the first profile (6); a callback
    // that returns -1 gives slot 5.
    return profileSlot(profileIndex_ ? profileIndex_() : 0);
}

bool CommandChannel::Send(const quint8* cmdBytes, const QString& rqType, quint8 len) {
    HidDevice* device = link_.CurrentDevice;
    if (!device) {
        log_.SetAppStatus(LogText::fromSource(kSendFailedStatus));
        return false;
    }
    // An inaccessible device is logged to both the system log and the status line, and the write
    // below still goes ahead.
    if (!device->readWriteAccess()) {
        log_.SetSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1 is not accessible"))
                           .arg(device->productName()));
        log_.SetAppStatus(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Device not accessible")));
    }
    // One whole zero-filled output report. Its length was read from the device's report
    // descriptor once, when the devices were scanned; every packet uses that stored length.
    const std::vector<quint8> report = transmitBuffer(cmdBytes, len, device->outputReportLength());
    QString error;
    // The buffer is padded or cut to the device's output report length, so that length is what is
    // written, not len. For a 9-byte header-only packet and a 64-byte report, 64 bytes go out and
    // the status says (9) bytes.
    if (device->write(report.data(), static_cast<int>(report.size()), &error)) {
        log_.SetAppStatus(QStringLiteral("[") + rqType +
                          QStringLiteral("]Data successfully sent (") + QString::number(len) +
                          QStringLiteral(") bytes"));
        return true;
    }
    // The packet's identifier stays as it is in every language.
    log_.SetAppStatus(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "[%1]Failed to send data to device"))
            .arg(rqType));
    return false;
}

// Each failed write raises sendFailures_ and replaces lastSendFailure_. A successful write leaves
// the last failure text as it was, so callers compare counts rather than read the text.
bool CommandChannel::sendPacket(const TCommandPacket& packet, const QString& identifier) {
    const std::vector<quint8> bytes = packet.bytes();
    const bool sent = Send(bytes.data(), identifier, packet.length);
    if (!sent) {
        ++sendFailures_;
        lastSendFailure_ =
            QStringLiteral("[") + identifier + QStringLiteral("]") + kSendFailedStatus;
    }
    return sent;
}

// Returns at once when Ready is already set. Otherwise a nested event loop runs until
// readyChanged(true) or readyTimeoutMs_ (3000 by default), and Ready is read again afterwards, so
// a link that became ready just as the timer fired still counts.
bool CommandChannel::waitForReady() {
    if (link_.Ready)
        return true;
    // The window keeps handling events while the request waits; nothing spins.
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A signal carrying false is ignored, so the loop then keeps waiting for the timer.
    QObject::connect(&link_, &DeviceLink::readyChanged, &loop, [&loop](bool ready) {
        if (ready)
            loop.quit();
    });
    giveUp.start(readyTimeoutMs_);
    loop.exec();
    if (link_.Ready)
        return true;
    log_.SetAppStatus(LogText::fromSource(kNotReadyStatus));
    return false;
}

RequestOutcome CommandChannel::sendRequest(const TCommandPacket& packet,
                                           const QString& identifier) {
    if (!link_.CurrentDevice)
        return RequestOutcome::NoDevice;
    if (!waitForReady())
        return RequestOutcome::NotReady;
    // Whether or not the write succeeded, the request ID is marked pending and the outcome is
    // Sent; only the requestSent_ callback depends on the write.
    const bool written = sendPacket(packet, identifier);
    RequestQ.setValue(QString::number(packet.requestId), QStringLiteral("1"));
    if (written && requestSent_)
        requestSent_(packet.requestId);
    return RequestOutcome::Sent;
}

RequestOutcome CommandChannel::Recv(quint8 profile, quint8 reqTyp, quint8 reqObj, quint8 reqID,
                                    const QString& identifier) {
    return sendRequest(readRequestPacket(profile, reqTyp, reqObj, reqID), identifier);
}

RequestOutcome CommandChannel::Load(quint8 profile) {
    // Load and Save both carry RequestId::Profile (254), so a pending load and a pending save
    // share one RequestQ entry.
    return sendRequest(loadPacket(profile), QStringLiteral("Load-") + QString::number(profile));
}

RequestOutcome CommandChannel::Save(quint8 profile) {
    return sendRequest(savePacket(profile), QStringLiteral("Save-") + QString::number(profile));
}

void CommandChannel::SendAck(quint8 requestId) {
    // No device test here: Send reports a missing device, and the entry is marked done anyway.
    sendPacket(ackPacket(selectedSlot(), requestId), QStringLiteral("Ack"));
    // Setting "0" also creates an entry for an ID that was never pending, and isAnswered then
    // returns true for it.
    RequestQ.setValue(QString::number(requestId), QStringLiteral("0"));
    if (acknowledged_)
        acknowledged_(requestId);
}

void CommandChannel::RequestFirmware() {
    // Hardware requests address slot 11, whatever profile is selected.
    Recv(kHardwareSlot, RecordType::FirmwareVersion, 255, RequestId::Firmware,
         QStringLiteral("Firmware"));
}

void CommandChannel::RequestJoystickConfig() {
    Recv(kHardwareSlot, RecordType::JoystickConfig, 1, RequestId::Joystick,
         QStringLiteral("LoadJoy"));
}

void CommandChannel::RequestMotorConfig() {
    Recv(kHardwareSlot, RecordType::MotorConfig, 2, RequestId::Motor, QStringLiteral("LoadMotor"));
}

bool CommandChannel::isPending(quint8 requestId) const {
    // Any other value, including a missing entry, counts as not pending.
    return RequestQ.value(QString::number(requestId)) == QLatin1String("1");
}

bool CommandChannel::isAnswered(quint8 requestId) const {
    return RequestQ.value(QString::number(requestId)) == QLatin1String("0");
}

void CommandChannel::dropRequest(quint8 requestId) {
    RequestQ.setValue(QString::number(requestId), QStringLiteral("0"));
}

void CommandChannel::btnCalibrateClick() {
    calibrate(selectedSlot());
}

void CommandChannel::btnCenterizeClick() {
    centre(selectedSlot());
}

void CommandChannel::calibrate(quint8 slot) {
    if (!link_.CurrentDevice)
        return;
    sendPacket(calibratePacket(slot), QStringLiteral("Calibrate"));
}

void CommandChannel::centre(quint8 slot) {
    if (!link_.CurrentDevice)
        return;
    sendPacket(centrePacket(slot), QStringLiteral("Centerize"));
}

void CommandChannel::sendWrite(const TCommandPacket& packet, const QString& identifier) {
    // The packet is stored before it is sent and keyed by object type. A newer write of the same
    // record replaces the older one, and a packet whose write failed is still replayed later.
    lastWrites_[packet.objectType] = LastWrite{packet, identifier};
    sendPacket(packet, identifier);
}

void CommandChannel::resendLastWrites() {
    if (!link_.CurrentDevice)
        return;
    // The packets are replayed in ascending object-type order, as std::map iterates, not in the
    // order they were first written.
    for (const auto& [type, write] : lastWrites_)
        sendPacket(write.packet, write.identifier);
}

// The device test comes before build, so without a device the editors are not read and a throwing
// builder has no chance to throw.
void CommandChannel::SendWheelBaseConfig(const std::function<TWheelBaseConfig()>& build) {
    if (!link_.CurrentDevice)
        return;
    const TWheelBaseConfig record = build();
    writeWheelBaseConfig(selectedSlot(), record);
}

void CommandChannel::SendUserEffectConfig(const std::function<TUserEffectConfig()>& build) {
    if (!link_.CurrentDevice)
        return;
    const TUserEffectConfig record = build();
    writeUserEffectConfig(selectedSlot(), record);
}

void CommandChannel::writeWheelBaseConfig(quint8 slot, const TWheelBaseConfig& record) {
    if (!link_.CurrentDevice)
        return;
    sendWrite(wheelBaseWritePacket(slot, record), QStringLiteral("Wheelbase"));
}

void CommandChannel::writeUserEffectConfig(quint8 slot, const TUserEffectConfig& record) {
    if (!link_.CurrentDevice)
        return;
    sendWrite(userEffectWritePacket(slot, record), QStringLiteral("User effect"));
}

void CommandChannel::SendJoystickConfig(const std::function<TJoystickConfig()>& build) {
    if (!link_.CurrentDevice)
        return;
    const TJoystickConfig record = build();
    sendWrite(joystickWritePacket(selectedSlot(), record), QStringLiteral("Joystick"));
}

void CommandChannel::SendMotorConfig(const std::function<TMotorConfig()>& build) {
    if (!link_.CurrentDevice)
        return;
    const TMotorConfig record = build();
    sendWrite(motorWritePacket(selectedSlot(), record), QStringLiteral("Motor"));
}

bool CommandChannel::hasDevice() const {
    return link_.CurrentDevice != nullptr;
}

}  // namespace karvo
