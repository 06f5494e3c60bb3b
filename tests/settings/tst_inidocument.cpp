/*
 * Tests IniDocument's parsing of sectioned key=value text, its writing, and its integer parser.
 * Table-driven rows feed parseInteger and parse(...).value(section, name) with raw bytes that vary
 * line endings, case, white space, duplicates, byte order marks and encodings. Other tests build
 * documents with setValue and compare the exact bytes serialize produces, checking that existing
 * spellings and order stay and that new names go last. A round-trip test parses garbage,
 * serializes it, parses it again and expects the same entries as far as Windows-1252 can hold
 * them. A large file checks that lookups and a rewrite still work at that size.
 */
#include <QTest>
#include <limits>
#include <optional>

#include "IniDocument.h"
#include "Windows1252.h"

using namespace karvo;

namespace {

// A byte string literal with its embedded NUL bytes, without the terminating one.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N]) {
    // N counts the literal's terminating NUL, so N - 1 keeps every byte before it, embedded NULs
    // included; building from a plain char pointer would stop at the first NUL. For example,
    // bytes("a\0b") has N = 4 and gives three bytes.
    return QByteArray(literal, N - 1);
}

}  // namespace

// Each slot ending in _data fills the table for the slot of the same name without that suffix, and
// QtTest runs that slot once per row.
class TestIniDocument : public QObject {
    Q_OBJECT

private slots:
    void parseInteger_data();
    void parseInteger();
    void lookup_data();
    void lookup();
    void writtenForm();
    void orderKeptAndNewNamesAppended();
    void onlyEntriesSurviveARewrite();
    void encodingOfWrittenText();
    void garbageKeepsReadableEntries_data();
    void garbageKeepsReadableEntries();
    void hugeFile();
};

// The rows fix the grammar parseInteger accepts: one optional sign, then either decimal digits or
// a 0x/0X prefix with hex digits of either case, with no white space and nothing else.
// Out-of-range text gives no value rather than a clamped one. Hex is taken as a 32-bit pattern, so
// 0xFFFFFFFF gives -1 and 0x80000000 gives int's minimum, while 0x100000000 needs 33 bits and is
// rejected.
void TestIniDocument::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected");

    // An empty optional is the expectation for every rejected text.
    const auto none = std::optional<int>();
    QTest::newRow("zero") << "0" << std::optional(0);
    QTest::newRow("decimal") << "123" << std::optional(123);
    QTest::newRow("negative") << "-5" << std::optional(-5);
    QTest::newRow("plus sign") << "+7" << std::optional(7);
    QTest::newRow("leading zeros") << "007" << std::optional(7);
    // The int bounds themselves are accepted; one past either bound, as in the next two rows, is
    // rejected.
    QTest::newRow("largest") << "2147483647" << std::optional(std::numeric_limits<int>::max());
    QTest::newRow("smallest") << "-2147483648" << std::optional(std::numeric_limits<int>::min());
    QTest::newRow("too large") << "2147483648" << none;
    QTest::newRow("too small") << "-2147483649" << none;
    QTest::newRow("far too large") << "99999999999999999999999" << none;
    QTest::newRow("hex") << "0x1" << std::optional(1);
    QTest::newRow("hex, capitals") << "0X1F" << std::optional(31);
    // Here a is 10 and B is 11, so 10 * 16 + 11 = 171.
    QTest::newRow("hex, mixed case digits") << "0xaB" << std::optional(171);
    QTest::newRow("hex, 32-bit pattern") << "0xFFFFFFFF" << std::optional(-1);
    QTest::newRow("hex, sign bit")
        << "0x80000000" << std::optional(std::numeric_limits<int>::min());
    // The sign applies to the hex value: 0x10 is 16, which gives -16.
    QTest::newRow("hex, negative") << "-0x10" << std::optional(-16);
    QTest::newRow("hex, 33 bits") << "0x100000000" << none;
    QTest::newRow("hex prefix alone") << "0x" << none;
    QTest::newRow("hex, bad digit") << "0x1G" << none;
    // Words are not numbers here, so text such as true gives no value.
    QTest::newRow("hand-edited true") << "true" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("sign alone") << "-" << none;
    QTest::newRow("two signs") << "--5" << none;
    QTest::newRow("fraction") << "1.5" << none;
    QTest::newRow("space inside") << "1 2" << none;
    QTest::newRow("leading space") << " 5" << none;
    // A digit from another script is rejected; only ASCII digits count.
    QTest::newRow("other script digits") << QStringLiteral("\u0663") << none;
    QTest::newRow("Pascal hex") << "$10" << none;
}

