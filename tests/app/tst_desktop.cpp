// The window on the desktop: the tray icon and its menu, minimizing and starting hidden, the
// autostart entry and the installation of the device access rule through pkexec.

#include <QMenu>
#include <QScreen>

#include "AppFixture.h"
#include "Autostart.h"
#include "BusNames.h"
#include "DeviceAccessInstaller.h"
#include "GuideController.h"
#include "TrayIcon.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

QStringList menuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString kRule = QStringLiteral(KARVO_SOURCE_DIR "/packaging/70-karvo-wheel.rules");

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void ownIconEverywhere();
    void trayMenu();
    void simulatedCopyIsToldApart_data();
    void simulatedCopyIsToldApart();
    void simulatedWindowBesideTheRealOne_data();
    void simulatedWindowBesideTheRealOne();
    void minimize_data();
    void minimize();
    void startHidden_data();
    void startHidden();
    void startHiddenThenOpened();
    void startWithTheDesktop();
    void oldAutostartEntryReplacedOnce();
    void startWithTheDesktopFailure();
    void execArguments_data();
    void execArguments();
    void ruleFound_data();
    void ruleFound();
    void deviceAccessItemFollowsTheBase();
    void installDeviceAccess_data();
    void installDeviceAccess();
    void packagedRuleGivesTheReplugHint();
};

void TestDesktop::ownIconEverywhere() {
    AppFixture f;
    // Every size the program ships, from the resources, never a theme's icon.
    const QIcon icon = f.w().windowIcon();
    QVERIFY(!icon.isNull());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
    QVERIFY(!applicationIcon().pixmap(22, 22).toImage().isNull());
}

void TestDesktop::trayMenu() {
    AppFixture f;
    QVERIFY(f.waitConnectedAndSettled());
    TrayIcon& tray = *f.w().tray;
    QCOMPARE(menuTexts(tray.menu()),
             (QStringList{"Show", "-", "Profile 1", "Profile 2", "Profile 3", "Profile 4",
                          "Profile 5", "-", "Exit"}));

    // A profile from the tray: chosen in the list and loaded as the "Load" button does, so it
    // becomes the active profile in the settings.
    tray.profileActions().at(2)->trigger();
    QCOMPARE(f.w().ui.basePage->cProfiles->currentIndex(), 2);
    QVERIFY(f.settingsFile().contains("ActiveProfile=2"));
    QTRY_COMPARE(f.w().profiles->ProfileLoading.value(QStringLiteral("Loading")),
                 QStringLiteral("0"));
    QVERIFY(f.boxes.isEmpty());

    // "Show" brings the window back from the tray and takes the icon away.
    tray.setTrayAvailableOverride(true);
    f.debugOnScreen();
    f.w().showMinimized();
    QTRY_VERIFY(tray.isVisible());
    tray.showAction()->trigger();
    QVERIFY(f.w().isVisible());
    QVERIFY(!f.w().isMinimized());
    QVERIFY(!tray.isVisible());

    // "Exit" is File → Exit: the loop ends without storing the active profile.
    f.w().ui.basePage->cProfiles->setCurrentIndex(4);
    tray.exitAction()->trigger();
    QVERIFY(f.w().isTerminating());
    QVERIFY(f.settingsFile().contains("ActiveProfile=2"));
}

void TestDesktop::simulatedCopyIsToldApart_data() {
    QTest::addColumn<bool>("realCopyRunning");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("moved");
    QTest::newRow("X11, the real copy on screen") << true << "xcb" << true;
    QTest::newRow("X11, alone") << false << "xcb" << false;
    QTest::newRow("Wayland: the compositor places it") << true << "wayland" << false;
}

