/*
 * Shows the program's prompts with Qt dialogs: message boxes, yes/no questions, file dialogs, the
 * rule editor and the running-game list. Each of these runs modally and returns the user's answer.
 * The progress prompt works differently: it stays on screen until the returned object is
 * destroyed, and its Cancel button calls the function the caller handed in.
 */
#include "DialogPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>
#include <cstdio>
#include <cstdlib>

#include "GameRuleDialog.h"
#include "MainWindowUi.h"
#include "RunningGamesDialog.h"

namespace karvo {

namespace {

// A progress dialog that stays up until it is destroyed; its "Cancel" calls the sequence's
// cancel.
class ProgressDialogPrompt : public ProgressPrompt {
public:
    // The range runs from 0 to steps, so advance(steps, …) fills the bar. The label stays empty
    // until the first advance.
    ProgressDialogPrompt(QWidget* parent, const QString& title, int steps,
                         std::function<void()> cancel)
        : dialog_(QString(), QCoreApplication::translate("karvo::DialogPrompts", "Cancel"), 0,
                  steps, parent) {
        dialog_.setObjectName(QStringLiteral("transferProgress"));
        dialog_.setWindowTitle(title);
        dialog_.setWindowModality(Qt::WindowModal);
        // Without these two settings, reaching the maximum would hide or reset the dialog; it must
        // stay until its owner destroys it.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumDuration(0);
        // The cancel function is moved into the lambda, and the dialog is the connection's
        // context, so the function lives exactly as long as the dialog.
        QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_,
                         [cancel = std::move(cancel)] { cancel(); });
        dialog_.show();
    }
    void advance(int done, const QString& step) override {
        // Each step's text gets an ellipsis, e.g. "Reading" shows as "Reading…".
        dialog_.setLabelText(step + QStringLiteral("\u2026"));
        dialog_.setValue(done);
    }

private:
    QProgressDialog dialog_;
};

}  // namespace

void DialogPrompts::message(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    // _Exit skips destructors and stdio flushing, so stderr is flushed first or the message could
    // be lost.
    if (failOnMessage_) {
        std::fprintf(stderr, "Message box: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(3);
    }
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool DialogPrompts::confirm(QWidget* parent, const QString& question, ConfirmButtons buttons) {
    // With YesCancel, Cancel is the default button, so Enter or Escape answer no.
    if (buttons == ConfirmButtons::YesCancel)
        return QMessageBox::question(parent, kApplicationTitle, question,
                                     QMessageBox::Yes | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Yes;
    return QMessageBox::question(parent, kApplicationTitle, question) == QMessageBox::Yes;
}

QString DialogPrompts::openFile(QWidget* parent, const FileRequest& request) {
    return QFileDialog::getOpenFileName(parent, request.caption, request.path, request.filter);
}

QString DialogPrompts::saveFile(QWidget* parent, const FileRequest& request) {
    // When confirmOverwrite is false the dialog writes over an existing file without asking.
    return QFileDialog::getSaveFileName(
        parent, request.caption, request.path, request.filter, nullptr,
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

std::unique_ptr<ProgressPrompt> DialogPrompts::progress(QWidget* parent, const QString& title,
                                                        int steps, std::function<void()> cancel) {
    return std::make_unique<ProgressDialogPrompt>(parent, title, steps, std::move(cancel));
}

std::optional<GameRule> DialogPrompts::editGameRule(QWidget* parent, const GameRule& initial,
                                                    const QList<GameRule>& others,
                                                    const QString& title) {
    GameRuleDialog dialog(initial, others, title, parent);
    // Only an accepted dialog returns the edited rule; closing or cancelling gives nullopt.
    return dialog.exec() == QDialog::Accepted ? std::optional<GameRule>(dialog.rule())
                                              : std::nullopt;
}

std::optional<ProcessInfo> DialogPrompts::pickRunningGame(QWidget* parent,
                                                          const QList<ProcessInfo>& processes) {
    RunningGamesDialog dialog(processes, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.picked() : std::nullopt;
}

}  // namespace karvo
