#pragma once

#include <QList>
#include <memory>

#include "FfbNode.h"

namespace karvo {

class HidBackend;
class WheelBaseFirmware;

// The simulated base's joystick: it offers all eleven effect types and hands every upload, play,
// stop and erase to the simulated firmware, which renders them into its streamed effect forces
// while the node exists. Opens nothing under /dev.
class SimulatedFfbNode : public FfbNode {
public:
    static constexpr int kEffectSlots = 16;

    explicit SimulatedFfbNode(std::shared_ptr<WheelBaseFirmware> firmware);
    ~SimulatedFfbNode() override;  // stops and erases what it uploaded
    SimulatedFfbNode(const SimulatedFfbNode&) = delete;
    SimulatedFfbNode& operator=(const SimulatedFfbNode&) = delete;

    // The node of the simulated base at devicePath when the backend is the simulated one;
    // status NotFound otherwise.
    static FfbNodeOpening open(HidBackend& backend, const QString& devicePath);

    FfbNodeInfo info() const override;
    std::optional<int> upload(const EffectSpec& effect, QString* error) override;
    bool play(int id, QString* error) override;
    bool stop(int id, QString* error) override;
    bool erase(int id, QString* error) override;

private:
    std::shared_ptr<WheelBaseFirmware> firmware_;
    QList<int> uploaded_;
};

}  // namespace karvo
