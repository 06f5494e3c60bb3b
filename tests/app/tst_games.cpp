// The "Games" page and per-game switching in the real window on the simulated wheel base: the
// rules edited from the page, the rules file followed on disk, and a real child process started
// under a game's name loading its profile, with the window shown or hidden.

#include <QComboBox>
#include <QProcess>

#include "AppFixture.h"
#include "GameRuleDialog.h"
#include "GamesController.h"
#include "GamesFile.h"
#include "GamesPage.h"
#include "RunningGamesDialog.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// The profile loads the base received, as "Load-<slot>".
QStringList loadsReceived(const WheelBaseFirmware& firmware) {
    QStringList names;
    // Reports whose byte 3 is 2 are taken as loads, and byte 2 supplies the slot. Slot numbers
    // differ from profile numbers: in the tests below, Profile 3 arrives as Load-8 and Profile 1
    // as Load-6.
    for (const QByteArray& r : firmware.receivedReports()) {
        if (static_cast<quint8>(r[3]) == 2)
            names << "Load-" + QString::number(static_cast<quint8>(r[2]));
    }
    return names;
}

// The game lines of the log view, without their time.
QStringList gameLines(const AppFixture& f) {
    QStringList lines;
    for (const QString& line : f.logLines()) {
        // For a line such as "[t] Game started: Rally", mid(text + 2) skips the "] " and keeps
        // "Game started: Rally"; text > 0 skips a match at the very start of a line.
        const qsizetype text = line.indexOf(QLatin1String("] Game "));
        if (text > 0)
            lines << line.mid(text + 2);
    }
    return lines;
}

// The names of the rules the rule editor was given as the others.
QStringList otherNames(const ScriptedPrompts::Asked& asked) {
    QStringList names;
    for (const GameRule& other : asked.otherRules)
        names << other.name;
    return names;
}

GamesConfig gamesFile(AppFixture& f) {
    // Reads what the window wrote to disk in the fixture's folder, not what it holds in memory.
    return GamesFile::load(f.dir.filePath("games.json"));
}

// A copy of sleep named like a game, so that its first command-line argument ends in that name.
class GameProcess {
public:
    // The file is made readable and executable by its owner only. The argument 60 keeps it running
    // far longer than any test needs.
    GameProcess(const QString& folder, const QString& name) : path_(folder + u'/' + name) {
        QFile::copy(QStringLiteral("/bin/sleep"), path_);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        process_.start(path_, {QStringLiteral("60")});
    }
    // Killing in the destructor means a test that fails midway leaves no process behind.
    ~GameProcess() { stop(); }
    bool started() { return process_.waitForStarted(); }
    void stop() {
        // Returning early when nothing runs makes stop() safe to call before the destructor calls
        // it again.
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        // Waiting for the process to end means the next /proc scan no longer sees it.
        process_.waitForFinished();
    }

private:
    QString path_;
    QProcess process_;
};

}  // namespace

