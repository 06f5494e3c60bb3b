#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QMimeData;
class QToolButton;

namespace karvo {

// An edit box for a file name (at most 255 characters) with a browse button that opens the
// system's file dialog in its "save" form: the file is appended to, so a new name is as good as
// an existing file, and choosing an existing one asks nothing about replacing it. A file dropped
// onto the control replaces the text with its local path. The dialog is a replaceable function
// so that tests can answer it.
class FileNameEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)

public:
    static constexpr int kMaxLength = 255;

    // Asked for a file name: the parent for the dialog and the current text. An empty result
    // means the user cancelled.
    using BrowseDialog = std::function<QString(QWidget* parent, const QString& current)>;

    explicit FileNameEdit(QWidget* parent = nullptr);
    ~FileNameEdit() override;

    QString text() const;
    void setText(const QString& text);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* browseButton() const { return browse_; }

    void setBrowseDialog(BrowseDialog dialog);

    // The dialog used unless one is set: QFileDialog::getSaveFileName on the current file,
    // without the question about replacing an existing file.
    static QString systemBrowseDialog(QWidget* parent, const QString& current);
    // Where the dialog opens: the current file's absolute path, or nothing without one.
    static QString dialogStart(const QString& current);

signals:
    void textChanged(const QString& text);
    // A name chosen in the dialog or dropped onto the control.
    void fileSelected(const QString& path);

public slots:
    void browse();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static QString droppedFile(const QMimeData* data);

    QLineEdit* edit_ = nullptr;
    QToolButton* browse_ = nullptr;
    BrowseDialog browseDialog_;
};

}  // namespace karvo
