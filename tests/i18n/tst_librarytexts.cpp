// The libraries' texts that a person reads, in the user's language: the graphs' series names,
// the game rules' descriptions and problems, the records' range faults and the force-feedback
// verdicts. What goes to JSON, the bus and the files keeps its English text beside them.

#include <QJsonValue>
#include <QScopeGuard>
#include <QtTest>

#include "EffectKind.h"
#include "EffectVerdict.h"
#include "FfbReport.h"
#include "FieldRanges.h"
#include "FileError.h"
#include "GameRules.h"
#include "JsonReader.h"
#include "RecordJson.h"
#include "TelemetryHistory.h"
#include "Translations.h"

using namespace karvo;

namespace {

// The fault a reader throws, as a file error names it.
FileError fileErrorOf(const std::function<void()>& read) {
    // Runs the reader and turns a thrown FieldFaultError into a FileError for wheel.json that
    // carries the fault. A reader that throws nothing gives the message "no fault", so a row whose
    // reader does not fail shows up as a text mismatch rather than an exception. Other exception
    // types are not caught here.
    try {
        read();
    } catch (const FieldFaultError& error) {
        return FileError(QStringLiteral("wheel.json"), error.fault());
    }
    return FileError(QStringLiteral("wheel.json"), QStringLiteral("no fault"));
}

}  // namespace

// German is set once for the whole run. countsTakeTheirPluralForm switches the language for each
// row and puts German back through a scope guard, so the order in which rows and slots run does
// not change which language the table sees.
class TestLibraryTexts : public QObject {
    Q_OBJECT

private slots:
    // German for the whole run: the table is made in it.
    void initTestCase() { QCOMPARE(Translations::use(QStringLiteral("de")), QStringLiteral("de")); }
    // Returns to English after the last slot. The returned code is not checked here.
    void cleanupTestCase() { Translations::use(QStringLiteral("en")); }

    // Each row holds two pairs. The first is the text the user sees, produced in the language set
    // in initTestCase, beside its expected German. The second is the English text kept for JSON,
    // the bus and files, beside its expected English.
    void shownInGermanKeptInEnglish_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("kept");     // the English text kept beside it
        QTest::addColumn<QString>("english");  // what that must be; empty when none is kept

        // The shown caption comes translated from telemetrySeriesCaption. The kept one is read
        // from the series' info record as UTF-8 bytes and must be the English "Stop Force".
        QTest::newRow("telemetry: series name")
            << telemetrySeriesCaption(TelemetrySeries::CalculatedStopForce)
            << QStringLiteral("Anschlagkraft")
            << QString::fromUtf8(telemetrySeriesInfo(TelemetrySeries::CalculatedStopForce).caption)
            << QStringLiteral("Stop Force");

        // A rule with an empty second field and app id 244210. describeRecognition names that id,
        // in the current language by default and in English with Wording::English.
        const GameRule steam{QStringLiteral("Track Day"), {}, 244210, 3};
        QTest::newRow("games: recognised by")
            << describeRecognition(steam) << QStringLiteral("Steam-App 244210")
            << describeRecognition(steam, Wording::English) << QStringLiteral("Steam app 244210");
        // A rule with an empty name and id 0: ruleProblem reports the empty name in both wordings.
        const GameRule unnamed{QString(), QStringLiteral("rally.exe"), 0, 2};
        QTest::newRow("games: rule problem")
            << ruleProblem(unnamed) << QStringLiteral("der Name ist leer")
            << ruleProblem(unnamed, Wording::English) << QStringLiteral("the name is empty");

        // A fault on motor.Kp with text NaN and bounds 0 to 1000. shownText() is translated and
        // text() stays English; both end with the bounds in parentheses.
        const RangeFault fault{QStringLiteral("motor.Kp"), QStringLiteral("NaN"), {0, 1000}};
        QTest::newRow("records: range fault")
            << fault.shownText()
            << QStringLiteral("motor.Kp: NaN liegt au\u00dferhalb des Bereichs (0 bis 1000)")
            << fault.text() << QStringLiteral("motor.Kp: NaN is out of range (0 to 1000)");

        // Setting Kp from the text 5000 on a default TMotorConfig throws, since 5000 is above the
        // bound 1000. The section and the field join as hardware.motor.Kp, and the file error puts
        // wheel.json in front of both the German and the English message.
        const FileError record = fileErrorOf([] {
            TMotorConfig motor{};
            files::setFieldFromText(motor, QStringLiteral("hardware.motor"), QStringLiteral("Kp"),
                                    QStringLiteral("5000"));
        });
        QTest::newRow("files: a record's range fault")
            << record.message()
            << QStringLiteral(
                   "wheel.json: hardware.motor.Kp: 5000 liegt au\u00dferhalb des "
                   "Bereichs (0 bis 1000)")
            << record.englishMessage()
            << QStringLiteral("wheel.json: hardware.motor.Kp: 5000 is out of range (0 to 1000)");

