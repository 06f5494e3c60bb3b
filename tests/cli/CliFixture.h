#pragma once

// Runs karvo-wheel in-process, with the simulated base's state and the settings file in a
// temporary folder of the test's own.

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CliEnvironment.h"
#include "HidBackend.h"
#include "KarvoWheelCli.h"

namespace karvo::clitest {

struct Run {
    int code = -1;
    QString out;
    QString err;
    qint64 elapsedMs = 0;
};

class CliFixture {
public:
    CliFixture() {
        // The simulated base keeps its flash under the state folder.
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toUtf8());
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        environment.settingsPath = folder.filePath(QStringLiteral("KarvoWheelConfig.ini"));
        // Never the machine's pkexec: as root it would install the rule for real. (The rules
        // folders are only named: the setup check's probe answers for them.)
        environment.deviceAccessPaths.pkexec = folder.filePath(QStringLiteral("no-pkexec"));
    }

    ~CliFixture() {
        for (auto it = savedEnvironment_.crbegin(); it != savedEnvironment_.crend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }

    // Sets (or, with an empty value, unsets) a variable until the fixture ends.
    void setEnvironment(const char* name, const QString& value) {
        savedEnvironment_.emplace_back(QByteArray(name),
                                       qEnvironmentVariableIsSet(name)
                                           ? std::optional<QByteArray>(qgetenv(name))
                                           : std::nullopt);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }

    Run run(const QStringList& arguments) {
        Run result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        QElapsedTimer clock;
        clock.start();
        result.code = runKarvoWheel(arguments, out, err, environment);
        result.elapsedMs = clock.elapsed();
        out.flush();
        err.flush();
        return result;
    }

    // Runs against the simulated base and traces its wire to a fresh file.
    Run runTraced(QStringList arguments) {
        QFile::remove(tracePath());
        arguments.prepend(tracePath());
        arguments.prepend(QStringLiteral("--trace"));
        arguments.prepend(QStringLiteral("--simulate"));
        return run(arguments);
    }

    QString tracePath() const { return folder.filePath(QStringLiteral("wire.trace")); }

    // The reports of the trace in one direction ('>' to the base, '<' from it), as hex texts
    // without the direction mark.
    QStringList traced(char direction) const {
        QFile file(tracePath());
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        const QString mark = QString(QLatin1Char(direction)) + u' ';
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw);
            if (line.startsWith(mark))
                lines << line.mid(2);
        }
        return lines;
    }

    QString settingsText() const {
        QFile file(environment.settingsPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    void writeSettings(const QByteArray& text) {
        QFile file(environment.settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void useBackend(std::function<std::unique_ptr<HidBackend>()> factory) {
        environment.hardwareBackend = std::move(factory);
    }

    QTemporaryDir folder;
    CliEnvironment environment;

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> savedEnvironment_;
};

}  // namespace karvo::clitest
