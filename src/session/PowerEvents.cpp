/*
 * Turns power and session codes into log sentences and actions on the wheel base. WMPOWERBROADCAST
 * logs the raw code, then under PowerEventLock logs its sentence and sends suspend codes (4, 5) to
 * OnSuspend and resume codes (6, 7, 8, 18) to OnResume; query codes are only logged. OnSuspend
 * drops the device and disables the watchdog timer before emitting suspendHandled, and OnResume
 * starts a link pass, re-enables the timer and emits resumeHandled. The end-of-session pair only
 * logs, except that WMENDSESSION then terminates through the host.
 */
#include "PowerEvents.h"

#include "DeviceLink.h"
#include "ThreadTimer.h"

namespace karvo {

PowerEvents::PowerEvents(DeviceLink& link, ThreadTimer& devMon, PowerHost& host, QObject* parent)
    : QObject(parent), link_(link), devMon_(devMon), host_(host) {}

// Each known code maps to one fixed sentence; an unknown one, for example 9, falls to the default
// text with "ID: 9" filled in by arg.
LogText PowerEvents::eventText(quint32 code) {
    switch (code) {
        case PowerEvent::QuerySuspend:
            return LogText(
                QT_TRANSLATE_NOOP("karvo::LogText", "Windows is asking for hibernate Mode"));
        case PowerEvent::QueryStandby:
            return LogText(
                QT_TRANSLATE_NOOP("karvo::LogText", "Windows is asking for standby Mode"));
        case PowerEvent::QuerySuspendFailed:
            return LogText(
                QT_TRANSLATE_NOOP("karvo::LogText", "Windows is denied to go to hibernate mode"));
        case PowerEvent::QueryStandbyFailed:
            return LogText(
                QT_TRANSLATE_NOOP("karvo::LogText", " Windows is denied to go to standby mode"));
        case PowerEvent::Suspend:
            return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Windows is going to hibernate"));
        case PowerEvent::Standby:
            return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Windows is going to standby"));
        case PowerEvent::ResumeCritical:
            return LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                             "Windows has resumed from critical hibernate mode"));
        case PowerEvent::ResumeSuspend:
            return LogText(
                QT_TRANSLATE_NOOP("karvo::LogText", "Windows has resumed from hibernate mode"));
        case PowerEvent::ResumeStandby:
            return LogText(
                QT_TRANSLATE_NOOP("karvo::LogText", "Windows has resumed from standby mode"));
        case PowerEvent::ResumeAutomatic:
            return LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                             "Windows has resumed to handle an automatic event"));
        default:
            return LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                             "### !!! This event is not handled! !!! ### ID: %1"))
                .arg(code);
    }
}

int PowerEvents::WMPOWERBROADCAST(quint32 code) {
    // The raw code is logged before the lock is taken; its sentence and any action follow under
    // the lock.
    host_.SetSysLog(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", " Received WMPOWERBROADCAST Id: %1"))
            .arg(code));
    std::lock_guard lock(PowerEventLock);
    host_.SetSysLog(eventText(code));
    // Codes 0 to 3 reach the default branch: logged, no action, and the result is still 0.
    switch (code) {
        case PowerEvent::Suspend:
        case PowerEvent::Standby:
            OnSuspend();
            break;
        case PowerEvent::ResumeCritical:
        case PowerEvent::ResumeSuspend:
        case PowerEvent::ResumeStandby:
        case PowerEvent::ResumeAutomatic:
            OnResume();
            break;
        default:
            break;
    }
    return 0;
}

void PowerEvents::OnSuspend() {
    host_.SetSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Disconnecting from device.")));
    // The wheel base is checked in, not just forgotten, so that the pass after the resume can
    // take it again; the link reads "Disconnected" until then.
    link_.dropDevice();
    devMon_.setEnabled(false);
    // Emitted only after the base has been dropped and the timer stopped, so a listener that lets
    // the sleep proceed does so with the base already let go.
    emit suspendHandled();
}

void PowerEvents::OnResume() {
    host_.SetSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Re-connecting with device.")));
    // A pass already enumerating is not started a second time; the watchdog is re-enabled either
    // way.
    if (!link_.Enumerating)
        link_.runPass();
    devMon_.setEnabled(true);
    emit resumeHandled();
}

int PowerEvents::WMQUERYENDSESSION() {
    host_.SetSysLog(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", " Windows is requesting shutdown mode")));
    return 1;
}

int PowerEvents::WMENDSESSION() {
    host_.SetSysLog(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", " Windows shutdown mode executed")));
    host_.terminateApplication();
    return 0;
}

}  // namespace karvo
