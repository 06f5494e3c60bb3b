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
        // The simulated base keeps its flash under the data folder.
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        environment.settingsPath = folder.filePath(QStringLiteral("KarvoWheelConfig.ini"));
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
};

}  // namespace karvo::clitest
