#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>

namespace karvo {

// Setup → "Install Device Access Rule…": copies the udev rule that ships with the program into
// /etc/udev/rules.d through pkexec, reloads the rules and re-applies them to the hidraw nodes.
// The program runs on while the administrator's password is asked for; the outcome comes as a
// signal. Where pkexec is missing or the user declines, the error names the two commands to run
// by hand.
class DeviceAccessInstaller : public QObject {
    Q_OBJECT
public:
    using Confirm = std::function<bool(const QString& question)>;

    // `rulePath`: the rule to install; empty when none was found.
    explicit DeviceAccessInstaller(QString rulePath, QObject* parent = nullptr);
    ~DeviceAccessInstaller() override;

    // The rule shipped with the program at `executablePath`: beside it in a build tree or a
    // portable folder, or in ../udev/rules.d of an installed copy (lib/karvo-wheel-config under
    // any prefix). Empty when neither exists.
    static QString findRule(const QString& executablePath);

    // Asks the question; the default is a modal box, tests answer themselves.
    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    // Asks for confirmation, then starts pkexec. Does nothing while a run is going on.
    void start();
    bool isRunning() const { return process_ != nullptr; }

    QString rulePath() const { return rulePath_; }
    void setRulePath(const QString& rulePath) { rulePath_ = rulePath; }
    // The commands that do the same by hand, one a line.
    QString manualCommands() const;

signals:
    // The rule is installed and applied; a new enumeration pass opens the base with it.
    void installed();
    // The rule was not installed; `message` says why and how to do it by hand.
    void failed(const QString& message);

private:
    void finished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString& reason);

    QString rulePath_;
    Confirm confirm_;
    QProcess* process_ = nullptr;
};

}  // namespace karvo
