#include "ProfileFileTour.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "ProfileFileActions.h"
#include "TMainForm.h"

namespace karvo {

namespace {

constexpr int kMenuSettleMs = 300;
// The step at which the progress picture is taken: the middle of the profile slots.
constexpr int kPictureStep = 8;

// The window with a popup painted where it is shown.
// `at` is where the popup belongs in the window; by default, where it was shown. A menu passes
// its own place: without a window manager the window's position on the screen may not be known
// yet, and the menu would be drawn beside its title.
QPixmap withPopup(TMainForm& window, QWidget& popup, std::optional<QPoint> at = std::nullopt) {
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    // Without a window manager a dialog has no frame of its own: draw one around it.
    const QRect area(at.value_or(window.mapFromGlobal(popup.mapToGlobal(QPoint(0, 0)))),
                     popup.size());
    painter.fillRect(area, popup.palette().window());
    painter.drawPixmap(area.topLeft(), popup.grab());
    painter.setPen(popup.palette().color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    return picture;
}

void saveShot(const QPixmap& picture, const QString& directory, const QString& name) {
    picture.save(QDir(directory).filePath(name + QStringLiteral(".png")));
}

}  // namespace

void takeProfileFileShots(TMainForm& window, const QString& directory, const QString& theme,
                          std::function<void()> done) {
    window.ui.pageControl->setCurrentWidget(window.ui.basePage);
    QMenu* file = window.ui.F2;
    const QRect title = window.ui.MainMenu->actionGeometry(file->menuAction());
    file->popup(window.ui.MainMenu->mapToGlobal(title.bottomLeft()));
    file->setActiveAction(window.ui.actBackUpDevice);
    const QPoint menuPlace = window.ui.MainMenu->mapTo(&window, title.bottomLeft());
    QTimer::singleShot(kMenuSettleMs, &window, [&window, file, menuPlace, directory, theme, done] {
        saveShot(withPopup(window, *file, menuPlace), directory,
                 QStringLiteral("file-menu-") + theme);
        file->hide();

        auto scratch = std::make_shared<QTemporaryDir>();
        // The transfer is the backup operation's: it comes with the progress view.
        auto started = std::make_shared<QMetaObject::Connection>();
        *started = QObject::connect(
            window.fileActions.get(), &ProfileFileActions::transferStarted, &window,
            [&window, directory, theme, scratch, started, done](files::DeviceTransfer* transfer) {
                QObject::disconnect(*started);
                auto picture = std::make_shared<QMetaObject::Connection>();
                *picture = QObject::connect(
                    transfer, &files::DeviceTransfer::progress, &window,
                    [&window, directory, theme, picture](int step, int, const QString&) {
                        auto* dialog =
                            window.findChild<QProgressDialog*>(QStringLiteral("transferProgress"));
                        if (step != kPictureStep || !dialog)
                            return;
                        saveShot(withPopup(window, *dialog), directory,
                                 QStringLiteral("backup-progress-") + theme);
                        QObject::disconnect(*picture);
                    });
                QObject::connect(transfer, &QObject::destroyed, &window, [scratch, picture, done] {
                    QObject::disconnect(*picture);
                    done();
                });
            });
        if (!window.model->isConnected()) {  // no wheel base: no progress to show
            QObject::disconnect(*started);
            done();
            return;
        }
        // The backup of "Back Up Device…", to a file in the scratch folder instead of one chosen
        // in the file dialog.
        const QString path = scratch->filePath(QStringLiteral("backup.json"));
        window.guarded([&window, &path] { window.fileActions->backUpDeviceTo(path); });
    });
}

}  // namespace karvo
