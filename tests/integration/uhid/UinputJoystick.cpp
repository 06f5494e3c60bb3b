/*
 * Builds a joystick through /dev/uinput and, with force feedback on, keeps a servicer thread that
 * turns the kernel's effect requests into calls on the simulated firmware. create sets up the
 * capabilities, axes and device, puts the firmware in effect-test mode and only then starts the
 * thread; the destructor undoes this in reverse order. The servicer maps each kernel effect id to
 * the firmware's id for it and records every request. That map and the record list are shared with
 * the test thread, so both are read and written under mutex_.
 */
#include "UinputJoystick.h"

#include <fcntl.h>
#include <linux/uinput.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QMutexLocker>
#include <cerrno>
#include <cstring>

#include "KernelEffect.h"
#include "WheelBaseFirmware.h"

using namespace karvo;

UinputJoystick::UinputJoystick(std::shared_ptr<WheelBaseFirmware> firmware, bool forceFeedback)
    : firmware_(std::move(firmware)), forceFeedback_(forceFeedback) {}

UinputJoystick::~UinputJoystick() {
    if (stopFd_ >= 0) {
        // An eventfd takes eight bytes at once or nothing; the servicer also ends when the
        // device is destroyed below, so a failed write is not waited on.
        const quint64 one = 1;
        if (::write(stopFd_, &one, sizeof(one)) != static_cast<ssize_t>(sizeof(one)))
            qWarning("cannot wake the uinput servicer");
    }
    // Joining before fd_ is closed keeps the servicer from polling or reading a descriptor that is
    // already gone.
    if (servicer_.joinable())
        servicer_.join();
    if (fd_ >= 0) {
        ioctl(fd_, UI_DEV_DESTROY);
        ::close(fd_);
    }
    if (stopFd_ >= 0)
        ::close(stopFd_);
    if (testing_)
        firmware_->endEffectTest();
}

