#pragma once

#include <QObject>
#include <QPointer>

#include "FfbCheck.h"

namespace karvo {

class FfbTestDialog;
class TMainForm;

// Setup → "Test Force Feedback…": keeps the check (the window's force-feedback state, apart from
// any widget), opens the base's joystick when the dialog opens or a bus caller holds it, feeds
// the check the base's streamed forces, and stops and erases every effect when the dialog or the
// window is hidden or closed and when the base goes away. The node follows the base: it is let
// go when the base goes away (unplugged, suspended) or is taken into use again, and found again
// for the base now connected, so a stale node is never used.
class FfbTestController : public QObject {
    Q_OBJECT
public:
    explicit FfbTestController(TMainForm& window);
    ~FfbTestController() override;

    void showDialog();
    FfbCheck& check() { return check_; }
    FfbTestDialog* dialog() const;

    // A caller other than the dialog (the bus) holds the node open, following the base, until
    // it lets it go; the node then closes unless the dialog shows it.
    void holdNode();
    void releaseNode();

    // The records the window receives.
    void addForces(const TFFBReport& forces) { check_.addForces(forces); }
    void addEncoderStats(const TEncoderStats& stats) { check_.addEncoderStats(stats); }
    void setProfile(const TWheelBaseConfig& config) { check_.setProfile(config); }
    void setFirmwareVersion(const QString& version) { check_.setFirmwareVersion(version); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openNode();
    void closeNode();
    // After every pass of the device link: the node opened for the base now connected, when
    // wanted.
    void followBase();
    bool nodeWanted() const;

    TMainForm& window_;
    FfbCheck check_;
    QPointer<FfbTestDialog> dialog_;
    QString nodeDevice_;  // the wheel base the node was opened for; empty when none
    bool held_ = false;
};

}  // namespace karvo
