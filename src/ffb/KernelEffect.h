#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "EffectSpec.h"

struct ff_effect;

namespace karvo {

// The one translation between an EffectSpec and the kernel's struct ff_effect, used where an
// effect is uploaded through evdev and where a uinput device receives one.
void toKernelEffect(const EffectSpec& effect, int id, ff_effect* out);
// nullopt for a type or waveform the base does not render.
std::optional<EffectSpec> fromKernelEffect(const ff_effect& effect);

// The effect types an EV_FF bit mask offers (EVIOCGBIT(EV_FF) bytes, bit n in byte n / 8):
// the waveforms only together with FF_PERIODIC.
QList<EffectKind> offeredKinds(const QByteArray& ffBits);
bool offersPeriodic(const QByteArray& ffBits);
bool offersGain(const QByteArray& ffBits);
bool offersAutocentre(const QByteArray& ffBits);
// The bit mask that offers these types (with FF_PERIODIC for a waveform), and gain and
// autocentre when asked.
QByteArray ffBitsFor(const QList<EffectKind>& kinds, bool gain, bool autocentre);
// The EV_FF bits as sysfs shows them (capabilities/ff: hexadecimal words of an unsigned long,
// the most significant first) in the byte order EVIOCGBIT gives; empty for text that is not one.
QByteArray ffBitsFromSysfs(const QString& text);
// The kernel's FF_* code of a type: FF_PERIODIC's waveform code for a waveform.
int kernelEffectCode(EffectKind kind);

}  // namespace karvo
