// The field tables against the wire layouts and against their readers: the fields fill each
// record exactly, the profile-file codec and the JSON dump carry every field under its table
// name, and the window's form of each field (as the companion shows and takes it) follows the
// editors.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "FieldRanges.h"
#include "JsonDump.h"
#include "KarvoError.h"
#include "RecordJson.h"
#include "WindowFieldText.h"

using namespace karvo;

namespace {

// Facts are gathered by walking one field table over a zero-initialized record. checkLayout then
// holds them against the record's byte size, so a table that skips, overlaps or runs past bytes
// fails.
struct TableFacts {
    int end = 0;         // where the last field ends
    bool packed = true;  // every field starts where the one before it ended
    QStringList names;   // in wire order
};

template <typename Fields>
TableFacts factsOf() {
    // The walk only needs a record to visit. The field values are ignored, so a value-initialized
    // record is enough.
    typename Fields::Record record{};
    TableFacts facts;
    Fields::fields(record, [&facts](const auto& info, const auto&) {
        // Once a field starts anywhere but the previous end, packed stays false for the rest of
        // the walk, because of the &&. For example, widths 1 and 4 at offsets 0 and 1 keep it
        // true, and end becomes 5.
        facts.packed = facts.packed && info.wire.offset == facts.end;
        // The width is a static member of the wire descriptor's type. decltype yields a const
        // reference type, so it is stripped before naming the member.
        facts.end = info.wire.offset + std::remove_cvref_t<decltype(info.wire)>::width;
        facts.names.append(QLatin1String(info.name));
    });
    return facts;
}

template <typename Fields>
void checkLayout() {
    const TableFacts facts = factsOf<Fields>();
    // Fields::record serves as the failure message, so a gap or overlap names the table that has
    // it.
    QVERIFY2(facts.packed, Fields::record);
    // Besides being packed, the last field must end exactly at kSize. Otherwise trailing bytes
    // would belong to no field, or the fields would run past the record.
    QCOMPARE(facts.end, Fields::Record::kSize);
    // Names are unique when turning them into a set loses none.
    QCOMPARE(QSet<QString>(facts.names.begin(), facts.names.end()).size(), facts.names.size());
}

// Takes the list by value, so sorting never touches the caller's copy. The comparisons below then
// ignore order.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

template <typename Fields>
QStringList tableNames() {
    // The names are sorted, so this fits comparisons against JSON keys, which carry no wire order.
    return sorted(factsOf<Fields>().names);
}

QStringList dumpKeys(const QString& dump) {
    // Text that does not parse gives an empty object, so a broken dump compares as an empty key
    // list.
    return sorted(QJsonDocument::fromJson(dump.toUtf8()).object().keys());
}

// A missing field gives a marker text rather than an empty string. Otherwise the row that expects
// an empty label would pass even when the field is absent.
QString shownText(const QList<ShownField>& fields, const QString& name) {
    for (const ShownField& field : fields) {
        if (field.name == name)
            return field.text;
    }
    return QStringLiteral("<no field %1>").arg(name);
}

}  // namespace

class TestFieldTable : public QObject {
    Q_OBJECT

private slots:
    void tablesFillTheirRecords();
    void codecAndDumpCarryEveryField();
    void windowTexts_data();
    void windowTexts();
    void windowFormToWire_data();
    void windowFormToWire();
    void documentAndCompletionFollowTheTables();
};

void TestFieldTable::tablesFillTheirRecords() {
    // The same three layout checks run for every table, covering both the configuration records
    // and the status and report records.
    checkLayout<WheelBaseFields>();
    checkLayout<UserEffectFields>();
    checkLayout<MotorFields>();
    checkLayout<JoystickFields>();
    checkLayout<FfbReportFields>();
    checkLayout<FirmwareVersionFields>();
    checkLayout<ProfileCommandAnswerFields>();
    checkLayout<EncoderStatsFields>();
    checkLayout<PwmStatsFields>();
    checkLayout<CalculatedParamsFields>();
    checkLayout<AxesReportFields>();
    // The field paths the command line completes: every configuration field, once.
    const QStringList paths = configurationFieldPaths();
    // Four configuration records give 62 paths in all, for example the 12 motor fields pwmMode
    // through sampleTime. A path that is dropped or listed twice changes the count.
    QCOMPARE(paths.size(), 22 + 16 + 12 + 12);
    // Paths take the form record.field, and field names keep the record's own spelling,
    // eCoefficent included.
    QVERIFY(paths.contains(QStringLiteral("motor.PPR")));
    QVERIFY(paths.contains(QStringLiteral("userEffect.eCoefficent")));
}

