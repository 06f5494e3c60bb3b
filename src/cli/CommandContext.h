#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>

#include "CliEnvironment.h"

namespace karvo {

// The companion's messages in the user's language, one translation context for every command.
class CompanionText {
    Q_DECLARE_TR_FUNCTIONS(karvo::CompanionText)
};

class WheelAccess;
class WheelSession;

// One run of a command: its arguments, the global options and the streams.
struct CommandContext {
    QStringList arguments;  // after the command's name
    bool json = false;
    int timeoutMs = 2000;
    bool simulate = false;
    bool direct = false;  // --direct: never through the window on the session bus
    QString tracePath;
    bool verbose = false;
    QTextStream& out;
    QTextStream& err;
    const CliEnvironment& environment;

    // Writes "karvo-wheel: <message>" to the error stream and returns code.
    int fail(int code, const QString& message) const;
    int usageError(const QString& message) const;
    // Prints one JSON document on the output stream.
    void printJson(const QJsonObject& object) const;

    // Opens the wheel base (the simulated one with --simulate); nullptr after the error has been
    // written, with the exit code in *exitCode. Streaming asks the simulated base to send its
    // statistics. A streaming session leaves the wheel base unlocked unless `exclusive` says
    // otherwise.
    std::unique_ptr<WheelSession> openSession(bool streaming, int* exitCode,
                                              std::optional<bool> exclusive = {}) const;

    // Opens the wheel base for a command that sends something: through the window of the same
    // mode when one is on the session bus (not with --direct or --trace, whose wire is the
    // companion's own), else directly. nullptr after the error has been written, with the exit
    // code in *exitCode.
    std::unique_ptr<WheelAccess> openAccess(int* exitCode) const;

    // Removes "--profile N" (or "--profile=N") from the arguments and puts N as a list index 0 to
    // 4 into *index. False after a usage error has been written.
    bool takeProfileOption(QStringList& arguments, std::optional<int>* index) const;
    // The profile a command addresses: the one named, else the active profile as the window
    // would select it at start (Profile 1 when none is stored). nullopt after the error has been
    // written, when the stored entry names no profile.
    std::optional<int> profileIndex(std::optional<int> named, WheelSession& session) const;
    // A usage error for every argument left over; false when there was one.
    bool noneLeft(const QStringList& arguments) const;
    // Removes a flag; true when it was there.
    static bool takeFlag(QStringList& arguments, const QString& flag);
    // Removes "--name VALUE" or "--name=VALUE"; nullopt when absent, *missing when no value.
    static std::optional<QString> takeValue(QStringList& arguments, const QString& name,
                                            bool* missing);
};

// A JSON value as a line of text shows it: whole numbers in full (100000, never 1e+05), other
// numbers in the shortest text that reads back the same, true, false, null, a string as it is.
QString valueText(const QJsonValue& value);

// "1" to "5" as a list index 0 to 4; nullopt for anything else.
std::optional<int> parseProfileNumber(const QString& text);

}  // namespace karvo