void TestIniDocument::parseInteger() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(IniDocument::parseInteger(text), expected);
}

// Each row parses raw file bytes and looks up one entry, expecting an empty optional when the
// entry must not be found. Together the rows show these rules: lines end at CR LF, LF or a lone
// CR; section and key names match regardless of case; white space around names and values is
// trimmed; only the first '=' splits a line; and the first occurrence of a key wins.
void TestIniDocument::lookup_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QString>>("expected");

    const auto none = std::optional<QString>();
    const auto one = std::optional<QString>("1");
    QTest::newRow("CR LF") << QByteArray("[Debug]\r\nLogToFile=1\r\n") << "Debug"
                           << "LogToFile" << one;
    QTest::newRow("LF") << QByteArray("[Debug]\nLogToFile=1\n") << "Debug"
                        << "LogToFile" << one;
    QTest::newRow("CR") << QByteArray("[Debug]\rLogToFile=1") << "Debug"
                        << "LogToFile" << one;
    QTest::newRow("names in any case") << QByteArray("[DEBUG]\r\nlogtofile=1\r\n") << "Debug"
                                       << "LogToFile" << one;
    QTest::newRow("white space around")
        << QByteArray("  [ Debug ] \r\n\t LogToFile =  1 \r\n") << "Debug"
        << "LogToFile" << one;
    QTest::newRow("missing entry") << QByteArray("[Debug]\r\nOther=1\r\n") << "Debug"
                                   << "LogToFile" << none;
    QTest::newRow("missing section") << QByteArray("[Themes]\r\nLogToFile=1\r\n") << "Debug"
                                     << "LogToFile" << none;
    QTest::newRow("empty value") << QByteArray("[Debug]\r\nLogToFile=\r\n") << "Debug"
                                 << "LogToFile" << std::optional<QString>("");
    QTest::newRow("value holding =") << QByteArray("[A]\r\nKey=a=b\r\n") << "A"
                                     << "Key" << std::optional<QString>("a=b");
    // Key and KEY are the same name when case is ignored, so the second line is ignored and 1 is
    // found.
    QTest::newRow("first of two keys") << QByteArray("[A]\r\nKey=1\r\nKEY=2\r\n") << "A"
                                       << "key" << one;
    QTest::newRow("first of two sections")
        << QByteArray("[A]\r\nKey=1\r\n[B]\r\n[a]\r\nKey=2\r\n") << "A"
        << "Key" << one;
    // The later [a] merges into [A]; Key appears only there, so it is still found.
    QTest::newRow("entry of a repeated section")
        << QByteArray("[A]\r\nx=0\r\n[a]\r\nKey=1\r\n") << "A"
        << "Key" << one;
    QTest::newRow("line without =") << QByteArray("[A]\r\nKey\r\nOther=1\r\n") << "A"
                                    << "Other" << one;
    // A line starting with ';' is a comment, so no key named ";Key" exists.
    QTest::newRow("comment") << QByteArray("[A]\r\n;Key=1\r\n") << "A"
                             << ";Key" << none;
    // An entry before the first section header belongs to no section and is dropped.
    QTest::newRow("before any section") << QByteArray("Key=1\r\n[A]\r\n") << "A"
                                        << "Key" << none;
    QTest::newRow("nameless section") << QByteArray("[]\r\nKey=1\r\n") << ""
                                      << "Key" << one;
    // Without a byte order mark, the bytes are decoded as Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("[A]\r\nKey=\xE9\x80\r\n") << "A"
                                  << "Key"
                                  << std::optional<QString>(QStringLiteral("\u00e9\u20ac"));
    // A UTF-8 mark switches decoding to UTF-8 and does not become part of the first header.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[A]\r\nKey=\xC3\xA9\r\n") << "a"
                                << "key" << std::optional<QString>(QStringLiteral("\u00e9"));
    // A UTF-16 mark selects little- or big-endian decoding; the embedded NULs are why bytes() is
    // used here.
    QTest::newRow("UTF-16LE mark") << bytes("\xFF\xFE[\0A\0]\0\n\0K\0=\0\xA9\x03") << "A"
                                   << "K" << std::optional<QString>(QStringLiteral("\u03A9"));
    // The literal is split so that the 5 is not read as part of the octal escape \0. The final NUL
    // leaves 17 bytes, an odd count, and the complete value before the dangling byte is still
    // found.
    QTest::newRow("UTF-16BE mark, odd length") << bytes(
                                                      "\xFE\xFF\0[\0A\0]\0\n\0K\0=\0"
                                                      "5"
                                                      "\0")
                                               << "A"
                                               << "K" << std::optional<QString>("5");
    // The NUL bytes form a line without '=', which is skipped.
    QTest::newRow("NUL bytes") << bytes("[A]\r\n\0\0\0\r\nKey=1\r\n") << "A"
                               << "Key" << one;
    // An empty file, or a mark with nothing after it in the next row, yields no sections.
    QTest::newRow("empty file") << QByteArray() << "A"
                                << "Key" << none;
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << "A"
                               << "Key" << none;
}

