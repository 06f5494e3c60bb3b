/*
 * Holds the wheel base's state and sends each part's change signal only when the new value differs
 * from the stored one. Plain fields are compared with ==, while records go through store(), where
 * an empty slot differs from any record. Profile numbers 1 to kProfileCount map to slots_ indices
 * 0 to 4, and numbers outside that range are ignored or read as empty records. forgetDevice()
 * clears the firmware through its setter, so firmwareChanged can fire, but drops the running
 * records and slots without any signal.
 */
#include "WheelBaseModel.h"

namespace karvo {

namespace {
// True only when the slot was empty or held a different record: storing the same record twice
// returns true, then false, so listeners hear of it once.
template <typename Record>
bool store(std::optional<Record>& slot, const Record& record) {
    if (slot && *slot == record)
        return false;
    slot = record;
    return true;
}

bool validProfile(int profile) {
    return profile >= 1 && profile <= WheelBaseModel::kProfileCount;
}
}  // namespace

WheelBaseModel::WheelBaseModel(bool simulated, QObject* parent)
    : QObject(parent), simulated_(simulated) {}

void WheelBaseModel::setLink(const LinkState& link) {
    if (link == link_)
        return;
    link_ = link;
    emit linkChanged(link_);
}

void WheelBaseModel::setFirmware(const QString& firmware) {
    if (firmware == firmware_)
        return;
    firmware_ = firmware;
    emit firmwareChanged(firmware_);
}

void WheelBaseModel::setActiveProfile(int profile) {
    // A profile outside 1 to kProfileCount is dropped rather than clamped, so activeProfile_ never
    // leaves that range.
    if (!validProfile(profile) || profile == activeProfile_)
        return;
    activeProfile_ = profile;
    emit activeProfileChanged(activeProfile_);
}

void WheelBaseModel::setSelectedProfileIndex(int index) {
    // An index outside 0 to 4, such as 5 or -7, becomes -1, so a bad index clears the selection
    // just as -1 does.
    const int selected = index >= 0 && index < kProfileCount ? index : -1;
    if (selected == selectedProfileIndex_)
        return;
    selectedProfileIndex_ = selected;
    emit selectionChanged(selectedProfileIndex_);
}

void WheelBaseModel::setRunning(const TWheelBaseConfig& record) {
    if (store(wheelBase_, record))
        emit runningChanged(QStringLiteral("wheelBase"));
}

void WheelBaseModel::setRunning(const TUserEffectConfig& record) {
    if (store(userEffect_, record))
        emit runningChanged(QStringLiteral("userEffect"));
}

void WheelBaseModel::setRunning(const TMotorConfig& record) {
    if (store(motor_, record))
        emit runningChanged(QStringLiteral("motor"));
}

void WheelBaseModel::setRunning(const TJoystickConfig& record) {
    if (store(joystick_, record))
        emit runningChanged(QStringLiteral("joystick"));
}

WheelBaseModel::SlotRecords WheelBaseModel::slot(int profile) const {
    if (!validProfile(profile))
        return {};
    // Profile 1 reads slots_[0]; the range check above keeps the index inside the array.
    return slots_[static_cast<std::size_t>(profile - 1)];
}

void WheelBaseModel::setSlot(int profile, const TWheelBaseConfig& record) {
    if (validProfile(profile) &&
        store(slots_[static_cast<std::size_t>(profile - 1)].wheelBase, record))
        emit slotChanged(profile);
}

void WheelBaseModel::setSlot(int profile, const TUserEffectConfig& record) {
    if (validProfile(profile) &&
        store(slots_[static_cast<std::size_t>(profile - 1)].userEffect, record))
        emit slotChanged(profile);
}

void WheelBaseModel::setDraft(const QSet<QString>& fields) {
    if (fields == draft_)
        return;
    draft_ = fields;
    emit draftChanged(draft_);
}

void WheelBaseModel::forgetDevice() {
    setFirmware(QString());
    wheelBase_.reset();
    userEffect_.reset();
    motor_.reset();
    joystick_.reset();
    slots_ = {};
}

QString linkName(WheelBaseModel::Link link) {
    switch (link) {
        case WheelBaseModel::Link::Absent:
            return QStringLiteral("absent");
        case WheelBaseModel::Link::NotAccessible:
            return QStringLiteral("not-accessible");
        case WheelBaseModel::Link::InUse:
            return QStringLiteral("in-use");
        case WheelBaseModel::Link::Connected:
            return QStringLiteral("connected");
    }
    // Reached only for a value outside the four enumerators, such as a cast integer, which then
    // gets an empty name.
    return {};
}

}  // namespace karvo
