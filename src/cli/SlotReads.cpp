/*
 * Wraps the session's request-and-wait steps for the commands: reading a profile slot, the
 * hardware records or the firmware, and saving a slot. Each function sends its requests first,
 * then waits until the session has answered every listed request ID. On a time-out it writes a
 * single error, through reportTimeout, and returns false with the exit code in *code. After a
 * save's answer arrives, profileCommandRefused decodes the kept answer to tell acceptance from
 * refusal.
 */
#include "SlotReads.h"

#include <QStringList>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "ExitCode.h"
#include "Records.h"
#include "WheelSession.h"

namespace karvo {

namespace {

// Turns request IDs into readable names for the time-out message; an unknown ID shows as its
// number.
QString requestName(quint8 id) {
    switch (id) {
        case RequestId::Firmware:
            return CompanionText::tr("firmware version");
        case RequestId::Joystick:
            return CompanionText::tr("joystick configuration");
        case RequestId::Motor:
            return CompanionText::tr("motor configuration");
        case RequestId::WheelBase:
            return CompanionText::tr("wheel base configuration");
        case RequestId::UserEffect:
            return CompanionText::tr("user effects");
        case RequestId::Telemetry:
            return CompanionText::tr("telemetry configuration");
        case RequestId::Profile:
            return CompanionText::tr("profile command");
        default:
            return QString::number(id);
    }
}

bool waitForAnswers(const CommandContext& context, WheelSession& session, const QString& what,
                    std::initializer_list<quint8> ids, int* code) {
    // All listed IDs must be answered; answers may arrive in any order.
    const auto done = [&session, ids] {
        for (const quint8 id : ids)
            if (!session.answered(id))
                return false;
        return true;
    };
    if (session.waitUntil(done, context.timeoutMs))
        return true;
    *code = reportTimeout(context, session, what, ids);
    return false;
}

}  // namespace

int reportTimeout(const CommandContext& context, const WheelSession& session, const QString& what,
                  std::initializer_list<quint8> requestIds) {
    // A failure recorded by the session takes precedence over the time-out message, since it is
    // what ended the wait.
    if (!session.failure().isEmpty())
        return context.fail(ExitCode::DeviceFailed, session.failure());
    // Lists only the requests still unanswered. For example, with WheelBase answered and
    // UserEffect not, the message ends in "no answer to: user effects".
    QStringList missing;
    for (const quint8 id : requestIds)
        if (!session.answered(id))
            missing << requestName(id);
    return context.fail(
        ExitCode::DeviceFailed,
        CompanionText::tr("the wheel base did not answer %1 within %2 ms (no answer "
                          "to: %3)")
            .arg(what)
            .arg(context.timeoutMs)
            .arg(missing.join(QStringLiteral(", "))));
}

bool profileCommandRefused(const WheelSession& session) {
    // The answer is kept as the report carries it: record type, request ID, then the record.
    const std::optional<QByteArray>& answer = session.profileAnswer;
    // The kept answer holds the record type in byte 0 and the request ID in byte 1. An answer that
    // is missing, shorter than two bytes or of another type is not counted as refused.
    if (!answer || answer->size() < 2 ||
        static_cast<quint8>(answer->at(0)) != RecordType::ProfileCommandAnswer)
        return false;
    const auto* bytes = reinterpret_cast<const quint8*>(answer->constData());
    const ByteView record(bytes + 2, static_cast<std::size_t>(answer->size() - 2));
    // A non-zero status means the wheel base refused the load or save.
    return decodeProfileCommandAnswer(record).status != 0;
}

bool readProfileSlot(const CommandContext& context, WheelSession& session, int profileIndex,
                     int* code) {
    // The session is told which profile is being read before either request goes out.
    session.setProfileIndex(profileIndex);
    const quint8 slot = profileSlot(profileIndex);
    CommandChannel& channel = session.channel();
    // Both requests are sent before a single wait covers their two answers.
    channel.Recv(slot, RecordType::WheelBaseConfig, 0, RequestId::WheelBase,
                 QStringLiteral("LoadWheelBase"));
    channel.Recv(slot, RecordType::UserEffectConfig, 3, RequestId::UserEffect,
                 QStringLiteral("LoadUserEffect"));
    return waitForAnswers(context, session,
                          CompanionText::tr("the read of Profile %1").arg(profileIndex + 1),
                          {RequestId::WheelBase, RequestId::UserEffect}, code);
}

bool readHardware(const CommandContext& context, WheelSession& session, int* code) {
    // Same pattern as above: both requests first, then one wait for the joystick and motor
    // answers.
    session.channel().RequestJoystickConfig();
    session.channel().RequestMotorConfig();
    return waitForAnswers(context, session, CompanionText::tr("the read of the hardware settings"),
                          {RequestId::Joystick, RequestId::Motor}, code);
}

bool readFirmware(const CommandContext& context, WheelSession& session, int* code) {
    session.channel().RequestFirmware();
    return waitForAnswers(context, session, CompanionText::tr("the firmware request"),
                          {RequestId::Firmware}, code);
}

bool saveSlot(const CommandContext& context, WheelSession& session, quint8 slot, int* code) {
    session.channel().Save(slot);
    if (!waitForAnswers(context, session, CompanionText::tr("the save of slot %1").arg(slot),
                        {RequestId::Profile}, code))
        return false;
    // An answer that arrives in time can still carry a refusal, so the status is checked
    // separately from the wait.
    if (profileCommandRefused(session)) {
        *code = context.fail(ExitCode::DeviceFailed,
                             CompanionText::tr("the wheel base refused to save slot %1").arg(slot));
        return false;
    }
    return true;
}

}  // namespace karvo
