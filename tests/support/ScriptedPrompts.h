#pragma once

// The window's prompts answered from a script: a test lists the dialogs it expects, in order,
// with their answers. A dialog that is not next in the script fails the test (and is answered
// as if cancelled); answers still waiting when the script is destroyed fail it too. Messages
// need no answer: they are recorded, in order, for the test to compare.

#include <QList>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "UserPrompts.h"

namespace karvo::test {

class ScriptedPrompts : public UserPrompts {
public:
    enum class Kind { Confirm, OpenFile, SaveFile, Progress, GameRule, RunningGame };

    // A prompt as the window asked it.
    struct Asked {
        Kind kind = Kind::Confirm;
        QString caption;  // a file dialog's caption, a progress view's or rule editor's title
        QString text;     // a confirmation's question
        ConfirmButtons buttons = ConfirmButtons::YesNo;
        FileRequest file;
        GameRule initialRule;
        QList<GameRule> otherRules;
        QList<ProcessInfo> processes;
    };

    // What a progress view was shown.
    struct Progress {
        QString title;
        int steps = 0;
        QStringList labels;
        bool ended = false;
    };

    // How a fault of the script is reported; by default it fails the running test.
    using Failure = std::function<void(const QString& fault)>;

    explicit ScriptedPrompts(Failure failure = {})
        : failure_(failure ? std::move(failure) : Failure(&failTest)) {}

    ~ScriptedPrompts() override {
        // After a failure, the answers the test did not reach say nothing new.
        if (!script_.isEmpty() && !QTest::currentTestFailed())
            failure_(QStringLiteral("%1 scripted answer(s) left unused, the first for %2")
                         .arg(script_.size())
                         .arg(describe(script_.first().kind, script_.first().caption)));
    }

    // The script, in the order the prompts are to come. An empty caption matches any.
    void expectConfirm(bool yes) { expect(Kind::Confirm, {}).yes = yes; }
    void expectOpenFile(const QString& caption, const QString& answer) {
        expect(Kind::OpenFile, caption).file = answer;
    }
    void expectSaveFile(const QString& caption, const QString& answer) {
        expect(Kind::SaveFile, caption).file = answer;
    }
    // The view presses "Cancel" when it is shown step `cancelAt` (never with -1).
    void expectProgress(const QString& title, int cancelAt = -1) {
        expect(Kind::Progress, title).cancelAt = cancelAt;
    }
    // The rule editor's answer; nothing means "Cancel".
    void expectGameRule(const QString& title, std::optional<GameRule> rule) {
        expect(Kind::GameRule, title).rule = std::move(rule);
    }
    void expectRunningGame(std::optional<ProcessInfo> process) {
        expect(Kind::RunningGame, {}).process = std::move(process);
    }

    int unanswered() const { return static_cast<int>(script_.size()); }
    // Every prompt asked so far, in order.
    const QList<Asked>& asked() const { return asked_; }
    // The last progress view shown (an empty record before the first).
    const Progress& progressShown() const { return *progress_; }

    // The texts of the messages shown, in order; the test may clear or take from it.
    QStringList messages;
    QList<QMessageBox::Icon> messageIcons;

