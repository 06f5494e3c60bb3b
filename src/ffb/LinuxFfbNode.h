#pragma once

#include <QList>

#include "FfbNode.h"

namespace karvo {

// The base's joystick through evdev. The one file that touches an event node's descriptor: it
// reads what the node offers (EVIOCGBIT(EV_FF), EVIOCGEFFECTS, name, ids, axes) before
// anything is uploaded, uploads with EVIOCSFF, plays and stops with a write of an EV_FF event and
// erases with EVIOCRMFF. It never writes FF_GAIN or FF_AUTOCENTER. Destroying it stops and erases
// every effect it uploaded before the descriptor closes (which erases them in the kernel too).
class LinuxFfbNode : public FfbNode {
public:
    // Opens an event node for reading and writing; the driver's name is given by the finder.
    static FfbNodeOpening open(const QString& path, const QString& driver);
    ~LinuxFfbNode() override;
    LinuxFfbNode(const LinuxFfbNode&) = delete;
    LinuxFfbNode& operator=(const LinuxFfbNode&) = delete;

    FfbNodeInfo info() const override { return info_; }
    std::optional<int> upload(const EffectSpec& effect, QString* error) override;
    bool play(int id, QString* error) override;
    bool stop(int id, QString* error) override;
    bool erase(int id, QString* error) override;

    // What any event node offers, read without opening it for writing (the setup check).
    static std::optional<FfbNodeInfo> readInfo(const QString& path, const QString& driver,
                                               QString* error);

private:
    explicit LinuxFfbNode(int fd) : fd_(fd) {}
    bool writeEvent(int id, int value, QString* error);

    int fd_ = -1;
    FfbNodeInfo info_;
    QList<int> uploaded_;
};

// The running kernel's release ("6.1.0-18-amd64").
QString kernelRelease();

}  // namespace karvo