void TestIniDocument::lookup() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(IniDocument::parse(file).value(section, name), expected);
}

// serialize writes sections in insertion order. Each header and entry line ends in CR LF, and a
// blank line follows each section. An empty document serializes to no bytes at all.
void TestIniDocument::writtenForm() {
    IniDocument document;
    document.setValue("Themes", "Active", "1");
    document.setValue("Debug", "LogToFile", "1");
    document.setValue("Profiles", "ActiveProfile", "2");
    QCOMPARE(document.serialize(), QByteArray("[Themes]\r\nActive=1\r\n\r\n"
                                              "[Debug]\r\nLogToFile=1\r\n\r\n"
                                              "[Profiles]\r\nActiveProfile=2\r\n\r\n"));
    QCOMPARE(IniDocument().serialize(), QByteArray());
}

// setValue matches names regardless of case: PROFILES/ActiveProfile updates the existing
// profiles/activeprofile to 4 and keeps the spelling already in the document.
void TestIniDocument::orderKeptAndNewNamesAppended() {
    IniDocument document =
        IniDocument::parse("[profiles]\nactiveprofile=3\nExtra=x\n[Debug]\nLogToFile=0\n");
    document.setValue("Debug", "Level", "2");
    document.setValue("Themes", "Active", "1");
    document.setValue("PROFILES", "ActiveProfile", "4");
    document.setValue("debug", "LOGTOFILE", "1");

    // Existing names keep their spelling; new ones come last.
    QCOMPARE(document.sectionNames(), (QStringList{"profiles", "Debug", "Themes"}));
    QCOMPARE(document.entryNames("Debug"), (QStringList{"LogToFile", "Level"}));
    QCOMPARE(document.serialize(), QByteArray("[profiles]\r\nactiveprofile=4\r\nExtra=x\r\n\r\n"
                                              "[Debug]\r\nLogToFile=1\r\nLevel=2\r\n\r\n"
                                              "[Themes]\r\nActive=1\r\n\r\n"));
}

void TestIniDocument::onlyEntriesSurviveARewrite() {
    // Text before the first section, comments, lines without '=' and repeated keys are not
    // entries; a repeated section is merged into the first.
    const IniDocument document = IniDocument::parse(
        "stray=1\r\n; comment\r\n[A]\r\nnot an entry\r\nKey = 1\r\nkey=2\r\n\r\n\r\n"
        "[B]\r\nb=1\r\n[a]\r\nKey=3\r\nMore=4\r\n");
    // "Key = 1" is trimmed to Key=1, and key=2 is dropped as a duplicate. In [a], Key=3 is dropped
    // for the same reason while More=4 joins [A]. The blank lines vanish.
    QCOMPARE(document.serialize(), QByteArray("[A]\r\nKey=1\r\nMore=4\r\n\r\n[B]\r\nb=1\r\n\r\n"));
}