void TestFieldTable::codecAndDumpCarryEveryField() {
    // Sorted keys against sorted table names: each table field must appear in the profile file
    // once, and no other key may appear.
    QCOMPARE(sorted(files::recordToJson(TWheelBaseConfig{}).keys()), tableNames<WheelBaseFields>());
    QCOMPARE(sorted(files::recordToJson(TUserEffectConfig{}).keys()),
             tableNames<UserEffectFields>());
    QCOMPARE(sorted(files::recordToJson(TMotorConfig{}).keys()), tableNames<MotorFields>());
    QCOMPARE(sorted(files::recordToJson(TJoystickConfig{}).keys()), tableNames<JoystickFields>());
    // Unlike the comparisons around it, this one is ordered. wheelBaseFieldNames must list the
    // fields in wire order.
    QCOMPARE(files::wheelBaseFieldNames(), factsOf<WheelBaseFields>().names);
    // The JSON dump is checked the same way for three configuration records and for the effect
    // force report.
    QCOMPARE(dumpKeys(DumpRecordJson(TWheelBaseConfig{})), tableNames<WheelBaseFields>());
    QCOMPARE(dumpKeys(DumpRecordJson(TUserEffectConfig{})), tableNames<UserEffectFields>());
    QCOMPARE(dumpKeys(DumpRecordJson(TMotorConfig{})), tableNames<MotorFields>());
    QCOMPARE(dumpKeys(DumpRecordJson(TFFBReport{})), tableNames<FfbReportFields>());
}

void TestFieldTable::windowTexts_data() {
    // Each row carries the whole shown list of one record plus the field to look up and its
    // expected text. The values sit on edges of the editors.
    QTest::addColumn<QList<ShownField>>("fields");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    TWheelBaseConfig base;
    // 1200 is past the slider's end, so the text shows 1080 with a degree sign rather than the
    // wire value.
    base.steeringAngle = 1200;  // beyond the slider, which stops at 1080
    // A wire gain of 3000 shows as 30%, so the wire holds hundredths of a percent.
    base.totalForceGain = 3000;
    // 1999 shows as 19%, not 20%: the percent is cut down to a whole number, not rounded.
    base.rampGain = 1999;   // whole percent only
    // 65535 would be 655%, which is shown as the 100% ceiling.
    base.sineGain = 65535;  // clamped to 100 %
    base.stopForce = 1500;
    base.qFactor = 0.7071f;
    // A float field shows four decimals even when it holds a whole number: 2 becomes 2.0000.
    base.peakGain = 2;
    base.enableTelemetryFfb = true;
    const QList<ShownField> wheelBase = windowFields(base);
    QTest::newRow("angle in degrees, clamped") << wheelBase << "steeringAngle"
                                               << "1080\u00B0";
    QTest::newRow("gain in percent") << wheelBase << "totalForceGain"
                                     << "30%";
    QTest::newRow("gain keeps whole percent") << wheelBase << "rampGain"
                                              << "19%";
    QTest::newRow("gain clamped") << wheelBase << "sineGain"
                                  << "100%";
    QTest::newRow("plain slider") << wheelBase << "stopForce"
                                  << "1500";
    QTest::newRow("number text") << wheelBase << "qFactor"
                                 << "0.7071";
    QTest::newRow("number text, four decimals") << wheelBase << "peakGain"
                                                << "2.0000";
    QTest::newRow("check box") << wheelBase << "enableTelemetryFfb"
                               << "true";

    TMotorConfig motor;
    // Index 0 picks the first entry of the frequency list.
    motor.pwmFreq = 0;
    // A wire value with no list entry keeps its number and says so, so nothing is lost on the
    // configuration page.
    motor.pwmMode = 7;
    // Spin-edit floats show two decimals, so 0.123 becomes 0.12.
    motor.Kp = 0.123f;
    motor.sampleTime = 1;
    // The largest 32-bit value is shown unsigned, never wrapped to -1.
    motor.PPR = 4294967295u;
    const QList<ShownField> motorFields = windowFields(motor);
    QTest::newRow("list entry") << motorFields << "pwmFreq"
                                << "16.8 kHz";
    QTest::newRow("outside the list") << motorFields << "pwmMode"
                                      << "7 (not in the list)";
    QTest::newRow("spin-edit float") << motorFields << "Kp"
                                     << "0.12";
    QTest::newRow("milliseconds") << motorFields << "sampleTime"
                                  << "1 ms";
    QTest::newRow("unsigned spin edit") << motorFields << "PPR"
                                        << "4294967295";

    TPwmStats pwm;
    pwm.pwmMode = 1;
    // On the statistics page, an index past the list shows an empty label instead of the
    // configuration page's "(not in the list)".
    pwm.pwmFreq = 12;
    pwm.period = -5;
    const QList<ShownField> pwmFields = windowFields(pwm);
    QTest::newRow("statistics list label") << pwmFields << "pwmMode"
                                           << "PWM +/- (H-Bridge)";
    QTest::newRow("index outside the list: empty label") << pwmFields << "pwmFreq"
                                                         << "";
    QTest::newRow("signed label") << pwmFields << "period"
                                  << "-5";
    TCalculatedParams calculated;
    // The statistics float shows two decimals and no percent sign, even though the field name
    // matches a configuration gain.
    calculated.totalForceGain = 30;
    QTest::newRow("statistics float") << windowFields(calculated) << "totalForceGain"
                                      << "30.00";
    // The locale is passed in rather than taken from the process, so the same record shows a
    // decimal comma under de_DE.
    QTest::newRow("German decimal comma")
        << windowFields(base, QLocale(QStringLiteral("de_DE"))) << "qFactor"
        << "0,7071";
}

