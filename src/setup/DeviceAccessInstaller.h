#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>

namespace karvo {

// Installs the udev rule that gives the user at the seat access to the wheel base: Setup →
// "Install Device Access Rule…". The rule's text is compiled into the program; pkexec runs a
// fixed script as root that takes the text on its standard input, checks that it arrived whole,
// writes it to a temporary file beside the target and renames it into place (a symbolic link or
// anything but a regular file at the target is refused), then reloads the rules and re-applies
// them to the hidraw nodes. An installed copy runs the script installed beside it, for which the
// package's polkit action asks in words that name the rule; a build-tree copy runs the same
// script through /bin/sh. Nothing the user can write is read or run as root. The program runs
// on while the administrator's password is asked for; the outcome comes as a signal. Where
// pkexec is missing or the user declines, the error names the two commands to run by hand.
class DeviceAccessInstaller : public QObject {
    Q_OBJECT
public:
    using Confirm = std::function<bool(const QString& question)>;

    // Where the rule goes and what reloads the rules. Tests point them elsewhere.
    struct Paths {
        QString ruleFolder = QStringLiteral("/etc/udev/rules.d");
        // The copy the package installs.
        QString packagedRule = QStringLiteral("/usr/lib/udev/rules.d/70-karvo-wheel.rules");
        // Present where udev runs (not in a container or a chroot): only then are the rules
        // reloaded.
        QString udevControl = QStringLiteral("/run/udev/control");
        QString udevadm = QStringLiteral("udevadm");
        // pkexec, by its full path: never one that PATH happens to find.
        QString pkexec = QStringLiteral("/usr/bin/pkexec");
        // The installed script (which the polkit action names); empty: the compiled-in one
        // through /bin/sh.
        QString helper;
    };

    // The script's exit codes beside 0 (installed and applied); the shell's 126 and 127 never
    // leave it, so they stay pkexec's "declined".
    enum ScriptExit { Refused = 3, InstalledNotReloaded = 4, Failed = 5 };

    // "70-karvo-wheel.rules"
    static QString ruleName();
    // The rule's text, as the program was built with it.
    static QByteArray ruleText();

    // `rulePath`: the rule file shipped beside the program, named in the commands to run by
    // hand; empty when none was found. It is never read.
    explicit DeviceAccessInstaller(QString rulePath, QObject* parent = nullptr);
    ~DeviceAccessInstaller() override;

    // The rule shipped with the program at `executablePath`: beside it in a build tree or a
    // portable folder, or in ../udev/rules.d of an installed copy (lib/karvo-wheel-config under
    // any prefix). Empty when neither exists.
    static QString findRule(const QString& executablePath);
    // The installed script beside the program at `executablePath`
    // (install-device-access-rule); empty when there is none, as in a build tree.
    static QString findHelper(const QString& executablePath);

    const Paths& paths() const { return paths_; }
    void setPaths(const Paths& paths) { paths_ = paths; }
    // The file the installation writes.
    QString targetPath() const;
    // Whether the package's copy of the rule is installed: then there is nothing to install,
    // and a base that cannot be opened needs to be plugged in again.
    bool packagedRuleInstalled() const;
    // What to do when the package's rule is installed and the base still cannot be opened.
    QString replugHint() const;

    // The script that pkexec runs as root, with the rule on its standard input.
    QString installScript() const;

    // Asks the question; the window asks with a box, tests answer themselves.
    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    // Asks for confirmation, then starts pkexec. Does nothing while a run is going on.
    void start();
    bool isRunning() const { return process_ != nullptr; }

    QString rulePath() const { return rulePath_; }
    void setRulePath(const QString& rulePath) { rulePath_ = rulePath; }
    // The commands that do the same by hand, one a line.
    QString manualCommands() const;

signals:
    // The rule is installed; a new enumeration pass opens the base with it. `note` is empty when
    // it was applied too, else says what is left to do (udev could not reload the rules).
    void installed(const QString& note);
    // The rule was not installed; `message` says why and how to do it by hand.
    void failed(const QString& message);

private:
    void finished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString& reason);

    QString rulePath_;
    Paths paths_;
    Confirm confirm_;
    QProcess* process_ = nullptr;
};

}  // namespace karvo
