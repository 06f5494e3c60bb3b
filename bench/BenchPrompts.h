#pragma once

// The window's prompts in a benchmark: nobody is there to answer, so a message is written to
// stderr and every question is answered as if cancelled.

#include <cstdio>

#include "UserPrompts.h"

namespace karvo {

class BenchPrompts : public UserPrompts {
public:
    void message(QWidget*, QMessageBox::Icon, const QString& text) override {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
    }
    bool confirm(QWidget*, const QString&, ConfirmButtons) override { return false; }
    QString openFile(QWidget*, const FileRequest&) override { return {}; }
    QString saveFile(QWidget*, const FileRequest&) override { return {}; }
    std::unique_ptr<ProgressPrompt> progress(QWidget*, const QString&, int,
                                             std::function<void()>) override {
        return nullptr;
    }
    std::optional<GameRule> editGameRule(QWidget*, const GameRule&, const QList<GameRule>&,
                                         const QString&) override {
        return std::nullopt;
    }
    std::optional<ProcessInfo> pickRunningGame(QWidget*, const QList<ProcessInfo>&) override {
        return std::nullopt;
    }
};

}  // namespace karvo
