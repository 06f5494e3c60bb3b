// The window's device operations: every button, menu entry, tray entry and game switch that
// talks to the wheel base asks the wheel service, whose queue runs them one at a time in the
// order asked.

#include "BasePage.h"
#include "HardwarePage.h"
#include "TMainForm.h"

namespace karvo {

void TMainForm::requestLoad(int index) {
    service->load(index);
}

void TMainForm::requestSave(int index) {
    service->save(index);
}

void TMainForm::pressLoad() {
    requestLoad(selectedProfileIndex());
}

void TMainForm::btnApplyClick() {
    service->apply();
}

void TMainForm::btnHardwareApplyClick() {
    service->applyHardware([this] { return ui.hardwarePage->joystickConfig(); },
                           [this] { return ui.hardwarePage->motorConfig(); });
}

void TMainForm::btnHardwareSaveClick() {
    service->saveHardware();
}

void TMainForm::btnCalibrateClick() {
    service->calibrate(channel->selectedSlot());
}

void TMainForm::btnCenterizeClick() {
    service->centre(channel->selectedSlot());
}

void TMainForm::sTabSheet2Show() {
    service->readHardware();
}

}  // namespace karvo
