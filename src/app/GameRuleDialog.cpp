/*
 * Edits one game rule: its name, whether the game is matched by executable name or by Steam app
 * ID, and the profile (1 to 5) to use. rule() builds a GameRule from the fields on demand, filling
 * only the field of the chosen match. OK goes through accept(), which runs problem() and closes
 * the dialog only when that finds nothing wrong. Otherwise the first problem found stays shown
 * under the form. The other rules are kept for the name and same-game checks.
 */
#include "GameRuleDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "PageBuilders.h"

namespace karvo {

GameRuleDialog::GameRuleDialog(const GameRule& initial, const QList<GameRule>& others,
                               const QString& title, QWidget* parent)
    : QDialog(parent) {
    others_.rules = others;
    setObjectName(QStringLiteral("GameRuleDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtGameName = named(new QLineEdit(initial.name, this), "edtGameName");
    form->addRow(tr("Game"), edtGameName);

    rbGameExecutable = named(new QRadioButton(tr("Executable name"), this), "rbGameExecutable");
    edtGameExecutable = named(new QLineEdit(initial.executable, this), "edtGameExecutable");
    edtGameExecutable->setPlaceholderText(tr("rally.exe"));
    form->addRow(rbGameExecutable, edtGameExecutable);

    rbGameSteam = named(new QRadioButton(tr("Steam app ID"), this), "rbGameSteam");
    edtGameSteamAppId = named(new QLineEdit(this), "edtGameSteamAppId");
    // The validator accepts an empty field and up to 10 digits. Ten digits can exceed 32 bits, for
    // example 9999999999, and rule() turns such an ID into 0.
    edtGameSteamAppId->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), this));
    // An ID of 0 means no Steam ID, so the field is left empty.
    if (initial.steamAppId != 0)
        edtGameSteamAppId->setText(QString::number(initial.steamAppId));
    form->addRow(rbGameSteam, edtGameSteamAppId);

    cGameProfile = dropDown(
        {tr("Profile 1"), tr("Profile 2"), tr("Profile 3"), tr("Profile 4"), tr("Profile 5")},
        std::clamp(initial.profile, kFirstProfile, kLastProfile) - 1, "cGameProfile", this);
    form->addRow(tr("Profile"), cGameProfile);
    layout->addLayout(form);

    lblGameProblem = named(new QLabel(this), "lblGameProblem");
    lblGameProblem->setWordWrap(true);
    layout->addWidget(lblGameProblem);

    buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
                    "buttons");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &GameRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GameRuleDialog::reject);

    const auto follow = [this] {
        edtGameExecutable->setEnabled(rbGameExecutable->isChecked());
        edtGameSteamAppId->setEnabled(rbGameSteam->isChecked());
    };
    // Both radio buttons have the dialog as parent, so they are mutually exclusive. Any switch
    // between them toggles rbGameExecutable, and this one connection covers both directions.
    connect(rbGameExecutable, &QRadioButton::toggled, this, follow);
    (initial.steamAppId != 0 ? rbGameSteam : rbGameExecutable)->setChecked(true);
    follow();
    // The dialog opens 420 px wide, at the height its contents need.
    resize(420, sizeHint().height());
}

GameRule GameRuleDialog::rule() const {
    GameRule result;
    result.name = edtGameName->text().trimmed();
    result.profile = cGameProfile->currentIndex() + 1;
    if (rbGameSteam->isChecked()) {
        bool ok = false;
        const qulonglong id = edtGameSteamAppId->text().toULongLong(&ok);
        // A failed parse or a value above 32 bits gives 0. For example, "4294967296" gives 0, and
        // problem() reports that as an invalid ID.
        result.steamAppId = ok && id <= 4294967295ULL ? static_cast<quint32>(id) : 0;
    } else {
        result.executable = edtGameExecutable->text().trimmed();
    }
    return result;
}

QString GameRuleDialog::problem() const {
    // The checks run in order, and the first problem found is the only one reported.
    const GameRule candidate = rule();
    if (rbGameSteam->isChecked() && candidate.steamAppId == 0)
        return tr("The Steam app ID must be a number from 1 to 4294967295.");
    if (rbGameExecutable->isChecked() && candidate.executable.isEmpty())
        return tr("Give the game's executable name.");
    const QString problem = ruleProblem(candidate);
    if (!problem.isEmpty())
        return problem.at(0).toUpper() + problem.mid(1) + u'.';
    if (others_.indexOf(candidate.name) >= 0)
        return tr("Another rule is named \"%1\".").arg(candidate.name);
    const QString sameGame = sameGameProblem(others_, candidate);
    if (!sameGame.isEmpty())
        return sameGame.at(0).toUpper() + sameGame.mid(1) + u'.';
    return {};
}

void GameRuleDialog::accept() {
    const QString text = problem();
    lblGameProblem->setText(text);
    // The label is set every time, so a fixed rule clears the old message before the dialog
    // closes. With a problem, OK leaves the dialog open.
    if (text.isEmpty())
        QDialog::accept();
}

}  // namespace karvo