bool UinputJoystick::create(QString* error) {
    fd_ = ::open("/dev/uinput", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        *error =
            QStringLiteral("/dev/uinput: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Each capability call is chained through ok, so the first failing ioctl skips the rest and
    // errno still names that failure when the message is built.
    bool ok = ioctl(fd_, UI_SET_EVBIT, EV_ABS) == 0 && ioctl(fd_, UI_SET_EVBIT, EV_KEY) == 0 &&
              ioctl(fd_, UI_SET_KEYBIT, BTN_TRIGGER) == 0;
    for (int axis : {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ})
        ok = ok && ioctl(fd_, UI_SET_ABSBIT, axis) == 0;
    if (forceFeedback_) {
        ok = ok && ioctl(fd_, UI_SET_EVBIT, EV_FF) == 0;
        for (int bit :
             {FF_CONSTANT, FF_RAMP, FF_SPRING, FF_DAMPER, FF_INERTIA, FF_FRICTION, FF_PERIODIC,
              FF_SQUARE, FF_TRIANGLE, FF_SINE, FF_SAW_UP, FF_SAW_DOWN, FF_GAIN, FF_AUTOCENTER})
            ok = ok && ioctl(fd_, UI_SET_FFBIT, bit) == 0;
    }
    uinput_setup setup{};
    setup.id.bustype = BUS_USB;
    setup.id.vendor = 0x9999;
    setup.id.product = kProductId;
    setup.id.version = 1;
    std::strncpy(setup.name, "Karvo Wheel Base joystick (uinput)", UINPUT_MAX_NAME_SIZE - 1);
    // Sixteen kernel effect slots when force feedback is offered; zero otherwise, so no uploads
    // can arrive.
    setup.ff_effects_max = forceFeedback_ ? 16 : 0;
    ok = ok && ioctl(fd_, UI_DEV_SETUP, &setup) == 0;
    for (int axis : {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ}) {
        uinput_abs_setup abs{};
        abs.code = static_cast<quint16>(axis);
        // Every axis spans -32767 to 32767, centred on zero.
        abs.absinfo.minimum = -32767;
        abs.absinfo.maximum = 32767;
        ok = ok && ioctl(fd_, UI_ABS_SETUP, &abs) == 0;
    }
    ok = ok && ioctl(fd_, UI_DEV_CREATE) == 0;
    if (!ok) {
        *error =
            QStringLiteral("uinput set-up: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Standing in for the base's joystick: the firmware renders what comes through it, in place
    // of the game it otherwise makes up.
    firmware_->beginEffectTest();
    testing_ = true;
    stopFd_ = eventfd(0, EFD_CLOEXEC);
    // The thread starts last, after fd_ and stopFd_ hold their final values, because serve reads
    // both without the mutex.
    servicer_ = std::thread([this] { serve(); });
    return true;
}

void UinputJoystick::record(const Serviced& entry) {
    QMutexLocker lock(&mutex_);
    serviced_.append(entry);
}

QList<UinputJoystick::Serviced> UinputJoystick::serviced() const {
    QMutexLocker lock(&mutex_);
    return serviced_;
}

int UinputJoystick::liveEffects() const {
    QMutexLocker lock(&mutex_);
    return static_cast<int>(firmwareIds_.size());
}

void UinputJoystick::serve() {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
        // Poll waits without a timeout; an interrupted poll simply goes round again.
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // Any readiness on the stop descriptor ends the servicer, even if device events are still
        // queued.
        if (fds[1].revents)
            return;
        input_event event{};
        // fd_ is non-blocking, so this drains every queued event and falls back to poll once read
        // reports nothing left.
        while (::read(fd_, &event, sizeof(event)) == static_cast<ssize_t>(sizeof(event))) {
            if (event.type == EV_UINPUT && event.code == UI_FF_UPLOAD) {
                uinput_ff_upload upload{};
                upload.request_id = static_cast<quint32>(event.value);
                if (ioctl(fd_, UI_BEGIN_FF_UPLOAD, &upload) != 0)
                    continue;
                const auto effect = fromKernelEffect(upload.effect);
                // An effect the converter rejects is refused with -EINVAL but is still recorded,
                // with a default EffectSpec.
                upload.retval = effect ? 0 : -EINVAL;
                if (effect) {
                    QMutexLocker lock(&mutex_);
                    // A second upload under the same kernel id updates that effect, so the old
                    // firmware effect is erased first and the map keeps one firmware id per kernel
                    // id.
                    const auto old = firmwareIds_.find(upload.effect.id);
                    if (old != firmwareIds_.end())
                        firmware_->eraseEffect(old->second);
                    firmwareIds_[upload.effect.id] = firmware_->uploadEffect(*effect);
                }
                // For example, a periodic sine is recorded as FF_SINE rather than FF_PERIODIC.
                const int type = upload.effect.type == FF_PERIODIC
                                     ? upload.effect.u.periodic.waveform
                                     : upload.effect.type;
                // record takes mutex_ itself, so the scoped lock above must already be released;
                // QMutex is not recursive.
                record({Serviced::Upload, upload.effect.id, effect.value_or(EffectSpec{}), type});
                // The process that uploaded the effect stays blocked until this call finishes the
                // request.
                ioctl(fd_, UI_END_FF_UPLOAD, &upload);
            } else if (event.type == EV_UINPUT && event.code == UI_FF_ERASE) {
                uinput_ff_erase erase{};
                erase.request_id = static_cast<quint32>(event.value);
                if (ioctl(fd_, UI_BEGIN_FF_ERASE, &erase) != 0)
                    continue;
                {
                    QMutexLocker lock(&mutex_);
                    const auto found = firmwareIds_.find(static_cast<int>(erase.effect_id));
                    if (found != firmwareIds_.end()) {
                        firmware_->eraseEffect(found->second);
                        firmwareIds_.erase(found);
                    }
                }
                // Erase always reports success, even for a kernel id the map never held.
                erase.retval = 0;
                record({Serviced::Erase, static_cast<int>(erase.effect_id), {}, 0});
                ioctl(fd_, UI_END_FF_ERASE, &erase);
            } else if (event.type == EV_FF) {
                // Gain and autocentre are only recorded; nothing reaches the firmware for them.
                if (event.code == FF_GAIN || event.code == FF_AUTOCENTER) {
                    record(
                        {event.code == FF_GAIN ? Serviced::Gain : Serviced::Autocentre, -1, {}, 0});
                    continue;
                }
                {
                    QMutexLocker lock(&mutex_);
                    // For play events the code is the kernel effect id, and the value is nonzero
                    // to play and zero to stop.
                    const auto found = firmwareIds_.find(event.code);
                    if (found != firmwareIds_.end())
                        firmware_->playEffect(found->second, event.value != 0);
                }
                record({event.value ? Serviced::Play : Serviced::Stop, event.code, {}, 0});
            }
        }
    }
}
