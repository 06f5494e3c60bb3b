#pragma once

#include <QString>
#include <QtGlobal>

#include "LogText.h"

namespace karvo {

class SystemLog;

// Why nothing was sent: there is no wheel base.
inline const QString kNoDeviceReason =
    QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "no wheel base is connected"));

// What became of a profile load or save, said in words once it has finished (for a load: after
// the loaded settings were applied again). The protocol lines of the packets stay as they are;
// these words come after them.
struct ProfileOutcome {
    enum class Command { Load, Save };

    Command command = Command::Load;
    int profileIndex = 0;  // 0 for "Profile 1"
    QString failure;       // empty when it was done; in English, as a bus caller is answered
    LogText reason;        // the same for the status line and the log

    static ProfileOutcome done(Command command, int profileIndex) {
        return {command, profileIndex, QString(), LogText()};
    }
    static ProfileOutcome failed(Command command, int profileIndex, const LogText& reason) {
        return {command, profileIndex, reason.english(), reason};
    }

    // "Profile 2 loaded.", "Profile 2 saved on the wheel base.", "Profile 2 was not loaded:
    // REASON.", "Profile 2 was not saved: REASON.", and without a wheel base "Nothing loaded:
    // no wheel base is connected." (or "Nothing saved: ...").
    LogText text() const;
};

// Why the wheel base's answer to a load or a save (its status byte) means it was not done;
// empty for status 0, which means it was.
LogText profileAnswerFailure(quint8 status);

// Puts the words on the status line and in the system log (the view and application.log).
void reportProfileOutcome(SystemLog& log, const ProfileOutcome& outcome);

}  // namespace karvo