void TestFieldTable::windowTexts() {
    QFETCH(QList<ShownField>, fields);
    QFETCH(QString, field);
    QFETCH(QString, text);
    // The shown list is searched by name, so a row fails both on a wrong text and on a missing
    // field.
    QCOMPARE(shownText(fields, field), text);
}

void TestFieldTable::windowFormToWire_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // The wire column is the text the field takes on the wire after conversion from the window's
    // form.
    QTest::addColumn<QString>("wire");      // empty when refused
    QTest::addColumn<QStringList>("said");  // what the refusal names

    // 30% on a gain converts to 3000 on the wire, the inverse of the shown text above.
    QTest::newRow("percent") << "wheelBase.totalForceGain"
                             << "30%"
                             << "3000" << QStringList{};
    // Blanks around the number and the percent sign are accepted, and 100% gives 10000.
    QTest::newRow("percent with blanks") << "userEffect.springGain"
                                         << " 100 % "
                                         << "10000" << QStringList{};
    // A bare number on a percent gain is refused rather than guessed. The refusal names the field
    // and both unambiguous spellings: the percent form and the --raw wire form.
    QTest::newRow("bare number on a gain")
        << "wheelBase.totalForceGain"
        << "30"
        << ""
        << QStringList{"wheelBase.totalForceGain", "wheelBase.totalForceGain=30%",
                       "--raw wheelBase.totalForceGain=3000"};
    // 3000 is refused too, though it is a likely wire value. Without the percent sign, no bare
    // number is taken on a gain.
    QTest::newRow("bare wire value on a gain")
        << "wheelBase.totalForceGain"
        << "3000"
        << "" << QStringList{"wheelBase.totalForceGain=30%", "--raw wheelBase.totalForceGain=3000"};
    // Whole percents only: 30.5% would be 3050 on the wire but has no window form.
    QTest::newRow("part of a percent") << "wheelBase.rampGain"
                                       << "30.5%"
                                       << "" << QStringList{"30.5% is not a whole percent"};
    QTest::newRow("beyond 100 %") << "wheelBase.rampGain"
                                  << "150%"
                                  << "" << QStringList{"out of range (0% to 100%)"};
    QTest::newRow("words on a gain") << "wheelBase.rampGain"
                                     << "loud"
                                     << "" << QStringList{"'loud' is no percent", "--raw"};
    // Degrees map one to one to the wire, so the sign is optional (see the bare angle row).
    QTest::newRow("degrees") << "wheelBase.steeringAngle"
                             << "900\u00B0"
                             << "900" << QStringList{};
    QTest::newRow("bare angle") << "wheelBase.steeringAngle"
                                << "900"
                                << "900" << QStringList{};
    QTest::newRow("milliseconds") << "motor.sampleTime"
                                  << "2 ms"
                                  << "2" << QStringList{};
    // A list entry's label converts to its index: PWM & Dir is 2.
    QTest::newRow("list entry") << "motor.pwmMode"
                                << "PWM & Dir"
                                << "2" << QStringList{};
    // A bare index is also taken on a list field.
    QTest::newRow("list index") << "motor.pwmFreq"
                                << "3"
                                << "3" << QStringList{};
    QTest::newRow("number text") << "wheelBase.qFactor"
                                 << "0.7071"
                                 << "0.7071" << QStringList{};
    QTest::newRow("flag") << "userEffect.enableSpring"
                          << "false"
                          << "false" << QStringList{};
}

