#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include "EffectSpec.h"

namespace karvo {
class WheelBaseFirmware;
}

// The wheel base's joystick as the kernel would offer it, made with /dev/uinput: a device with
// vendor 0x9999, six axes and (unless asked otherwise) EV_FF with the eleven effect types, gain
// and autocentre. A servicer thread answers the kernel's UI_FF_UPLOAD and UI_FF_ERASE requests
// and the EV_FF play and stop events, hands each effect to the simulated firmware (which streams
// what it renders through the uhid base) and logs them. For the VM tier only: it adds a
// joystick to the machine.
class UinputJoystick {
public:
    static constexpr quint16 kProductId = 0x0F02;

    struct Serviced {
        enum Kind { Upload, Erase, Play, Stop, Gain, Autocentre };
        Kind kind;
        int kernelId;
        karvo::EffectSpec effect;  // for an upload: as the kernel passed it on
        int kernelType;            // FF_* of the upload, with the waveform for FF_PERIODIC
    };

    UinputJoystick(std::shared_ptr<karvo::WheelBaseFirmware> firmware, bool forceFeedback);
    ~UinputJoystick();
    UinputJoystick(const UinputJoystick&) = delete;
    UinputJoystick& operator=(const UinputJoystick&) = delete;

    bool create(QString* error);
    QList<Serviced> serviced() const;
    int liveEffects() const;  // uploaded and not erased

private:
    void serve();
    void record(const Serviced& entry);

    std::shared_ptr<karvo::WheelBaseFirmware> firmware_;
    bool forceFeedback_;
    int fd_ = -1;
    int stopFd_ = -1;
    bool testing_ = false;
    std::thread servicer_;
    mutable QMutex mutex_;
    QList<Serviced> serviced_;
    std::map<int, int> firmwareIds_;  // kernel id -> firmware id
};
