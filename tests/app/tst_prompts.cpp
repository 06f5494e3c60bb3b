// The window's prompts: the scripted stand-in the window tests use (that it answers in order and
// reports what it was not told to expect), Qt's dialogs behind the program's own prompts with
// their captions, folders, filters and buttons, and the Debug page's browse button asking
// through them.

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "AppFixture.h"
#include "DialogPrompts.h"
#include "FileNameEdit.h"
#include "GameRuleDialog.h"
#include "RunningGamesDialog.h"

using namespace karvo;
using namespace karvo::test;

namespace {

using Buttons = UserPrompts::ConfirmButtons;

// Runs `handle` on the next modal dialog once it is on screen (inside the dialog's own loop).
// Until it has run, `handled` stays false. A watch still looking when its test function ends is
// stopped there (cleanup()), so it never answers the next one's dialog.
const QString kModalWatch = QStringLiteral("nextModalWatch");
// Polls every 10 ms for a visible modal widget. The timer is a child of qApp with a fixed object
// name, so cleanup() can find it. handled is captured by reference, so the caller's bool must
// outlive the watch.
void onNextModal(std::function<void(QWidget*)> handle, bool& handled) {
    handled = false;
    auto* look = new QTimer(qApp);
    look->setObjectName(kModalWatch);
    look->setInterval(10);
    QObject::connect(look, &QTimer::timeout, look, [look, handle, &handled] {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal widget that is not yet visible is passed over until a later tick.
        if (!modal || !modal->isVisible())
            return;
        // Stopped and scheduled for deletion before handle runs. handle may accept a dialog that
        // opens another modal loop, and in that loop this timer would otherwise fire again and
        // hand the same watch a second dialog.
        look->stop();
        look->deleteLater();
        handled = true;
        handle(modal);
    });
    look->start();
}

}  // namespace

