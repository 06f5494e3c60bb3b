#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <array>
#include <optional>

#include "Records.h"

namespace karvo {

// What the program knows of the one wheel base, in one place: the window's pages, status panels
// and tray, the game switcher, the bus service and the watchdog read it, and nobody reads state
// back from a widget or a shown text. Each part has its own change signal, sent only when the
// part really changed.
class WheelBaseModel : public QObject {
    Q_OBJECT
public:
    enum class Link { Absent, NotAccessible, InUse, Connected };
    Q_ENUM(Link)

    struct LinkState {
        Link link = Link::Absent;
        QString node;     // "/dev/hidraw3"; empty while absent or held by another program
        QString product;  // the HID product string
        QString heldBy;   // "NAME (pid N)" while another program holds the base
        bool operator==(const LinkState& other) const = default;
    };

    // What a profile slot stored as last read from the base.
    struct SlotRecords {
        std::optional<TWheelBaseConfig> wheelBase;
        std::optional<TUserEffectConfig> userEffect;
    };

    static constexpr int kProfileCount = 5;

    explicit WheelBaseModel(bool simulated, QObject* parent = nullptr);

    bool simulated() const { return simulated_; }

    const LinkState& link() const { return link_; }
    bool isConnected() const { return link_.link == Link::Connected; }
    void setLink(const LinkState& link);

    // "1.2.3.4" once the base has said it; empty until then and after it went away.
    const QString& firmware() const { return firmware_; }
    void setFirmware(const QString& firmware);

    // The profile (1 to 5) last loaded or saved on the base; before the first load of this run,
    // the one stored as active, which the first connection loads.
    int activeProfile() const { return activeProfile_; }
    void setActiveProfile(int profile);

    // The profile list's selection (0 to 4, or -1 for none): the slot every packet carries, and
    // what "Load", "Save" and the close's stored active profile use.
    int selectedProfileIndex() const { return selectedProfileIndex_; }
    void setSelectedProfileIndex(int index);

    // The records the base runs now, as last sent to it or read from it.
    const std::optional<TWheelBaseConfig>& wheelBase() const { return wheelBase_; }
    const std::optional<TUserEffectConfig>& userEffect() const { return userEffect_; }
    const std::optional<TMotorConfig>& motor() const { return motor_; }
    const std::optional<TJoystickConfig>& joystick() const { return joystick_; }
    void setRunning(const TWheelBaseConfig& record);
    void setRunning(const TUserEffectConfig& record);
    void setRunning(const TMotorConfig& record);
    void setRunning(const TJoystickConfig& record);

    // Profile `profile` (1 to 5) as last read from its slot.
    SlotRecords slot(int profile) const;
    void setSlot(int profile, const TWheelBaseConfig& record);
    void setSlot(int profile, const TUserEffectConfig& record);

    // The user's draft: the editor fields ("wheelBase.stopForce") changed by hand since the
    // editors last showed what the base runs, and not yet applied.
    const QSet<QString>& draft() const { return draft_; }
    bool hasDraft() const { return !draft_.isEmpty(); }
    void setDraft(const QSet<QString>& fields);

    // The base went away: what it runs and its firmware are no longer known.
    void forgetDevice();

signals:
    void linkChanged(const karvo::WheelBaseModel::LinkState& link);
    void firmwareChanged(const QString& firmware);
    void activeProfileChanged(int profile);
    void selectionChanged(int index);
    // Which record changed: "wheelBase", "userEffect", "motor" or "joystick".
    void runningChanged(const QString& record);
    void slotChanged(int profile);
    void draftChanged(const QSet<QString>& draft);

private:
    bool simulated_;
    LinkState link_;
    QString firmware_;
    int activeProfile_ = 1;
    int selectedProfileIndex_ = 0;
    std::optional<TWheelBaseConfig> wheelBase_;
    std::optional<TUserEffectConfig> userEffect_;
    std::optional<TMotorConfig> motor_;
    std::optional<TJoystickConfig> joystick_;
    std::array<SlotRecords, kProfileCount> slots_;
    QSet<QString> draft_;
};

// "absent", "not-accessible", "in-use", "connected": the link as the bus says it.
QString linkName(WheelBaseModel::Link link);

}  // namespace karvo
