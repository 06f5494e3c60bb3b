#include "DeviceAccessInstaller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

// Run as root by pkexec with the rule on standard input. The text is checked against the hash
// of the rule the program was built with, so nothing else is ever written; the temporary file
// is made by mktemp (new, private) in the target's folder and renamed over the target, which
// replaces the target as a whole and never writes through a link. Where udev does not run (a
// container, a chroot) the rule is installed and nothing is reloaded; `settle` lets the new
// permissions reach the nodes before the program looks for the base again.
const char* const kScript = R"script(set -eu
PATH=/usr/sbin:/usr/bin:/sbin:/bin
folder=%1
target=%1/%2
if [ -L "$target" ]; then
  echo "$target is a symbolic link; it was left as it is" >&2
  exit 3
fi
if [ -e "$target" ] && [ ! -f "$target" ]; then
  echo "$target is not a regular file; it was left as it is" >&2
  exit 3
fi
umask 022
mkdir -p -- "$folder"
temporary=$(mktemp "$folder/.%2.XXXXXX")
trap 'rm -f -- "$temporary"' EXIT
cat > "$temporary"
if [ "$(sha256sum < "$temporary")" != "%3  -" ]; then
  echo "the rule did not arrive whole" >&2
  exit 3
fi
chmod 0644 "$temporary"
mv -f -T -- "$temporary" "$target"
trap - EXIT
if [ -e %4 ]; then
  %5 control --reload
  %5 trigger --subsystem-match=hidraw
  %5 settle --timeout=10 || true
fi
)script";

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
    return QString::fromLatin1(kScript).arg(
        shellQuoted(paths_.ruleFolder), ruleName(), QString::fromLatin1(hash.toHex()),
        shellQuoted(paths_.udevControl), shellQuoted(paths_.udevadm));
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
    process_->start(pkexec, {QStringLiteral("/bin/sh"), QStringLiteral("-c"), installScript()});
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
