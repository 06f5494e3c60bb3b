#include "AboutDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "GamesController.h"
#include "TMainForm.h"
#include "TamselConfig.h"

namespace karvo {

namespace {

// The object name lets each label be found by name; mouse selection lets the user copy a full
// path, and word wrap keeps long paths inside the dialog's width.
QLabel* selectableLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// QFileInfo resolves a relative path against the current working directory, so "settings.ini"
// comes back as a full path, written with the platform's separators.
QString absolute(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

AboutDialog::AboutDialog(TMainForm& window) : QDialog(&window), window_(window) {
    setObjectName(QStringLiteral("aboutDialog"));
    // Closing the dialog deletes it, so a caller must not keep its pointer past the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* icon = new QLabel(this);
    icon->setPixmap(window.windowIcon().pixmap(64, 64));
    auto* title = new QLabel(kApplicationTitle, this);
    title->setObjectName(QStringLiteral("lblAboutTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 17px;"));
    lblAboutVersion = selectableLabel("lblAboutVersion", this);
    lblAboutFirmware = selectableLabel("lblAboutFirmware", this);
    lblAboutFiles = selectableLabel("lblAboutFiles", this);
    auto* copyright = new QLabel(QStringLiteral("Copyright \u00A9 2020 Karvo"), this);  // as is
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->addWidget(title);
    names->addWidget(lblAboutVersion);
    names->addWidget(lblAboutFirmware);
    heading->addLayout(names, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addSpacing(8);
    layout->addWidget(lblAboutFiles);
    layout->addWidget(copyright);
    layout->addWidget(buttons);
    setMinimumWidth(560);
    refresh();
}

QString AboutDialog::versionText() {
    return tr("Version %1").arg(QStringLiteral(KARVO_VERSION));
}

void AboutDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void AboutDialog::refresh() {
    setWindowTitle(tr("About %1").arg(kApplicationTitle));
    lblAboutVersion->setText(versionText());
    // The model holds the version once the base has answered.
    const QString firmware = window_.model->firmware();
    // Three cases: the link is up and the firmware text is known, the link is up with an empty
    // text, or the link is down. The firmware text is read first but used only in the first case.
    if (window_.link->isUp() && !firmware.isEmpty())
        lblAboutFirmware->setText(tr("Wheel base firmware %1").arg(firmware));
    else if (window_.link->isUp())
        lblAboutFirmware->setText(
            tr("Wheel base connected; its firmware version has not been read yet"));
    else
        lblAboutFirmware->setText(tr("No wheel base connected"));

    QStringList files;
    files << tr("Settings: %1").arg(absolute(window_.TamselConfig1->filePath()));
    const QString logPath = window_.log->logFilePath();
    files << tr("Application log: %1").arg(logPath.isEmpty() ? tr("none") : absolute(logPath));
    files << tr("Games: %1").arg(absolute(window_.games->watcher().filePath()));
    files << tr("Debug log (with \"Log to File\"): %1").arg(absolute(window_.logFileName()));
    // The simulated wheel base line appears only when the window has a path for it.
    if (!window_.simulatedStatePath().isEmpty())
        files << tr("Simulated wheel base: %1").arg(absolute(window_.simulatedStatePath()));
    lblAboutFiles->setText(tr("Files in use:") + u'\n' + files.join(u'\n'));
}

}  // namespace karvo