    // UserPrompts
    void message(QWidget*, QMessageBox::Icon icon, const QString& text) override {
        messages << text;
        messageIcons << icon;
    }
    bool confirm(QWidget*, const QString& question, ConfirmButtons buttons) override {
        Asked asked;
        asked.kind = Kind::Confirm;
        asked.text = question;
        asked.buttons = buttons;
        const std::optional<Answer> answer = next(asked);
        return answer && answer->yes;
    }
    QString openFile(QWidget*, const FileRequest& request) override {
        return file(Kind::OpenFile, request);
    }
    QString saveFile(QWidget*, const FileRequest& request) override {
        return file(Kind::SaveFile, request);
    }
    std::unique_ptr<ProgressPrompt> progress(QWidget*, const QString& title, int steps,
                                             std::function<void()> cancel) override {
        Asked asked;
        asked.kind = Kind::Progress;
        asked.caption = title;
        const std::optional<Answer> answer = next(asked);
        progress_ = std::make_shared<Progress>();
        progress_->title = title;
        progress_->steps = steps;
        return std::make_unique<ProgressView>(progress_, answer ? answer->cancelAt : -1,
                                              std::move(cancel));
    }
    std::optional<GameRule> editGameRule(QWidget*, const GameRule& initial,
                                         const QList<GameRule>& others,
                                         const QString& title) override {
        Asked asked;
        asked.kind = Kind::GameRule;
        asked.caption = title;
        asked.initialRule = initial;
        asked.otherRules = others;
        const std::optional<Answer> answer = next(asked);
        return answer ? answer->rule : std::nullopt;
    }
    std::optional<ProcessInfo> pickRunningGame(QWidget*,
                                               const QList<ProcessInfo>& processes) override {
        Asked asked;
        asked.kind = Kind::RunningGame;
        asked.processes = processes;
        const std::optional<Answer> answer = next(asked);
        return answer ? answer->process : std::nullopt;
    }

    static QString describe(Kind kind, const QString& caption) {
        static const char* const kNames[] = {"a confirmation",     "an open-file dialog",
                                             "a save-file dialog", "a progress view",
                                             "the rule editor",    "the running-game list"};
        const QString name = QString::fromLatin1(kNames[static_cast<int>(kind)]);
        return caption.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, caption);
    }

private:
    struct Answer {
        bool yes = false;
        QString file;
        int cancelAt = -1;
        std::optional<GameRule> rule;
        std::optional<ProcessInfo> process;
    };
    struct Expected {
        Kind kind = Kind::Confirm;
        QString caption;
        Answer answer;
    };

    Answer& expect(Kind kind, const QString& caption) {
        Expected expected;
        expected.kind = kind;
        expected.caption = caption;
        script_.append(expected);
        return script_.last().answer;
    }

    class ProgressView : public ProgressPrompt {
    public:
        ProgressView(std::shared_ptr<Progress> seen, int cancelAt, std::function<void()> cancel)
            : seen_(std::move(seen)), cancelAt_(cancelAt), cancel_(std::move(cancel)) {}
        ~ProgressView() override { seen_->ended = true; }
        void advance(int done, const QString& step) override {
            seen_->labels << step;
            if (done == cancelAt_) {
                // The sequence may end, and this view go, while it is being cancelled.
                const std::function<void()> cancel = cancel_;
                cancel();
            }
        }

    private:
        std::shared_ptr<Progress> seen_;
        int cancelAt_;
        std::function<void()> cancel_;
    };

    static void failTest(const QString& fault) {
        QTest::qFail(qPrintable(fault), __FILE__, __LINE__);
    }

    QString file(Kind kind, const FileRequest& request) {
        Asked asked;
        asked.kind = kind;
        asked.caption = request.caption;
        asked.file = request;
        const std::optional<Answer> answer = next(asked);
        return answer ? answer->file : QString();
    }

    // The scripted answer to `asked`, or nothing (a fault reported) when it is not the next.
    std::optional<Answer> next(const Asked& asked) {
        asked_ << asked;
        const QString what = describe(asked.kind, asked.caption);
        if (script_.isEmpty()) {
            failure_(QStringLiteral("Unexpected prompt: %1").arg(what));
            return std::nullopt;
        }
        const Expected& expected = script_.first();
        if (expected.kind != asked.kind ||
            (!expected.caption.isEmpty() && expected.caption != asked.caption)) {
            failure_(QStringLiteral("Unexpected prompt: %1, while %2 was expected")
                         .arg(what, describe(expected.kind, expected.caption)));
            return std::nullopt;
        }
        return script_.takeFirst().answer;
    }

    Failure failure_;
    QList<Expected> script_;
    QList<Asked> asked_;
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
};

}  // namespace karvo::test
