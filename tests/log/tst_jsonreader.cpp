// The reader of untrusted JSON: typed getters by field path, and one wording for every fault
// ("<file>: <field path>: <problem>").

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "FileError.h"
#include "JsonReader.h"
#include "RegularFile.h"

using namespace karvo;

namespace {

// The values readSettings fills in, checked by readsTypedFieldsByPath against kSound.
struct Settings {
    int version = 0;
    qint64 steeringAngle = 0;
    bool spring = false;
    QString name;
    QList<qint64> profiles;
};

// A reader as the program's file readers use it: known keys, nested objects, a list of objects.
Settings readSettings(const JsonReader& root) {
    // The allowed keys are checked before any field is read. That is why renaming wheelBase to
    // wheelbase is reported as an unknown wheelbase, not as a missing wheelBase.
    root.rejectUnknown({"version", "wheelBase", "name", "rules"});
    Settings settings;
    // 2 is the highest version accepted. 3 gets the "newer than this program" message, while 0 is
    // reported as out of the range 1 to 2.
    settings.version = root.version("version", 2);
    const JsonReader wheelBase = root.object("wheelBase");
    wheelBase.rejectUnknown({"steeringAngle", "spring"});
    // Both bounds are inclusive limits of the accepted range. 90 and 1e300 are refused with the
    // range in the message.
    settings.steeringAngle = wheelBase.whole("steeringAngle", 180, 1080);
    settings.spring = wheelBase.boolean("spring");
    settings.name = root.text("name");
    const QJsonArray rules = root.list("rules");
    for (qsizetype i = 0; i < rules.size(); ++i) {
        // entryPath names the entry, as in "rules[1]", so faults inside it read
        // "rules[1].profile".
        const JsonReader rule = JsonReader::objectAt(rules[i], JsonReader::entryPath("rules", i));
        settings.profiles.append(rule.whole("profile", 1, 5));
    }
    return settings;
}

// A valid document that every faulty row changes in one place.
const QByteArray kSound =
    R"({"version": 1, "name": "Rally", "wheelBase": {"steeringAngle": 900, "spring": true},)"
    R"( "rules": [{"profile": 2}, {"profile": 5}]})";

// kSound with `from` replaced by `to`.
QByteArray changed(const char* from, const char* to) {
    // Only the first occurrence of from is replaced.
    QByteArray bytes = kSound;
    const qsizetype at = bytes.indexOf(from);
    // A snippet missing from kSound would make the row meaningless, so it stops the run in debug
    // builds.
    Q_ASSERT(at >= 0);
    return bytes.replace(at, qsizetype(qstrlen(from)), to);
}

}  // namespace

class TestJsonReader : public QObject {
    Q_OBJECT

private slots:
    void readsTypedFieldsByPath() {
        // readDocument parses the bytes and hands the top-level object to readSettings, and any
        // fault names "s.json".
        const Settings settings = JsonReader::readDocument(kSound, "s.json", readSettings);
        QCOMPARE(settings.version, 1);
        QCOMPARE(settings.steeringAngle, 900);
        QVERIFY(settings.spring);
        QCOMPARE(settings.name, QStringLiteral("Rally"));
        QCOMPARE(settings.profiles, (QList<qint64>{2, 5}));
    }