        // The value 9 against bounds 1 to 5 at rules[0].profile makes JsonReader::wholeAt throw as
        // well. This row shows that a fault from the base reader reaches the file error in both
        // languages too.
        const FileError whole = fileErrorOf(
            [] { JsonReader::wholeAt(QJsonValue(9), QStringLiteral("rules[0].profile"), 1, 5); });
        QTest::newRow("base: a file's range fault")
            << whole.message()
            << QStringLiteral(
                   "wheel.json: rules[0].profile: 9 liegt au\u00dferhalb des Bereichs "
                   "(1 bis 5)")
            << whole.englishMessage()
            << QStringLiteral("wheel.json: rules[0].profile: 9 is out of range (1 to 5)");

        // A default EffectFigures with only its verdict set to NoMotion. shownVerdictText
        // translates the verdict, while verdictText keeps the English.
        EffectFigures still;
        still.verdict = Verdict::NoMotion;
        QTest::newRow("ffb: verdict")
            << shownVerdictText(still) << QStringLiteral("das Lenkrad hat sich nicht gedreht")
            << verdictText(still) << QStringLiteral("the wheel did not turn");
        // A report with no effects gives a sentence saying nothing was checked, not a count of
        // zero.
        const FfbReport nothing;
        QTest::newRow("ffb: overall line")
            << nothing.shownOverallLine() << QStringLiteral("Nichts wurde gepr\u00fcft.")
            << nothing.overallLine() << QStringLiteral("Nothing was checked.");
    }
    // Both comparisons run for every row, so a row fails if either the shown or the kept side is
    // wrong.
    void shownInGermanKeptInEnglish() {
        QFETCH(QString, shown);
        QFETCH(QString, german);
        QFETCH(QString, kept);
        QFETCH(QString, english);
        QCOMPARE(shown, german);
        QCOMPARE(kept, english);
    }

    // A count takes the plural form its language gives it: Polish has three.
    void countsTakeTheirPluralForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("line");
        // Read once while the table is built, in the language set at that moment, and put
        // unchanged into every row's expected line.
        const QString constant = effectName(EffectKind::Constant);
        // With one offered effect, that effect is NoMotion, so 0 reached. The line then names the
        // effect and its verdict.
        QTest::newRow("en 1") << "en" << 1
                              << "0 of 1 offered effects reached the base; " + constant +
                                     ": the wheel did not turn.";
        QTest::newRow("de 1") << "de" << 1
                              << "0 von 1 angebotenen Effekt hat die Wheelbase erreicht; " +
                                     constant + ": das Lenkrad hat sich nicht gedreht.";
        // Three offered: the first is NoMotion and the other two are Reached, giving 2 of 3.
        // German takes its plural form here.
        QTest::newRow("de 3") << "de" << 3
                              << "2 von 3 angebotenen Effekten haben die Wheelbase erreicht; " +
                                     constant + ": das Lenkrad hat sich nicht gedreht.";
        // Polish with a count of one takes a different form from the count of three in the next
        // row.
        QTest::newRow("pl 1") << "pl" << 1
                              << "0 z 1 oferowanego efektu dotar\u0142o do bazy; " + constant +
                                     ": kierownica si\u0119 nie obr\u00f3ci\u0142a.";
        QTest::newRow("pl 3") << "pl" << 3
                              << "2 z 3 oferowanych efekt\u00f3w dotar\u0142o do bazy; " +
                                     constant + ": kierownica si\u0119 nie obr\u00f3ci\u0142a.";
    }
    void countsTakeTheirPluralForm() {
        QFETCH(QString, language);
        QFETCH(int, offered);
        QFETCH(QString, line);
        // Sets German again when the row ends, whether it passed or failed, so the language chosen
        // for this row does not carry over.
        const auto german = qScopeGuard([] { Translations::use(QStringLiteral("de")); });
        // use returns the language it took. A different value fails the row before any report is
        // built.
        QCOMPARE(Translations::use(language), language);
        FfbReport report;
        // Only index 0 is NoMotion and every other effect is Reached, so the reached count is
        // offered minus one. The line ends with the first effect's verdict.
        for (int index = 0; index < offered; ++index) {
            EffectReport effect;
            effect.figures.verdict = index == 0 ? Verdict::NoMotion : Verdict::Reached;
            report.effects.append(effect);
        }
        QCOMPARE(report.shownOverallLine(), line);
    }
};

// A QCoreApplication is enough to load translations, since no widgets are made.
QTEST_GUILESS_MAIN(TestLibraryTexts)
#include "tst_librarytexts.moc"
