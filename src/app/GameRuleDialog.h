#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "GameRules.h"

namespace karvo {

// Adds or edits one rule: the game's name, how it is recognised (executable name or Steam app
// ID) and its profile. OK is taken only for a rule that can be used, whose name no other rule
// has and whose game no other rule recognises; otherwise the dialog says why and stays open.
class GameRuleDialog : public QDialog {
    Q_OBJECT

public:
    // `others`: the other rules.
    GameRuleDialog(const GameRule& initial, const QList<GameRule>& others, const QString& title,
                   QWidget* parent = nullptr);

    GameRule rule() const;
    // Checks the rule; an empty text when it can be used.
    QString problem() const;
    void accept() override;

    QLineEdit* edtGameName;
    QRadioButton* rbGameExecutable;
    QLineEdit* edtGameExecutable;
    QRadioButton* rbGameSteam;
    QLineEdit* edtGameSteamAppId;
    QComboBox* cGameProfile;
    QLabel* lblGameProblem;
    QDialogButtonBox* buttons;

private:
    GamesConfig others_;
};

}  // namespace karvo
