// The window's part in the model of the wheel base: the profile list shows the model's
// selection and a choice in it goes into the model; what the service ends is said in the
// window's words.

#include <QComboBox>

#include "BasePage.h"
#include "ProfileOutcome.h"
#include "TMainForm.h"

namespace karvo {

void TMainForm::connectModel() {
    QComboBox* list = ui.basePage->cProfiles;
    list->setCurrentIndex(model->selectedProfileIndex());
    connect(list, &QComboBox::currentIndexChanged, model,
            [this](int index) { model->setSelectedProfileIndex(index); });
    connect(model, &WheelBaseModel::selectionChanged, list, [list](int index) {
        if (list->currentIndex() != index)
            list->setCurrentIndex(index);
    });
}

void TMainForm::profileCommandEnded(const ProfileOutcome& outcome) {
    if (!outcome.failure.isEmpty() || outcome.command != ProfileOutcome::Command::Load)
        return;
    // The loaded profile replaced the user's unapplied edits: say which.
    const QSet<QString> dropped = takeDroppedDraft();
    if (!dropped.isEmpty())
        log->SetStatusAndSysLog(
            LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                      "Profile %1 loaded; unapplied changes dropped: %2."))
                .arg(outcome.profileIndex + 1)
                .arg(draftNames(dropped)));
}

void TMainForm::restoreCompleted() {
    const QSet<QString> dropped = takeDroppedDraft();
    if (!dropped.isEmpty())
        SetSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                            "The restored profile replaced unapplied changes: %1."))
                      .arg(draftNames(dropped)));
}

}  // namespace karvo
