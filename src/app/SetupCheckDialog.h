#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "SetupReport.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace karvo {

class DeviceAccessInstaller;
class SetupProbe;

// Help → "Check Setup…": every check of the setup with its state, what it found and what to do,
// the first problem's advice at the top. "Check Again" runs the check anew; "Fix" is offered
// while installing the device access rule is what solves the first problem, and runs the
// window's installer (pkexec runs on its own; the window goes on meanwhile), then checks again.
class SetupCheckDialog : public QDialog {
    Q_OBJECT
public:
    using ProbeFactory = std::function<std::unique_ptr<SetupProbe>()>;

    SetupCheckDialog(DeviceAccessInstaller& installer, ProbeFactory probe, QWidget* parent);

    // Runs the check and shows what it found.
    void checkAgain();
    const SetupReport& report() const { return report_; }
    // A line under the summary, hidden when empty; `note` gives it in the language now in
    // effect, and again after every change of language.
    void setNote(std::function<QString()> note);

    QLabel* lblSetupSummary;
    QLabel* lblSetupNote;
    QPushButton* btnCheckAgain;
    QPushButton* btnFix;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fix();
    void showReport();
    void updateFix();

    DeviceAccessInstaller& installer_;
    ProbeFactory probe_;
    std::function<QString()> note_;
    SetupReport report_;
    QWidget* checkList_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
};

}  // namespace karvo