class TestGames : public QObject {
    Q_OBJECT

private slots:
    void pageEditsTheRulesFile() {
        AppFixture f;
        GamesPage& page = *f.w().ui.gamesPage;
        // Every control of the page must carry an object name.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 page.chkGamesEnabled, page.cGamesDefault, page.tblGames, page.btnGameAdd,
                 page.btnGameEdit, page.btnGameRemove, page.btnGameAddRunning, page.lblGamesFile})
            QVERIFY(!control->objectName().isEmpty());
        // The fixture's folder is not under HOME here, so the label shows the full path.
        QVERIFY(page.lblGamesFile->text().contains(f.dir.filePath("games.json")));
        QVERIFY(!page.btnGameEdit->isEnabled());

        // Each expectGameRule scripts the answer to the next rule editor titled "Add Game";
        // nullopt stands for Cancel.
        f.prompts.expectGameRule("Add Game", GameRule{"Rally", "rally.exe", 0, 3});
        page.btnGameAdd->click();
        f.prompts.expectGameRule("Add Game", GameRule{"Dirt", {}, 244210, 4});
        page.btnGameAdd->click();
        // asked() records every prompt in order. The second Add was given the first rule among the
        // others, so the editor could check for clashes.
        QCOMPARE(otherNames(f.prompts.asked().at(1)), QStringList{"Rally"});
        QCOMPARE(gamesFile(f).rules,
                 (QList<GameRule>{{"Rally", "rally.exe", 0, 3}, {"Dirt", {}, 244210, 4}}));
        QCOMPARE(page.tblGames->rowCount(), 2);
        // Dirt has no executable, so its row is labelled by its Steam app.
        QCOMPARE(page.tblGames->item(1, GamesPage::RecognisedByColumn)->text(),
                 QStringLiteral("Steam app 244210"));
        QCOMPARE(page.tblGames->item(1, GamesPage::ProfileColumn)->text(),
                 QStringLiteral("Profile 4"));

        // Cancelled: nothing changes.
        f.prompts.expectGameRule("Add Game", std::nullopt);
        page.btnGameAdd->click();
        QCOMPARE(gamesFile(f).rules.size(), 2);

        // The selected row decides which rule Edit replaces. The editor receives that rule as its
        // start and only the other rules to check against.
        page.tblGames->selectRow(0);
        f.prompts.expectGameRule("Edit Game", GameRule{"Rally Pro", "rally.exe", 0, 5});
        page.btnGameEdit->click();
        QCOMPARE(f.prompts.asked().last().initialRule, (GameRule{"Rally", "rally.exe", 0, 3}));
        QCOMPARE(otherNames(f.prompts.asked().last()), QStringList{"Dirt"});
        QCOMPARE(gamesFile(f).rules.at(0), (GameRule{"Rally Pro", "rally.exe", 0, 5}));

        page.tblGames->selectRow(1);
        // Remove deletes the selected row, Dirt, without asking; no box appears.
        page.btnGameRemove->click();
        QCOMPARE(gamesFile(f).rules, (QList<GameRule>{{"Rally Pro", "rally.exe", 0, 5}}));

        // setCurrentIndex does not emit activated, which QComboBox emits only on a user's pick, so
        // the test emits it itself. Index 2 is stored as defaultProfile 2.
        page.cGamesDefault->setCurrentIndex(2);
        emit page.cGamesDefault->activated(2);
        QCOMPARE(gamesFile(f).defaultProfile, std::optional<int>(2));
        // Below the home folder, the file is named as a shell would name it.
        const QByteArray home = qgetenv("HOME");
        // HOME points at the fixture folder only while the click rewrites the file, so the label
        // is built under it; the old value is restored right after.
        qputenv("HOME", QFile::encodeName(f.dir.path()));
        page.chkGamesEnabled->click();
        qputenv("HOME", home);
        QVERIFY(!gamesFile(f).enabled);
        QCOMPARE(page.lblGamesFile->text(), QStringLiteral("Rules are kept in ~/games.json"));
        // No message box appeared during the whole sequence.
        QVERIFY(f.boxes.isEmpty());
    }

    void addRunningGameOffersTheUsersProcesses() {
        AppFixture f;
        // Index 1 is Profile 2, which becomes the profile of the rule offered to the editor.
        f.w().setSelectedProfileIndex(1);
        ProcessInfo proton;
        proton.executableName = "Rally Pro.EXE";
        proton.steamAppIds = {244210};
        f.prompts.expectRunningGame(proton);
        // Offered as the rule editor's start; taken as it is.
        f.prompts.expectGameRule("Add Game", GameRule{"Rally Pro", {}, 244210, 2});
        // The click first asks for a running process (asked 0, with the list offered), then opens
        // the rule editor (asked 1, with its start).
        f.w().ui.gamesPage->btnGameAddRunning->click();
        const QList<ProcessInfo> offered = f.prompts.asked().value(0).processes;
        // The list comes from the real processes, so it must include this test binary under its
        // own executable name.
        QVERIFY(std::any_of(offered.begin(), offered.end(), [](const ProcessInfo& p) {
            return p.pid == QCoreApplication::applicationPid() && p.executableName == "tst_games";
        }));
        const GameRule initial = f.prompts.asked().value(1).initialRule;
        // The offered name drops ".EXE" from "Rally Pro.EXE". Recognition is by Steam app, with no
        // executable, and the profile comes from the selection.
        QCOMPARE(initial, (GameRule{"Rally Pro", {}, 244210, 2}));
        QCOMPARE(gamesFile(f).rules, QList<GameRule>{initial});
    }

    // Two rules for one game would start it twice: the window refuses the second, whether it
    // comes from "Add Game…", "Edit…" or "Add Running Game…", and says why.
    void aSecondRuleForTheSameGameIsRefused() {
        AppFixture f;
        GamesConfig config;
        config.rules = {{"Rally", "rally.exe", 0, 3}, {"Dirt", {}, 244210, 4}};
        // Stored straight through the watcher, without the page.
        f.w().games->watcher().store(config);
        GamesPage& page = *f.w().ui.gamesPage;
        ProcessInfo proton;
        proton.executableName = "DirtRally.exe";
        proton.steamAppIds = {244210};

        // The expected message shows that "RALLY" counts as the same executable as rally.exe, so
        // case and the ".exe" ending are ignored.
        f.prompts.expectGameRule("Add Game", GameRule{"Rally again", "RALLY", 0, 1});
        page.btnGameAdd->click();
        f.prompts.expectRunningGame(proton);
        f.prompts.expectGameRule("Add Game", GameRule{"DirtRally", {}, 244210, 2});
        page.btnGameAddRunning->click();
        page.tblGames->selectRow(1);
        // Dirt, edited to recognise Rally.exe, would clash with rule 0, so the edit is refused as
        // well.
        f.prompts.expectGameRule("Edit Game", GameRule{"Dirt", "Rally.exe", 0, 4});
        page.btnGameEdit->click();
        QCOMPARE(f.boxes,
                 (QStringList{"The rule \"Rally again\" was not stored: the rule \"Rally\" "
                              "already recognises executable rally.exe.",
                              "The rule \"DirtRally\" was not stored: the rule \"Dirt\" "
                              "already recognises Steam app 244210.",
                              "The rule \"Dirt\" was not stored: the rule \"Rally\" "
                              "already recognises executable rally.exe."}));
        // None of the three refused answers reached the file.
        QCOMPARE(gamesFile(f), config);

        // A rule edited keeps its own game.
        f.boxes.clear();
        page.tblGames->selectRow(0);
        // A rule is not checked against itself, so rule 0 may change to RALLY.EXE.
        const GameRule answer{"Rally", "RALLY.EXE", 0, 5};
        f.prompts.expectGameRule("Edit Game", answer);
        page.btnGameEdit->click();
        QVERIFY(f.boxes.isEmpty());
        QCOMPARE(gamesFile(f).rules.at(0), answer);
    }

    void anUnusableFileIsNamedAndKept() {
        AppFixture f;
        const QString path = f.dir.filePath("games.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Profile 6 lies outside the valid range of 1 to 5.
        file.write(R"({"rules": [{"name": "A", "executable": "a", "profile": 6}]})");
        file.close();
        GamesPage& page = *f.w().ui.gamesPage;
        const QString message = path + ": rules[0].profile: 6 is out of range (1 to 5)";
        // The watcher picks up the written file later, so this is polled.
        QTRY_VERIFY(page.lblGamesFile->text().contains(message));
        // With its controls disabled, the page cannot write over the unusable file.
        QVERIFY(!page.btnGameAdd->isEnabled());
        QVERIFY(!page.chkGamesEnabled->isEnabled());
        // The same message appears in the log view and in application.log in the working folder.
        QVERIFY(f.logLines().last().endsWith(message));
        QVERIFY(f.fileInCwd("application.log").contains(message.toUtf8()));
    }

    // A real process under a game's name, scanned through the real /proc: its profile is
    // selected and loaded as a user would, with the window hidden as in the tray.
    void aRealGameSwitchesProfiles() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        GamesConfig config;
        config.defaultProfile = 1;
        config.rules = {{"Rally", "rally", 0, 3}};
        // The file is written behind the window's back, and the watcher must notice the change on
        // disk.
        GamesFile::save(f.dir.filePath("games.json"), config);  // as the command line would
        QTRY_COMPARE(f.w().games->watcher().config(), config);
        f.w().hide();
        // Cleared so that only loads caused by the game are counted.
        f.firmware->clearReceived();

        // The process is named "Rally.exe" while the rule says "rally", so the match ignores case
        // and the ending.
        GameProcess game(f.dir.path(), "Rally.exe");
        QVERIFY(game.started());
        // Scanning now instead of waiting for the watcher's own scan.
        f.w().games->watcher().scanNow();
        // The rule's Profile 3 becomes the zero-based index 2, which reaches the base as Load-8.
        QCOMPARE(f.w().selectedProfileIndex(), 2);
        QCOMPARE(loadsReceived(*f.firmware), QStringList{"Load-8"});
        QCOMPARE(gameLines(f), QStringList{"Game started: Rally, loading Profile 3"});
        QVERIFY(f.fileInCwd("application.log")
                    .contains("] Game started: Rally, loading Profile 3\r\n"));
        // The selected index is also stored in the settings.
        QVERIFY(f.settingsFile().contains("ActiveProfile=2"));
        QCOMPARE(f.w().ui.gamesPage->tblGames->item(0, GamesPage::StateColumn)->text(),
                 QStringLiteral("Running"));

        game.stop();
        f.w().games->watcher().scanNow();
        // The load waits in the window's queue until the one before has been answered.
        QTRY_COMPARE(f.w().selectedProfileIndex(), 0);
        QTRY_COMPARE(loadsReceived(*f.firmware), (QStringList{"Load-8", "Load-6"}));
        QCOMPARE(gameLines(f).last(), QStringLiteral("Game ended: Rally, loading Profile 1"));
        QVERIFY(f.boxes.isEmpty());
    }

    void aProfileLoadedByHandDuringAGameHolds() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        GamesConfig config;
        config.defaultProfile = 2;
        config.rules = {{"Rally", "rally", 0, 3}};
        f.w().games->watcher().store(config);
        GameProcess game(f.dir.path(), "rally");
        QVERIFY(game.started());
        f.w().games->watcher().scanNow();
        // Here the switch takes effect within scanNow, with no polling needed.
        QCOMPARE(f.w().selectedProfileIndex(), 2);

        // The user loads Profile 2 while the game runs; the game's end then has nothing to load.
        f.w().setSelectedProfileIndex(1);
        f.w().ui.basePage->btnLoadProfile->click();
        // Cleared after the manual load, so only a load caused by the game's end would count.
        f.firmware->clearReceived();
        game.stop();
        f.w().games->watcher().scanNow();
        QCOMPARE(gameLines(f).last(), QStringLiteral("Game ended: Rally"));
        QVERIFY(loadsReceived(*f.firmware).isEmpty());
        // The manual choice stays selected after the game ends.
        QCOMPARE(f.w().selectedProfileIndex(), 1);
    }

    void ruleDialogChecksWhatItTakes() {
        // The initial rule's profile 2 selects combo index 1, and recognition by executable is the
        // default.
        GameRuleDialog dialog(GameRule{"", "", 0, 2},
                              {GameRule{"Dirt", "dirt.exe", 0, 1}, GameRule{"Kart", {}, 440, 1}},
                              "Add Game");
        QCOMPARE(dialog.cGameProfile->currentIndex(), 1);
        QVERIFY(dialog.rbGameExecutable->isChecked());
        QVERIFY(!dialog.edtGameSteamAppId->isEnabled());
        // "DIRT" clashes with the rule "Dirt", so names are compared regardless of case.
        dialog.edtGameName->setText("DIRT");
        dialog.edtGameExecutable->setText("dirt.exe");
        dialog.accept();
        // With a problem found, accept() leaves the dialog open, so its result stays Rejected and
        // the reason is shown.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.lblGameProblem->text(), QStringLiteral("Another rule is named \"DIRT\"."));
        dialog.edtGameName->setText("Rally");
        // "DIRT" is taken as the same executable as dirt.exe.
        dialog.edtGameExecutable->setText("DIRT");
        dialog.accept();
        QCOMPARE(dialog.lblGameProblem->text(),
                 QStringLiteral("The rule \"Dirt\" already recognises executable dirt.exe."));
        // Anything that looks like a path, Windows style included, is refused.
        dialog.edtGameExecutable->setText("Z:\\rally.exe");
        dialog.accept();
        QCOMPARE(dialog.lblGameProblem->text(),
                 QStringLiteral("The executable must be a file name, not a path."));
        // Choosing Steam enables the app ID field; an empty ID fails the 1 to 4294967295 range
        // check.
        dialog.rbGameSteam->setChecked(true);
        QVERIFY(dialog.edtGameSteamAppId->isEnabled());
        dialog.accept();
        QCOMPARE(dialog.lblGameProblem->text(),
                 QStringLiteral("The Steam app ID must be a number from 1 to 4294967295."));
        dialog.edtGameSteamAppId->setText("440");
        dialog.accept();
        QCOMPARE(dialog.lblGameProblem->text(),
                 QStringLiteral("The rule \"Kart\" already recognises Steam app 440."));
        dialog.edtGameSteamAppId->clear();
        // The field accepts only digits, so the typed "x" is dropped.
        QTest::keyClicks(dialog.edtGameSteamAppId, "24x4210");
        QCOMPARE(dialog.edtGameSteamAppId->text(), QStringLiteral("244210"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // With Steam chosen, the rule carries no executable, even though the executable field
        // still holds text.
        QCOMPARE(dialog.rule(), (GameRule{"Rally", {}, 244210, 2}));
    }

    void runningGamesDialogListsEachProgramOnce() {
        const auto process = [](qint64 pid, const QString& exe, QList<quint64> ids) {
            ProcessInfo p;
            p.pid = pid;
            p.executableName = exe;
            p.firstArgument = "/x/" + exe;
            p.steamAppIds = ids;
            return p;
        };
        // Five processes become three rows: the two bash share one, and the nameless one gets
        // none. rally.exe, which has a Steam app, comes first, then Alpha.
        RunningGamesDialog dialog({process(1, "bash", {}), process(2, "rally.exe", {244210}),
                                   process(3, "bash", {}), process(4, "", {}),
                                   process(5, "Alpha", {})});
        QTableWidget* table = dialog.tblProcesses;
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, RunningGamesDialog::ExecutableColumn)->text(),
                 QStringLiteral("rally.exe"));
        QCOMPARE(table->item(0, RunningGamesDialog::SteamColumn)->text(), QStringLiteral("244210"));
        QCOMPARE(table->item(1, RunningGamesDialog::ExecutableColumn)->text(),
                 QStringLiteral("Alpha"));
        // With no row selected, picked() returns nothing.
        QVERIFY(!dialog.picked());
        // The filter ignores case, so "ALP" hides rally.exe and keeps Alpha.
        dialog.edtProcessFilter->setText("ALP");
        QVERIFY(table->isRowHidden(0));
        QVERIFY(!table->isRowHidden(1));
        table->selectRow(1);
        // picked() returns the process behind the selected row.
        QCOMPARE(dialog.picked()->pid, 5);
    }

    // The desktop's and the compatibility layer's helpers come after the user's applications,
    // hidden until "Show all" is ticked; the name a process gives itself is shown beside.
    void runningGamesDialogHidesHelpers() {
        QList<ProcessInfo> processes;
        qint64 pid = 0;
        for (const char* argument :
             {"/usr/bin/dbus-daemon", "Z:\\windows\\system32\\services.exe", "/usr/bin/bash",
              "/home/u/.steam/ubuntu12_64/steamwebhelper", "/usr/libexec/at-spi2-registryd",
              "/usr/libexec/xdg-desktop-portal", "C:\\windows\\system32\\winedevice.exe",
              "/usr/libexec/gvfsd-fuse", "Z:\\games\\rally\\rally.exe", "/usr/bin/wineserver",
              "/usr/bin/kwin_wayland", "/opt/Alpha"}) {
            ProcessInfo p;
            p.pid = ++pid;
            p.firstArgument = QString::fromUtf8(argument);
            p.executableName = executableNameOf(p.firstArgument);
            // Limited to 15 characters, the way Linux reports a process's own name.
            p.name = p.executableName.left(15);
            if (p.executableName == "rally.exe")
                p.steamAppIds = {244210};
            processes << p;
        }
        RunningGamesDialog dialog(processes);
        QTableWidget* table = dialog.tblProcesses;
        const auto shown = [table] {
            QStringList names;
            for (int row = 0; row < table->rowCount(); ++row) {
                if (!table->isRowHidden(row))
                    names << table->item(row, RunningGamesDialog::ExecutableColumn)->text();
            }
            return names;
        };
        QVERIFY(!dialog.chkShowAllProcesses->isChecked());
        // Only the user's programs show by default, in the same order as above.
        QCOMPARE(shown(), (QStringList{"rally.exe", "Alpha", "bash"}));
        QCOMPARE(table->item(0, RunningGamesDialog::NameColumn)->text(),
                 QStringLiteral("rally.exe"));
        // Row 4 is a hidden helper, and selecting a hidden row picks nothing.
        table->selectRow(4);
        QVERIFY(!dialog.picked());

        dialog.chkShowAllProcesses->setChecked(true);
        // Once shown, the helpers follow the user's programs in alphabetical order.
        QCOMPARE(shown(),
                 (QStringList{"rally.exe", "Alpha", "bash", "at-spi2-registryd", "dbus-daemon",
                              "gvfsd-fuse", "kwin_wayland", "services.exe", "steamwebhelper",
                              "winedevice.exe", "wineserver", "xdg-desktop-portal"}));
        table->selectRow(4);
        QCOMPARE(dialog.picked()->executableName, QStringLiteral("dbus-daemon"));
        // The filter applies to the helpers as well.
        dialog.edtProcessFilter->setText("WINE");
        QCOMPARE(shown(), (QStringList{"winedevice.exe", "wineserver"}));
        // Unticking hides the helpers again, and the filter hides everything else, so no row is
        // left.
        dialog.chkShowAllProcesses->setChecked(false);
        QVERIFY(shown().isEmpty());
    }
};

// QTEST_MAIN supplies main(), and the moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(TestGames)
#include "tst_games.moc"
