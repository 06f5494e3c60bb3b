/*
 * Takes two screenshots of the force-feedback test dialog for the screenshot tour. It opens the
 * dialog, ticks the hands-clear box, starts Check All, then polls the check every 50 ms. The first
 * poll that finds the sine playing with more than 30 samples saves the "playing" picture. The
 * first poll that finds nothing running saves the "checked" picture, closes the dialog and calls
 * `next`.
 */
#include "FfbTestTour.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "FfbTestController.h"
#include "FfbTestDialog.h"
#include "TMainForm.h"

namespace karvo {

void takeForceFeedbackShots(TMainForm& window, const QString& directory,
                            std::function<void()> next) {
    FfbTestController& controller = *window.ffbTest;
    controller.showDialog();
    FfbTestDialog* dialog = controller.dialog();
    dialog->resize(dialog->sizeHint().expandedTo(QSize(1000, 560)));
    dialog->chkHandsClear->setChecked(true);
    dialog->btnCheckAll->click();
    FfbCheck& check = controller.check();
    const QString playing = QDir(directory).filePath(QStringLiteral("force-feedback-playing.png"));
    const QString checked = QDir(directory).filePath(QStringLiteral("force-feedback-checked.png"));
    // Polls the check: a picture while the sine has played for a while, another at the end.
    auto* poll = new QTimer(dialog);
    // The flag is held by a shared pointer because the lambda's copied captures are const. Every
    // call of the lambda must see the same flag.
    auto sineShot = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, dialog, [=, &check] {
        if (!*sineShot && check.current() == EffectKind::Sine && check.samples().size() > 30) {
            *sineShot = true;
            dialog->grab().save(playing);
        }
        // If the check never started (for example, with no node), the very first poll already
        // finds nothing running. It then takes the final picture without the playing one.
        if (check.running())
            return;
        poll->stop();
        dialog->grab().save(checked);
        dialog->close();
        next();
    });
    poll->start(50);
}

}  // namespace karvo
