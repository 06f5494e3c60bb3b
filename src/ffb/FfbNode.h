#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "EffectKind.h"
#include "EffectSpec.h"

namespace karvo {

// What an event node with force feedback offers, as the kernel tells it: its name and ids, its
// axes, the effect types (EV_FF bits: FF_PERIODIC plus each waveform), how many effects it holds
// at once, gain and autocentre support, and the driver and kernel behind it. Fields that could
// not be read stay empty.
struct FfbNodeInfo {
    QString path;
    QString name;
    quint16 busType = 0;
    quint16 vendor = 0;
    quint16 product = 0;
    quint16 version = 0;
    QStringList axes;
    QList<EffectKind> offered;
    bool periodic = false;
    int effectSlots = 0;
    bool gain = false;
    bool autocentre = false;
    QString driver;
    QString kernel;

    bool offers(EffectKind kind) const { return offered.contains(kind); }
    bool offersForceFeedback() const { return !offered.isEmpty(); }
    bool operator==(const FfbNodeInfo&) const = default;

    QJsonObject toJson() const;
    static std::optional<FfbNodeInfo> fromJson(const QJsonObject& object, QString* error);
};

// An event node that plays force-feedback effects: the base's joystick through evdev, or the
// simulated base. Its calls may block (the kernel waits for the driver), so a check makes them
// off the GUI thread, one node per thread. Effects belong to the node that uploaded them.
class FfbNode {
public:
    virtual ~FfbNode() = default;
    virtual FfbNodeInfo info() const = 0;
    // Uploads a new effect; its id, or nullopt with the kernel's words in *error.
    virtual std::optional<int> upload(const EffectSpec& effect, QString* error) = 0;
    virtual bool play(int id, QString* error) = 0;
    virtual bool stop(int id, QString* error) = 0;
    virtual bool erase(int id, QString* error) = 0;
};

// What opening the base's event node came to.
struct FfbNodeOpening {
    enum class Status { Opened, NotFound, NoAccess, InUse, Failed };
    Status status = Status::NotFound;
    std::unique_ptr<FfbNode> node;
    QString error;  // names the node and what is wrong
};

}  // namespace karvo
