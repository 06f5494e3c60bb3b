// The window program's command line: read before any window system is touched, so that help,
// version and mistakes are answered without a display; the toolkit's own options pass through.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "CommandLine.h"

using namespace karvo;

namespace {

using Action = CommandLine::Action;

// What one run of the program left behind: its exit code and both output streams, decoded as local
// text.
struct Run {
    // -1 when the program did not finish within the wait, -2 when it ended abnormally, otherwise
    // its exit code.
    int code = -1;
    QString out;
    QString err;
};

// The installed program as a terminal without any display would run it, in a home folder of
// its own (no XDG variable set) and a working folder of its own.
Run runProgram(const QStringList& arguments, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the display variables makes any attempt to reach a window system fail; removing the
    // XDG variables puts the settings, state and data folders under the given home.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME",
                             "XDG_STATE_HOME", "XDG_DATA_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    // Leak reports from a sanitized build would otherwise be printed on standard error, which the
    // tests compare.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Working in the home folder means that files written into the current folder also show up in
    // the home check.
    process.setWorkingDirectory(home);
    process.start(QStringLiteral(KARVO_PROGRAM), arguments);
    Run run;
    // After 60 seconds without finishing, the run comes back with code -1 and no output.
    if (!process.waitForFinished(60000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace

// Tests CommandLine::parse directly, and the installed program through runProgram.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments, the action parse must choose and a part of its error text; an
    // empty part matches any error text, including none.
    void parses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("error");  // a part of it
        QTest::newRow("nothing") << QStringList{} << int(Action::Run) << "";
        QTest::newRow("help") << QStringList{"--help"} << int(Action::ShowHelp) << "";
        QTest::newRow("short help") << QStringList{"-h"} << int(Action::ShowHelp) << "";
        // --help wins even when an earlier option would be refused, here --trace without
        // --simulate.
        QTest::newRow("help after a mistake in values")
            << QStringList{"--trace", "t.log", "--help"} << int(Action::ShowHelp) << "";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::ShowVersion) << "";
        // Toolkit options pass through to Run whether they use one dash or two, take a value or
        // not, or attach it with an equals sign; --simulate is the program's only own option here.
        QTest::newRow("toolkit options")
            << QStringList{"-session",      "1a2b3c",    "-platform", "offscreen",
                           "-style=fusion", "--reverse", "--simulate"}
            << int(Action::Run) << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << int(Action::Refuse) << "unknown option \"--bogus\"";
        // Only the toolkit's options take a single dash; the program's own must be spelt with two.
        QTest::newRow("single-dash spelling of ours")
            << QStringList{"-simulate"} << int(Action::Refuse) << "unknown option";
        // --simulate is a flag, so an attached value makes the option unknown rather than being
        // ignored.
        QTest::newRow("flag with a value")
            << QStringList{"--simulate=yes"} << int(Action::Refuse) << "unknown option";
        QTest::newRow("stray argument")
            << QStringList{"profile.json"} << int(Action::Refuse) << "unexpected argument";
        // --trace as the last argument has nothing after it to take as its value.
        QTest::newRow("missing value")
            << QStringList{"--simulate", "--trace"} << int(Action::Refuse) << "needs a value";
        QTest::newRow("toolkit option without its value")
            << QStringList{"-session"} << int(Action::Refuse) << "needs a value";
        QTest::newRow("trace alone")
            << QStringList{"--trace", "t.log"} << int(Action::Refuse) << "--trace needs --simulate";
        QTest::newRow("unknown rate") << QStringList{"--simulate", "--stream", "fast"}
                                      << int(Action::Refuse) << "unknown statistics rate \"fast\"";
        QTest::newRow("unknown language")
            << QStringList{"--lang", "xx"} << int(Action::Refuse)
            << "unknown language \"xx\" (use en, de, fr, es, it, pl, pt_BR)";
        QTest::newRow("language without its code")
            << QStringList{"--lang"} << int(Action::Refuse) << "option \"--lang\" needs a value";
    }
    // The action is compared as an int, because the data column holds ints.
    void parses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, error);
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(int(line.action), action);
        QVERIFY2(line.error.contains(error), qPrintable(line.error));
    }

    // Values are accepted after an equals sign or as the next argument; the hyphen spelling pt-BR
    // comes back as pt_BR.
    void takesOurOptionsInBothSpellings() {
        const CommandLine line = CommandLine::parse({"--simulate", "--trace=wire.log", "--stream",
                                                     "max", "--hidden", "--screenshots", "shots"});
        QCOMPARE(int(line.action), int(Action::Run));
        QVERIFY(line.simulate);
        QVERIFY(line.hidden);
        QCOMPARE(line.tracePath, QStringLiteral("wire.log"));
        QCOMPARE(line.streamRate, QStringLiteral("max"));
        QCOMPARE(CommandLine::parse({"--lang=pt-BR"}).language, QStringLiteral("pt_BR"));
        QVERIFY(line.screenshots);
        QCOMPARE(line.screenshotsDir, QStringLiteral("shots"));
    }

    // The tour of pictures runs only on the simulated base, and the usage does not offer it.
    void screenshotsImplySimulate() {
        // --screenshots alone turns on simulate, with no --simulate on the line.
        const CommandLine line = CommandLine::parse({"--screenshots", "shots"});
        QCOMPARE(int(line.action), int(Action::Run));
        QVERIFY(line.screenshots);
        QVERIFY(line.simulate);
        QVERIFY(!CommandLine::usage().contains(QStringLiteral("--screenshots")));
        // The manual page in the source tree must not mention the option either.
        QFile manual(QStringLiteral(KARVO_SOURCE_DIR "/packaging/karvo-wheel-config.1"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        QVERIFY(!manual.readAll().contains("screenshots"));
    }

    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Output is matched by its start only, so each row names just the first line or lines it
        // expects.
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << "Usage: karvo-wheel-config [options]\n"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "karvo-wheel-config " KARVO_VERSION "\n"
                                 << "";
        // A toolkit option with its value, placed before --help, is passed over, and the answer is
        // still the usage.
        QTest::newRow("help with a session to restore")
            << QStringList{"-session", "1a2b3c", "--help"} << 0
            << "Usage: karvo-wheel-config [options]\n"
            << "";
        QTest::newRow("short version, simulated")
            << QStringList{"--simulate", "-v"} << 0 << "karvo-wheel-config " KARVO_VERSION "\n"
            << "";
        QTest::newRow("short help")
            << QStringList{"-h"} << 0 << "Usage: karvo-wheel-config [options]\n"
            << "";
        // Exit code 2 marks a refused command line, with the message on standard error and nothing
        // on standard output.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                        << "karvo-wheel-config: unknown option \"--bogus\"\n";
        // In the language --lang names, even when another argument is refused before it.
        QTest::newRow("help in German")
            << QStringList{"--lang", "de", "--help"} << 0
            << "Aufruf: karvo-wheel-config [Optionen]\n"
               "Karvo Wheel Configuration: findet die Karvo-Wheelbase, bearbeitet ihre"
            << "";
        // --lang given after the refused argument still sets the language of the refusal, so the
        // whole line is read before the refusal is written.
        QTest::newRow("refusal in Polish")
            << QStringList{"--bogus", "--lang=pl"} << 2 << ""
            << "karvo-wheel-config: nieznana opcja \u201e--bogus\u201d\n"
               "Spr\u00f3buj \u201ekarvo-wheel-config --help\u201d, aby zobaczy\u0107 opcje.\n";
    }
    void answersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // A fresh home for each row keeps one row's files from hiding another's.
        QTemporaryDir home;
        const Run run = runProgram(arguments, home.path());
        QCOMPARE(run.code, code);
        // Nothing is written: no settings, state or log folder, in the home folder or beside.
        QCOMPARE(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
        // An empty expected string demands empty output; otherwise the actual output need only
        // start with it.
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
        QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
        // The usage names the program as users start it, never the internal path.
        QVERIFY(!run.out.contains(QStringLiteral("KarvoWheelConfig")));
    }

    // Without --lang, the language chosen in Preferences answers (here the simulated copy's
    // choice, kept in its own settings under the home folder).
    void answersInTheStoredLanguage() {
        QTemporaryDir home;
        // With no XDG variables set, the simulated copy keeps its settings in .local/state under
        // the home folder, in a folder named simulated.
        const QString folder =
            home.filePath(QStringLiteral(".local/state/karvo-wheel-config/simulated"));
        QVERIFY(QDir().mkpath(folder));
        QFile settings(folder + QStringLiteral("/KarvoWheelConfig.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Preferences]\nLanguage=fr\n");
        settings.close();
        // An unknown --stream rate makes the program refuse with code 2, and the French text shows
        // the stored language was used.
        const Run run = runProgram({"--simulate", "--stream", "often"}, home.path());
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral(
                     "karvo-wheel-config: fr\u00e9quence des statistiques inconnue \u00ab often")),
                 qPrintable(run.err));
        // --lang wins over the stored choice.
        const Run english = runProgram({"--simulate", "--lang", "en", "--help"}, home.path());
        // The first line of the English usage is enough to show that the stored French was
        // overridden.
        QVERIFY2(english.out.startsWith(QStringLiteral("Usage: karvo-wheel-config [options]\n")),
                 qPrintable(english.out));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, so parsing is also tested with no
// display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
