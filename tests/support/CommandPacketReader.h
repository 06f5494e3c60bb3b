#pragma once

// Reads a command packet back from the bytes of an output report, for the tests that check what
// went on the wire. It decodes the header by its own byte positions, apart from the program's
// packet builders, so that a mistake in those shows here.

#include <algorithm>
#include <cstddef>

#include "CommandPacket.h"

namespace karvo {

// False, leaving *packet alone, when the bytes are not one command packet: another report ID, a
// length that does not fit the payload length, or a report too short for the packet.
inline bool parseCommandPacket(ByteView report, TCommandPacket* packet) {
    constexpr std::size_t kHeaderOnlyLength = TCommandPacket::kHeaderSize + 1;
    if (packet == nullptr || report.size() < kHeaderOnlyLength)
        return false;
    if (report[0] != kCommandReportId)
        return false;
    const int length = report[1];
    const int payloadLength = report[7];
    if (payloadLength > TCommandPacket::kMaxPayload)
        return false;
    // With a payload the checksum follows it; without one, byte 8 still belongs to the packet.
    if (length != TCommandPacket::kHeaderSize + payloadLength + 1)
        return false;
    if (report.size() < static_cast<std::size_t>(length))
        return false;

    TCommandPacket parsed;
    parsed.reportId = report[0];
    parsed.length = report[1];
    parsed.slot = report[2];
    parsed.command = report[3];
    parsed.objectType = report[4];
    parsed.requestId = report[5];
    parsed.objectIndex = report[6];
    parsed.payloadLength = report[7];
    std::copy_n(report.begin() + TCommandPacket::kHeaderSize, payloadLength,
                parsed.payload.begin());
    parsed.checksum = report[static_cast<std::size_t>(TCommandPacket::kHeaderSize + payloadLength)];
    *packet = parsed;
    return true;
}

}  // namespace karvo
