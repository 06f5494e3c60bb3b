// What a newcomer meets: the banner while no wheel base can be used and its two buttons, the
// simulated copy's title, the user guide, About, Preferences, the tray's tick on the active
// profile and where the file dialogs open.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBrowser>

#include "AboutDialog.h"
#include "AppFixture.h"
#include "Autostart.h"
#include "DeviceAccessInstaller.h"
#include "FileDialogFolder.h"
#include "FixedSetupProbe.h"
#include "GamesPage.h"
#include "GuideController.h"
#include "HelpWindow.h"
#include "NoBasePanel.h"
#include "PreferencesDialog.h"
#include "ProfileFileActions.h"
#include "SetupCheckDialog.h"
#include "TamselConfig.h"
#include "Translations.h"
#include "TrayIcon.h"

using namespace karvo;
using namespace karvo::test;

namespace {

using State = NoBasePanel::State;

NoBasePanel& panel(AppFixture& f) {
    return *f.w().ui.basePage->noBasePanel;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ticked entries of the tray icon's profile list.
QList<int> trayTicks(AppFixture& f) {
    QList<int> ticked;
    const QList<QAction*> entries = f.w().tray->profileActions();
    for (int index = 0; index < entries.size(); ++index)
        if (entries[index]->isChecked())
            ticked << index;
    return ticked;
}

template <typename Window>
Window* opened(AppFixture& f, const char* name) {
    return f.w().findChild<Window*>(QString::fromLatin1(name));
}

}  // namespace

class TestGuide : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Autostart entries and the documents folder land in a home of the test's own.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    void cleanup() { qunsetenv("KARVO_LAUNCHER"); }

    void bannerFollowsTheWheelBase() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        // Nothing is said before the first search has ended.
        QCOMPARE(panel(f).state(), State::Hidden);
        QTRY_COMPARE(panel(f).state(), State::NoBase);
        QVERIFY(!panel(f).isHidden());
        QCOMPARE(panel(f).title(), QStringLiteral("No wheel base found"));
        QVERIFY(panel(f).lblNoBaseText->text().contains(QStringLiteral("plugged in by USB")));
        QVERIFY(!panel(f).btnCheckSetup->accessibleName().isEmpty());
        QVERIFY(!panel(f).btnTrySimulated->accessibleName().isEmpty());

