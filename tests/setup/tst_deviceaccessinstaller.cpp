// The device access rule installer without the window: what the privileged script writes, and
// what it refuses. A stand-in pkexec, given to the installer by its path, runs the script as the
// user running the tests, on a folder of its own instead of the system's.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "DeviceAccessInstaller.h"

using namespace karvo;

namespace {

// Returns an empty array when the file cannot be opened, so a file that was never made compares
// equal to an empty expectation; the udevadm log relies on this when udevadm was never called.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// A folder standing in for the system: bin/ with pkexec and udevadm, the rules folder, the udev
// control socket, and a file beside the program that is a link to a file of someone else's.
struct System {
    QTemporaryDir dir;
    QString bin = dir.filePath("bin");
    QString rules = dir.filePath("etc rules.d");  // a space, to test the quoting
    QString calls = dir.filePath("pkexec-calls");
    QString udevCalls = dir.filePath("udevadm-calls");
    // A symbolic link to other.rules, whose text carries a RUN+= key; the tests check that neither
    // this path nor that text ever reaches the script or the target.
    QString besideProgram = dir.filePath("program/70-karvo-wheel.rules");
    QByteArray otherText = "KERNEL==\"hidraw*\", RUN+=\"/tmp/x\"\n";

    // The results of mkpath and writeFile are not checked here; a failed setup shows up later as a
    // failed comparison.
    System() {
        QDir().mkpath(bin);
        QDir().mkpath(rules);
        QDir().mkpath(dir.filePath("program"));
        // Prints each argument on its own line and then execs them, so the script runs as the
        // test's own user. This is why the log starts with "/bin/sh", "-c" and the script's first
        // line.
        writeFile(bin + "/pkexec",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + calls.toUtf8() + "'\nexec \"$@\"\n",
                  true);
        // "$*" joins all arguments into one line, giving lines such as "control --reload".
        writeFile(bin + "/udevadm", "#!/bin/sh\necho \"$*\" >> '" + udevCalls.toUtf8() + "'\n",
                  true);
        // An empty file at the udev control path; the row where udev does not run removes it.
        writeFile(dir.filePath("udev-control"), {});
        writeFile(dir.filePath("other.rules"), otherText);
        QFile::link(dir.filePath("other.rules"), besideProgram);
    }

    // packagedRule points into a "packaged" folder that the constructor does not create, so
    // packagedRuleInstalled stays false until thePackagedRule makes it.
    DeviceAccessInstaller::Paths paths() const {
        DeviceAccessInstaller::Paths paths;
        paths.ruleFolder = rules;
        paths.packagedRule = dir.filePath("packaged/70-karvo-wheel.rules");
        paths.udevControl = dir.filePath("udev-control");
        paths.udevadm = bin + "/udevadm";
        paths.pkexec = bin + "/pkexec";
        return paths;
    }
    QString target() const { return rules + "/70-karvo-wheel.rules"; }
};

}  // namespace

class TestDeviceAccessInstaller : public QObject {
    Q_OBJECT

private slots:
    // Compares the compiled-in rule byte for byte with the packaged file from the source tree, and
    // checks that the file carries the uaccess tag.
    void theCompiledInRuleIsThePackagedOne() {
        const QByteArray packaged = readAll(KARVO_SOURCE_DIR "/packaging/70-karvo-wheel.rules");
        QVERIFY(packaged.contains("TAG+=\"uaccess\""));
        QCOMPARE(DeviceAccessInstaller::ruleText(), packaged);
    }

    void install_data() {
        QTest::addColumn<QString>("atTarget");  // "", "old rule", "link", "folder"
        QTest::addColumn<bool>("udevRuns");
        QTest::addColumn<QString>("error");  // the start of the reason; empty: installed
        QTest::newRow("into an empty folder") << "" << true << "";
        QTest::newRow("over an old rule") << "old rule" << true << "";
        QTest::newRow("where udev does not run: nothing reloaded") << "" << false << "";
        QTest::newRow("a symbolic link at the target is refused")
            << "link" << true << " is a symbolic link; it was left as it is";
        QTest::newRow("a folder at the target is refused")
            << "folder" << true << " is not a regular file; it was left as it is";
    }

