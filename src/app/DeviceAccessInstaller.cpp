#include "DeviceAccessInstaller.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace karvo {

namespace {

const QString kRuleName = QStringLiteral("70-karvo-wheel.rules");
const QString kSystemRuleFolder = QStringLiteral("/etc/udev/rules.d");

// Run as root by pkexec, with the rule's path as $1. Where udev does not run (a container, a
// chroot) the rule is installed and nothing is reloaded; `settle` lets the new permissions reach
// the nodes before the program looks for the base again.
const QString kInstallScript = QStringLiteral(
    "set -e\n"
    "install -m 0644 \"$1\" /etc/udev/rules.d/70-karvo-wheel.rules\n"
    "if [ -e /run/udev/control ]; then\n"
    "  udevadm control --reload\n"
    "  udevadm trigger --subsystem-match=hidraw\n"
    "  udevadm settle --timeout=10 || true\n"
    "fi\n");

// pkexec's own exit codes: the user dismissed the dialog, or authorisation failed.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

}  // namespace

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
         {folder.filePath(kRuleName),
          folder.filePath(QStringLiteral("../udev/rules.d/") + kRuleName)}) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString DeviceAccessInstaller::manualCommands() const {
    const QString rule = rulePath_.isEmpty() ? QStringLiteral("packaging/") + kRuleName : rulePath_;
    return QStringLiteral("sudo cp %1 %2/\nsudo udevadm control --reload && sudo udevadm trigger")
        .arg(rule, kSystemRuleFolder);
}

void DeviceAccessInstaller::start() {
    if (process_)
        return;
    if (rulePath_.isEmpty()) {
        fail(QStringLiteral("the rule %1 was not found beside the program").arg(kRuleName));
        return;
    }
    const QString question =
        QStringLiteral(
            "Install the device access rule into %1?\n\nIt lets the user at this computer's seat "
            "read "
            "and write the wheel base. You will be asked for an administrator's password.")
            .arg(kSystemRuleFolder);
    // Declining still leaves the user a way: the box gives the commands to run by hand.
    if (confirm_ && !confirm_(question)) {
        fail(QStringLiteral("the installation was declined"));
        return;
    }

    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty()) {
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
    process_->start(pkexec, {QStringLiteral("/bin/sh"), QStringLiteral("-c"), kInstallScript,
                             QStringLiteral("sh"), rulePath_});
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
        emit installed();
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
