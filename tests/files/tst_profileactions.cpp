// The File menu's profile files and device backups, driven through the real window on the
// simulated wheel base with the dialogs, the confirmation and the progress view answered from
// the fixture's script.

#include <QAction>
#include <QComboBox>

#include "AppFixture.h"
#include "GamesController.h"
#include "ProfileFile.h"
#include "TrayIcon.h"

using namespace karvo;
using namespace karvo::files;
using karvo::test::AppFixture;
using karvo::test::ScriptedPrompts;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file without its "created" line.
QByteArray withoutCreated(QByteArray bytes) {
    const qsizetype at = bytes.indexOf("\"created\"");
    return at < 0 ? bytes : bytes.remove(at, bytes.indexOf('\n', at) - at);
}

void trigger(TMainForm& w, const char* name) {
    auto* action = w.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action, name);
    action->trigger();
}

}  // namespace

class TestProfileActions : public QObject {
    Q_OBJECT

private slots:
    void menuItemsSitAboveExit();
    void exportImportExport();
    void badImportChangesNothing_data();
    void badImportChangesNothing();
    void backUpAndRestoreThroughTheMenu();
    void cancelledBackupLeavesNoFile();
    void loadsAskedForDuringABackupWaitForIt();
    void backupLeavesTheBaseRunningWhatItRan();
};

void TestProfileActions::menuItemsSitAboveExit() {
    AppFixture app;
    QStringList texts;
    for (QAction* action : app.w().ui.F2->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Export Profile\u2026", "Import Profile\u2026", "",
                                 "Back Up Device\u2026", "Restore Device\u2026", "", "E&xit"}));
}

// An exported file imports into the same editors and exports again to the same file; a record
// imported from a file is shown through the editors' own conversions, as a device answer is.
void TestProfileActions::exportImportExport() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    BasePage& page = *app.w().ui.basePage;

    TWheelBaseConfig wheelBase = page.wheelBaseConfig(QLocale());
    wheelBase.steeringAngle = 900;
    wheelBase.qFactor = 0.6f;
    wheelBase.springGain = 9999;  // the gain slider shows 99 and sends 9900
    TUserEffectConfig userEffect = page.userEffectConfig();
    userEffect.eCoefficent = 1234;
    userEffect.enableSpring = false;
    QDir(app.dir.path()).mkdir("copy");
    const QString shared = app.dir.filePath("Rally.json");
    {
        ProfileDocument document;
        document.name = "Rally";
        document.created = QDateTime::currentDateTimeUtc();
        document.program = programText();
        document.settings = {wheelBase, userEffect};
        writeProfileFile(shared, document);
    }
    app.firmware->clearReceived();
    app.prompts.expectOpenFile("Import Profile", shared);
    trigger(app.w(), "actImportProfile");
    QCOMPARE(
        app.panel(0).mid(11),
        "Imported profile \"Rally\" into the Base page; Apply or Save sends it to the wheel base");
    QVERIFY(app.firmware->receivedReports().isEmpty());  // importing sends nothing
    QCOMPARE(page.sMaxAngle->value(), 900);
    QCOMPARE(page.edtQFactor->text(), "0.6000");
    QCOMPARE(page.sSpringGain->value(), 99);
    QCOMPARE(page.userEffectConfig(), userEffect);

    const QString first = app.dir.filePath("Rally.json");
    const QString second = app.dir.filePath("copy/Rally.json");
    app.prompts.expectSaveFile("Export Profile", first);
    trigger(app.w(), "actExportProfile");
    // Profile files only, or any file.
    QCOMPARE(app.prompts.asked().last().file.filter, "Profile files (*.json);;All files (*)");
    const ProfileDocument exported = readProfileFile(first);
    QCOMPARE(exported.settings.wheelBase.springGain, 9900);
    QCOMPARE(exported.settings.wheelBase, page.wheelBaseConfig(QLocale()));
    QCOMPARE(exported.firmware, "1.2.0.7");

    page.sMaxAngle->setValue(300);
    page.userSpringGain->setValue(5);
    app.prompts.expectOpenFile("Import Profile", first);
    trigger(app.w(), "actImportProfile");
    app.prompts.expectSaveFile("Export Profile", second);
    trigger(app.w(), "actExportProfile");
    QCOMPARE(withoutCreated(fileBytes(second)), withoutCreated(fileBytes(first)));
    QVERIFY(fileBytes(first).contains("\"created\""));
    QVERIFY(app.firmware->receivedReports().isEmpty());
    QVERIFY(app.boxes.isEmpty());
}