void TestFieldTable::windowFormToWire() {
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, wire);
    QFETCH(QStringList, said);
    // The record is the part before the first dot, and the field is everything after it.
    const QString record = path.section(u'.', 0, 0);
    const QString field = path.section(u'.', 1);
    // The window number differs from the wire number only on percent gains, for example 30 against
    // 3000. peakGain and eGain are excluded, and degrees or milliseconds keep the wire number
    // beside a unit.
    QCOMPARE(windowNumberDiffers(record, field), field.endsWith(QLatin1String("Gain")) &&
                                                     field != QLatin1String("peakGain") &&
                                                     field != QLatin1String("eGain"));
    QString got;
    QString refusal;
    // A refusal is thrown as KarvoError, which leaves got empty. An empty wire column therefore
    // stands for a refusal.
    try {
        got = wireTextFromWindow(record, field, text);
    } catch (const KarvoError& error) {
        refusal = error.message();
    }
    QCOMPARE(got, wire);
    // Each listed part must occur somewhere in the message. On failure, the whole refusal is
    // printed.
    for (const QString& part : said)
        QVERIFY2(refusal.contains(part), qPrintable(refusal));
    // Rows with no listed parts must not be refused at all, and rows with parts must be.
    QCOMPARE(refusal.isEmpty(), said.isEmpty());
}

// An unreadable file gives an empty text, which the emptiness check below turns into a failure
// instead of a vacuous pass.
QString fileText(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestFieldTable::documentAndCompletionFollowTheTables() {
    const QString document = fileText(KARVO_FORMAT_DOCUMENT);
    const QString completion = fileText(KARVO_COMPLETION);
    QVERIFY(!document.isEmpty() && !completion.isEmpty());
    QMap<QString, QStringList> completed;
    // This matches shell lines of the form _karvo_wheel_fields_<record>="f1 f2 ...". Multiline
    // mode anchors ^ and $ at each line, and static compiles the pattern once.
    static const QRegularExpression list(
        QStringLiteral("^_karvo_wheel_fields_(\\w+)=\"([^\"]*)\"$"),
        QRegularExpression::MultilineOption);
    for (auto match = list.globalMatch(completion); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Splitting is on single spaces. A doubled blank would add an empty name and break the
        // comparison below.
        completed[found.captured(1)] = found.captured(2).split(u' ');
    }
    QMap<QString, QStringList> tables;
    // Fields are appended in configurationFieldPaths order. QStringList compares in order, so each
    // completion list must follow that order too.
    for (const QString& path : configurationFieldPaths()) {
        const QString record = path.section(u'.', 0, 0);
        const QString field = path.section(u'.', 1);
        tables[record].append(field);
        // The document's row: the path, the wire type, the wire form and the window's form.
        const std::optional<FieldRange> wire = fieldRange(record, field);
        // A field with no range is a flag, whose wire form the document writes as "true or false".
        const QString wireForm = wire ? rangeText(*wire) : QStringLiteral("true or false");
        // Each path needs a whole table row: the path in backticks, any word as the type, then the
        // wire form and the window's form. All three parts are escaped, so symbols such as % or
        // parentheses match literally.
        const QRegularExpression row(
            QStringLiteral("^\\| `%1` \\| \\w+ \\| %2 \\| %3 \\|$")
                .arg(QRegularExpression::escape(path), QRegularExpression::escape(wireForm),
                     QRegularExpression::escape(windowRangeText(record, field))),
            QRegularExpression::MultilineOption);
        QVERIFY2(row.match(document).hasMatch(),
                 qPrintable(QStringLiteral("no row for %1: %2 | %3")
                                .arg(path, wireForm, windowRangeText(record, field))));
    }
    // QMap equality compares keys and lists, so an extra or missing record in the completion file
    // also fails.
    QCOMPARE(completed, tables);
}

QTEST_GUILESS_MAIN(TestFieldTable)
#include "tst_fieldtable.moc"
