/*
 * Returns the result of opening the force-feedback node that suits the backend; when the finder
 * names no event node for the device, the result carries an error.
 */
#include "BaseFfbNode.h"

#include "LinuxFfbNode.h"
#include "SimulatedFfbNode.h"
#include "SimulatedHidBackend.h"

namespace karvo {

FfbNodeOpening openBaseFfbNode(HidBackend& backend, const QString& devicePath,
                               const EventNodeFinder& finder) {
    // dynamic_cast tests the runtime type, so any subclass of SimulatedHidBackend also takes the
    // simulated path.
    if (dynamic_cast<SimulatedHidBackend*>(&backend))
        return SimulatedFfbNode::open(backend, devicePath);
    const auto found = finder.find(devicePath);
    if (!found) {
        FfbNodeOpening opening;
        opening.error = QStringLiteral("no event node of the wheel base found");
        return opening;
    }
    return LinuxFfbNode::open(found->path, finder.driverOf(found->path));
}

}  // namespace karvo
