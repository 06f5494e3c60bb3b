#pragma once

#include <QString>
#include <functional>
#include <map>

#include "CommandPacket.h"
#include "NameValueList.h"
#include "Records.h"

namespace karvo {

class DeviceLink;
class SystemLog;

// The status texts of a write that failed and of a base that was not ready in time, as their
// English sources: the status line shows them in the user's language.
inline const QString kSendFailedStatus =
    QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Failed to send data to device"));
inline const QString kNotReadyStatus =
    QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Device not ready"));

// What became of a read, load or save request.
enum class RequestOutcome {
    Sent,      // written (or at least attempted) and marked pending
    NoDevice,  // no current device: nothing to send, nothing shown
    NotReady,  // the device did not become ready within the wait: not sent, "Device not ready"
};

// Builds and transmits every command packet. Each builder first tests the current device and
// returns silently without one; only Send (reached through SendAck) reports a missing device.
// Read, load and save requests wait for Ready while the window goes on handling events, give up
// after a time-out, and mark their request ID pending in RequestQ.
class CommandChannel {
public:
    using ProfileIndex = std::function<int()>;         // the selected entry of cProfiles
    using Acknowledged = std::function<void(quint8)>;  // runs after each SendAck
    // Runs after a request has been written and marked pending (not when its write failed:
    // no answer can come).
    using RequestSent = std::function<void(quint8)>;

    CommandChannel(DeviceLink& link, SystemLog& log, ProfileIndex profileIndex);

    // Pending requests: name = request ID in decimal, "1" pending, "0" acknowledged.
    NameValueList RequestQ;

    // RequestQ by request ID, for callers other than the window's report path: whether the
    // request was sent and not yet acknowledged, or acknowledged. An ID never sent is neither.
    bool isPending(quint8 requestId) const;
    bool isAnswered(quint8 requestId) const;
    // Stops waiting for a request's answer without acknowledging it: an answer that still comes
    // is dropped as unrequested.
    void dropRequest(quint8 requestId);

    // Writes one packet; false when there was no device or the write failed.
    bool Send(const quint8* cmdBytes, const QString& rqType, quint8 len);
    RequestOutcome Recv(quint8 profile, quint8 reqTyp, quint8 reqObj, quint8 reqID,
                        const QString& identifier);
    RequestOutcome Load(quint8 profile);
    RequestOutcome Save(quint8 profile);
    void SendAck(quint8 requestId);

    void RequestFirmware();
    void RequestJoystickConfig();
    void RequestMotorConfig();
    void btnCalibrateClick();
    void btnCenterizeClick();

    // Configuration writes: the record is built from the editors only when a device is there;
    // a builder that throws (a text that is not a number) sends nothing.
    void SendWheelBaseConfig(const std::function<TWheelBaseConfig()>& build);
    void SendUserEffectConfig(const std::function<TUserEffectConfig()>& build);
    void SendJoystickConfig(const std::function<TJoystickConfig()>& build);
    void SendMotorConfig(const std::function<TMotorConfig()>& build);

    // The same writes for an explicit slot, with a record already built: backup and restore
    // address every profile slot whatever the list shows.
    void writeWheelBaseConfig(quint8 slot, const TWheelBaseConfig& record);
    void writeUserEffectConfig(quint8 slot, const TUserEffectConfig& record);

    void setAcknowledgedHandler(Acknowledged handler) { acknowledged_ = std::move(handler); }
    void setRequestSentHandler(RequestSent handler) { requestSent_ = std::move(handler); }
    void setReadyTimeout(int milliseconds) { readyTimeoutMs_ = milliseconds; }

    quint8 selectedSlot() const;

    // Calibration and centring for an explicit slot.
    void calibrate(quint8 slot);
    void centre(quint8 slot);

    // The configuration the base runs is what was written to it last: the channel keeps the
    // last packet of each configuration record it wrote, so that it can be written again after
    // a sequence that loads stored slots (a backup) to leave the base as it was.
    void resendLastWrites();
    void forgetLastWrites() { lastWrites_.clear(); }
    bool hasLastWrites() const { return !lastWrites_.empty(); }
    // Whether a wheel base is checked out: without one every builder sends nothing.
    bool hasDevice() const;
    // How many packets could not be written since the start: a caller compares the count
    // before and after its writes to tell whether they all reached the base.
    int sendFailures() const { return sendFailures_; }
    // The status text of the last packet that could not be written ("[Calibrate]Failed to send
    // data to device"): what an operation that failed by it says.
    QString lastSendFailure() const { return lastSendFailure_; }

private:
    bool sendPacket(const TCommandPacket& packet, const QString& identifier);
    void sendWrite(const TCommandPacket& packet, const QString& identifier);
    // Sends a packet that waits for Ready and marks its request ID pending afterwards.
    RequestOutcome sendRequest(const TCommandPacket& packet, const QString& identifier);
    bool waitForReady();

    int sendFailures_ = 0;
    QString lastSendFailure_;
    DeviceLink& link_;
    SystemLog& log_;
    ProfileIndex profileIndex_;
    Acknowledged acknowledged_;
    RequestSent requestSent_;
    struct LastWrite {
        TCommandPacket packet;
        QString identifier;
    };
    std::map<quint8, LastWrite> lastWrites_;  // by object type
    int readyTimeoutMs_ = 3000;
};

}  // namespace karvo
