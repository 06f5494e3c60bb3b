// The window's part in the model of the wheel base: what the link, the records and the profile
// commands say goes into the model, and the parts of the window that show it follow it.

#include "HidDevice.h"
#include "ProfileOutcome.h"
#include "TMainForm.h"

namespace karvo {

void TMainForm::connectModel() {
    connect(link.get(), &DeviceLink::stateChanged, this, &TMainForm::updateLinkModel);
    connect(link.get(), &DeviceLink::readyChanged, this, &TMainForm::updateLinkModel);
}

void TMainForm::updateLinkModel() {
    WheelBaseModel::LinkState state;
    if (HidDevice* device = link->CurrentDevice) {
        state.node = device->path();
        state.product = device->productName();
        state.link = !device->readWriteAccess() ? WheelBaseModel::Link::NotAccessible
                     : link->Ready              ? WheelBaseModel::Link::Connected
                                                : WheelBaseModel::Link::Absent;
    } else if (!link->heldBy().isEmpty()) {
        state.link = WheelBaseModel::Link::InUse;
        state.heldBy = link->heldBy();
    }
    if (state.link != WheelBaseModel::Link::Connected)
        model->forgetDevice();
    model->setLink(state);
}

void TMainForm::profileCommandEnded(const ProfileOutcome& outcome) {
    if (!outcome.failure.isEmpty())
        return;
    model->setActiveProfile(outcome.profileIndex + 1);
    if (outcome.command != ProfileOutcome::Command::Load)
        return;
    // The loaded profile replaced the user's unapplied edits: say which.
    const QSet<QString> dropped = takeDroppedDraft();
    if (!dropped.isEmpty())
        log->SetStatusAndSysLog(QStringLiteral("Profile %1 loaded; unapplied changes dropped: %2.")
                                    .arg(outcome.profileIndex + 1)
                                    .arg(draftNames(dropped)));
}

}  // namespace karvo
