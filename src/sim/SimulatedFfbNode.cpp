/*
 * Presents a simulated force-feedback node that is backed by a shared WheelBaseFirmware. open()
 * finds the firmware behind the simulated backend's device, and the constructor counts one effect
 * test as running on it. upload, play, stop and erase pass straight through to the firmware's
 * effect calls. The node records each id it uploaded in uploaded_ and refuses uploads once that
 * list reaches kEffectSlots. On destruction it stops and erases whatever is still listed, then
 * ends its effect test. Once no node is left, the firmware's streamed force report goes back to
 * the model's own forces.
 */
#include "SimulatedFfbNode.h"

#include "SimulatedHidBackend.h"
#include "WheelBaseFirmware.h"

namespace karvo {

SimulatedFfbNode::SimulatedFfbNode(std::shared_ptr<WheelBaseFirmware> firmware)
    : firmware_(std::move(firmware)) {
    firmware_->beginEffectTest();
}

SimulatedFfbNode::~SimulatedFfbNode() {
    // Walks a copy of the list. Each id is stopped and then erased, and the firmware's test count
    // drops only after all of them are gone.
    for (int id : QList<int>(uploaded_)) {
        firmware_->playEffect(id, false);
        firmware_->eraseEffect(id);
    }
    firmware_->endEffectTest();
}

FfbNodeOpening SimulatedFfbNode::open(HidBackend& backend, const QString& devicePath) {
    FfbNodeOpening opening;
    // Any other backend type gives a null pointer here and ends in the same error as a missing
    // device. The status then stays at FfbNodeOpening's default.
    auto* simulated = dynamic_cast<SimulatedHidBackend*>(&backend);
    std::shared_ptr<WheelBaseFirmware> firmware =
        simulated ? simulated->firmware(devicePath) : nullptr;
    if (!firmware) {
        opening.error = QStringLiteral("no simulated wheel base at %1").arg(devicePath);
        return opening;
    }
    opening.status = FfbNodeOpening::Status::Opened;
    opening.node = std::make_unique<SimulatedFfbNode>(std::move(firmware));
    return opening;
}

FfbNodeInfo SimulatedFfbNode::info() const {
    FfbNodeInfo info;
    info.path = QStringLiteral("sim:joystick");
    info.name = QString::fromLatin1(SimulatedHidBackend::kWheelBaseProductName);
    info.busType = 0x03;  // USB
    info.vendor = kWheelBaseVendorId;
    info.product = SimulatedHidBackend::kWheelBaseProductId;
    info.axes = {QStringLiteral("X"),  QStringLiteral("Y"),  QStringLiteral("Z"),
                 QStringLiteral("RX"), QStringLiteral("RY"), QStringLiteral("RZ")};
    info.offered = QList<EffectKind>(kAllEffectKinds.begin(), kAllEffectKinds.end());
    info.periodic = true;
    info.effectSlots = kEffectSlots;
    info.gain = true;
    info.autocentre = true;
    info.driver = QStringLiteral("simulated");
    info.kernel = QStringLiteral("simulated");
    return info;
}

std::optional<int> SimulatedFfbNode::upload(const EffectSpec& effect, QString* error) {
    // Counts only the ids this node still holds. erase removes them, so erasing an effect frees
    // its slot again; the firmware's uploadEffect sets no limit of its own.
    if (uploaded_.size() >= kEffectSlots) {
        *error = QStringLiteral("upload: no room for another effect");
        return std::nullopt;
    }
    const int id = firmware_->uploadEffect(effect);
    uploaded_.append(id);
    return id;
}

bool SimulatedFfbNode::play(int id, QString* error) {
    if (firmware_->playEffect(id, true))
        return true;
    *error = QStringLiteral("play: no effect %1").arg(id);
    return false;
}

bool SimulatedFfbNode::stop(int id, QString* error) {
    if (firmware_->playEffect(id, false))
        return true;
    *error = QStringLiteral("stop: no effect %1").arg(id);
    return false;
}

bool SimulatedFfbNode::erase(int id, QString* error) {
    // Dropped from the list before the firmware is asked, so an id the firmware no longer knows
    // still frees its slot here.
    uploaded_.removeAll(id);
    if (firmware_->eraseEffect(id))
        return true;
    *error = QStringLiteral("erase: no effect %1").arg(id);
    return false;
}

}  // namespace karvo