void TestIniDocument::encodingOfWrittenText() {
    IniDocument document;
    document.setValue(QStringLiteral("Caf\u00e9"), "Euro", QStringLiteral("\u20ac \u03A9"));
    // Windows-1252 without a mark; a character it lacks becomes '?'.
    QCOMPARE(document.serialize(), QByteArray("[Caf\xE9]\r\nEuro=\x80 ?\r\n\r\n"));
}

// The binary buffer is a fixed byte pattern, so every run and every failure is reproducible.
void TestIniDocument::garbageKeepsReadableEntries_data() {
    QTest::addColumn<QByteArray>("file");

    QByteArray binary;
    for (int i = 0; i < 4096; ++i) {
        binary.append(static_cast<char>((i * 7919) % 251));
    }
    QTest::newRow("binary") << binary;
    QTest::newRow("binary after a section") << QByteArray("[Debug]\r\nLogToFile=1\r\n") + binary;
    QTest::newRow("brackets only") << QByteArray("[\r\n]\r\n[[]]\r\n[=]\r\n=\r\n==\r\n");
    // Unpaired UTF-16 surrogate units cannot decode to valid text, yet parsing must still produce
    // a document.
    QTest::newRow("UTF-16 mark, invalid halves") << bytes("\xFF\xFE\x00\xD8\x00\xDC\x00\xD8");
    QTest::newRow("UTF-8 mark, invalid bytes") << QByteArray("\xEF\xBB\xBF[A]\r\n\xC3=\xFF\xFE");
}

// Parsing the serialized bytes again must give the same sections and entries. The second document
// is looked up under names passed through asWritten, because that is the form in which serialize
// could store them.
void TestIniDocument::garbageKeepsReadableEntries() {
    QFETCH(QByteArray, file);

    // Every entry survives a rewrite, its text as Windows-1252 can hold it.
    const auto asWritten = [](const QString& text) { return fromWindows1252(toWindows1252(text)); };
    const IniDocument first = IniDocument::parse(file);
    const IniDocument again = IniDocument::parse(first.serialize());
    // Counts are compared first, so a section or entry that the rewrite dropped or merged fails
    // here.
    QCOMPARE(again.sectionNames().size(), first.sectionNames().size());
    for (const QString& section : first.sectionNames()) {
        QCOMPARE(again.entryNames(asWritten(section)).size(), first.entryNames(section).size());
        for (const QString& name : first.entryNames(section)) {
            QCOMPARE(again.value(asWritten(section), asWritten(name)),
                     std::optional<QString>(asWritten(*first.value(section, name))));
        }
    }
    // Serializing the reparsed document must give identical bytes, so a rewrite is stable after
    // one pass.
    QCOMPARE(again.serialize(), first.serialize());
}

void TestIniDocument::hugeFile() {
    // Some megabytes of entries in one section, every one distinct, and the settings at the end.
    QByteArray file = "[Noise]\r\n";
    // Each line looks like "Entry12345=value number 12345" plus CR LF, about 30 bytes, so 100000
    // of them make roughly 3 MB.
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        file += "Entry" + QByteArray::number(i) + "=value number " + QByteArray::number(i) + "\r\n";
    }
    file += "[Debug]\r\nLogToFile=1\r\n";

    IniDocument document = IniDocument::parse(file);
    QCOMPARE(document.value("Debug", "LogToFile"), std::optional<QString>("1"));
    // The lookup uses lower-case names, so case-insensitive matching is also checked against the
    // last of the 100000 entries.
    QCOMPARE(document.value("noise", "entry99999"), std::optional<QString>("value number 99999"));
    // The count confirms that no two distinct names were merged.
    QCOMPARE(document.entryNames("Noise").size(), count);

    // A new section is added, and the whole document is written and read back to check the rewrite
    // at this size.
    document.setValue("Themes", "Active", "1");
    const IniDocument reread = IniDocument::parse(document.serialize());
    QCOMPARE(reread.value("Noise", "Entry12345"), std::optional<QString>("value number 12345"));
    QCOMPARE(reread.value("Themes", "Active"), std::optional<QString>("1"));
}

QTEST_GUILESS_MAIN(TestIniDocument)
#include "tst_inidocument.moc"
