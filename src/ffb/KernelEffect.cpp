/*
 * Translates between EffectSpec and the kernel's ff_effect, and between effect types and EV_FF
 * capability bit masks. toKernelEffect and fromKernelEffect map each kind to its union member of
 * ff_effect. Values are clamped into the kernel's 16-bit fields on the way out. Waveforms share
 * type FF_PERIODIC and keep their own code in the waveform field. The mask helpers read and build
 * byte arrays with bit n in byte n / 8, and ffBitsFromSysfs turns the sysfs text form into that
 * layout.
 */
#include "KernelEffect.h"

#include <linux/input.h>

#include <algorithm>
#include <cstring>

namespace karvo {

namespace {

// This is FF_MAX / 8 + 1 bytes, enough to hold bit FF_MAX.
constexpr int kFfBitsBytes = (FF_MAX + 8) / 8;

bool bit(const QByteArray& bits, int n) {
    // Bits past the end of the array read as unset, so a short or empty mask offers nothing.
    const int byte = n / 8;
    return byte < bits.size() && (static_cast<quint8>(bits[byte]) >> (n % 8)) & 1;
}

// There is no bounds check: n must be below the array's size times 8.
void setBit(QByteArray& bits, int n) {
    bits[n / 8] = static_cast<char>(static_cast<quint8>(bits[n / 8]) | (1u << (n % 8)));
}

// The range is symmetric at -32767 to 32767; for example, 40000 becomes 32767 and -40000 becomes
// -32767.
qint16 s16(int value) {
    return static_cast<qint16>(std::clamp(value, -32767, 32767));
}

// Negative values become 0 and anything above 65535 becomes 65535.
quint16 u16(int value) {
    return static_cast<quint16>(std::clamp(value, 0, 65535));
}

}  // namespace

int kernelEffectCode(EffectKind kind) {
    switch (kind) {
        case EffectKind::Constant:
            return FF_CONSTANT;
        case EffectKind::Ramp:
            return FF_RAMP;
        case EffectKind::Spring:
            return FF_SPRING;
        case EffectKind::Damper:
            return FF_DAMPER;
        case EffectKind::Inertia:
            return FF_INERTIA;
        case EffectKind::Friction:
            return FF_FRICTION;
        case EffectKind::Square:
            return FF_SQUARE;
        case EffectKind::Triangle:
            return FF_TRIANGLE;
        case EffectKind::Sine:
            return FF_SINE;
        case EffectKind::SawUp:
            return FF_SAW_UP;
        case EffectKind::SawDown:
            return FF_SAW_DOWN;
    }
    // This is reached only for a value outside the listed kinds.
    return FF_CONSTANT;
}

void toKernelEffect(const EffectSpec& e, int id, ff_effect* out) {
    // Zeroing first leaves every field no case sets at 0, such as the trigger, the envelopes and
    // the second condition axis.
    std::memset(out, 0, sizeof(*out));
    // Id -1 asks the kernel for a new effect slot.
    out->id = static_cast<qint16>(id);
    out->direction = e.direction;
    // Length is clamped to the spec's limits before the 16-bit conversion.
    out->replay.length =
        u16(std::clamp(e.lengthMs, EffectSpec::kMinLengthMs, EffectSpec::kMaxLengthMs));
    out->replay.delay = 0;
    switch (e.kind) {
        case EffectKind::Constant:
            out->type = FF_CONSTANT;
            out->u.constant.level = s16(e.level);
            break;
        case EffectKind::Ramp:
            out->type = FF_RAMP;
            out->u.ramp.start_level = s16(e.level);
            out->u.ramp.end_level = s16(e.endLevel);
            break;
        case EffectKind::Square:
        case EffectKind::Triangle:
        case EffectKind::Sine:
        case EffectKind::SawUp:
        case EffectKind::SawDown:
            out->type = FF_PERIODIC;
            // The waveform's own code goes in the periodic member while type stays FF_PERIODIC.
            out->u.periodic.waveform = static_cast<quint16>(kernelEffectCode(e.kind));
            out->u.periodic.period = u16(e.periodMs);
            out->u.periodic.magnitude = s16(e.magnitude);
            out->u.periodic.offset = s16(e.offset);
            out->u.periodic.phase = e.phase;
            break;
        case EffectKind::Spring:
        case EffectKind::Damper:
        case EffectKind::Inertia:
        case EffectKind::Friction: {
            out->type = static_cast<quint16>(kernelEffectCode(e.kind));
            ff_condition_effect& c = out->u.condition[0];  // the wheel's axis
            // Coefficients and centre are signed and saturations and deadband unsigned, hence the
            // two different clamps.
            c.right_coeff = s16(e.rightCoefficient);
            c.left_coeff = s16(e.leftCoefficient);
            c.right_saturation = u16(e.rightSaturation);
            c.left_saturation = u16(e.leftSaturation);
            c.deadband = u16(e.deadband);
            c.center = s16(e.centre);
            break;
        }
    }
}

std::optional<EffectSpec> fromKernelEffect(const ff_effect& k) {
    EffectSpec e;
    // No clamping on the way in: values are taken as the kernel's 16-bit fields hold them.
    e.lengthMs = k.replay.length;
    e.direction = k.direction;
    switch (k.type) {
        case FF_CONSTANT:
            e.kind = EffectKind::Constant;
            e.level = k.u.constant.level;
            return e;
        case FF_RAMP:
            e.kind = EffectKind::Ramp;
            e.level = k.u.ramp.start_level;
            e.endLevel = k.u.ramp.end_level;
            return e;
        case FF_PERIODIC:
            // A periodic effect with any other waveform code gives nullopt.
            switch (k.u.periodic.waveform) {
                case FF_SQUARE:
                    e.kind = EffectKind::Square;
                    break;
                case FF_TRIANGLE:
                    e.kind = EffectKind::Triangle;
                    break;
                case FF_SINE:
                    e.kind = EffectKind::Sine;
                    break;
                case FF_SAW_UP:
                    e.kind = EffectKind::SawUp;
                    break;
                case FF_SAW_DOWN:
                    e.kind = EffectKind::SawDown;
                    break;
                default:
                    return std::nullopt;
            }
            e.magnitude = k.u.periodic.magnitude;
            e.offset = k.u.periodic.offset;
            e.periodMs = k.u.periodic.period;
            e.phase = k.u.periodic.phase;
            return e;
        case FF_SPRING:
        case FF_DAMPER:
        case FF_INERTIA:
        case FF_FRICTION: {
            // The enclosing case admits only these four types, so the last arm can only be
            // FF_FRICTION.
            e.kind = k.type == FF_SPRING    ? EffectKind::Spring
                     : k.type == FF_DAMPER  ? EffectKind::Damper
                     : k.type == FF_INERTIA ? EffectKind::Inertia
                                            : EffectKind::Friction;
            // Only the first condition axis is read, the same one toKernelEffect writes.
            const ff_condition_effect& c = k.u.condition[0];
            e.rightCoefficient = c.right_coeff;
            e.leftCoefficient = c.left_coeff;
            e.rightSaturation = c.right_saturation;
            e.leftSaturation = c.left_saturation;
            e.deadband = c.deadband;
            e.centre = c.center;
            return e;
        }
        default:
            return std::nullopt;
    }
}

QList<EffectKind> offeredKinds(const QByteArray& ffBits) {
    QList<EffectKind> kinds;
    // Waveform bits count only together with FF_PERIODIC; for example, FF_SINE's bit alone yields
    // no Sine.
    const bool periodic = bit(ffBits, FF_PERIODIC);
    for (EffectKind kind : kAllEffectKinds) {
        if (isPeriodic(kind) && !periodic)
            continue;
        if (bit(ffBits, kernelEffectCode(kind)))
            kinds.append(kind);
    }
    return kinds;
}

bool offersPeriodic(const QByteArray& ffBits) {
    return bit(ffBits, FF_PERIODIC);
}

bool offersGain(const QByteArray& ffBits) {
    return bit(ffBits, FF_GAIN);
}

bool offersAutocentre(const QByteArray& ffBits) {
    return bit(ffBits, FF_AUTOCENTER);
}

// Each word fills sizeof(unsigned long) bytes, low byte first, and words are taken in reverse so
// the least significant word comes first. That puts bit n in byte n / 8. For example, "2 0" with
// 8-byte longs gives bytes 0 to 7 zero and byte 8 equal to 0x02, which is bit 65.
QByteArray ffBitsFromSysfs(const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QByteArray bits;
    for (auto word = words.crbegin(); word != words.crend(); ++word) {
        bool ok = false;
        const quint64 value = word->toULongLong(&ok, 16);
        // One word that is not hexadecimal makes the whole result empty.
        if (!ok)
            return {};
        for (size_t byte = 0; byte < sizeof(unsigned long); ++byte)
            bits.append(static_cast<char>((value >> (8 * byte)) & 0xFF));
    }
    return bits;
}

QByteArray ffBitsFor(const QList<EffectKind>& kinds, bool gain, bool autocentre) {
    // The array has a fixed size with all bits clear, the same length as the masks describe reads
    // through EVIOCGBIT.
    QByteArray bits(kFfBitsBytes, '\0');
    for (EffectKind kind : kinds) {
        setBit(bits, kernelEffectCode(kind));
        if (isPeriodic(kind))
            setBit(bits, FF_PERIODIC);
    }
    if (gain)
        setBit(bits, FF_GAIN);
    if (autocentre)
        setBit(bits, FF_AUTOCENTER);
    return bits;
}

}  // namespace karvo
