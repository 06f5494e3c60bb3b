#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "UserLocations.h"
#include "WherePermissionsHold.h"

using namespace karvo;
using karvo::test::runWherePermissionsHold;

// Where the per-user files go: the XDG variables when they hold absolute paths, the home
// folder's defaults otherwise, and the settings file beside the executable only where it can be
// kept there.
class TestUserLocations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void directories_data();
    void directories();
    void settingsFile_data();
    void settingsFile();

private:
    QTemporaryDir dir_;
    QByteArray savedHome_;
};

void TestUserLocations::init() {
    QVERIFY(dir_.isValid());
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir_.filePath("home")));
}

void TestUserLocations::cleanup() {
    qputenv("HOME", savedHome_);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    QFile::setPermissions(dir_.filePath("system"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestUserLocations::directories_data() {
    QTest::addColumn<QString>("value");   // the XDG variable; "<unset>" leaves it out
    QTest::addColumn<QString>("config");  // relative to the temporary folder
    QTest::addColumn<QString>("state");

    QTest::newRow("unset") << "<unset>"
                           << "home/.config/karvo-wheel-config"
                           << "home/.local/state/karvo-wheel-config";
    QTest::newRow("empty") << ""
                           << "home/.config/karvo-wheel-config"
                           << "home/.local/state/karvo-wheel-config";
    QTest::newRow("relative, ignored") << "xdg"
                                       << "home/.config/karvo-wheel-config"
                                       << "home/.local/state/karvo-wheel-config";
    QTest::newRow("absolute") << "@/xdg"
                              << "xdg/karvo-wheel-config"
                              << "xdg/karvo-wheel-config";
    QTest::newRow("absolute, untidy") << "@/xdg//./"
                                      << "xdg/karvo-wheel-config"
                                      << "xdg/karvo-wheel-config";
}

void TestUserLocations::directories() {
    QFETCH(QString, value);
    QFETCH(QString, config);
    QFETCH(QString, state);

    if (value == "<unset>") {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_STATE_HOME");
    } else {
        // "@" stands for the temporary folder.
        const QByteArray text = QFile::encodeName(value.replace("@", dir_.path()));
        qputenv("XDG_CONFIG_HOME", text);
        qputenv("XDG_STATE_HOME", text);
    }
    QCOMPARE(userConfigDirectory(), dir_.filePath(config));
    QCOMPARE(userStateDirectory(), dir_.filePath(state));
}

void TestUserLocations::settingsFile_data() {
    QTest::addColumn<QString>("folder");   // the executable's folder, relative to the temporary one
    QTest::addColumn<bool>("writable");    // whether that folder may be written
    QTest::addColumn<bool>("iniPresent");  // whether the .ini is already beside the executable
    QTest::addColumn<bool>("iniWritable");  // whether that file may be written
    QTest::addColumn<bool>("besideExpected");

    QTest::newRow("build tree") << "build" << true << false << true << true;
    QTest::newRow("portable folder with its file") << "portable" << true << true << true << true;
    QTest::newRow("read-only file in a portable folder")
        << "portable" << true << true << false << true;
    QTest::newRow("system folder") << "system" << false << false << true << false;
    QTest::newRow("system folder with a file of the user's")
        << "system" << false << true << true << true;
    // As a copy started once by root leaves it: nobody else could ever write it.
    QTest::newRow("system folder with a file nobody may write")
        << "system" << false << true << false << false;
    QTest::newRow("folder that does not exist") << "gone" << true << false << true << false;
}

void TestUserLocations::settingsFile() {
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    QFETCH(bool, iniPresent);
    QFETCH(bool, iniWritable);
    QFETCH(bool, besideExpected);

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("cfg")));
    const QString executable = dir_.filePath(folder + "/KarvoWheelConfig");
    const QString beside = executable + ".ini";
    // As root the row runs as nobody, whom the modes of the folder and the file bind.
    const auto row = [&] {
        if (folder != "gone") {
            QVERIFY(QDir().mkpath(dir_.filePath(folder)));
            if (iniPresent) {
                QFile file(beside);
                QVERIFY(file.open(QIODevice::WriteOnly));
                if (!iniWritable)
                    QVERIFY(QFile::setPermissions(beside, QFile::ReadOwner));
            }
            if (!writable) {
                QVERIFY(QFile::setPermissions(dir_.filePath(folder),
                                              QFile::ReadOwner | QFile::ExeOwner));
                QVERIFY2(::access(QFile::encodeName(dir_.filePath(folder)).constData(), W_OK) != 0,
                         "the folder takes writes");
            }
        }

        const QString expected =
            besideExpected ? beside : dir_.filePath("cfg/karvo-wheel-config/KarvoWheelConfig.ini");
        QCOMPARE(settingsFilePath(executable), expected);
        // Looking the path up makes nothing.
        QVERIFY(!QFile::exists(dir_.filePath("cfg")));
    };
    QVERIFY(runWherePermissionsHold(dir_.path(), row));
}

QTEST_GUILESS_MAIN(TestUserLocations)
#include "tst_userlocations.moc"
