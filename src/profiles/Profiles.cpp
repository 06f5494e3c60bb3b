#include "Profiles.h"

#include "CommandChannel.h"
#include "KarvoError.h"
#include "ProfileHost.h"
#include "ProfileOutcome.h"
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
    beginLoad();
}

void Profiles::btnSaveProfileClick() {
    beginSave();
}

bool Profiles::loadApplied() const {
    return ProfileLoading.value(kLoading) == kOff;
}

void Profiles::beginLoad() {
    // Each packet reads the selected slot when its turn comes. A request the base was not ready
    // for ends the load there (the status line says it was not loaded): following it would
    // later re-apply editors that never received the profile. Without a device nothing is sent,
    // nothing is stored as active (the next start would apply a profile the base never loaded),
    // and the status line says so.
    const int index = host_.selectedProfileIndex();
    if (!channel_.hasDevice()) {
        report(ProfileOutcome::failed(ProfileOutcome::Command::Load, index,
                                      LogText::fromSource(kNoDeviceReason)));
        return;
    }
    const auto notSent = [this, index](RequestOutcome outcome) {
        if (outcome != RequestOutcome::NotReady)
            return false;
        report(ProfileOutcome::failed(ProfileOutcome::Command::Load, index,
                                      LogText::fromSource(kNotReadyStatus)));
        return true;
    };
    loadRefusal_ = LogText();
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

void Profiles::beginSave() {
    const int index = host_.selectedProfileIndex();
    if (!channel_.hasDevice()) {
        report(ProfileOutcome::failed(ProfileOutcome::Command::Save, index,
                                      LogText::fromSource(kNoDeviceReason)));
        return;
    }
    host_.pressApply();  // a failing apply stops the save here
    const RequestOutcome sent = channel_.Save(channel_.selectedSlot());
    if (sent == RequestOutcome::Sent)
        savingIndex_ = index;  // it ends with the base's answer
    else if (sent == RequestOutcome::NotReady)
        report(ProfileOutcome::failed(ProfileOutcome::Command::Save, index,
                                      LogText::fromSource(kNotReadyStatus)));
    StoreActiveProfile();
}

void Profiles::report(const ProfileOutcome& outcome) {
    reportProfileOutcome(log_, outcome);
    host_.profileCommandEnded(outcome);
}

void Profiles::btnHardwareSaveClick() {
    channel_.Save(kHardwareSlot);
}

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
    if (!connected)
        return;
    // The file as it is now, not the copy held since the start.
    TamselConfig current(settings_.filePath());
    const int stored = current.ReadInteger(kSection, kActiveProfile, 0);
    if (lastKnownActive_ && stored != *lastKnownActive_)
        return;
    StoreActiveProfile();
}

void Profiles::abandonLoad() {
    ProfileLoading.setValue(kLoading, kOff);
}

void Profiles::trackerStep(quint8 requestId) {
    // A save ends with the acknowledgement of the base's answer: its words come after the
    // acknowledgement's own line.
    if (requestId == RequestId::Profile && saveOutcome_) {
        const ProfileOutcome outcome = *saveOutcome_;
        saveOutcome_.reset();
        report(outcome);
    }
    if (ProfileLoading.value(kLoading) != kOn)
        return;
    if (requestId == RequestId::WheelBase)
        ProfileLoading.setValue(kWheelBase, kOff);
    if (requestId == RequestId::UserEffect)
        ProfileLoading.setValue(kUserEffect, kOff);
    if (requestId == RequestId::Telemetry)
        ProfileLoading.setValue(kTelemetry, kOff);
    if (ProfileLoading.value(kWheelBase) == kOff && ProfileLoading.value(kUserEffect) == kOff &&
        ProfileLoading.value(kTelemetry) == kOff) {
        // A failing apply leaves "Loading" at "1": the next acknowledgement tries again.
        const int index = host_.selectedProfileIndex();
        try {
            host_.pressApply();
        } catch (const std::exception& error) {
            report(ProfileOutcome::failed(ProfileOutcome::Command::Load, index,
                                          LogText::plain(errorText(error))));
            throw;
        }
        ProfileLoading.setValue(kLoading, kOff);
        report(loadRefusal_.isEmpty()
                   ? ProfileOutcome::done(ProfileOutcome::Command::Load, index)
                   : ProfileOutcome::failed(ProfileOutcome::Command::Load, index, loadRefusal_));
    }
}

void Profiles::profileCommandAnswered(const TProfileCommandAnswer& answer) {
    const LogText failure = profileAnswerFailure(answer.status);
    if (answer.command == Command::LoadProfile) {
        loadRefusal_ = failure;
    } else if (answer.command == Command::SaveProfile && savingIndex_ &&
               answer.slot == profileSlot(*savingIndex_)) {
        const int index = *savingIndex_;
        savingIndex_.reset();
        saveOutcome_ = failure.isEmpty()
                           ? ProfileOutcome::done(ProfileOutcome::Command::Save, index)
                           : ProfileOutcome::failed(ProfileOutcome::Command::Save, index, failure);
    }
}

void Profiles::startupLoad() {
    host_.setSelectedProfileIndex(ReadActiveProfile());
    log_.SetSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Applying profile configuration")));
    host_.pressLoad();
}

}  // namespace karvo