    void install() {
        QFETCH(QString, atTarget);
        QFETCH(bool, udevRuns);
        QFETCH(QString, error);
        System system;
        // Stands for a file owned by someone else; if its text is unchanged, nothing was written
        // through a link at the target.
        const QString victim = system.dir.filePath("victim");
        QVERIFY(writeFile(victim, "root's own\n"));
        if (atTarget == "old rule")
            QVERIFY(writeFile(system.target(), "# an older rule\n"));
        else if (atTarget == "link")
            QVERIFY(QFile::link(victim, system.target()));
        else if (atTarget == "folder")
            QVERIFY(QDir().mkpath(system.target()));
        if (!udevRuns)
            QVERIFY(QFile::remove(system.dir.filePath("udev-control")));

        // The path beside the program appears only in the by-hand instructions of a failure
        // message, never in what pkexec runs.
        DeviceAccessInstaller installer(system.besideProgram);
        installer.setPaths(system.paths());
        QStringList questions;
        // Records each question and always answers yes, so the installation goes ahead.
        installer.setConfirm([&](const QString& question) {
            questions << question;
            return true;
        });
        QSignalSpy installed(&installer, &DeviceAccessInstaller::installed);
        QSignalSpy failed(&installer, &DeviceAccessInstaller::failed);
        installer.start();
        // start() returns at once; QTRY_VERIFY runs the event loop until the installer reports
        // that it has stopped.
        QTRY_VERIFY(!installer.isRunning());

        // The question names the file to be written.
        QCOMPARE(questions.size(), 1);
        QVERIFY2(
            questions[0].startsWith("Install the device access rule as " + system.target() + "?"),
            qPrintable(questions[0]));
        // pkexec gets a fixed script: no path of the user's, nothing beside the program.
        const QByteArray calls = readAll(system.calls);
        // The first two lines are the interpreter and -c; the third begins the script text itself.
        QVERIFY(calls.startsWith("/bin/sh\n-c\n#!/bin/sh\n"));
        QVERIFY(!calls.contains(system.besideProgram.toUtf8()));
        QVERIFY(!calls.contains("program/"));

        // No temporary file is left behind either way.
        QCOMPARE(
            QDir(system.rules)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"70-karvo-wheel.rules"});
        // On success the target holds exactly the compiled-in rule, with mode 0644 and one udevadm
        // reload, trigger and settle sequence when the control file exists.
        if (error.isEmpty()) {
            QCOMPARE(installed.size(), 1);
            QCOMPARE(failed.size(), 0);
            QCOMPARE(readAll(system.target()), DeviceAccessInstaller::ruleText());
            QVERIFY(!readAll(system.target()).contains("RUN+="));
            struct stat written {};
            QCOMPARE(::stat(QFile::encodeName(system.target()).constData(), &written), 0);
            // Masking with 07777 keeps the setuid, setgid and sticky bits along with rwx, so any
            // extra bit would also fail the check.
            QCOMPARE(written.st_mode & 07777, 0644u);
            QCOMPARE(readAll(system.udevCalls),
                     udevRuns ? QByteArray("control --reload\ntrigger --subsystem-match=hidraw\n"
                                           "settle --timeout=10\n")
                              : QByteArray());
        } else {
            QCOMPARE(installed.size(), 0);
            QCOMPARE(failed.size(), 1);
            // The first argument of the first emission of failed.
            const QString message = failed[0][0].toString();
            QVERIFY2(message.startsWith("The device access rule was not installed: the "
                                        "installation failed: " +
                                        system.target() + error),
                     qPrintable(message));
            // Builds the expected ending from the beside-program path and the rules folder, which
            // contains a space and is not quoted in this text.
            QVERIFY(message.endsWith("To install it by hand, run:\nsudo cp " +
                                     system.besideProgram + ' ' + system.rules +
                                     "/\nsudo udevadm control --reload && sudo udevadm trigger"));
            // The refused rows must leave the victim untouched, and a link must still point where
            // it did.
            QCOMPARE(readAll(victim), QByteArray("root's own\n"));
            if (atTarget == "link")
                QCOMPARE(QFileInfo(system.target()).symLinkTarget(), victim);
            QVERIFY(readAll(system.udevCalls).isEmpty());
        }
    }

    // The script writes nothing but the rule it was built for, whatever reaches its input.
    void theScriptWritesOnlyTheCompiledInRule_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("another rule") << QByteArray("KERNEL==\"*\", RUN+=\"/bin/sh /tmp/x\"\n");
        // The rule without its last byte, which must be refused just as a foreign rule is.
        QTest::newRow("the rule cut short") << DeviceAccessInstaller::ruleText().chopped(1);
        QTest::newRow("nothing") << QByteArray();
    }

    // Runs the install script directly through /bin/sh with the input on stdin. closeWriteChannel
    // gives the script end of input, so it cannot wait for more.
    void theScriptWritesOnlyTheCompiledInRule() {
        QFETCH(QByteArray, input);
        System system;
        // An empty beside-program path; the script alone is tested here.
        DeviceAccessInstaller installer({});
        installer.setPaths(system.paths());
        QProcess shell;
        shell.start("/bin/sh", {"-c", installer.installScript()});
        shell.write(input);
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished());
        // Exit code 3 with that message is how the script refuses input that differs from the
        // rule, and it must leave the rules folder empty and call no udevadm.
        QCOMPARE(shell.exitCode(), 3);
        QCOMPARE(shell.readAllStandardError(), QByteArray("the rule did not arrive whole\n"));
        QVERIFY(QDir(system.rules).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(readAll(system.udevCalls).isEmpty());
    }

    // The script's exit codes are its own: a rule installed where udev runs but udevadm is
    // missing is 4 (installed, not reloaded), never the shell's 127, which pkexec also uses for
    // "not authorised".
    void installedButNotReloadedIsNotDeclined() {
        System system;
        DeviceAccessInstaller::Paths paths = system.paths();
        // A path where nothing exists, so the script finds no udevadm after writing the rule.
        paths.udevadm = system.dir.filePath("no-udevadm");
        DeviceAccessInstaller installer({});
        installer.setPaths(paths);
        QProcess shell;
        shell.start("/bin/sh", {"-c", installer.installScript()});
        shell.write(DeviceAccessInstaller::ruleText());
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.exitCode(), static_cast<int>(DeviceAccessInstaller::InstalledNotReloaded));
        QCOMPARE(shell.readAllStandardError(), QByteArray("udevadm was not found\n"));
        QCOMPARE(readAll(system.target()), DeviceAccessInstaller::ruleText());

        // Through pkexec: the rule is reported installed, with what is left to do.
        QSignalSpy installed(&installer, &DeviceAccessInstaller::installed);
        QSignalSpy failed(&installer, &DeviceAccessInstaller::failed);
        installer.start();
        QTRY_VERIFY(!installer.isRunning());
        QCOMPARE(failed.size(), 0);
        QCOMPARE(installed.size(), 1);
        QVERIFY2(installed[0][0].toString().contains("udev could not reload the rules (udevadm "
                                                     "was not found)"),
                 qPrintable(installed[0][0].toString()));
    }

    void thePackagedRule() {
        System system;
        DeviceAccessInstaller installer({});
        installer.setPaths(system.paths());
        // False while the packaged folder does not exist; writing the rule text there turns it
        // true.
        QVERIFY(!installer.packagedRuleInstalled());
        QVERIFY(QDir().mkpath(system.dir.filePath("packaged")));
        QVERIFY(writeFile(installer.paths().packagedRule, DeviceAccessInstaller::ruleText()));
        QVERIFY(installer.packagedRuleInstalled());
        QCOMPARE(installer.replugHint(),
                 "The device access rule is installed (" + installer.paths().packagedRule +
                     ").\n\nIf the wheel base still cannot be opened, unplug it and plug it in "
                     "again.");
        // The production places.
        const DeviceAccessInstaller::Paths defaults;
        QCOMPARE(defaults.ruleFolder, QStringLiteral("/etc/udev/rules.d"));
        QCOMPARE(defaults.packagedRule,
                 QStringLiteral("/usr/lib/udev/rules.d/70-karvo-wheel.rules"));
    }
};

// Builds main around a QCoreApplication; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDeviceAccessInstaller)
#include "tst_deviceaccessinstaller.moc"
