/*
 * Builds the file-name control from a line edit and a browse button, and sends both ways of
 * picking a file, the dialog and a drop, through setText so that the line edit's length limit
 * applies to them. The line edit's textChanged is forwarded as this widget's own. Each path then
 * emits fileSelected with the text as stored rather than as chosen, so a name longer than
 * kMaxLength arrives cut. The dialog is held as a function that setBrowseDialog may replace.
 */
#include "FileNameEdit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

namespace karvo {

// browseDialog_ starts as the system dialog, so browse() always has a function to call.
FileNameEdit::FileNameEdit(QWidget* parent) : QWidget(parent), browseDialog_(&systemBrowseDialog) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("fileNameText"));
    edit_->setMaxLength(kMaxLength);
    // Drops go to this widget, which takes the file's path instead of inserting the URL text.
    edit_->setAcceptDrops(false);
    layout->addWidget(edit_, 1);

    browse_ = new QToolButton(this);
    browse_->setObjectName(QStringLiteral("browseButton"));
    browse_->setText(QStringLiteral("..."));
    browse_->setToolTip(tr("Browse"));
    // With Qt::TabFocus, a click on the button leaves the focus in the edit, while Tab still
    // reaches the button.
    browse_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(browse_);

    // Focus given to the whole control lands in the line edit.
    setFocusProxy(edit_);
    setAcceptDrops(true);

    connect(edit_, &QLineEdit::textChanged, this, &FileNameEdit::textChanged);
    connect(browse_, &QToolButton::clicked, this, &FileNameEdit::browse);
}

FileNameEdit::~FileNameEdit() = default;

QString FileNameEdit::text() const {
    return edit_->text();
}

void FileNameEdit::setText(const QString& text) {
    edit_->setText(text);  // QLineEdit cuts it to kMaxLength
}

void FileNameEdit::setBrowseDialog(BrowseDialog dialog) {
    // Calling an empty std::function throws, so an empty one puts the system dialog back.
    browseDialog_ = dialog ? std::move(dialog) : BrowseDialog(&systemBrowseDialog);
}

QString FileNameEdit::dialogStart(const QString& current) {
    // A relative "log.txt" becomes a full path against the working directory; an empty name gives
    // an empty string, which leaves the starting folder to the dialog.
    return current.isEmpty() ? QString() : QFileInfo(current).absoluteFilePath();
}

QString FileNameEdit::systemBrowseDialog(QWidget* parent, const QString& current) {
    // Starts in the current file's folder with its name filled in. Qt's dialog has no read-only
    // box to hide, and no option is passed that would add one.
    return QFileDialog::getSaveFileName(parent, QString(), dialogStart(current), QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void FileNameEdit::browse() {
    const QString chosen = browseDialog_(this, text());
    if (chosen.isEmpty())
        return;
    setText(chosen);
    // Emits text() after setText, so listeners get the name as the edit keeps it, possibly
    // shortened.
    emit fileSelected(text());
}

QString FileNameEdit::droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    // The first local-file URL wins and others, such as web links, are skipped, so a drag that
    // mixes the two is still taken.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

void FileNameEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Repeats the test made on entering, so the drop stays offered or refused while the cursor moves
// over the control.
void FileNameEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileNameEdit::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    // The text is set before fileSelected is emitted, so text() and the signal agree.
    setText(path);
    event->acceptProposedAction();
    emit fileSelected(text());
}

}  // namespace karvo