// The simulated copy: its own application ID, "(Simulated)" in its title and tray tooltip,
// "Simulated" atop the tray menu, the mark on its icons, and a place of its own on X11.
void TestDesktop::simulatedCopyIsToldApart() {
    QFETCH(bool, realCopyRunning);
    QFETCH(QString, platform);
    QFETCH(bool, moved);
    QCOMPARE(bus::applicationId(false), QStringLiteral("org.example.karvo.WheelConfig"));
    QCOMPARE(bus::applicationId(true), QStringLiteral("org.example.karvo.WheelConfig.Simulated"));

    AppFixture f;
    const QPoint centred = f.w().pos();
    const QImage plain = f.w().windowIcon().pixmap(48, 48).toImage();
    GuideController::markSimulated(f.w(), realCopyRunning, platform);
    QCOMPARE(f.w().windowTitle(), QStringLiteral("Karvo Wheel Configuration (Simulated)"));
    TrayIcon& tray = *f.w().tray;
    QVERIFY(tray.isSimulated());
    QCOMPARE(tray.toolTip(), QStringLiteral("Karvo Wheel Configuration (Simulated)"));
    QCOMPARE(menuTexts(tray.menu()),
             (QStringList{"Simulated", "-", "Show", "-", "Profile 1", "Profile 2", "Profile 3",
                          "Profile 4", "Profile 5", "-", "Exit"}));
    QVERIFY(!tray.menu()->actions().first()->isEnabled());
    // The mark: amber in the lower right corner of the tray's and the window's icons, the rest
    // of the picture as it was.
    for (const QIcon& icon : {tray.icon(), f.w().windowIcon()}) {
        const QImage marked = icon.pixmap(48, 48).toImage();
        QCOMPARE(marked.pixel(40, 40), kSimulatedMarkColour);
        QVERIFY(plain.pixel(40, 40) != kSimulatedMarkColour);
        QCOMPARE(marked.pixel(8, 8), plain.pixel(8, 8));
    }
    const QPoint expected = moved ? GuideController::besideRealCopy(
                                        centred, f.w().size(), f.w().screen()->availableGeometry())
                                  : centred;
    QCOMPARE(f.w().pos(), expected);
}

void TestDesktop::simulatedWindowBesideTheRealOne_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("centred");  // the window's frame where both copies centre it
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("room to the right and below")
        << QRect(0, 0, 1920, 1080) << QRect(420, 240, 1081, 600) << QPoint(484, 304);
    QTest::newRow("near the edges: kept on the screen")
        << QRect(0, 0, 1120, 660) << QRect(10, 20, 1081, 600) << QPoint(39, 60);
    QTest::newRow("larger than the screen: left where it is")
        << QRect(0, 0, 1000, 500) << QRect(0, 0, 1081, 600) << QPoint(0, 0);
    QTest::newRow("a second screen on the right")
        << QRect(1920, 0, 1280, 1024) << QRect(2020, 200, 1081, 600) << QPoint(2084, 264);
}

void TestDesktop::simulatedWindowBesideTheRealOne() {
    QFETCH(QRect, available);
    QFETCH(QRect, centred);
    QFETCH(QPoint, expected);
    const QPoint placed =
        GuideController::besideRealCopy(centred.topLeft(), centred.size(), available);
    QCOMPARE(placed, expected);
    QVERIFY(placed != centred.topLeft() || centred.width() > available.width());
}

void TestDesktop::minimize_data() {
    QTest::addColumn<bool>("trayAvailable");
    QTest::newRow("tray") << true;
    QTest::newRow("no tray") << false;
}

void TestDesktop::minimize() {
    QFETCH(bool, trayAvailable);
    AppFixture f;
    f.w().tray->setTrayAvailableOverride(trayAvailable);
    f.debugOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.w().showMinimized();
    if (trayAvailable) {
        QTRY_VERIFY(!f.w().isVisible());
        QVERIFY(f.w().tray->isVisible());
    } else {
        // Nothing would bring a hidden window back: it stays minimized, on the task bar.
        QTest::qWait(50);
        QVERIFY(f.w().isVisible());
        QVERIFY(f.w().isMinimized());
        QVERIFY(!f.w().tray->isVisible());
    }
}

void TestDesktop::startHidden_data() {
    minimize_data();
}

void TestDesktop::startHidden() {
    QFETCH(bool, trayAvailable);
    AppFixture f;
    f.w().tray->setTrayAvailableOverride(trayAvailable);
    f.w().startHidden();
    // The wheel base is found and the start-up profile applied all the same.
    QVERIFY(f.waitConnectedAndSettled());
    QCOMPARE(f.w().tray->isVisible(), trayAvailable);
    QCOMPARE(f.w().isVisible(), !trayAvailable);
    if (trayAvailable)
        return;
    QVERIFY(f.w().isMinimized());

    // The panel with the tray comes up after the program, as at a login: the window moves there.
    f.w().tray->setTrayAvailableOverride(true);
    QTRY_VERIFY(f.w().tray->isVisible());
    QVERIFY(!f.w().isVisible());
}

