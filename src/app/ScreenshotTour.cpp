#include "ScreenshotTour.h"

#include "GuideTour.h"
#include "KarvoError.h"
#include "ProfileFileTour.h"
#include "TMainForm.h"
#include "TrayIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

namespace karvo {

namespace {

struct Shot {
    int theme;  // 0 dark, 1 light
    int page;
    const char* name;
};
constexpr Shot kShots[] = {
    {0, 0, "base-dark"},   {0, 1, "hardware-dark"},  {0, 2, "debug-dark"},
    {0, 3, "graphs-dark"}, {0, 4, "games-dark"},     {1, 0, "base-light"},
    {1, 1, "hardware-light"}, {1, 2, "debug-light"}, {1, 3, "graphs-light"},
    {1, 4, "games-light"},
};
constexpr int kSettleMs = 700;

// The Setup menu and the tray icon's menu, each opened on its own and saved, then what a
// newcomer meets (help, preferences, about, no wheel base), then the end.
void takeMenuShots(TMainForm* window, QString directory) {
    const QList<QPair<QMenu*, const char*>> menus = {{window->ui.S1, "setup-menu"},
                                                     {window->tray->menu(), "tray-menu"}};
    for (const auto& [menu, name] : menus) {
        menu->popup(window->mapToGlobal(QPoint(40, 40)));
        QCoreApplication::processEvents();
        menu->grab().save(
            QDir(directory).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        menu->hide();
    }
    takeGuideShots(*window, directory, [] { QCoreApplication::exit(0); });
}

// Every shot is taken twice: at the design size, then at the window's minimum size, where the
// file name gets "-small". Then, back at the design size, the File menu's profile items and a
// backup in progress, the Setup menu and the tray icon's menu.
void takeShot(TMainForm* window, QString directory, int index) {
    constexpr int count = static_cast<int>(std::size(kShots));
    if (index >= 2 * count) {
        window->resize(MainWindowUi::kDesignClientWidth,
                       MainWindowUi::kDesignClientHeight + window->ui.MainMenu->sizeHint().height());
        takeProfileFileShots(*window, directory, QStringLiteral("light"),
                             [window, directory] { takeMenuShots(window, directory); });
        return;
    }
    const Shot& shot = kShots[index % count];
    if (index == count)
        window->resize(window->minimumSize());
    // The tour changes the look without storing a theme in the settings.
    try {
        window->applyTheme(shot.theme, false);
    } catch (const KarvoError&) {
        // Without the pictures the panel keeps its built-in one.
    }
    window->ui.pageControl->setCurrentIndex(shot.page);
    QTimer::singleShot(kSettleMs, window, [window, directory, index] {
        const QString name = QString::fromLatin1(kShots[index % count].name) +
                             (index >= count ? QStringLiteral("-small") : QString());
        window->grab().save(QDir(directory).filePath(name + QStringLiteral(".png")));
        takeShot(window, directory, index + 1);
    });
}

}  // namespace

void startScreenshotTour(TMainForm& window, const QString& directory) {
    QDir().mkpath(directory);
    // Let the simulated wheel base connect and stream for a moment first.
    QTimer::singleShot(1500, &window, [&window, directory] { takeShot(&window, directory, 0); });
}

}  // namespace karvo
