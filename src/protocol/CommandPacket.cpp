/*
 * Builds the catalogue of command packets and turns them into wire bytes. Each builder fills a
 * TCommandPacket. Header-only packets are nine bytes long: the eight header bytes, then a zero
 * byte where a payload's checksum would go. Configuration writes carry the encoded record followed
 * by a checksum made from its first byte. packetImage lays header, payload and checksum into a
 * fixed kMaxSize array, bytes() cuts that array to the packet's length, and transmitBuffer pads or
 * cuts the result to the device's output report length.
 */
#include "CommandPacket.h"

#include <algorithm>

#include "WireField.h"

namespace karvo {

namespace {

using namespace wire;

// The eight header bytes, one byte each.
constexpr U8 kReportIdAt{0};
constexpr U8 kLengthAt{1};
constexpr U8 kSlotAt{2};
constexpr U8 kCommandAt{3};
constexpr U8 kObjectTypeAt{4};
constexpr U8 kRequestIdAt{5};
constexpr U8 kObjectIndexAt{6};
constexpr U8 kPayloadLengthAt{7};
// The header offsets must end exactly at kHeaderSize, where the payload begins; moving either one
// stops the build.
static_assert(kPayloadLengthAt.offset + U8::width == TCommandPacket::kHeaderSize);
constexpr int kPayloadAt = TCommandPacket::kHeaderSize;

// Header-only packets: the header and byte 8, which is 0.
constexpr quint8 kHeaderOnlyLength = TCommandPacket::kHeaderSize + 1;

// The object index byte of load, save and firmware requests, and the marker value of the
// three fixed bytes of an acknowledgement.
constexpr quint8 kNoObjectIndex = 255;
constexpr quint8 kAcknowledgeMarker = 0x90;

namespace ObjectIndex {
constexpr quint8 WheelBase = 0;
constexpr quint8 Joystick = 1;
constexpr quint8 Motor = 2;
constexpr quint8 UserEffect = 3;
}  // namespace ObjectIndex

// The checksum keeps its default of 0, and because payloadLength is 0, packetImage writes that
// checksum at offset 8, which is the zero byte 8.
TCommandPacket headerOnlyPacket(quint8 slot, quint8 command, quint8 objectType, quint8 requestId,
                                quint8 objectIndex) {
    TCommandPacket packet;
    packet.reportId = kCommandReportId;
    packet.length = kHeaderOnlyLength;
    packet.slot = slot;
    packet.command = command;
    packet.objectType = objectType;
    packet.requestId = requestId;
    packet.objectIndex = objectIndex;
    packet.payloadLength = 0;
    return packet;
}

// A configuration write: the encoded record as payload and the checksum of its first byte.
template <typename Record>
TCommandPacket configWritePacket(quint8 slot, quint8 objectType, quint8 objectIndex,
                                 const Record& record) {
    // A record larger than the 48-byte payload array fails to compile instead of overrunning it.
    static_assert(Record::kSize <= TCommandPacket::kMaxPayload);
    const std::array<quint8, Record::kSize> image = encode(record);
    TCommandPacket packet;
    packet.reportId = kCommandReportId;
    // The length covers header, record and checksum: a 20-byte record gives 8 + 20 + 1 = 29.
    packet.length = static_cast<quint8>(TCommandPacket::kHeaderSize + Record::kSize + 1);
    packet.slot = slot;
    packet.command = Command::WriteConfig;
    packet.objectType = objectType;
    // Writes carry request ID 0 and are not marked pending by the channel.
    packet.requestId = 0;
    packet.objectIndex = objectIndex;
    packet.payloadLength = static_cast<quint8>(Record::kSize);
    std::copy(image.begin(), image.end(), packet.payload.begin());
    // Only the first payload byte enters the checksum, XORed with kChecksumKey; later bytes do not
    // affect it.
    packet.checksum = PacketChecksum(image.front());
    return packet;
}

// The whole byte image of a packet: header, payload, checksum, zeros up to kMaxSize.
std::array<quint8, TCommandPacket::kMaxSize> packetImage(const TCommandPacket& packet) {
    std::array<quint8, TCommandPacket::kMaxSize> image{};
    put(image, kReportIdAt, packet.reportId);
    put(image, kLengthAt, packet.length);
    put(image, kSlotAt, packet.slot);
    put(image, kCommandAt, packet.command);
    put(image, kObjectTypeAt, packet.objectType);
    put(image, kRequestIdAt, packet.requestId);
    put(image, kObjectIndexAt, packet.objectIndex);
    put(image, kPayloadLengthAt, packet.payloadLength);
    // A payloadLength above 48 is clamped, so the copy stays inside the payload array and the
    // checksum lands no later than 8 + 48 = 56, the last index of the 57-byte image.
    const int payloadLength = std::min<int>(packet.payloadLength, TCommandPacket::kMaxPayload);
    std::copy_n(packet.payload.begin(), payloadLength, image.begin() + kPayloadAt);
    put(image, U8{kPayloadAt + payloadLength}, packet.checksum);
    return image;
}

}  // namespace

std::vector<quint8> TCommandPacket::bytes() const {
    const std::array<quint8, kMaxSize> image = packetImage(*this);
    // The vector has exactly length bytes. A length above kMaxSize (57) leaves the extra bytes
    // zero, and a length shorter than header plus payload cuts off the tail and the checksum.
    std::vector<quint8> result(length, 0);
    std::copy_n(image.begin(), std::min<int>(length, kMaxSize), result.begin());
    return result;
}

quint8 PacketChecksum(quint8 firstPayloadByte) {
    return firstPayloadByte ^ kChecksumKey;
}

quint8 profileSlot(int profileIndex) {
    // The slot arithmetic is 8-bit: "Profile 1" (index 0) is 6, no selection (-1) is 5.
    constexpr int kFirstProfileSlot = 6;
    // The mask wraps large indices: index 250 gives 256 & 0xFF = 0.
    return static_cast<quint8>((profileIndex + kFirstProfileSlot) & 0xFF);
}

TCommandPacket calibratePacket(quint8 slot) {
    return headerOnlyPacket(slot, Command::Calibrate, 0, 0, 0);
}

TCommandPacket centrePacket(quint8 slot) {
    return headerOnlyPacket(slot, Command::Centre, 0, 0, 0);
}

TCommandPacket readRequestPacket(quint8 slot, quint8 objectType, quint8 objectIndex,
                                 quint8 requestId) {
    return headerOnlyPacket(slot, Command::Read, objectType, requestId, objectIndex);
}

TCommandPacket loadPacket(quint8 slot) {
    return headerOnlyPacket(slot, Command::LoadProfile, 0, RequestId::Profile, kNoObjectIndex);
}

TCommandPacket savePacket(quint8 slot) {
    return headerOnlyPacket(slot, Command::SaveProfile, 0, RequestId::Profile, kNoObjectIndex);
}

TCommandPacket ackPacket(quint8 slot, quint8 requestId) {
    // The marker fills both the object type and object index bytes; the third fixed byte is the
    // command byte, since Command::Acknowledge is also 0x90.
    return headerOnlyPacket(slot, Command::Acknowledge, kAcknowledgeMarker, requestId,
                            kAcknowledgeMarker);
}

TCommandPacket wheelBaseWritePacket(quint8 slot, const TWheelBaseConfig& record) {
    return configWritePacket(slot, RecordType::WheelBaseConfig, ObjectIndex::WheelBase, record);
}

TCommandPacket userEffectWritePacket(quint8 slot, const TUserEffectConfig& record) {
    return configWritePacket(slot, RecordType::UserEffectConfig, ObjectIndex::UserEffect, record);
}

TCommandPacket joystickWritePacket(quint8 slot, const TJoystickConfig& record) {
    return configWritePacket(slot, RecordType::JoystickConfig, ObjectIndex::Joystick, record);
}

TCommandPacket motorWritePacket(quint8 slot, const TMotorConfig& record) {
    return configWritePacket(slot, RecordType::MotorConfig, ObjectIndex::Motor, record);
}

// Goes through bytes(), so only the packet's first length bytes are copied into the report.
std::vector<quint8> transmitBuffer(const TCommandPacket& packet, int outputReportLength) {
    const std::vector<quint8> packetBytes = packet.bytes();
    return transmitBuffer(packetBytes.data(), static_cast<int>(packetBytes.size()),
                          outputReportLength);
}

std::vector<quint8> transmitBuffer(const quint8* packetBytes, int length, int outputReportLength) {
    // A negative report length gives an empty buffer, and a null pointer gives a buffer of zeros
    // of the report length.
    std::vector<quint8> buffer(static_cast<std::size_t>(std::max(outputReportLength, 0)), 0);
    if (packetBytes == nullptr)
        return buffer;
    // A 9-byte packet in a 64-byte report copies 9 bytes and leaves 55 zero; in a 5-byte report
    // only the first 5 bytes go out.
    const int copied = std::clamp(length, 0, static_cast<int>(buffer.size()));
    std::copy_n(packetBytes, copied, buffer.begin());
    return buffer;
}

}  // namespace karvo
