// The user guide per language: a copy is shown only while it is a translation of the English
// guide as it is now, and every copy in the repository is current, so the fallback to English
// never hides a forgotten translation.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "Languages.h"
#include "TranslatedGuide.h"

using namespace karvo;

namespace {

const QByteArray kEnglish = "# Guide\n\nPlug the base in.\n";
const QByteArray kGerman = "# Anleitung\n\nDie Basis einstecken.\n";

bool write(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines that give a document its shape: headings, list items, fences.
QStringList shape(const QByteArray& markdown) {
    static const QRegularExpression marker(QStringLiteral("^(#+ |```|[0-9]+\\. |- )"));
    QStringList markers;
    for (const QString& line : QString::fromUtf8(markdown).split(u'\n')) {
        const QRegularExpressionMatch match = marker.match(line);
        if (match.hasMatch())
            markers << match.captured(1).trimmed();
    }
    return markers;
}

}  // namespace

class TestTranslatedGuide : public QObject {
    Q_OBJECT

private slots:
    void showsACurrentCopyElseEnglish_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("copy");  // USER-GUIDE.de.md; none when null
        QTest::addColumn<bool>("showsCopy");
        const QByteArray current = TranslatedGuide::stampFor(kEnglish).toUtf8() + '\n' + kGerman;
        QTest::newRow("current copy") << "de" << current << true;
        QTest::newRow("code spelled otherwise") << "DE" << current << true;
        QTest::newRow("English asked for") << "en" << current << false;
        QTest::newRow("translated from an older English guide")
            << "de"
            << TranslatedGuide::stampFor("# Guide\n\nPlug it in.\n").toUtf8() + '\n' + kGerman
            << false;
        QTest::newRow("no stamp") << "de" << kGerman << false;
        QTest::newRow("damaged stamp")
            << "de"
            << TranslatedGuide::stampFor(kEnglish).toUtf8().replace("sha256", "md5") + '\n' +
                   kGerman
            << false;
        QTest::newRow("no copy") << "de" << QByteArray() << false;
        QTest::newRow("a language without translations") << "xx" << current << false;
    }
    void showsACurrentCopyElseEnglish() {
        QFETCH(QString, language);
        QFETCH(QByteArray, copy);
        QFETCH(bool, showsCopy);
        QTemporaryDir folder;
        QVERIFY(write(folder.filePath(QStringLiteral("USER-GUIDE.md")), kEnglish));
        if (!copy.isNull())
            QVERIFY(write(folder.filePath(QStringLiteral("USER-GUIDE.de.md")), copy));
        QCOMPARE(TranslatedGuide::markdown(folder.path(), language),
                 QString::fromUtf8(showsCopy ? kGerman : kEnglish));
    }

    // Without the English guide there is nothing to compare a copy with: nothing is shown.
    void nothingWithoutTheEnglishGuide() {
        QTemporaryDir folder;
        QVERIFY(write(folder.filePath(QStringLiteral("USER-GUIDE.de.md")),
                      TranslatedGuide::stampFor(kEnglish).toUtf8() + '\n' + kGerman));
        QVERIFY(TranslatedGuide::markdown(folder.path(), QStringLiteral("de")).isEmpty());
    }

    // Every language has a copy of the guide translated from the English guide as it is now,
    // with the English guide's headings, lists and examples. A change to the English guide
    // fails here until every copy is updated and stamped again.
    void everyCopyIsCurrent_data() {
        QTest::addColumn<QString>("code");
        for (const Language& language : translatedLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void everyCopyIsCurrent() {
        QFETCH(QString, code);
        const QString docs = QStringLiteral(KARVO_SOURCE_DIR "/docs/");
        const QByteArray english = readAll(docs + QStringLiteral("USER-GUIDE.md"));
        QVERIFY(!english.isEmpty());
        const QByteArray copy = readAll(docs + TranslatedGuide::fileName(code));
        QVERIFY2(!copy.isEmpty(), qPrintable(TranslatedGuide::fileName(code)));
        QVERIFY2(TranslatedGuide::stampedSource(copy) == TranslatedGuide::sourceHash(english),
                 qPrintable(QStringLiteral("%1 is not a translation of USER-GUIDE.md as it is now: "
                                           "bring the change over, then make its first line \"%2\"")
                                .arg(TranslatedGuide::fileName(code),
                                     TranslatedGuide::stampFor(english))));
        QCOMPARE(shape(copy), shape(english));
        QCOMPARE(TranslatedGuide::markdown(docs, code),
                 QString::fromUtf8(copy.mid(copy.indexOf('\n') + 1)));
    }
};

QTEST_GUILESS_MAIN(TestTranslatedGuide)
#include "tst_translatedguide.moc"