class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // QtTest calls this after each test function. Only direct children of qApp are searched,
        // which is where onNextModal puts its timers.
        for (QTimer* watch : qApp->findChildren<QTimer*>(kModalWatch, Qt::FindDirectChildrenOnly))
            delete watch;
    }

    // ---- the scripted stand-in ------------------------------------------------------------

    void scriptAnswersInOrder() {
        QStringList faults;
        {
            // Faults are collected through the callback and checked only after the prompts object
            // is gone, because unused answers are reported when it is destroyed.
            ScriptedPrompts prompts([&faults](const QString& fault) { faults << fault; });
            prompts.expectSaveFile(QStringLiteral("Back Up Device"), QStringLiteral("/tmp/b.json"));
            prompts.expectConfirm(true);
            // The open-file expectation names no caption, and the Import Profile request below
            // still takes it without a fault.
            prompts.expectOpenFile({}, QStringLiteral("/tmp/a.json"));
            prompts.expectGameRule(QStringLiteral("Add Game"),
                                   GameRule{"Rally", "rally.exe", 0, 3});
            prompts.expectRunningGame(std::nullopt);
            prompts.expectProgress(QStringLiteral("Restore Device"), 2);

            // Asks through the UserPrompts interface, as the window does, rather than through the
            // scripted type.
            UserPrompts& asked = prompts;
            // A file request holds the caption, suggested path, filter and whether to confirm
            // overwriting. The answer is the scripted path, not the suggested one.
            QCOMPARE(asked.saveFile(nullptr, {QStringLiteral("Back Up Device"),
                                              QStringLiteral("/home/x.json"), QString(), true}),
                     QStringLiteral("/tmp/b.json"));
            QVERIFY(asked.confirm(nullptr, QStringLiteral("Sure?"), Buttons::YesCancel));
            QCOMPARE(asked.openFile(nullptr,
                                    {QStringLiteral("Import Profile"), QString(), QString(), true}),
                     QStringLiteral("/tmp/a.json"));
            QCOMPARE(asked.editGameRule(nullptr, GameRule{}, {}, QStringLiteral("Add Game")),
                     std::optional<GameRule>(GameRule{"Rally", "rally.exe", 0, 3}));
            QVERIFY(!asked.pickRunningGame(nullptr, {}).has_value());
            int cancelled = 0;
            {
                // Cancel is pressed at the script's step 2: advancing to 1 calls nothing, and
                // advancing to 2 calls the cancel function once.
                std::unique_ptr<ProgressPrompt> view = asked.progress(
                    nullptr, QStringLiteral("Restore Device"), 5, [&cancelled] { ++cancelled; });
                view->advance(1, QStringLiteral("one"));
                QCOMPARE(cancelled, 0);
                view->advance(2, QStringLiteral("two"));
                QCOMPARE(cancelled, 1);  // "Cancel" pressed at the scripted step
                QVERIFY(!prompts.progressShown().ended);
            }
            // Leaving the block destroyed the view, which marks the progress as ended. steps
            // records the 5 passed to progress, not the scripted 2.
            QCOMPARE(prompts.progressShown().title, QStringLiteral("Restore Device"));
            QCOMPARE(prompts.progressShown().steps, 5);
            QCOMPARE(prompts.progressShown().labels, (QStringList{"one", "two"}));
            QVERIFY(prompts.progressShown().ended);

            // Messages need no script.
            asked.message(nullptr, QMessageBox::Critical, QStringLiteral("Broken."));
            QCOMPARE(prompts.messages, QStringList{QStringLiteral("Broken.")});
            QCOMPARE(prompts.messageIcons, QList<QMessageBox::Icon>{QMessageBox::Critical});

            // Six prompts were asked and answered. The message is kept apart and is not counted
            // among them.
            QCOMPARE(prompts.unanswered(), 0);
            QCOMPARE(prompts.asked().size(), 6);
            // asked() records the requests as they were made, so entry 0 holds the suggested path,
            // not the scripted answer.
            QCOMPARE(prompts.asked().at(0).file.path, QStringLiteral("/home/x.json"));
            QCOMPARE(prompts.asked().at(1).text, QStringLiteral("Sure?"));
            QVERIFY(prompts.asked().at(1).buttons == Buttons::YesCancel);
        }
        QCOMPARE(faults, QStringList());
    }

    // Each mismatch is answered as cancelled and reported. A mismatched prompt does not use up the
    // scripted answer, which stays for a later prompt of its own kind.
    void scriptReportsWhatItDidNotExpect() {
        QStringList faults;
        {
            ScriptedPrompts prompts([&faults](const QString& fault) { faults << fault; });
            // Nothing scripted: answered as cancelled.
            QVERIFY(!prompts.confirm(nullptr, QStringLiteral("Sure?"), Buttons::YesNo));
            // Another kind than the next one: cancelled, and the answer stays for its own.
            prompts.expectConfirm(true);
            QCOMPARE(prompts.openFile(
                         nullptr, {QStringLiteral("Import Profile"), QString(), QString(), true}),
                     QString());
            // The confirmation answer left over by the wrong-kind open request is taken now.
            QVERIFY(prompts.confirm(nullptr, QStringLiteral("Sure?"), Buttons::YesNo));
            // Another caption than the one expected.
            prompts.expectSaveFile(QStringLiteral("Export CSV"), QStringLiteral("/tmp/x.csv"));
            // A different caption is a mismatch too, and the save-file answer stays queued, as the
            // last two faults show.
            QCOMPARE(prompts.saveFile(nullptr,
                                      {QStringLiteral("Save Picture"), QString(), QString(), true}),
                     QString());
            // An unexpected progress view still works as one, without cancelling.
            std::unique_ptr<ProgressPrompt> view =
                prompts.progress(nullptr, QStringLiteral("Back Up Device"), 3, [] {});
            QVERIFY(view);
            view->advance(1, QStringLiteral("one"));
        }
        // The faults in the order they happened. The last one is raised when the prompts object is
        // destroyed with the Export CSV answer still queued.
        QCOMPARE(faults,
                 (QStringList{
                     "Unexpected prompt: a confirmation",
                     "Unexpected prompt: an open-file dialog \"Import Profile\", while a "
                     "confirmation was expected",
                     "Unexpected prompt: a save-file dialog \"Save Picture\", while a save-file "
                     "dialog \"Export CSV\" was expected",
                     "Unexpected prompt: a progress view \"Back Up Device\", while a save-file "
                     "dialog \"Export CSV\" was expected",
                     // The answer never taken, at the end of the script.
                     "1 scripted answer(s) left unused, the first for a save-file dialog "
                     "\"Export CSV\""}));
    }

    // ---- Qt's dialogs behind the program's prompts -----------------------------------------

    void messageIsCaptionedWithTheProgramsTitle() {
        QWidget parent;
        DialogPrompts prompts;
        bool handled = false;
        // The watch is set before the blocking call. It checks the box inside the box's own loop
        // and presses Ok, which lets message() return.
        onNextModal(
            [](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), kApplicationTitle);
                QCOMPARE(box->text(), QStringLiteral("The file is gone."));
                QCOMPARE(box->icon(), QMessageBox::Critical);
                QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
                box->button(QMessageBox::Ok)->click();
            },
            handled);
        prompts.message(&parent, QMessageBox::Critical, QStringLiteral("The file is gone."));
        // handled shows the box was really shown and answered.
        QVERIFY(handled);
    }

    // For checks of an installed copy: the text goes to stderr and the program ends with 3.
    void aMessageEndsACheckedCopy() {
        // Runs the prompt in a forked child so that its exit does not end the run. The child's
        // stderr is redirected into a pipe that the parent reads.
        int out[2];
        QVERIFY(::pipe(out) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::dup2(out[1], STDERR_FILENO);
            ::alarm(10);  // a box shown instead would wait for ever
            DialogPrompts prompts;
            prompts.setFailOnMessage(true);
            prompts.message(nullptr, QMessageBox::Critical, QStringLiteral("No wheel base."));
            ::_exit(0);  // not reached
        }
        ::close(out[1]);
        // The parent closed its copy of the write end, so read returns 0 once the child exits and
        // the loop ends.
        QByteArray written;
        char buffer[256];
        for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
            written.append(buffer, got);
        ::close(out[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The child must have exited normally with status 3, not been killed by the alarm's signal
        // or ended through _exit(0).
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 3);
        QCOMPARE(written, QByteArray("Message box: No wheel base.\n"));
    }

    // Each row pairs a button set with the buttons expected on the box and its preset default.
    // NoButton lets the box have no default or Yes, while Yes/Cancel must preset Cancel.
    void confirmationButtons_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("yes");
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int yesCancel = QMessageBox::Yes | QMessageBox::Cancel;
        QTest::newRow("yes/no, yes") << int(Buttons::YesNo) << yesNo << int(QMessageBox::NoButton)
                                     << int(QMessageBox::Yes) << true;
        QTest::newRow("yes/no, no") << int(Buttons::YesNo) << yesNo << int(QMessageBox::NoButton)
                                    << int(QMessageBox::No) << false;
        QTest::newRow("yes/cancel, yes")
            << int(Buttons::YesCancel) << yesCancel << int(QMessageBox::Cancel)
            << int(QMessageBox::Yes) << true;
        QTest::newRow("yes/cancel, cancel")
            << int(Buttons::YesCancel) << yesCancel << int(QMessageBox::Cancel)
            << int(QMessageBox::Cancel) << false;
    }
    void confirmationButtons() {
        QFETCH(int, buttons);
        QFETCH(int, shown);
        QFETCH(int, defaultButton);
        QFETCH(int, pressed);
        QFETCH(bool, yes);
        QWidget parent;
        DialogPrompts prompts;
        bool handled = false;
        onNextModal(
            [=](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), kApplicationTitle);
                QCOMPARE(box->text(), QStringLiteral("Restore the wheel base?"));
                QCOMPARE(int(box->standardButtons()), shown);
                QAbstractButton* preset = box->defaultButton();
                if (defaultButton == QMessageBox::NoButton)
                    QVERIFY(!preset || preset == box->button(QMessageBox::Yes));
                else
                    QCOMPARE(preset,
                             box->button(static_cast<QMessageBox::StandardButton>(defaultButton)));
                // The row's button is pressed, and confirm() must return true only for Yes.
                box->button(static_cast<QMessageBox::StandardButton>(pressed))->click();
            },
            handled);
        QCOMPARE(prompts.confirm(&parent, QStringLiteral("Restore the wheel base?"),
                                 static_cast<Buttons>(buttons)),
                 yes);
        QVERIFY(handled);
    }

    // The rows are open, save with a question before replacing, and save to a file that is
    // appended to, where no replace question may appear.
    void fileDialogs_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("confirmOverwrite");
        QTest::newRow("open") << false << true;
        QTest::newRow("save") << true << true;
        QTest::newRow("save, appended to") << true << false;
    }
    void fileDialogs() {
        QFETCH(bool, save);
        QFETCH(bool, confirmOverwrite);
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("Rally.json"));
        // Rally.json is created beforehand, so a save that confirms overwriting has a file to ask
        // about.
        QFile existing(chosen);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // Save suggests Profile 1.json inside the folder and open suggests the folder itself; in
        // both cases the dialog must open on that folder. The filter string splits at ;; into two
        // name filters.
        const UserPrompts::FileRequest request{
            save ? QStringLiteral("Export Profile") : QStringLiteral("Import Profile"),
            save ? folder.filePath(QStringLiteral("Profile 1.json")) : folder.path(),
            QStringLiteral("Profile files (*.json);;All files (*)"), confirmOverwrite};
        QWidget parent;
        DialogPrompts prompts;
        bool handled = false;
        onNextModal(
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), request.caption);
                QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
                QCOMPARE(dialog->nameFilters(),
                         (QStringList{"Profile files (*.json)", "All files (*)"}));
                QCOMPARE(dialog->acceptMode(),
                         save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
                QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), !confirmOverwrite);
                if (save)  // the suggested name is filled in
                    QCOMPARE(dialog->selectedFiles().value(0),
                             folder.filePath(QStringLiteral("Profile 1.json")));
                // The name typed into the dialog's name field, as a user does. selectFile() would
                // not do: it leaves the field alone while the field has the keyboard focus (not
                // to overwrite what the user is typing), which it has once the platform has
                // activated the dialog; Qt 6.8's offscreen platform often has by now.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(QFileInfo(chosen).fileName());
                if (save && confirmOverwrite) {
                    // Replacing the existing file is asked about: answered "Yes".
                    onNextModal(
                        [](QWidget* question) {
                            auto* box = qobject_cast<QMessageBox*>(question);
                            QVERIFY(box);
                            box->button(QMessageBox::Yes)->click();
                        },
                        overwriteAsked_);
                }
                // Accepting runs the overwrite question in a nested loop. There the second watch
                // answers it and sets overwriteAsked_, a member that outlives this handler.
                static_cast<QDialog*>(dialog)->accept();  // public in QDialog
            },
            handled);
        // Reset before each call because the member keeps its value across data rows, and in rows
        // that start no overwrite watch it must read false.
        overwriteAsked_ = false;
        const QString path =
            save ? prompts.saveFile(&parent, request) : prompts.openFile(&parent, request);
        QVERIFY(handled);
        QCOMPARE(overwriteAsked_, save && confirmOverwrite);
        QCOMPARE(path, chosen);

        // Cancelled: no file.
        onNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }, handled);
        // A second watch rejects the dialog, so the result is an empty path. handled is reused,
        // since onNextModal sets it back to false.
        QCOMPARE(save ? prompts.saveFile(&parent, request) : prompts.openFile(&parent, request),
                 QString());
        QVERIFY(handled);
    }

    void progressDialogFollowsTheSequence() {
        QWidget parent;
        DialogPrompts prompts;
        int cancelled = 0;
        {
            std::unique_ptr<ProgressPrompt> view = prompts.progress(
                &parent, QStringLiteral("Back Up Device"), 12, [&cancelled] { ++cancelled; });
            // The dialog is a child of the parent and is found by its object name, which lets the
            // checks below see it destroyed along with the view.
            auto* dialog = parent.findChild<QProgressDialog*>(QStringLiteral("transferProgress"));
            QVERIFY(dialog);
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Back Up Device"));
            QCOMPARE(dialog->windowModality(), Qt::WindowModal);
            QCOMPARE(dialog->maximum(), 12);
            view->advance(3, QStringLiteral("Reading profile 2"));
            // The label gets an ellipsis appended, and the value follows the step given, 3 of 12.
            QCOMPARE(dialog->labelText(), QStringLiteral("Reading profile 2\u2026"));
            QCOMPARE(dialog->value(), 3);
            auto* cancel = dialog->findChild<QPushButton*>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
            // Pressing Cancel calls the cancel function once and hides the dialog, but the dialog
            // object stays until the view is destroyed.
            cancel->click();
            QCOMPARE(cancelled, 1);
            // Hidden by the press; destroyed once the sequence has ended.
            QVERIFY(!dialog->isVisible());
            QVERIFY(parent.findChild<QProgressDialog*>());
        }
        QVERIFY(!parent.findChild<QProgressDialog*>());
    }

    void gamePickersAreTheGamesDialogs() {
        QWidget parent;
        DialogPrompts prompts;
        bool handled = false;
        // Both pickers open the games dialogs, and rejecting either one gives an empty result.
        onNextModal(
            [](QWidget* modal) {
                QVERIFY(qobject_cast<GameRuleDialog*>(modal));
                QCOMPARE(modal->windowTitle(), QStringLiteral("Edit Game"));
                qobject_cast<QDialog*>(modal)->reject();
            },
            handled);
        QVERIFY(!prompts.editGameRule(&parent, GameRule{"Rally", "rally.exe", 0, 3}, {},
                                      QStringLiteral("Edit Game")));
        QVERIFY(handled);

        onNextModal(
            [](QWidget* modal) {
                QVERIFY(qobject_cast<RunningGamesDialog*>(modal));
                qobject_cast<QDialog*>(modal)->reject();
            },
            handled);
        QVERIFY(!prompts.pickRunningGame(&parent, {}));
        QVERIFY(handled);
    }

    // ---- the window asks through its prompts ------------------------------------------------

    void debugLogBrowseAsksThroughThePrompts() {
        // The fixture scripts the window's prompts, so the browse button's save-file request is
        // answered without a dialog.
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        FileNameEdit& selector = *f.w().ui.debugPage->LogfileSelector;
        selector.setText(QStringLiteral("wheel.log"));
        const QString chosen = f.dir.filePath(QStringLiteral("logs/wheel.log"));
        f.prompts.expectSaveFile({}, chosen);
        selector.browseButton()->click();
        QCOMPARE(selector.text(), chosen);
        const UserPrompts::FileRequest& asked = f.prompts.asked().value(0).file;
        // The relative name in the field is suggested as an absolute path in the current folder.
        QCOMPARE(asked.path, QDir::current().absoluteFilePath(QStringLiteral("wheel.log")));
        QVERIFY(!asked.confirmOverwrite);  // the log is appended to
    }

private:
    // Set by the nested watch in fileDialogs(). It is a member rather than a local, so it outlives
    // the handler that starts that watch.
    bool overwriteAsked_ = false;
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
