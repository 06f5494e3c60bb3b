#pragma once

#include <QList>
#include <atomic>
#include <functional>
#include <memory>

#include "HidBackend.h"

// A HID backend that lists whatever the test puts in `devices` and opens channels that never
// deliver a report. It counts scans, open channels and held device locks so a test can see a
// pass run and a device being let go; with `lockedBy` set, another program holds every device.
class FakeHidBackend : public karvo::HidBackend {
public:
    QList<karvo::HidDeviceInfo> devices;
    std::function<void()> onScan;  // runs inside scan(), that is inside a pass
    int scanCount = 0;
    QString lockedBy;  // "NAME (pid N)" of the program that holds the devices; empty: none
    int lockRequests = 0;
    int opens = 0;  // every open asked for

    QList<karvo::HidDeviceInfo> scan() override;
    std::unique_ptr<karvo::HidChannel> open(const QString& path, QString* error) override;
    std::unique_ptr<karvo::HidDeviceLock> lockDevice(const QString& path, QString* holder) override;

    int openChannels() const { return openChannels_->load(); }
    int heldLocks() const { return *heldLocks_; }

    static karvo::HidDeviceInfo wheelBase(const QString& path = QStringLiteral("fake:wheel-1"));
    static karvo::HidDeviceInfo keyboard(const QString& path = QStringLiteral("fake:keyboard"));

private:
    std::shared_ptr<std::atomic<int>> openChannels_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<int> heldLocks_ = std::make_shared<int>(0);
};
