// A sentence of the status line and the log is kept as its English source and its arguments:
// the log file gets it in English, the status line and the log view in the user's language.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Languages.h"
#include "LogText.h"
#include "SystemLog.h"
#include "Translations.h"

using namespace karvo;

namespace {

// Stands in for the main window and records what SystemLog sends to the status line and to the log
// view, so the text can be compared after the calls.
class RecordingView : public LogView {
public:
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    void appendLogLine(const QString& line) override { lines.append(line); }

    QStringList statusTexts;
    QStringList lines;
};

// Sentences as the program writes them (their sources are in the translations).
LogText loaded(int profile) {
    // QT_TRANSLATE_NOOP only marks the string for the translation tool under the context
    // karvo::LogText, so the LogText holds the English source. The translated form appears only
    // when translated() is called under an installed language.
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 loaded.")).arg(profile);
}
// counted takes a plural source with %n and the count. The German rows show the count choosing the
// form: 1 gives "Anfrage" and 3 gives "Anfragen", while the English source has one form for both.
LogText callerLeft(const QString& caller, int dropped) {
    return LogText::counted(QT_TRANSLATE_N_NOOP("karvo::LogText",
                                                "Bus caller %1 has left: %n waiting requests "
                                                "dropped"),
                            dropped)
        .arg(caller);
}
// Sentences can be arguments of another sentence. Each fromSource part is translated along with
// the outer one, as the German row "Nichts geladen: keine Wheelbase verbunden." shows.
LogText nothingLoaded() {
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1: %2."))
        .arg(LogText::fromSource(QStringLiteral("Nothing loaded")))
        .arg(LogText::fromSource(QStringLiteral("no wheel base is connected")));
}

}  // namespace

// Registers LogText with the meta-type system, which QTest::addColumn needs for a data column of
// this type.
Q_DECLARE_METATYPE(karvo::LogText)

class TestLogText : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and switches back to the source language, so German installed
    // by one test does not leak into the next.
    void cleanup() { Translations::use(kSourceLanguage); }

    void englishAndGerman_data();
    void englishAndGerman();
    void argumentsAreFilledOnce();
    void fileGetsEnglishViewGetsTranslation();
};

void TestLogText::englishAndGerman_data() {
    QTest::addColumn<LogText>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("argument") << loaded(3) << "Profile 3 loaded."
                              << "Profil 3 geladen.";
    QTest::newRow("sentences as arguments")
        << nothingLoaded() << "Nothing loaded: no wheel base is connected."
        << "Nichts geladen: keine Wheelbase verbunden.";
    QTest::newRow("count of one") << callerLeft(":1.7", 1)
                                  << "Bus caller :1.7 has left: 1 waiting requests dropped"
                                  << "Busaufrufer :1.7 ist gegangen: 1 wartende Anfrage verworfen";
    QTest::newRow("count of three")
        << callerLeft(":1.7", 3) << "Bus caller :1.7 has left: 3 waiting requests dropped"
        << "Busaufrufer :1.7 ist gegangen: 3 wartende Anfragen verworfen";
    // Packet lines, names and errors' texts read the same in every language.
    QTest::newRow("plain") << LogText::plain("[Wheelbase]Data successfully sent (56) bytes")
                           << "[Wheelbase]Data successfully sent (56) bytes"
                           << "[Wheelbase]Data successfully sent (56) bytes";
    // A fromSource string with no translation reads the same in both languages.
    QTest::newRow("never marked") << LogText::fromSource("Wheel 7") << "Wheel 7"
                                  << "Wheel 7";
}

void TestLogText::englishAndGerman() {
    QFETCH(LogText, text);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // The order matters. English is checked before German is installed, so translated() must
    // return the source when no translation is active.
    QCOMPARE(text.translated(), english);  // no translation installed yet
    QCOMPARE(Translations::use(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(text.translated(), german);
    // english() ignores the installed language and still returns the source after the switch to
    // German.
    QCOMPARE(text.english(), english);
}

void TestLogText::argumentsAreFilledOnce() {
    // An argument that holds a placeholder is not filled again by the next argument.
    const LogText text = LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1 stopped: %2; %3."))
                             .arg(QStringLiteral("Back Up %2"))
                             .arg(QStringLiteral("why"))
                             .arg(QStringLiteral("what"));
    // Traced: %1 becomes "Back Up %2", the template's %2 becomes "why" and %3 becomes "what". The
    // %2 that came in with the first argument stays literal.
    QCOMPARE(text.english(), QStringLiteral("Back Up %2 stopped: why; what."));
    // Missing arguments leave their placeholders.
    QCOMPARE(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Bus request: %1 from %2"))
                 .arg(QStringLiteral("Load"))
                 .english(),
             QStringLiteral("Bus request: Load from %2"));
}

// One SystemLog writes to a recording view and to a file in a temporary folder, with a fixed clock
// and German active. This shows which target gets which language.
void TestLogText::fileGetsEnglishViewGetsTranslation() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("application.log"));
    RecordingView view;
    SystemLog log(view);
    log.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    log.setLogFilePath(path);
    // A fixed clock makes every line stamped 14:02:31, whenever the test runs.
    log.setClock([] { return QTime(14, 2, 31); });
    QCOMPARE(Translations::use(QStringLiteral("de")), QStringLiteral("de"));

    // The three calls reach different targets. SetStatusAndSysLog goes to the status line, the
    // view and the file. SetSysLog goes to the view and the file. SetAppStatus with a plain
    // QString goes to the status line and the view only.
    log.SetStatusAndSysLog(loaded(2));
    log.SetSysLog(callerLeft(QStringLiteral(":1.9"), 2));
    log.SetAppStatus(QStringLiteral("[Wheelbase]Data successfully sent (56) bytes"));

    QCOMPARE(view.statusTexts, (QStringList{"[14:02:31] Profil 2 geladen.",
                                            "[14:02:31] [Wheelbase]Data successfully sent (56) "
                                            "bytes"}));
    QCOMPARE(view.lines,
             (QStringList{"[14:02:31] Profil 2 geladen.",
                          "[14:02:31] Busaufrufer :1.9 ist gegangen: 2 wartende Anfragen verworfen",
                          "[14:02:31] [Wheelbase]Data successfully sent (56) bytes"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds only the two sys-log lines, in English, each ending in \r\n. The SetAppStatus
    // line is absent.
    QCOMPARE(file.readAll(), QByteArray("[14:02:31] Profile 2 loaded.\r\n"
                                        "[14:02:31] Bus caller :1.9 has left: 2 waiting requests "
                                        "dropped\r\n"));
}

QTEST_GUILESS_MAIN(TestLogText)
#include "tst_logtext.moc"
