// The one whole-file writer: a new file replaces the old one whole or not at all, and a refusal
// is one FileError naming the file and the reason.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "NoFileGrowth.h"
#include "ReadOnlyFolder.h"
#include "SaveFile.h"

using namespace karvo;
using karvo::test::checkInReadOnlyFolder;
using karvo::test::NoFileGrowth;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The message of the FileError that saving `bytes` throws; empty when it was saved.
QString refusal(const QString& path, const QByteArray& bytes) {
    try {
        saveFileWhole(path, bytes);
    } catch (const FileError& error) {
        if (error.file() != path || !error.fault().path.isEmpty())
            return QStringLiteral("(wrong file or field: %1)").arg(error.message());
        return error.message();
    }
    return QString();
}

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    void replacesTheWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.json");
        saveFileWhole(path, QByteArray("first"));
        saveFileWhole(path, QByteArray("second, longer"));
        QCOMPARE(contents(path), QByteArray("second, longer"));
        // A link is followed: the file it points to is replaced, the link stays a link.
        const QString link = dir.filePath("link.json");
        QVERIFY(QFile::link(path, link));
        saveFileWhole(link, QByteArray("through the link"));
        QCOMPARE(contents(path), QByteArray("through the link"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"a.json", "link.json"}));
    }

    void aRefusedWriteKeepsTheOldFile_data() {
        QTest::addColumn<QString>("how");
        // The system's words after "cannot be written: "; empty where they depend on who runs
        // the test (the file of another user, or a folder of one's own made read-only).
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "read-only folder" << QString();
        QTest::newRow("disk full") << "no file growth"
                                   << "File too large";
        QTest::newRow("the content fails") << "writer fails" << QString();
        QTest::newRow("no such folder") << "no folder"
                                        << "No such file or directory";
    }

    void aRefusedWriteKeepsTheOldFile() {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath("a.json");
        saveFileWhole(path, QByteArray("old"));
        const QByteArray replacement(64 * 1024, 'n');
        const auto refused = [&path, &replacement, &reason] {
            const QString message = refusal(path, replacement);
            const QString prefix = path + ": cannot be written: ";
            if (reason.isEmpty() ? message.startsWith(prefix) && message.size() > prefix.size()
                                 : message == prefix + reason)
                return true;
            std::fprintf(stderr, "unexpected: \"%s\"\n", qPrintable(message));
            return false;
        };
        if (how == "read-only folder") {
            QVERIFY(checkInReadOnlyFolder(dir.path(), refused));
        } else if (how == "no file growth") {
            const NoFileGrowth full;
            QVERIFY(refused());
        } else if (how == "writer fails") {
            try {
                saveFileWhole(path, [](QIODevice& file) {
                    file.write("half of it");
                    return false;
                });
                QFAIL("a failed write was committed");
            } catch (const FileError& error) {
                QVERIFY2(error.message().startsWith(path + ": cannot be written: "),
                         qPrintable(error.message()));
            }
        } else {
            path = dir.filePath("gone/a.json");
            QVERIFY(refused());
            QVERIFY(!QFile::exists(path));
            path = dir.filePath("a.json");
        }
        QCOMPARE(contents(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"a.json"});
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
