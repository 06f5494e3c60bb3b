#include "ProfileOutcome.h"

#include "SystemLog.h"

namespace karvo {

QString ProfileOutcome::text() const {
    const bool load = command == Command::Load;
    const QString profile = QStringLiteral("Profile %1").arg(profileIndex + 1);
    if (failure.isEmpty())
        return profile +
               (load ? QStringLiteral(" loaded.") : QStringLiteral(" saved on the wheel base."));
    if (failure == kNoDeviceReason)
        return (load ? QStringLiteral("Nothing loaded: ") : QStringLiteral("Nothing saved: ")) +
               failure + QLatin1Char('.');
    QString text =
        profile +
        (load ? QStringLiteral(" was not loaded: ") : QStringLiteral(" was not saved: ")) + failure;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString profileAnswerFailure(quint8 status) {
    if (status == 0)
        return QString();
    return QStringLiteral("the wheel base refused it (status %1)").arg(status);
}

void reportProfileOutcome(SystemLog& log, const ProfileOutcome& outcome) {
    log.SetStatusAndSysLog(outcome.text());
}

}  // namespace karvo
