#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "GameRules.h"
#include "Retranslator.h"

namespace karvo {

// The "Games" page: the on/off switch, the default profile, the table of rules with their
// buttons, and the rules file's location or what is wrong with it. It only shows; the games
// controller reacts to its controls.
class GamesPage : public QWidget {
    Q_OBJECT

public:
    enum Column { GameColumn, RecognisedByColumn, ProfileColumn, StateColumn, ColumnCount };

    explicit GamesPage(QWidget* parent = nullptr);

    // Shows the rules; `fileError` empty when the file could be used. While it cannot, the
    // controls that would write it are disabled: the user's file is never replaced from here.
    void showConfig(const GamesConfig& config, const QString& filePath, const QString& fileError);
    // Marks the rules whose games run.
    void showRunning(const QStringList& names);
    // The row of the selected rule, or -1.
    int selectedRule() const;

    QCheckBox* chkGamesEnabled;
    QComboBox* cGamesDefault;  // "None", "Profile 1" ... "Profile 5"
    QTableWidget* tblGames;
    QPushButton* btnGameAdd;
    QPushButton* btnGameEdit;
    QPushButton* btnGameRemove;
    QPushButton* btnGameAddRunning;
    QLabel* lblGamesEmpty;  // how to add a rule, while there is none
    QLabel* lblGamesFile;

    // Sets every text of the page again in the language now installed.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateButtons();

    bool fileUsable_ = true;
    Retranslator texts_;
    // What the page shows, for showing it again in another language.
    struct Shown {
        GamesConfig config;
        QString filePath;
        QString fileError;
    };
    std::optional<Shown> shown_;
    QStringList running_;
};

}  // namespace karvo
