/*
 * Turns the result of a profile load or save into the words shown on the status line and written
 * to the log. text() chooses one of four sentence shapes. The shape depends on the English failure
 * text, but the sentence itself shows the translatable reason. profileAnswerFailure() turns the
 * wheel base's status byte into such a reason, and reportProfileOutcome() hands the finished
 * sentence to the log.
 */
#include "ProfileOutcome.h"

#include "SystemLog.h"

namespace karvo {

LogText ProfileOutcome::text() const {
    const bool load = command == Command::Load;
    // profileIndex 0 is shown as "Profile 1".
    const int profile = profileIndex + 1;
    if (failure.isEmpty())
        return LogText(load ? QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 loaded.")
                            : QT_TRANSLATE_NOOP("karvo::LogText",
                                                "Profile %1 saved on the wheel base."))
            .arg(profile);
    // Without a wheel base the sentence names no profile.
    if (failure == kNoDeviceReason)
        return LogText(load ? QT_TRANSLATE_NOOP("karvo::LogText", "Nothing loaded: %1.")
                            : QT_TRANSLATE_NOOP("karvo::LogText", "Nothing saved: %1."))
            .arg(reason);
    // A reason that is a sentence of its own brings its full stop.
    if (failure.endsWith(QLatin1Char('.')))
        return LogText(load ? QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 was not loaded: %2")
                            : QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 was not saved: %2"))
            .arg(profile)
            .arg(reason);
    // Any other reason gets its full stop from the template; with profileIndex 2 and status 5 a
    // load reads "Profile 3 was not loaded: the wheel base refused it (status 5)."
    return LogText(load ? QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 was not loaded: %2.")
                        : QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 was not saved: %2."))
        .arg(profile)
        .arg(reason);
}

LogText profileAnswerFailure(quint8 status) {
    // The empty text means the command was done; Profiles tests it with isEmpty().
    if (status == 0)
        return LogText();
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "the wheel base refused it (status %1)"))
        .arg(status);
}

void reportProfileOutcome(SystemLog& log, const ProfileOutcome& outcome) {
    log.SetStatusAndSysLog(outcome.text());
}

}  // namespace karvo