// A window opened by the user before the tray appears stays open.
void TestDesktop::startHiddenThenOpened() {
    AppFixture f;
    f.w().tray->setTrayAvailableOverride(false);
    f.w().startHidden();
    QVERIFY(f.w().isMinimized());
    f.w().showNormal();
    f.w().tray->setTrayAvailableOverride(true);
    QTest::qWait(1500);  // longer than the window looks for the tray between two looks
    QVERIFY(f.w().isVisible());
    QVERIFY(!f.w().tray->isVisible());
}

void TestDesktop::startWithTheDesktop() {
    QTemporaryDir config;
    ScopedEnv xdg("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    AppFixture f;
    QAction* item = f.w().ui.StartWithDesktop;
    // Named by the application ID.
    const QString entry =
        config.filePath(QStringLiteral("autostart/org.example.karvo.WheelConfig.desktop"));
    QCOMPARE(Autostart::filePath(), entry);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());

    item->trigger();
    QVERIFY(item->isChecked());
    const QByteArray text = readAll(entry);
    // The test program stands for the program, started hidden; the fixture names no folder.
    QVERIFY2(text.contains("\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                           " --hidden\n"),
             text.constData());
    QVERIFY(!text.contains("\nPath="));
    // The session skips the entry once the program is gone.
    QVERIFY2(text.contains(
                 "\nTryExec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\n"),
             text.constData());
    QVERIFY(Autostart::desktopEntry(QStringLiteral("/opt/my k/Karvo"), QString())
                .contains(QStringLiteral("\nTryExec=/opt/my k/Karvo\nExec=\"/opt/my k/Karvo\" "
                                         "--hidden\n")));
    // A copy started directly is started again in the folder it runs in.
    QVERIFY(Autostart::desktopEntry(QStringLiteral("/opt/k/KarvoWheelConfig"),
                                    QStringLiteral("/home/u/my wheel"))
                .endsWith(QStringLiteral("\nPath=/home/u/my wheel\n")));
    QVERIFY(text.startsWith("[Desktop Entry]\nType=Application\n"));
    QVERIFY(text.contains("\nIcon=org.example.karvo.WheelConfig\n"));

    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!QFile::exists(entry));

    // An entry made or removed outside the program shows when the Setup menu opens.
    QVERIFY(QFile(entry).open(QIODevice::WriteOnly));
    emit f.w().ui.S1->aboutToShow();
    QVERIFY(item->isChecked());
    QVERIFY(f.boxes.isEmpty());
}

// An entry an older version wrote (karvo-wheel-config.desktop) is replaced once by this
// version's at the start; unticking then removes it. A new entry already there is kept.
void TestDesktop::oldAutostartEntryReplacedOnce() {
    QTemporaryDir config;
    ScopedEnv xdg("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString old = config.filePath(QStringLiteral("autostart/karvo-wheel-config.desktop"));
    const QString entry =
        config.filePath(QStringLiteral("autostart/org.example.karvo.WheelConfig.desktop"));
    QCOMPARE(Autostart::oldFilePath(), old);
    QVERIFY(QDir().mkpath(QFileInfo(old).path()));
    const auto writeOld = [&old] {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nExec=/old/karvo-wheel-config --hidden\n");
    };
    writeOld();
    {
        AppFixture f;
        QVERIFY(!QFile::exists(old));
        QVERIFY2(readAll(entry).contains(
                     "\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                     " --hidden\n"),
                 readAll(entry).constData());
        QAction* item = f.w().ui.StartWithDesktop;
        QVERIFY(item->isChecked());
        // An old entry that comes back later shows as ticked, and unticking removes both.
        writeOld();
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!QFile::exists(old));
    }
    // Both there: the new one stays as it is, the old one goes.
    QVERIFY(QFile(entry).open(QIODevice::WriteOnly));
    writeOld();
    AppFixture f;
    QVERIFY(!QFile::exists(old));
    QCOMPARE(readAll(entry), QByteArray());
    QVERIFY(f.w().ui.StartWithDesktop->isChecked());
}

void TestDesktop::startWithTheDesktopFailure() {
    QTemporaryDir config;
    ScopedEnv xdg("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // A file where the autostart folder should be.
    QVERIFY(QFile(config.filePath(QStringLiteral("autostart"))).open(QIODevice::WriteOnly));
    AppFixture f;
    f.w().ui.StartWithDesktop->trigger();
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY2(f.boxes[0].startsWith("Cannot create folder \"" +
                                   config.filePath(QStringLiteral("autostart"))),
             qPrintable(f.boxes[0]));
    QVERIFY(!f.w().ui.StartWithDesktop->isChecked());
}

void TestDesktop::execArguments_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/karvo-wheel-config"
                           << "/usr/bin/karvo-wheel-config";
    QTest::newRow("space") << "/opt/My Apps/KarvoWheelConfig"
                           << "\"/opt/My Apps/KarvoWheelConfig\"";
    QTest::newRow("percent") << "/opt/100%/k"
                             << "/opt/100%%/k";
    QTest::newRow("quote and dollar") << "/a\"b$c"
                                      << "\"/a\\\\\"b\\\\$c\"";
    QTest::newRow("backslash") << "/a\\b"
                               << "\"/a\\\\\\\\b\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
}

void TestDesktop::execArguments() {
    QFETCH(QString, argument);
    QFETCH(QString, exec);
    QCOMPARE(Autostart::execArgument(argument), exec);
}

void TestDesktop::ruleFound_data() {
    QTest::addColumn<QString>("ruleAt");  // relative to the temporary folder; empty: none
    QTest::addColumn<bool>("found");
    QTest::newRow("build tree") << "bin/70-karvo-wheel.rules" << true;
    QTest::newRow("installed") << "udev/rules.d/70-karvo-wheel.rules" << true;
    QTest::newRow("none") << "" << false;
}

void TestDesktop::ruleFound() {
    QFETCH(QString, ruleAt);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    if (!ruleAt.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(ruleAt).path()));
        QVERIFY(QFile::copy(kRule, dir.filePath(ruleAt)));
    }
    QCOMPARE(DeviceAccessInstaller::findRule(dir.filePath(QStringLiteral("bin/KarvoWheelConfig"))),
             found ? dir.filePath(ruleAt) : QString());
}

