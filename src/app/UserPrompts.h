#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "GameRules.h"
#include "ProcessInfo.h"

class QWidget;

namespace karvo {

// A progress view on screen while a long sequence runs; it closes when destroyed.
class ProgressPrompt {
public:
    virtual ~ProgressPrompt() = default;
    // `done` of the steps given when it was opened; `step` names the one running now.
    virtual void advance(int done, const QString& step) = 0;
};

// Everything the window asks of the user or tells the user in a window of its own: messages,
// confirmations, file choices, progress and the pickers of the "Games" page. The window and its
// pages ask through this one interface; the program shows Qt's dialogs (DialogPrompts), tests
// answer from a script. `parent` is the window the dialog belongs to.
class UserPrompts {
public:
    enum class ConfirmButtons {
        YesNo,      // "Yes" and "No"
        YesCancel,  // "Yes" and "Cancel", "Cancel" the default
    };

    // A file dialog: its caption, where it opens (a folder, or a suggested file in its folder)
    // and its name filter ("Profile files (*.json);;All files (*)"). A save dialog may leave out
    // the question about replacing an existing file (a file that is appended to).
    struct FileRequest {
        QString caption;
        QString path;
        QString filter;
        bool confirmOverwrite = true;
    };

    virtual ~UserPrompts() = default;

    // A box captioned with the program's title, with "OK".
    virtual void message(QWidget* parent, QMessageBox::Icon icon, const QString& text) = 0;
    // True when the user answers "Yes".
    virtual bool confirm(QWidget* parent, const QString& question, ConfirmButtons buttons) = 0;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString openFile(QWidget* parent, const FileRequest& request) = 0;
    virtual QString saveFile(QWidget* parent, const FileRequest& request) = 0;
    // A window-modal progress view of `steps` steps with a "Cancel" button, which calls
    // `cancel`.
    virtual std::unique_ptr<ProgressPrompt> progress(QWidget* parent, const QString& title,
                                                     int steps, std::function<void()> cancel) = 0;
    // The rule editor of "Add Game…" and "Edit…": the edited rule, or nothing when cancelled.
    // `others` are the rules it must not recognise the same game as.
    virtual std::optional<GameRule> editGameRule(QWidget* parent, const GameRule& initial,
                                                 const QList<GameRule>& others,
                                                 const QString& title) = 0;
    // The list of "Add Running Game…": the process picked, or nothing when cancelled.
    virtual std::optional<ProcessInfo> pickRunningGame(QWidget* parent,
                                                       const QList<ProcessInfo>& processes) = 0;
};

}  // namespace karvo
