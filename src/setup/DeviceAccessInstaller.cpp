#include "DeviceAccessInstaller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "DeviceAccessRuleText.h"

namespace karvo {

namespace {

// pkexec's own exit codes: the user dismissed the dialog, or authorisation failed.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

// A word for sh: in single quotes, each quote in it closed, escaped and opened again.
QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

}  // namespace

QString DeviceAccessInstaller::ruleName() {
    return QStringLiteral("70-karvo-wheel.rules");
}

QByteArray DeviceAccessInstaller::ruleText() {
    return QByteArray(kDeviceAccessRuleText);
}

DeviceAccessInstaller::DeviceAccessInstaller(QString rulePath, QObject* parent)
    : QObject(parent), rulePath_(std::move(rulePath)) {}

DeviceAccessInstaller::~DeviceAccessInstaller() {
    if (process_) {
        process_->disconnect(this);
        // pkexec runs as the user until it has been authorised; a closed window leaves it be.
        process_->setParent(nullptr);
        QObject::connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
    }
}

QString DeviceAccessInstaller::findRule(const QString& executablePath) {
    const QDir folder = QFileInfo(executablePath).absoluteDir();
    for (const QString& candidate :
         {folder.filePath(ruleName()),
          folder.filePath(QStringLiteral("../udev/rules.d/") + ruleName())}) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString DeviceAccessInstaller::findHelper(const QString& executablePath) {
    const QFileInfo helper(QFileInfo(executablePath)
                               .absoluteDir()
                               .filePath(QStringLiteral("install-device-access-rule")));
    return helper.isFile() && helper.isExecutable() ? helper.absoluteFilePath() : QString();
}

QString DeviceAccessInstaller::targetPath() const {
    return paths_.ruleFolder + u'/' + ruleName();
}

bool DeviceAccessInstaller::packagedRuleInstalled() const {
    return QFileInfo(paths_.packagedRule).isFile();
}

QString DeviceAccessInstaller::replugHint() const {
    return QStringLiteral(
               "The device access rule is installed (%1).\n\nIf the wheel base still cannot be "
               "opened, unplug it and plug it in again.")
        .arg(paths_.packagedRule);
}

QString DeviceAccessInstaller::installScript() const {
    const QByteArray hash = QCryptographicHash::hash(ruleText(), QCryptographicHash::Sha256);
    QString script = QString::fromUtf8(kDeviceAccessInstallScript);
    script.replace(QStringLiteral("@KARVO_RULE_FOLDER@"), shellQuoted(paths_.ruleFolder));
    script.replace(QStringLiteral("@KARVO_RULE_NAME@"), ruleName());
    script.replace(QStringLiteral("@KARVO_RULE_HASH@"), QString::fromLatin1(hash.toHex()));
    script.replace(QStringLiteral("@KARVO_UDEV_CONTROL@"), shellQuoted(paths_.udevControl));
    script.replace(QStringLiteral("@KARVO_UDEVADM@"), shellQuoted(paths_.udevadm));
    return script;
}

QString DeviceAccessInstaller::manualCommands() const {
    const QString rule =
        rulePath_.isEmpty() ? QStringLiteral("packaging/") + ruleName() : rulePath_;
    return QStringLiteral("sudo cp %1 %2/\nsudo udevadm control --reload && sudo udevadm trigger")
        .arg(rule, paths_.ruleFolder);
}

void DeviceAccessInstaller::start() {
    if (process_)
        return;
    const QString question =
        QStringLiteral(
            "Install the device access rule as %1?\n\nIt lets the user at this computer's seat "
            "read and write the wheel base. You will be asked for an administrator's password.")
            .arg(targetPath());
    // Declining still leaves the user a way: the box gives the commands to run by hand.
    if (confirm_ && !confirm_(question)) {
        fail(QStringLiteral("the installation was declined"));
        return;
    }

    const QFileInfo pkexec(paths_.pkexec);
    if (!pkexec.isFile() || !pkexec.isExecutable()) {
        fail(QStringLiteral("pkexec is not available"));
        return;
    }
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    connect(process_, &QProcess::finished, this, &DeviceAccessInstaller::finished);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished(-1, QProcess::CrashExit);
    });
    // The installed script is what the package's polkit action names, so the password dialog says
    // what it installs; without it the same script runs through the shell.
    if (!paths_.helper.isEmpty())
        process_->start(paths_.pkexec, {paths_.helper});
    else
        process_->start(paths_.pkexec,
                        {QStringLiteral("/bin/sh"), QStringLiteral("-c"), installScript()});
    // The rule fits the pipe's buffer many times over: written at once, read by the script
    // once authorised.
    process_->write(ruleText());
    process_->closeWriteChannel();
}

void DeviceAccessInstaller::finished(int exitCode, QProcess::ExitStatus status) {
    QProcess* process = process_;
    process_ = nullptr;
    const QString output = QString::fromLocal8Bit(process->readAll()).trimmed();
    const bool started = process->error() != QProcess::FailedToStart;
    process->deleteLater();

    if (!started)
        fail(QStringLiteral("pkexec could not be started"));
    else if (status != QProcess::NormalExit)
        fail(QStringLiteral("pkexec ended abnormally"));
    else if (exitCode == 0)
        emit installed(QString());
    else if (exitCode == InstalledNotReloaded)
        emit installed(QStringLiteral("The device access rule was installed as %1, but udev could "
                                      "not reload the rules%2.\n\nUnplug the wheel base and plug "
                                      "it in again.")
                           .arg(targetPath(), output.isEmpty()
                                                  ? QString()
                                                  : QStringLiteral(" (") + output + u')'));
    else if (exitCode == kPkexecDismissed || exitCode == kPkexecNotAuthorized)
        fail(QStringLiteral("authorisation was declined"));
    else
        fail(output.isEmpty()
                 ? QStringLiteral("the installation failed with exit code %1").arg(exitCode)
                 : QStringLiteral("the installation failed: %1").arg(output));
}

void DeviceAccessInstaller::fail(const QString& reason) {
    emit failed(
        QStringLiteral("The device access rule was not installed: %1.\n\nTo install it by hand, "
                       "run:\n%2")
            .arg(reason, manualCommands()));
}

}  // namespace karvo