void TestDesktop::deviceAccessItemFollowsTheBase() {
    AppFixture f;
    QAction* item = f.w().ui.InstallDeviceAccess;
    QVERIFY(f.waitConnectedAndSettled());
    QVERIFY(!item->isEnabled());

    // The base comes back without read/write access: the item is offered, the hint stays.
    f.sim->unplug(f.wheelPath);
    QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
    const QString path = f.sim->plugWheelBase(f.firmware);
    f.sim->setAccessDenied(path, true);  // before the pass that the plug-in brings
    QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
    QVERIFY(item->isEnabled());
    QVERIFY(!f.logLines().filter("Install the udev rule").isEmpty());

    // Access given (the rule installed): the next pass opens the base again, for reading and
    // writing this time.
    f.sim->setAccessDenied(path, false);
    f.w().link->runPass();
    QVERIFY(!item->isEnabled());

    // A base without access that is then unplugged: nothing is left to give access to.
    f.sim->unplug(path);
    QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
    const QString again = f.sim->plugWheelBase(f.firmware);
    f.sim->setAccessDenied(again, true);
    QTRY_VERIFY(item->isEnabled());
    f.sim->unplug(again);
    QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
    QVERIFY(!item->isEnabled());
}

void TestDesktop::installDeviceAccess_data() {
    // How the stand-in pkexec answers: "installed" runs what it was given, "declined" and
    // "not authorised" are pkexec's own 126 and 127, "failed" a script that fails, "missing"
    // no pkexec at all.
    QTest::addColumn<QString>("pkexec");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("rule");    // beside the program; "link": a link to another file
    QTest::addColumn<QString>("target");  // what is at the target first: "", "link"
    QTest::addColumn<bool>("udev");       // udev runs, with no udevadm to reload it
    QTest::addColumn<bool>("helper");     // an installed script is run instead of /bin/sh
    QTest::addColumn<QString>("box");     // the start of the box; empty: none

    const QString declined =
        "The device access rule was not installed: authorisation was declined.";
    QTest::newRow("installed") << "installed" << true << kRule << "" << false << false << "";
    QTest::newRow("the rule beside the program is a link to another file")
        << "installed" << true << "link"
        << "" << false << false << "";
    QTest::newRow("no rule beside the program: installed all the same")
        << "installed" << true << ""
        << "" << false << false << "";
    QTest::newRow("the installed script, named by the polkit action")
        << "installed" << true << kRule << "" << false << true << "";
    QTest::newRow("user says no")
        << "installed" << false << kRule << "" << false << false
        << "The device access rule was not installed: the installation was declined.";
    QTest::newRow("password dialog dismissed (126)")
        << "declined" << true << kRule << "" << false << false << declined;
    QTest::newRow("not authorised (127)")
        << "not authorised" << true << kRule << "" << false << false << declined;
    QTest::newRow("copy failed")
        << "failed" << true << kRule << "" << false << false
        << "The device access rule was not installed: the installation failed: "
           "mktemp: failed to create file";
    QTest::newRow("a link at the target is left alone")
        << "installed" << true << kRule << "link" << false << false
        << "The device access rule was not installed: the installation failed: ";
    QTest::newRow("no udevadm: installed, not declined")
        << "installed" << true << kRule << "" << true << false
        << "The device access rule was installed as ";
    QTest::newRow("no pkexec")
        << "missing" << true << kRule << "" << false << false
        << "The device access rule was not installed: pkexec is not available.";
}

