/*
 * Carries HID reports between a reader and a simulated WheelBaseFirmware, with a SimulatedPlug
 * that can be pulled to make the link fail. Writes go to the firmware's output-report handler,
 * while reads and waits block inside the firmware until an answer or a streamed report is due. A
 * channel may have no firmware; its reads then only wait for the plug to be pulled. The plug is
 * checked both before and after each blocking call, so a pull during the wait reports Gone even
 * when a report arrived.
 */
#include "SimulatedHidChannel.h"

#include <algorithm>
#include <cstring>

#include "SimulatedPlug.h"
#include "WheelBaseFirmware.h"

namespace karvo {

SimulatedHidChannel::SimulatedHidChannel(std::shared_ptr<WheelBaseFirmware> firmware,
                                         std::shared_ptr<SimulatedPlug> plug)
    : firmware_(std::move(firmware)), plug_(std::move(plug)) {}

bool SimulatedHidChannel::write(const quint8* data, int length, QString* error) {
    if (plug_->isPulled()) {
        if (error)
            *error = QStringLiteral("the device has been unplugged");
        return false;
    }
    if (!data || length < 0) {
        if (error)
            *error = QStringLiteral("no report to write");
        return false;
    }
    // Reports of any length are passed on: the firmware decides what it makes of them.
    if (firmware_)
        firmware_->receiveOutputReport(ByteView(data, static_cast<size_t>(length)));
    return true;
}

HidChannel::ReadResult SimulatedHidChannel::read(quint8* buffer, int capacity, int timeoutMs,
                                                 int* bytesRead) {
    if (bytesRead)
        *bytesRead = 0;
    if (plug_->isPulled())
        return ReadResult::Gone;
    // With no firmware, the wait ends in Gone only when the plug is pulled within timeoutMs, and
    // in Timeout otherwise.
    if (!firmware_)
        return plug_->waitForPull(timeoutMs) ? ReadResult::Gone : ReadResult::Timeout;

    // Straight into the reader's buffer: a streamed report allocates nothing on its way.
    const std::optional<int> length = firmware_->takeInputReport(buffer, capacity, timeoutMs);
    // Checked again because the plug may be pulled while the firmware call blocked. A report taken
    // meanwhile is then not counted in bytesRead.
    if (plug_->isPulled())
        return ReadResult::Gone;
    if (!length)
        return ReadResult::Timeout;
    if (bytesRead)
        *bytesRead = *length;
    return ReadResult::Data;
}

HidChannel::ReadResult SimulatedHidChannel::waitForInput(int timeoutMs) {
    if (plug_->isPulled())
        return ReadResult::Gone;
    if (!firmware_)
        return plug_->waitForPull(timeoutMs) ? ReadResult::Gone : ReadResult::Timeout;
    const bool ready = firmware_->waitForInputReport(timeoutMs);
    if (plug_->isPulled())
        return ReadResult::Gone;
    return ready ? ReadResult::Data : ReadResult::Timeout;
}

// Wakes whichever wait a read is blocked in: the firmware's when there is a firmware, otherwise
// the plug's.
void SimulatedHidChannel::interruptRead() {
    if (firmware_)
        firmware_->interrupt();
    else
        plug_->interrupt();
}

}  // namespace karvo