        // Plugged in: the banner goes; unplugged: it comes back.
        const QString path = f.sim->plugWheelBase();
        QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
        QTRY_COMPARE(panel(f).state(), State::Hidden);
        QVERIFY(panel(f).isHidden());
        f.sim->unplug(path);
        QTRY_COMPARE(panel(f).state(), State::NoBase);
        QVERIFY(!panel(f).isHidden());
    }

    void bannerSaysWhenTheBaseCannotBeOpened() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        QTRY_COMPARE(panel(f).state(), State::NoBase);
        f.sim->setNotifications(false);
        const QString path = f.sim->plugWheelBase();
        f.sim->setAccessDenied(path, true);
        f.sim->setNotifications(true);
        f.w().link->runPass();
        QCOMPARE(panel(f).state(), State::NoAccess);
        QCOMPARE(panel(f).title(), QStringLiteral("The wheel base cannot be opened"));
        // It points to the check, which says why and offers the fix.
        QVERIFY(panel(f).lblNoBaseText->text().contains(
            QStringLiteral("&quot;Check Setup\u2026&quot; says why and what to do")));
    }

    void checkSetupListsTheChecksAndOffersFixOnlyWhenItApplies() {
        // A base plugged in whose node this user may not open: the rule is missing.
        FixedSetupProbe machine = FixedSetupProbe::working();
        const auto withoutRule = [&machine] {
            machine = FixedSetupProbe::working();
            machine.rules.clear();
            HidNodeFacts& node = machine.nodes.first();
            node.readable = node.writable = node.uaccessTag = false;
        };
        withoutRule();
        int checks = 0;
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        f.w().guide->setSetupProbeFactory([&]() -> std::unique_ptr<SetupProbe> {
            ++checks;
            return std::make_unique<FixedSetupProbe>(machine);
        });
        QTRY_COMPARE(panel(f).state(), State::NoBase);
        panel(f).btnCheckSetup->click();
        auto* dialog = opened<SetupCheckDialog>(f, "setupCheck");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(checks, 1);
        // A copy on the simulated base says that the check is about a real one.
        QVERIFY(dialog->lblSetupNote->isVisible());
        QVERIFY(dialog->lblSetupNote->text().contains(QStringLiteral("simulated wheel base")));

        // Every check in order, its state as a badge with a name and as text.
        const QStringList ids = {"usb",         "hidraw",         "access",
                                 "in-use",      "force-feedback", "logind",
                                 "session-bus", "tray",           "notifications"};
        QStringList rows;
        for (const QFrame* row :
             dialog->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^checkRow_"))))
            rows << row->objectName().mid(9);
        QCOMPARE(rows, ids);
        const auto badge = [dialog](const char* id) {
            return dialog->findChild<QLabel*>(QStringLiteral("lblCheckState_") + id)
                ->accessibleName();
        };
        QCOMPARE(badge("usb"), QStringLiteral("OK"));
        QCOMPARE(badge("access"), QStringLiteral("Problem"));
        QCOMPARE(badge("in-use"), QStringLiteral("Not checked"));
        const auto title = [dialog](const char* id) {
            return dialog->findChild<QLabel*>(QStringLiteral("lblCheckTitle_") + id);
        };
        QCOMPARE(title("access")->accessibleName(),
                 QStringLiteral("Access to the device node: Problem"));
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("lblCheckAdvice_access"))
                    ->text()
                    .contains(QStringLiteral("karvo-wheel doctor --fix")));
        QVERIFY(dialog->lblSetupSummary->text().contains(
            QStringLiteral("the device access rule is not installed.")));
        QVERIFY(dialog->btnFix->isEnabled());

        // The rule is there but not applied: installing it again is not the fix.
        machine.rules[f.w().deviceAccess->paths().packagedRule] = {true, true, {}};
        dialog->btnCheckAgain->click();
        QCOMPARE(checks, 2);
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("lblCheckFinding_access"))
                    ->text()
                    .contains(QStringLiteral("udev has not applied the rule")));
        QVERIFY(!dialog->btnFix->isEnabled());
        // Nothing wrong: nothing to fix.
        machine = FixedSetupProbe::working();
        dialog->btnCheckAgain->click();
        QVERIFY(!dialog->btnFix->isEnabled());
        QVERIFY(dialog->lblSetupSummary->text().contains(
            QStringLiteral("Nothing keeps the wheel base from being used.")));

        // "Fix" runs the window's installer and checks again when it has ended (declined here).
        withoutRule();
        dialog->btnCheckAgain->click();
        QVERIFY(dialog->btnFix->isEnabled());
        f.w().deviceAccess->setConfirm([](const QString&) { return false; });
        const int before = checks;
        dialog->btnFix->click();
        QCOMPARE(checks, before + 1);
        QVERIFY(!f.boxes.isEmpty());
        QVERIFY(f.boxes.last().startsWith(QStringLiteral(
            "The device access rule was not installed: the installation was declined.")));
        QVERIFY(dialog->btnFix->isEnabled());

        // Help → "Check Setup…" and the banner's button show the same one, checked again.
        f.w().ui.CheckSetup->trigger();
        QCOMPARE(checks, before + 2);
        QCOMPARE(f.w().findChildren<SetupCheckDialog*>(QStringLiteral("setupCheck")).size(), 1);

        // The open check follows the base coming.
        machine = FixedSetupProbe::working();
        f.sim->plugWheelBase();
        QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
        QVERIFY(checks > before + 2);
        QVERIFY(!dialog->btnFix->isEnabled());
    }

    void trySimulatedStartsTheProgramAgain_data() {
        QTest::addColumn<QString>("launcher");
        QTest::newRow("build tree") << QString();
        QTest::newRow("installed") << QStringLiteral("/usr/bin/karvo-wheel-config");
    }
    void trySimulatedStartsTheProgramAgain() {
        QFETCH(QString, launcher);
        if (!launcher.isEmpty())
            qputenv("KARVO_LAUNCHER", launcher.toLocal8Bit());
        QStringList started;
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        f.w().guide->setProgramStarter(
            [&started](const QString& program, const QStringList& arguments, QString*) {
                started << program << arguments;
                return true;
            });
        QTRY_COMPARE(panel(f).state(), State::NoBase);
        panel(f).btnTrySimulated->click();
        const QString program =
            launcher.isEmpty() ? QCoreApplication::applicationFilePath() : launcher;
        QCOMPARE(started, (QStringList{program, QStringLiteral("--simulate")}));
        QVERIFY(f.boxes.isEmpty());
    }

    void aSimulatedCopyThatCannotStartSaysWhy() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        f.w().guide->setProgramStarter([](const QString&, const QStringList&, QString* error) {
            *error = QStringLiteral("No such file or directory");
            return false;
        });
        f.w().guide->trySimulatedWheelBase();
        QCOMPARE(f.boxes, QStringList{QStringLiteral("The simulated wheel base could not be "
                                                     "started: No such file or directory.")});
    }

    // The simulated copy names its own files in About: its settings and the simulated base's
    // state, beside each other.
    void aboutNamesTheSimulatedCopysFiles() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}},
                     QStringLiteral("/state/simulated/wheel-base.state"));
        GuideController::markSimulated(f.w());
        f.w().ui.N1->trigger();
        auto* about = opened<AboutDialog>(f, "aboutDialog");
        QVERIFY(about);
        const QString files = about->lblAboutFiles->text();
        QVERIFY2(files.contains(QStringLiteral("Settings: ") + f.settingsPath), qPrintable(files));
        QVERIFY2(files.contains(
                     QStringLiteral("Simulated wheel base: /state/simulated/wheel-base.state")),
                 qPrintable(files));
    }

    void helpShowsTheGuideShippedWithTheProgram() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        f.w().ui.H2->trigger();
        auto* help = opened<HelpWindow>(f, "helpWindow");
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The one source in the repository is what the program shows.
        QCOMPARE(HelpWindow::guideMarkdown().toUtf8(),
                 readAll(QStringLiteral(KARVO_SOURCE_DIR "/docs/USER-GUIDE.md")));
        const QString shown = help->guideText->toPlainText();
        for (const char* heading : {"Getting started", "The pages", "Profiles", "Files and backups",
                                    "Games", "The command line", "Troubleshooting"})
            QVERIFY2(shown.contains(QString::fromLatin1(heading)), heading);
        QVERIFY(!shown.contains(QStringLiteral("## ")));  // formatted, not the source text
        f.w().ui.H2->trigger();
        QCOMPARE(f.w().findChildren<HelpWindow*>().size(), 1);
        // In another language the open window shows that language's copy, shipped with the
        // program too, and English again when English is chosen.
        const auto english = qScopeGuard([] { Translations::use(QStringLiteral("en")); });
        QCOMPARE(Translations::use(QStringLiteral("de")), QStringLiteral("de"));
        const QByteArray german =
            readAll(QStringLiteral(KARVO_SOURCE_DIR "/docs/USER-GUIDE.de.md"));
        QCOMPARE(HelpWindow::guideMarkdown().toUtf8(), german.mid(german.indexOf('\n') + 1));
        QTRY_VERIFY(help->guideText->toPlainText().contains(QStringLiteral("Fehlersuche")));
        Translations::use(QStringLiteral("en"));
        QTRY_VERIFY(help->guideText->toPlainText().contains(QStringLiteral("Troubleshooting")));
        // Escape closes it, as it closes the dialogs.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QPointer<HelpWindow> guarded = help;
        QTest::keyClick(help->guideText, Qt::Key_Escape);
        QTRY_VERIFY(!guarded);
    }

    void aboutShowsVersionFirmwareAndFiles() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        QTRY_COMPARE(panel(f).state(), State::NoBase);
        f.w().ui.N1->trigger();
        auto* about = opened<AboutDialog>(f, "aboutDialog");
        QVERIFY(about);
        QCOMPARE(about->lblAboutVersion->text(), QStringLiteral("Version " KARVO_VERSION));
        QCOMPARE(about->lblAboutFirmware->text(), QStringLiteral("No wheel base connected"));
        const QString files = about->lblAboutFiles->text();
        QVERIFY2(files.contains(f.settingsPath), qPrintable(files));
        QVERIFY(!files.contains(QStringLiteral("Simulated wheel base")));
        QVERIFY(files.contains(f.dir.filePath(QStringLiteral("application.log"))));
        QVERIFY(files.contains(f.dir.filePath(QStringLiteral("games.json"))));

        // Connected, it names the firmware the base reported.
        const QString path = f.sim->plugWheelBase();
        QVERIFY(f.waitConnectedAndSettled());
        QTRY_VERIFY(!f.panel(5).isEmpty());
        f.w().ui.N1->trigger();
        QCOMPARE(about->lblAboutFirmware->text(),
                 QStringLiteral("Wheel base firmware ") + f.panel(5));
        f.sim->unplug(path);
    }

    void preferencesActThroughTheWindowsOwnControls() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        // The themes' pictures, looked up in the working folder.
        QVERIFY(QFile::link(QStringLiteral(KARVO_SOURCE_DIR "/themes"),
                            f.dir.filePath(QStringLiteral("themes"))));
        f.w().ui.P1->trigger();
        auto* dialog = opened<PreferencesDialog>(f, "preferencesDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        const MainWindowUi& ui = f.w().ui;
        QCOMPARE(dialog->prefTheme->currentIndex(), ui.D1->isChecked()   ? 0
                                                    : ui.L1->isChecked() ? 1
                                                                         : -1);

        dialog->prefTheme->setCurrentIndex(1);
        emit dialog->prefTheme->activated(1);
        QVERIFY(f.w().ui.L1->isChecked());
        QVERIFY(f.settingsFile().contains("[Themes]\r\nActive=1\r\n"));

        dialog->prefLogToFile->click();
        QVERIFY(f.w().ui.debugPage->enableLogTofile->isChecked());
        QVERIFY(f.settingsFile().contains("[Debug]\r\nLogToFile=1\r\n"));
        dialog->prefLogFile->setText(QStringLiteral("wheel.log"));
        emit dialog->prefLogFile->editingFinished();
        QCOMPARE(f.w().ui.debugPage->LogfileSelector->text(), QStringLiteral("wheel.log"));

        dialog->prefStartWithDesktop->click();
        QVERIFY(f.w().ui.StartWithDesktop->isChecked());
        QVERIFY(Autostart::isEnabled());
        dialog->prefStartWithDesktop->click();
        QVERIFY(!Autostart::isEnabled());

        const bool switching = f.w().ui.gamesPage->chkGamesEnabled->isChecked();
        dialog->prefGamesEnabled->click();
        QCOMPARE(f.w().ui.gamesPage->chkGamesEnabled->isChecked(), !switching);
        dialog->prefGamesDefault->setCurrentIndex(3);
        emit dialog->prefGamesDefault->activated(3);
        QCOMPARE(f.w().ui.gamesPage->cGamesDefault->currentIndex(), 3);
        const QByteArray games = f.fileInCwd(QStringLiteral("games.json"));
        QVERIFY2(games.contains("\"defaultProfile\": 3"), games.constData());

        // A change made where the setting always was shows when the dialog is asked for again.
        f.w().ui.D1->trigger();
        f.w().ui.P1->trigger();
        QCOMPARE(dialog->prefTheme->currentIndex(), 0);
        QVERIFY(f.boxes.isEmpty());
    }

    void languageChoiceRetranslatesTheWindowAtOnce() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        const MainWindowUi& ui = f.w().ui;
        QCOMPARE(ui.pageControl->tabText(0), QStringLiteral("&Base"));
        f.w().ui.P1->trigger();
        auto* dialog = opened<PreferencesDialog>(f, "preferencesDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->prefLanguage->currentIndex(), 0);  // "System default"
        QCOMPARE(dialog->prefLanguage->itemText(0), QStringLiteral("System default"));

        // Deutsch: stored, and the window's captions, a page's and the dialog's own change
        // without a restart.
        const int german = dialog->prefLanguage->findData(QStringLiteral("de"));
        QCOMPARE(dialog->prefLanguage->itemText(german), QStringLiteral("Deutsch"));
        dialog->prefLanguage->setCurrentIndex(german);
        emit dialog->prefLanguage->activated(german);
        QVERIFY(f.settingsFile().contains("[Preferences]\r\nLanguage=de\r\n"));
        QTRY_COMPARE(ui.pageControl->tabText(1), QStringLiteral("Hard&ware"));
        QTRY_COMPARE(ui.F2->title(), QStringLiteral("&Datei"));
        QCOMPARE(ui.basePage->btnApply->text(), QStringLiteral("\u00dcbernehmen"));
        QCOMPARE(ui.basePage->cProfiles->itemText(2), QStringLiteral("Profil 3"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(dialog->prefLanguage->itemText(0), QStringLiteral("Systemstandard"));
        QCOMPARE(dialog->prefLanguage->currentIndex(), german);

        // Back to the system's language, which the tests pin to English.
        dialog->prefLanguage->setCurrentIndex(0);
        emit dialog->prefLanguage->activated(0);
        QVERIFY(f.settingsFile().contains("[Preferences]\r\nLanguage=\r\n"));
        QTRY_COMPARE(ui.F2->title(), QStringLiteral("&File"));
        QCOMPARE(ui.basePage->btnApply->text(), QStringLiteral("Apply"));
        QCOMPARE(ui.pageControl->tabText(0), QStringLiteral("&Base"));
        QVERIFY(f.boxes.isEmpty());
    }

    void trayTicksTheActiveProfile() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        QCOMPARE(trayTicks(f), QList<int>{0});
        f.w().setSelectedProfileIndex(3);
        QCOMPARE(trayTicks(f), QList<int>{3});
        // Chosen from the tray, even the entry already ticked stays ticked.
        f.w().tray->profileActions().at(1)->trigger();
        QCOMPARE(trayTicks(f), QList<int>{1});
        f.w().tray->profileActions().at(1)->trigger();
        QCOMPARE(trayTicks(f), QList<int>{1});
        f.w().setSelectedProfileIndex(-1);
        QCOMPARE(trayTicks(f), QList<int>{});
    }

    void fileDialogsStartInDocumentsThenTheLastFolder() {
        const QDir home(home_.path());
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QDir(documents).removeRecursively();
        // Without a documents folder: the home folder.
        const FileDialogFolder fresh;
        QCOMPARE(fresh.start(), home.absolutePath());
        QVERIFY(home.mkpath(documents));
        QCOMPARE(fresh.start(), documents);

        // A file chosen in a dialog: its folder is where the next dialog opens.
        const QString elsewhere = home.filePath(QStringLiteral("rigs"));
        QVERIFY(home.mkpath(elsewhere));
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        const QString exported = QDir(elsewhere).filePath(QStringLiteral("Profile 1.json"));
        f.prompts.expectSaveFile(QStringLiteral("Export Profile"), exported);
        f.w().ui.actExportProfile->trigger();
        // The dialog opened in the documents folder with the profile's name filled in.
        QCOMPARE(f.prompts.asked().value(0).file.path,
                 QDir(documents).filePath(QStringLiteral("Profile 1.json")));
        QVERIFY(QFile::exists(exported));
        FileDialogFolder& folder = f.w().fileActions->dialogFolder();
        QCOMPARE(folder.start(), elsewhere);
        // The next one opens there.
        f.prompts.expectOpenFile(QStringLiteral("Import Profile"), QString());
        f.w().ui.actImportProfile->trigger();
        QCOMPARE(f.prompts.asked().value(1).file.path, elsewhere);
        // A cancelled dialog changes nothing; a folder that has gone is not offered.
        folder.remember(QString());
        QCOMPARE(folder.start(), elsewhere);
        QVERIFY(QDir(elsewhere).removeRecursively());
        QCOMPARE(folder.start(), documents);
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
