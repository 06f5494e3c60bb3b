#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "FileNameEdit.h"

using karvo::FileNameEdit;

class TestFileNameEdit : public QObject {
    Q_OBJECT

    // Delivers a drag that enters and drops at the middle of the control; returns whether the
    // drop was accepted.
    static bool dropOn(FileNameEdit& edit, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = edit.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &drop);
        return drop.isAccepted();
    }

    QTemporaryDir config_;

private slots:
    void initTestCase() {
        // Qt's file dialog remembers its folders in the user's configuration: keep it here.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    void holdsAtMost255Characters() {
        FileNameEdit edit;
        edit.setText(QString(300, u'a'));
        QCOMPARE(edit.text().size(), 255);
        edit.show();
        edit.lineEdit()->end(false);
        QTest::keyClicks(edit.lineEdit(), QStringLiteral("bcd"));
        QCOMPARE(edit.text(), QString(255, u'a'));
    }

    void droppedFileBecomesTheText_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        QTest::newRow("local file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/logs/wheel.log")}
                                    << true << "/tmp/logs/wheel.log";
        QTest::newRow("first local of several")
            << QList<QUrl>{QUrl("https://example.invalid/x.log"),
                           QUrl::fromLocalFile("/var/tmp/a b.log")}
            << true << "/var/tmp/a b.log";
        QTest::newRow("not a local file")
            << QList<QUrl>{QUrl("https://example.invalid/x.log")} << false << "debug.log";
    }
    void droppedFileBecomesTheText() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        FileNameEdit edit;
        edit.setText(QStringLiteral("debug.log"));
        QSignalSpy selected(&edit, &FileNameEdit::fileSelected);
        QCOMPARE(dropOn(edit, urls), accepted);
        QCOMPARE(edit.text(), text);
        QCOMPARE(selected.count(), accepted ? 1 : 0);
    }

    void longDroppedPathIsCut() {
        FileNameEdit edit;
        const QString deep = QStringLiteral("/tmp/") + QString(400, u'd') + QStringLiteral(".log");
        QVERIFY(dropOn(edit, {QUrl::fromLocalFile(deep)}));
        QCOMPARE(edit.text(), deep.left(255));
    }

    void browseAsksTheDialog_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("chosen") << "/home/me/ffb.log"
                                << "/home/me/ffb.log";
        QTest::newRow("cancelled") << ""
                                   << "debug.log";
    }
    void browseAsksTheDialog() {
        QFETCH(QString, answer);
        QFETCH(QString, text);
        FileNameEdit edit;
        edit.setText(QStringLiteral("debug.log"));
        QString askedWith;
        QWidget* askedParent = nullptr;
        edit.setBrowseDialog([&](QWidget* parent, const QString& current) {
            askedParent = parent;
            askedWith = current;
            return answer;
        });
        edit.show();
        QTest::mouseClick(edit.browseButton(), Qt::LeftButton);
        QCOMPARE(askedWith, QStringLiteral("debug.log"));
        QCOMPARE(askedParent, &edit);
        QCOMPARE(edit.text(), text);
    }

    // The system dialog itself (Qt's own dialog on the offscreen platform): the log file is
    // appended to, so a name that does not exist yet is accepted, and an existing file is taken
    // without a question about replacing it.
    void systemDialogTakesNewAndExistingNames_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }
    void systemDialogTakesNewAndExistingNames() {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wheel.log"));
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept\n");
        }
        FileNameEdit edit;
        edit.setText(dir.filePath(QStringLiteral("debug.log")));
        edit.show();

        // Answers the modal windows as they come up. The file dialog fills in its start name
        // once it has read the folder, so the name is typed until the dialog shows it, then the
        // dialog is accepted. A question box is noted and declined; a dialog that is still open
        // after a question, a few accepts or thirty seconds (a loaded machine) is cancelled.
        QStringList questions;
        int accepts = 0;
        int ticks = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &edit, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (!questions.isEmpty() || accepts == 3 || ++ticks > 1500)
                    dialog->reject();
                else if (dialog->selectedFiles().value(0) != path) {
                    // Typed into the name field, as a user does: selectFile leaves the field
                    // alone while it has the focus.
                    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        name->setText(path);
                    else
                        dialog->selectFile(path);
                } else {
                    // Out of this tick: a question box the accept may open runs its own loop,
                    // and this timer must go on ticking to answer it. The dialog may fill in its
                    // start name again once it has read the folder, so the name is checked again
                    // right before the accept, with no event handled in between.
                    QTimer::singleShot(0, dialog, [dialog, &path, &accepts] {
                        if (dialog->selectedFiles().value(0) != path)
                            return;
                        ++accepts;
                        static_cast<QDialog*>(dialog)->accept();  // as the dialog's button does
                    });
                }
            }
        });
        answer.start(20);
        QTest::mouseClick(edit.browseButton(), Qt::LeftButton);
        answer.stop();

        QVERIFY2(questions.isEmpty(), qPrintable(questions.join(u'|')));
        QCOMPARE(edit.text(), path);
        QCOMPARE(QFile::exists(path), exists);  // choosing a name neither creates nor empties it
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept\n"));
        }
    }
};

QTEST_MAIN(TestFileNameEdit)
#include "tst_filenameedit.moc"
