// The user's draft on the "Base" page: which editor fields differ from what the editors last
// showed of the base. Records that arrive from a load or a restore replace the draft; a write of
// some fields by another hand (a bus call, the command line) takes over the written fields and
// leaves the user's other edits, still marked, for "Apply".

#include <QPushButton>

#include "BasePage.h"
#include "TMainForm.h"

namespace karvo {

namespace {
bool inRecord(const QString& field, const QString& record) {
    return field.startsWith(record) && field.mid(record.size()).startsWith(u'.');
}
}  // namespace

void TMainForm::connectDraft() {
    shownEditors_ = ui.basePage->editorValues();
    connect(ui.basePage, &BasePage::edited, this, &TMainForm::updateDraft);
    connect(model, &WheelBaseModel::draftChanged, this, [this](const QSet<QString>& draft) {
        // "Apply" says that there is something to apply, and which changes.
        const QString names = draftNames(draft);
        ui.basePage->lblDraft->setVisible(!draft.isEmpty());
        ui.basePage->lblDraft->setToolTip(names);
        ui.basePage->btnApply->setAccessibleDescription(
            draft.isEmpty() ? QString() : QStringLiteral("Changes not applied yet: %1").arg(names));
    });
}

void TMainForm::updateDraft() {
    if (showingRecords_)
        return;
    const QHash<QString, QVariant> now = ui.basePage->editorValues();
    QSet<QString> draft;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (it.value() != shownEditors_.value(it.key()))
            draft.insert(it.key());
    }
    model->setDraft(draft);
}

QString TMainForm::draftNames(const QSet<QString>& fields) const {
    QStringList names;
    for (const QString& field : fields) {
        QWidget* control = ui.basePage->fieldEditors().value(field);
        const QString name = control ? control->accessibleName() : QString();
        names << (name.isEmpty() ? field : name);
    }
    names.sort(Qt::CaseInsensitive);
    return names.join(QStringLiteral(", "));
}

void TMainForm::editorsShowRecord(const QString& record, const std::function<void()>& show) {
    // The record's fields now show what the base runs: their edits are dropped (and named at the
    // end of a load), the other record's stay.
    const QSet<QString> draft = model->draft();
    for (const QString& field : draft) {
        if (inRecord(field, record))
            droppedDraft_.insert(field);
    }
    showingRecords_ = true;
    show();
    showingRecords_ = false;
    const QHash<QString, QVariant> now = ui.basePage->editorValues();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (inRecord(it.key(), record))
            shownEditors_.insert(it.key(), it.value());
    }
    updateDraft();
}

void TMainForm::showWrittenRecords(const TWheelBaseConfig& wheelBase,
                                   const TUserEffectConfig& userEffect) {
    const QSet<QString> draft = model->draft();
    const QHash<QString, QVariant> edits = ui.basePage->editorValues();
    showingRecords_ = true;
    ui.basePage->showWheelBaseConfig(wheelBase, QLocale());
    ui.basePage->showUserEffectConfig(userEffect);
    shownEditors_ = ui.basePage->editorValues();
    // The user's edits go back over what was written: still theirs, still to apply.
    for (const QString& field : draft)
        ui.basePage->setEditorValue(field, edits.value(field));
    showingRecords_ = false;
    updateDraft();
}

void TMainForm::showImportedRecords(const TWheelBaseConfig& wheelBase,
                                    const TUserEffectConfig& userEffect) {
    // Shown, not sent: every field that differs from what the base runs is a draft.
    ui.basePage->showWheelBaseConfig(wheelBase, QLocale());
    ui.basePage->showUserEffectConfig(userEffect);
    updateDraft();
}

void TMainForm::editorsApplied() {
    shownEditors_ = ui.basePage->editorValues();
    updateDraft();
}

QSet<QString> TMainForm::takeDroppedDraft() {
    QSet<QString> dropped;
    dropped.swap(droppedDraft_);
    return dropped;
}

}  // namespace karvo