void TestDesktop::installDeviceAccess() {
    QFETCH(QString, pkexec);
    QFETCH(bool, confirmed);
    QFETCH(QString, rule);
    QFETCH(QString, target);
    QFETCH(bool, udev);
    QFETCH(bool, helper);
    QFETCH(QString, box);

    // A stand-in pkexec, given to the installer by path, records its arguments and answers as
    // pkexec would; the one that installs runs what it was given, on a rules folder of the
    // test's own.
    QTemporaryDir bin;
    const QString calls = bin.filePath(QStringLiteral("calls"));
    DeviceAccessInstaller::Paths paths;
    paths.pkexec = bin.filePath(QStringLiteral("pkexec"));
    if (pkexec != "missing") {
        QString body;
        if (pkexec == "installed")
            body = QStringLiteral("exec \"$@\"\n");
        else if (pkexec == "declined")
            body = QStringLiteral("exit 126\n");
        else if (pkexec == "not authorised")
            body = QStringLiteral("exit 127\n");
        else
            body = QStringLiteral("echo 'mktemp: failed to create file' >&2\nexit 5\n");
        QFile script(paths.pkexec);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n%2")
                         .arg(calls, body)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    }
    if (rule == "link") {
        rule = bin.filePath(QStringLiteral("program/70-karvo-wheel.rules"));
        QVERIFY(QDir().mkpath(bin.filePath(QStringLiteral("program"))));
        QFile other(bin.filePath(QStringLiteral("other.rules")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("KERNEL==\"hidraw*\", RUN+=\"/tmp/x\"\n");
        other.close();
        QVERIFY(QFile::link(other.fileName(), rule));
    }
    paths.ruleFolder = bin.filePath(QStringLiteral("rules.d"));
    paths.packagedRule = bin.filePath(QStringLiteral("packaged.rules"));
    paths.udevControl = bin.filePath(QStringLiteral("udev-control"));
    paths.udevadm = bin.filePath(QStringLiteral("no-udevadm"));
    if (udev)
        QVERIFY(QFile(paths.udevControl).open(QIODevice::WriteOnly));
    const QString targetPath = paths.ruleFolder + QStringLiteral("/70-karvo-wheel.rules");
    if (target == "link") {
        QVERIFY(QDir().mkpath(paths.ruleFolder));
        QVERIFY(QFile::link(bin.filePath(QStringLiteral("elsewhere")), targetPath));
    }

    AppFixture f;
    f.sim->setAccessDenied(f.wheelPath, true);
    QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
    QAction* item = f.w().ui.InstallDeviceAccess;
    QVERIFY(item->isEnabled());
    QCOMPARE(item->text(), QStringLiteral("Install Device Access Rule\u2026"));
    f.w().deviceAccess->setRulePath(rule);
    f.w().deviceAccess->setPaths(paths);
    if (helper) {
        // The installed script is the same script with the folders filled in.
        paths.helper = bin.filePath(QStringLiteral("install-device-access-rule"));
        QFile script(paths.helper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(f.w().deviceAccess->installScript().toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        f.w().deviceAccess->setPaths(paths);
    }
    f.prompts.expectConfirm(confirmed);
    // The stand-in changes nothing: let the next open succeed as the installed rule would.
    const bool installed = pkexec == "installed" && confirmed && target.isEmpty();
    if (installed)
        f.sim->setAccessDenied(f.wheelPath, false);
    f.boxes.clear();

    item->trigger();
    QTRY_VERIFY(!f.w().deviceAccess->isRunning());
    // The question names the file it will write.
    QCOMPARE(f.prompts.asked().size(), 1);
    const ScriptedPrompts::Asked& asked = f.prompts.asked().first();
    QVERIFY2(asked.text.startsWith("Install the device access rule as " + targetPath + "?"),
             qPrintable(asked.text));
    QVERIFY(asked.buttons == UserPrompts::ConfirmButtons::YesNo);
    if (box.isEmpty()) {
        QCOMPARE(f.boxes, QStringList());
    } else if (installed) {
        // Installed, not reloaded: said so, with what is left to do, never "declined".
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY2(f.boxes[0].startsWith(box + targetPath + ", but udev could not reload"),
                 qPrintable(f.boxes[0]));
        QVERIFY(f.boxes[0].contains("udevadm was not found"));
        QVERIFY(f.boxes[0].endsWith("Unplug the wheel base and plug it in again."));
    } else {
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY2(f.boxes[0].startsWith(box), qPrintable(f.boxes[0]));
        // The two commands to run by hand end the text.
        QVERIFY(f.boxes[0].endsWith(
            "To install it by hand, run:\nsudo cp " +
            (rule.isEmpty() ? QStringLiteral("packaging/70-karvo-wheel.rules") : rule) + ' ' +
            paths.ruleFolder + "/\nsudo udevadm control --reload && sudo udevadm trigger"));
        if (target == "link")
            QVERIFY(f.boxes[0].contains(targetPath + " is a symbolic link; it was left as it is"));
    }

    const bool ran = confirmed && pkexec != "missing";
    QCOMPARE(QFile::exists(calls), ran);
    if (ran) {
        const QList<QByteArray> args = readAll(calls).split('\n');
        if (helper) {
            // The installed script alone: its polkit action's message names the rule.
            QCOMPARE(args.value(0), QFile::encodeName(paths.helper));
            QCOMPARE(args.value(1), QByteArray());
        } else {
            QCOMPARE(args.value(0), QByteArray("/bin/sh"));
            QCOMPARE(args.value(1), QByteArray("-c"));
            // A fixed script: the rule beside the program is neither named nor read.
            QVERIFY(args.value(2).startsWith("#!/bin/sh"));
        }
        if (!rule.isEmpty())
            QVERIFY(!readAll(calls).contains(QFile::encodeName(rule)));
    }
    // Our own rule, whatever lies beside the program.
    if (target.isEmpty())
        QCOMPARE(readAll(targetPath), installed ? readAll(kRule) : QByteArray("<missing>"));
    else
        QVERIFY(QFileInfo(targetPath).isSymLink());
    QCOMPARE(f.logLines().contains(
                 QRegularExpression(R"(^\[..:..:..\] Device access rule installed\.$)")),
             installed);
    // The enumeration pass after the installation opens the base with read and write access.
    QCOMPARE(item->isEnabled(), !installed);
}

// Where the package has installed the rule, the item says so and gives the hint to plug the
// base in again; nothing is run.
void TestDesktop::packagedRuleGivesTheReplugHint() {
    QTemporaryDir bin;
    const QString calls = bin.filePath(QStringLiteral("calls"));
    QFile script(bin.filePath(QStringLiteral("pkexec")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(calls).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    DeviceAccessInstaller::Paths paths;
    paths.pkexec = script.fileName();
    paths.ruleFolder = bin.filePath(QStringLiteral("rules.d"));
    paths.packagedRule = bin.filePath(QStringLiteral("70-karvo-wheel.rules"));
    QVERIFY(QFile::copy(kRule, paths.packagedRule));

    AppFixture f;
    f.sim->setAccessDenied(f.wheelPath, true);
    QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
    f.w().deviceAccess->setPaths(paths);
    emit f.w().ui.S1->aboutToShow();
    QAction* item = f.w().ui.InstallDeviceAccess;
    QVERIFY(item->isEnabled());
    QCOMPARE(item->text(), QStringLiteral("Device Access Rule Installed\u2026"));
    f.boxes.clear();
    item->trigger();
    QCOMPARE(f.boxes, QStringList{"The device access rule is installed (" + paths.packagedRule +
                                  ").\n\nIf the wheel base still cannot be opened, unplug it "
                                  "and plug it in again."});
    QVERIFY(!f.w().deviceAccess->isRunning());
    QVERIFY(!QFile::exists(calls));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
