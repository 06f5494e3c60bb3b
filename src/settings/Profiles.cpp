#include "Profiles.h"

#include "CommandChannel.h"
#include "ProfileHost.h"
#include "SystemLog.h"
#include "TamselConfig.h"

namespace karvo {

namespace {
const QString kSection = QStringLiteral("Profiles");
const QString kActiveProfile = QStringLiteral("ActiveProfile");
const QString kWheelBase = QStringLiteral("WheelBase");
const QString kUserEffect = QStringLiteral("UserEffect");
const QString kTelemetry = QStringLiteral("Telemetry");
const QString kLoading = QStringLiteral("Loading");
const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");
}  // namespace

Profiles::Profiles(CommandChannel& channel, TamselConfig& settings, SystemLog& log,
                   ProfileHost& host)
    : channel_(channel), settings_(settings), log_(log), host_(host) {}

void Profiles::btnLoadProfileClick() {
    // Each packet reads the selected slot when its turn comes. A request the base was not ready
    // for ends the load there ("Device not ready" is on the status line): following it would
    // later re-apply editors that never received the profile. Without a device nothing is sent
    // and the load goes on to remember the profile.
    const auto notSent = [](RequestOutcome outcome) { return outcome == RequestOutcome::NotReady; };
    if (notSent(channel_.Load(channel_.selectedSlot())))
        return;
    if (notSent(channel_.Recv(channel_.selectedSlot(), RecordType::WheelBaseConfig, 0,
                              RequestId::WheelBase, QStringLiteral("LoadWheelBase"))))
        return;
    if (notSent(channel_.Recv(channel_.selectedSlot(), RecordType::UserEffectConfig, 3,
                              RequestId::UserEffect, QStringLiteral("LoadUserEffect"))))
        return;
    if (notSent(channel_.Recv(channel_.selectedSlot(), RecordType::Telemetry, 4,
                              RequestId::Telemetry, QStringLiteral("LoadTelemetry"))))
        return;
    StoreActiveProfile();
    ProfileLoading.setValue(kWheelBase, kOn);
    ProfileLoading.setValue(kUserEffect, kOn);
    ProfileLoading.setValue(kTelemetry, kOn);
    ProfileLoading.setValue(kLoading, kOn);
}

void Profiles::btnSaveProfileClick() {
    host_.pressApply();  // a failing apply stops the save here
    channel_.Save(channel_.selectedSlot());
    StoreActiveProfile();
}

void Profiles::btnHardwareSaveClick() { channel_.Save(kHardwareSlot); }

void Profiles::StoreActiveProfile() {
    const int index = host_.selectedProfileIndex();
    settings_.WriteInteger(kSection, kActiveProfile, index);
    lastKnownActive_ = index;
}

int Profiles::ReadActiveProfile() {
    const int index = settings_.ReadInteger(kSection, kActiveProfile, 0);
    lastKnownActive_ = index;
    return index;
}

void Profiles::StoreActiveProfileAtClose(bool connected) {
    if (!connected) return;
    // The file as it is now, not the copy held since the start.
    TamselConfig current(settings_.filePath());
    const int stored = current.ReadInteger(kSection, kActiveProfile, 0);
    if (lastKnownActive_ && stored != *lastKnownActive_) return;
    StoreActiveProfile();
}

void Profiles::abandonLoad() { ProfileLoading.setValue(kLoading, kOff); }

void Profiles::trackerStep(quint8 requestId) {
    if (ProfileLoading.value(kLoading) != kOn) return;
    if (requestId == RequestId::WheelBase) ProfileLoading.setValue(kWheelBase, kOff);
    if (requestId == RequestId::UserEffect) ProfileLoading.setValue(kUserEffect, kOff);
    if (requestId == RequestId::Telemetry) ProfileLoading.setValue(kTelemetry, kOff);
    if (ProfileLoading.value(kWheelBase) == kOff && ProfileLoading.value(kUserEffect) == kOff &&
        ProfileLoading.value(kTelemetry) == kOff) {
        // A failing apply leaves "Loading" at "1": the next acknowledgement tries again.
        host_.pressApply();
        ProfileLoading.setValue(kLoading, kOff);
    }
}

void Profiles::startupLoad() {
    host_.setSelectedProfileIndex(ReadActiveProfile());
    log_.SetSysLog(QStringLiteral("Applying profile configuration"));
    host_.pressLoad();
}

}  // namespace karvo
