#pragma once

#include "UserPrompts.h"

namespace karvo {

// The program's prompts: Qt's message boxes and file dialogs, a window-modal progress dialog
// (object name transferProgress), and the "Games" page's rule editor and running-game list.
class DialogPrompts : public UserPrompts {
public:
    // For checks of an installed copy: a message is written to stderr instead of being shown,
    // and the program ends at once with exit code 3.
    void setFailOnMessage(bool fail) { failOnMessage_ = fail; }

    void message(QWidget* parent, QMessageBox::Icon icon, const QString& text) override;
    bool confirm(QWidget* parent, const QString& question, ConfirmButtons buttons) override;
    QString openFile(QWidget* parent, const FileRequest& request) override;
    QString saveFile(QWidget* parent, const FileRequest& request) override;
    std::unique_ptr<ProgressPrompt> progress(QWidget* parent, const QString& title, int steps,
                                             std::function<void()> cancel) override;
    std::optional<GameRule> editGameRule(QWidget* parent, const GameRule& initial,
                                         const QList<GameRule>& others,
                                         const QString& title) override;
    std::optional<ProcessInfo> pickRunningGame(QWidget* parent,
                                               const QList<ProcessInfo>& processes) override;

private:
    bool failOnMessage_ = false;
};

}  // namespace karvo