void TestProfileActions::badImportChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");  // after "<file>: "
    ProfileDocument document;
    document.created = QDateTime::currentDateTimeUtc();
    document.settings.wheelBase.steeringAngle = 1000;
    document.settings.wheelBase.qFactor = 1;  // every other field is inside its range
    const QByteArray good = profileToJson(document);
    QByteArray outOfRange = good;
    outOfRange.replace("\"springGain\": 0", "\"springGain\": 10001");
    QByteArray cut = good.left(good.size() / 2);

    QTest::newRow("out of range") << outOfRange
                                  << "wheelBase.springGain: 10001 is out of range (0 to 10000)";
    QTest::newRow("cut short") << cut << "not JSON: unterminated object at ";
    QTest::newRow("a backup")
        << QByteArray(R"({"format": "karvo-wheel-backup", "version": 1})")
        << "format: this is a \"karvo-wheel-backup\" file, not a \"karvo-wheel-profile\" file.";
    QTest::newRow("newer") << QByteArray(good).replace("\"version\": 1", "\"version\": 3")
                           << "version: version 3 is newer than this program reads (up to 1)";
    QTest::newRow("huge") << good + QByteArray(1024 * 1024, ' ') << "larger than 1 MiB (";
}

// A file with a fault changes no editor and sends nothing; one message names the file and the
// fault.
void TestProfileActions::badImportChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    BasePage& page = *app.w().ui.basePage;
    page.sMaxAngle->setValue(345);
    const TWheelBaseConfig wheelBase = page.wheelBaseConfig(QLocale());
    const TUserEffectConfig userEffect = page.userEffectConfig();
    const QString path = app.dir.filePath("bad.json");
    writeBytes(path, bytes);
    app.firmware->clearReceived();

    app.prompts.expectOpenFile("Import Profile", path);
    trigger(app.w(), "actImportProfile");
    QCOMPARE(app.boxes.size(), 1);
    QVERIFY2(app.boxes.first().startsWith(path + ": " + fault), qPrintable(app.boxes.first()));
    QCOMPARE(page.wheelBaseConfig(QLocale()), wheelBase);
    QCOMPARE(page.userEffectConfig(), userEffect);
    QTest::qWait(50);
    QVERIFY(app.firmware->receivedReports().isEmpty());
}

// Back up through the menu, change the base, restore after the confirmation: the base holds the
// backed-up records again, and the editors show the selected profile as the base now runs it.
void TestProfileActions::backUpAndRestoreThroughTheMenu() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    WheelBaseFirmware& base = *app.firmware;
    const FlashImage before = base.flash();
    app.w().ui.basePage->sMaxAngle->setValue(456);  // unsaved: a backup keeps it

    const QString path = app.dir.filePath("backup.json");
    app.prompts.expectSaveFile("Back Up Device", path);
    app.prompts.expectProgress("Back Up Device");
    trigger(app.w(), "actBackUpDevice");
    QTRY_VERIFY_WITH_TIMEOUT(app.prompts.progressShown().ended, 15000);
    QCOMPARE(app.prompts.progressShown().title, "Back Up Device");
    QCOMPARE(app.prompts.progressShown().labels.size(), app.prompts.progressShown().steps);
    QCOMPARE(app.panel(0).mid(11),
             "Backed up the five profiles and the hardware settings to " + path + ".");
    QCOMPARE(app.w().ui.basePage->sMaxAngle->value(), 456);
    QVERIFY(readBackupFile(path).hardware.motor == before.hardware.motor);

    // Another program changes profile 1 and the hardware on the base and saves them.
    TWheelBaseConfig changed = before.profiles[0].wheelBase;
    changed.steeringAngle = 1080;
    base.setWheelBaseConfig(6, changed);
    TMotorConfig motor = before.hardware.motor;
    motor.Kp = 99;
    base.setMotorConfig(motor);
    app.w().ui.basePage->cProfiles->setCurrentIndex(0);
    app.w().ui.basePage->btnSaveProfile->click();  // saves the editors (angle 456) to slot 6
    app.w().ui.hardwarePage->btnHardwareSave->click();
    QTRY_COMPARE(base.flash().hardware.motor.Kp, 99.0f);
    QCOMPARE(base.flash().profiles[0].wheelBase.steeringAngle, 456);

    QTest::qWait(100);  // the answers to the two saves
    app.prompts.expectOpenFile("Restore Device", path);
    app.prompts.expectConfirm(false);
    base.clearReceived();
    trigger(app.w(), "actRestoreDevice");
    const ScriptedPrompts::Asked question = app.prompts.asked().last();
    QVERIFY2(question.text.contains("overwrites all five profiles (Profile 1 to Profile 5) "
                                    "and the hardware settings"),
             qPrintable(question.text));
    // "Cancel" is the default answer.
    QVERIFY(question.buttons == UserPrompts::ConfirmButtons::YesCancel);
    QTest::qWait(50);
    QVERIFY(base.receivedReports().isEmpty());  // declined: nothing sent

    app.prompts.expectOpenFile("Restore Device", path);
    app.prompts.expectConfirm(true);
    app.prompts.expectProgress("Restore Device");
    trigger(app.w(), "actRestoreDevice");
    QTRY_VERIFY_WITH_TIMEOUT(
        app.prompts.progressShown().title == "Restore Device" && app.prompts.progressShown().ended,
        15000);
    QCOMPARE(app.panel(0).mid(11), "Restored the five profiles and the hardware settings.");
    QVERIFY(base.flash().hardware == before.hardware);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(base.flash().profiles[i].wheelBase, before.profiles[i].wheelBase);
        QCOMPARE(base.flash().profiles[i].userEffect, before.profiles[i].userEffect);
    }
    QCOMPARE(app.w().ui.basePage->sMaxAngle->value(), before.profiles[0].wheelBase.steeringAngle);
    QVERIFY2(app.boxes.isEmpty(), qPrintable(app.boxes.join('\n')));
}

