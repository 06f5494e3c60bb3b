#pragma once

#include <QDialog>
#include <QList>

#include "EffectKind.h"
#include "Retranslator.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace karvo {

class FfbCheck;
class FfbPlot;
class UserPrompts;

// Setup → "Test Force Feedback…": plays each effect type through the base's joystick and shows
// what the base rendered. Nothing plays before the user confirms that hands are clear of the
// wheel or on it; the strength cap (default 25 %) is chosen here. "Stop" is always shown; Escape,
// hiding or closing the dialog stop and erase every effect at once. It shows the check's state
// and holds none of its own.
class FfbTestDialog : public QDialog {
    Q_OBJECT
public:
    FfbTestDialog(FfbCheck& check, UserPrompts& prompts, QWidget* parent);

    QLabel* lblNode;
    QCheckBox* chkHandsClear;
    QSpinBox* spnStrength;
    QList<QPushButton*> playButtons;  // in the order of kAllEffectKinds
    QList<QLabel*> verdictLabels;
    FfbPlot* plot;
    QLabel* lblPlaying;
    QLabel* lblOverall;
    QPushButton* btnCheckAll;
    QPushButton* btnStop;
    QPushButton* btnSaveReport;
    QPushButton* btnClose;

    // Shows the check's state: the node, the buttons, the verdicts and the overall line.
    void refresh();
    void saveReport();

    void reject() override;  // Escape: stops; closes when nothing plays

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FfbCheck& check_;
    UserPrompts& prompts_;
    Retranslator texts_;
};

}  // namespace karvo
