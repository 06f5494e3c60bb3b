#pragma once

#include <QObject>
#include <QPointer>

#include "FfbCheck.h"

namespace karvo {

class FfbTestDialog;
class TMainForm;

// Setup → "Test Force Feedback…": keeps the check (the window's force-feedback state, apart from
// any widget), opens the base's joystick when the dialog opens, feeds the check the base's
// streamed forces, and stops and erases every effect when the dialog or the window is hidden or
// closed and when the base goes away.
class FfbTestController : public QObject {
    Q_OBJECT
public:
    explicit FfbTestController(TMainForm& window);
    ~FfbTestController() override;

    void showDialog();
    FfbCheck& check() { return check_; }
    FfbTestDialog* dialog() const;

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

    TMainForm& window_;
    FfbCheck check_;
    QPointer<FfbTestDialog> dialog_;
};

}  // namespace karvo