void TestProfileActions::cancelledBackupLeavesNoFile() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    const QStringList filesBefore = QDir(app.dir.path()).entryList(QDir::Files);
    app.prompts.expectSaveFile("Back Up Device", app.dir.filePath("backup.json"));
    app.prompts.expectProgress("Back Up Device", 4);
    trigger(app.w(), "actBackUpDevice");
    QTRY_VERIFY_WITH_TIMEOUT(app.prompts.progressShown().ended, 15000);
    QCOMPARE(app.panel(0).mid(11), "Backup cancelled; no backup file was written.");
    QTest::qWait(100);
    QCOMPARE(QDir(app.dir.path()).entryList(QDir::Files), filesBefore);
}

void TestProfileActions::loadsAskedForDuringABackupWaitForIt() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    WheelBaseFirmware& base = *app.firmware;
    // Every slot stores something of its own, so that a slot read in another's place shows.
    for (int i = 0; i < 5; ++i) {
        app.w().ui.basePage->cProfiles->setCurrentIndex(i);
        app.w().ui.basePage->sMaxAngle->setValue(300 + 100 * i);
        app.w().ui.basePage->btnSaveProfile->click();
        QTRY_VERIFY(app.w().queue->isIdle());
    }
    QTRY_COMPARE(base.flash().profiles[4].wheelBase.steeringAngle, 700);
    app.w().ui.basePage->cProfiles->setCurrentIndex(0);
    const QString path = app.dir.filePath("backup.json");
    app.prompts.expectSaveFile("Back Up Device", path);
    app.prompts.expectProgress("Back Up Device");
    trigger(app.w(), "actBackUpDevice");
    // While it runs: a profile from the tray's menu, then one from the game switcher.
    emit app.w().tray->profileChosen(1);
    app.w().games->loadProfile(4);
    QTRY_VERIFY_WITH_TIMEOUT(app.prompts.progressShown().ended, 15000);
    QVERIFY2(app.boxes.isEmpty(), qPrintable(app.boxes.join('\n')));

    const BackupDocument backup = readBackupFile(path);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(backup.profiles[i].wheelBase.steeringAngle, 300 + 100 * i);
    // The loads ran afterwards, in the order asked: the game's profile is the one in use.
    QTRY_COMPARE(app.w().selectedProfileIndex(), 3);
    QTRY_COMPARE(app.w().ui.basePage->sMaxAngle->value(), 600);
    QTRY_VERIFY(app.w().queue->isIdle());
    QCOMPARE(base.wheelBaseConfig(0).steeringAngle, 600);
}

void TestProfileActions::backupLeavesTheBaseRunningWhatItRan() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    WheelBaseFirmware& base = *app.firmware;
    // Applied, not saved: the base runs it, its slot does not hold it.
    app.w().ui.basePage->sMaxAngle->setValue(456);
    app.w().ui.basePage->btnApply->click();
    QTRY_COMPARE(base.wheelBaseConfig(0).steeringAngle, 456);
    const TWheelBaseConfig running = base.wheelBaseConfig(0);
    const TUserEffectConfig runningEffects = base.userEffectConfig(0);
    const TMotorConfig motor = base.motorConfig();

    const QString path = app.dir.filePath("backup.json");
    app.prompts.expectSaveFile("Back Up Device", path);
    app.prompts.expectProgress("Back Up Device");
    trigger(app.w(), "actBackUpDevice");
    QTRY_VERIFY_WITH_TIMEOUT(app.prompts.progressShown().ended, 15000);
    QTRY_VERIFY(app.w().queue->isIdle());
    QCOMPARE(base.wheelBaseConfig(0), running);
    QCOMPARE(base.userEffectConfig(0), runningEffects);
    QCOMPARE(base.motorConfig(), motor);
    // The backup holds what the slot stores, not what was applied.
    QVERIFY(readBackupFile(path).profiles[0].wheelBase.steeringAngle != 456);
}

QTEST_MAIN(TestProfileActions)
#include "tst_profileactions.moc"