    // path is empty for faults about the whole document, such as bad syntax or a list at the top.
    void badDocuments_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("path");  // the field path the fault names
        QTest::addColumn<QString>("message");
        QTest::newRow("syntax error on line 3")
            << QByteArray("{\n  \"version\": 1,\n  oops\n}") << ""
            << "s.json: not JSON: unterminated object at line 3, column 4";
        QTest::newRow("cut short") << QByteArray("{\"version\": ") << ""
                                   << "s.json: not JSON: unterminated object at line 1, column 13";
        QTest::newRow("empty") << QByteArray() << ""
                               << "s.json: not JSON: illegal value at line 1, column 1";
        QTest::newRow("a list at the top") << QByteArray("[1]") << ""
                                           << "s.json: expected an object at the top level, "
                                              "found a list";
        QTest::newRow("misspelt key")
            << changed(R"("spring": true)", R"("sprung": true)") << "wheelBase.sprung"
            << "s.json: wheelBase.sprung: unknown field";
        // Removing the comma along with the pair keeps the JSON valid, so only the missing field
        // is reported.
        QTest::newRow("missing nested field")
            << changed(R"(, "spring": true)", "") << "wheelBase.spring"
            << "s.json: wheelBase.spring: missing field";
        QTest::newRow("missing object")
            << changed(R"("wheelBase")", R"("wheelbase")") << "wheelbase"
            << "s.json: wheelbase: unknown field";
        QTest::newRow("text for a number")
            << changed("900", R"("900")") << "wheelBase.steeringAngle"
            << "s.json: wheelBase.steeringAngle: expected a whole number, found the text \"900\"";
        QTest::newRow("fraction") << changed("900", "900.5") << "wheelBase.steeringAngle"
                                  << "s.json: wheelBase.steeringAngle: expected a whole number, "
                                     "found 900.5";
        QTest::newRow("number for a bool")
            << changed("true", "1") << "wheelBase.spring"
            << "s.json: wheelBase.spring: expected true or false, found 1";
        QTest::newRow("null for text") << changed(R"("Rally")", "null") << "name"
                                       << "s.json: name: expected text, found null";
        QTest::newRow("object for a list")
            << changed(R"([{"profile": 2}, {"profile": 5}])", "{}") << "rules"
            << "s.json: rules: expected a list, found an object";
        // Only the second entry becomes the number 5, so the fault names index 1.
        QTest::newRow("entry not an object") << changed(R"({"profile": 5})", "5") << "rules[1]"
                                             << "s.json: rules[1]: expected an object, found 5";
        QTest::newRow("below range") << changed("900", "90") << "wheelBase.steeringAngle"
                                     << "s.json: wheelBase.steeringAngle: 90 is out of range "
                                        "(180 to 1080)";
        QTest::newRow("above range in a list")
            << changed(R"("profile": 5)", R"("profile": 6)") << "rules[1].profile"
            << "s.json: rules[1].profile: 6 is out of range (1 to 5)";
        // The value is shown in shortest form, so 1e300 appears as 1e+300.
        QTest::newRow("huge number") << changed("900", "1e300") << "wheelBase.steeringAngle"
                                     << "s.json: wheelBase.steeringAngle: 1e+300 is out of range "
                                        "(180 to 1080)";
        QTest::newRow("newer version") << changed(R"("version": 1)", R"("version": 3)") << "version"
                                       << "s.json: version: version 3 is newer than this program "
                                          "reads (up to 2)";
        QTest::newRow("version 0") << changed(R"("version": 1)", R"("version": 0)") << "version"
                                   << "s.json: version: 0 is out of range (1 to 2)";
        QTest::newRow("unknown key") << changed(R"("name")", R"("colour": 1, "name")") << "colour"
                                     << "s.json: colour: unknown field";
        // Text in a message is cut after 40 characters and ends in "...".
        QTest::newRow("long text is cut")
            << changed("900", R"("0123456789012345678901234567890123456789XYZ")")
            << "wheelBase.steeringAngle"
            << "s.json: wheelBase.steeringAngle: expected a whole number, found the text "
               "\"0123456789012345678901234567890123456789...\"";
    }

    // Every fault is one FileError naming the file, the field path and the problem.
    void badDocuments() {
        // The path column is compared with the fault's own path field, not parsed out of the
        // message.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QFETCH(QString, message);
        try {
            JsonReader::readDocument(bytes, "s.json", readSettings);
            QFAIL("a bad document was read");
        } catch (const FileError& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.file(), QStringLiteral("s.json"));
            QCOMPARE(error.fault().path, path);
            // what() carries the same words as message(), in UTF-8.
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    // Reading the file itself is worded the same way.
    void readWholeNamesTheFile() {
        // The file is never created, so reading it fails with the system's text for a missing
        // file.
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.json");
        try {
            RegularFile::readWhole(missing, 100);
            QFAIL("a missing file was read");
        } catch (const FileError& error) {
            QCOMPARE(error.message(), missing + ": cannot be read: No such file or directory");
        }
        const QString big = dir.filePath("big.json");
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2049, ' '));
        file.close();
        // A file exactly at the limit is read in full; the limit is inclusive.
        QCOMPARE(RegularFile::readWhole(big, 2049).size(), 2049);
        try {
            RegularFile::readWhole(big, 2048);
            QFAIL("an oversized file was read");
        } catch (const FileError& error) {
            // The limit of 2048 is written as 2 KiB, and the actual size follows in bytes.
            QCOMPARE(error.message(), big + ": larger than 2 KiB (2049 bytes)");
        }
    }
};

// No GUI is needed, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_jsonreader.moc"
