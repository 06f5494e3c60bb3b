/*
 * Drives the first simulated wheel base of a SimulatedHidBackend. It finds the base by scanning
 * for a device with the wheel base vendor id and a firmware behind it. It keeps that firmware
 * across an unplug so plug() puts the same one back, and forwards the answer delay and answering
 * switch to it. Every change emits changed().
 */
#include "SimulationControls.h"

#include <algorithm>

#include "SimulatedHidBackend.h"
#include "WheelBaseDescriptor.h"
#include "WheelBaseFirmware.h"

namespace karvo {

SimulationControls::SimulationControls(SimulatedHidBackend& backend, QObject* parent)
    : QObject(parent), backend_(backend) {
    // Null when no base is plugged at construction; plug() then makes a new firmware.
    firmware_ = backend_.firmware(wheelPath());
}

QString SimulationControls::wheelPath() const {
    for (const HidDeviceInfo& info : backend_.scan()) {
        if (info.vendorId == kWheelBaseVendorId && backend_.firmware(info.path))
            return info.path;
    }
    return {};
}

bool SimulationControls::isPlugged() const {
    return !wheelPath().isEmpty();
}

void SimulationControls::unplug() {
    const QString path = wheelPath();
    if (path.isEmpty())
        return;
    // Taken before the unplug, so plug() can put this same firmware, with its flash, back.
    firmware_ = backend_.firmware(path);
    backend_.unplug(path);
    emit changed();
}

void SimulationControls::plug() {
    if (isPlugged())
        return;
    if (!firmware_)
        firmware_ = std::make_shared<WheelBaseFirmware>();
    backend_.plugWheelBase(firmware_);
    emit changed();
}

void SimulationControls::setAnswerDelay(int milliseconds) {
    // Negative delays are stored as 0, the same clamp the firmware applies.
    answerDelayMs_ = std::max(0, milliseconds);
    if (firmware_)
        firmware_->setAnswerDelay(answerDelayMs_);
    emit changed();
}

void SimulationControls::setAnswering(bool answering) {
    answering_ = answering;
    if (firmware_)
        firmware_->setAnswering(answering_);
    emit changed();
}

}  // namespace karvo
