#include "HidBackend.h"

namespace karvo {

namespace {

// Nothing outside this process can reach the device: there is nothing to lock.
class NoDeviceLock : public HidDeviceLock {
public:
    bool covers(const QString&) const override { return true; }
};

}  // namespace

std::unique_ptr<HidDeviceLock> HidBackend::lockDevice(const QString&, QString*) {
    return std::make_unique<NoDeviceLock>();
}

}  // namespace karvo
