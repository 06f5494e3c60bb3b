#include "ScreenshotTour.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <limits>

#include "FfbTestTour.h"
#include "GamesController.h"
#include "GuideTour.h"
#include "HardwarePage.h"
#include "KarvoError.h"
#include "ProfileFileTour.h"
#include "RunningGamesDialog.h"
#include "TMainForm.h"
#include "TrayIcon.h"

namespace karvo {

namespace {

struct Shot {
    int theme;  // 0 dark, 1 light
    int page;
    const char* name;
};
constexpr Shot kShots[] = {
    {0, 0, "base-dark"},      {0, 1, "hardware-dark"}, {0, 2, "debug-dark"},
    {0, 3, "graphs-dark"},    {0, 4, "games-dark"},    {1, 0, "base-light"},
    {1, 1, "hardware-light"}, {1, 2, "debug-light"},   {1, 3, "graphs-light"},
    {1, 4, "games-light"},
};
constexpr int kSettleMs = 700;

// "Add Running Game…" over this machine's processes, the helpers hidden.
void takeRunningGamesShot(TMainForm* window, const QString& directory) {
    RunningGamesDialog dialog(window->games->watcher().listProcesses(), window);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.grab().save(QDir(directory).filePath(QStringLiteral("running-games.png")));
}

// The Setup menu and the tray icon's menu, each opened on its own and saved, then what a
// newcomer meets (help, preferences, about, no wheel base), then the end.
void takeMenuShots(TMainForm* window, QString directory) {
    takeRunningGamesShot(window, directory);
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

// The Base page with the keyboard's focus on a slider, in the dark and then the light theme:
// "slider-focus-dark.png", "slider-focus-light.png". Then `next`.
void takeFocusShots(TMainForm* window, QString directory, int theme, std::function<void()> next) {
    if (theme > 1) {
        next();
        return;
    }
    try {
        window->applyTheme(theme, false);
    } catch (const KarvoError&) {
        // Without the pictures the panel keeps its built-in one.
    }
    window->ui.pageControl->setCurrentIndex(0);
    window->activateWindow();
    window->ui.basePage->sStopForce->setFocus(Qt::TabFocusReason);
    QTimer::singleShot(kSettleMs, window, [window, directory, theme, next] {
        const QString name =
            theme == 0 ? QStringLiteral("slider-focus-dark") : QStringLiteral("slider-focus-light");
        window->grab().save(QDir(directory).filePath(name + QStringLiteral(".png")));
        window->ui.basePage->sStopForce->clearFocus();
        takeFocusShots(window, directory, theme + 1, next);
    });
}

// The Hardware page holding values the base may have sent but "Apply" refuses: a PPR of 0, a Kp
// that is not a number and a PWM frequency outside its list, each marked. Then the menus.
void takeRangeShot(TMainForm* window, QString directory) {
    window->ui.pageControl->setCurrentWidget(window->ui.hardwarePage);
    QTimer::singleShot(kSettleMs, window, [window, directory] {
        HardwarePage& page = *window->ui.hardwarePage;
        TMotorConfig motor = page.motorConfig();
        const TMotorConfig shown = motor;
        motor.PPR = 0;
        motor.Kp = std::numeric_limits<float>::quiet_NaN();
        motor.pwmFreq = 12;
        page.showMotorConfig(motor);
        QCoreApplication::processEvents();
        window->grab().save(QDir(directory).filePath(QStringLiteral("hardware-out-of-range.png")));
        page.showMotorConfig(shown);
        takeForceFeedbackShots(*window, directory,
                               [window, directory] { takeMenuShots(window, directory); });
    });
}

// Every shot is taken twice: at the design size, then at the window's minimum size, where the
// file name gets "-small". Then, back at the design size, a focused slider in both themes, the
// File menu's profile items and a backup in progress, the Setup menu and the tray icon's menu.
void takeShot(TMainForm* window, QString directory, int index) {
    constexpr int count = static_cast<int>(std::size(kShots));
    if (index >= 2 * count) {
        window->resize(
            MainWindowUi::kDesignClientWidth,
            MainWindowUi::kDesignClientHeight + window->ui.MainMenu->sizeHint().height());
        takeFocusShots(window, directory, 0, [window, directory] {
            takeProfileFileShots(*window, directory, QStringLiteral("light"),
                                 [window, directory] { takeRangeShot(window, directory); });
        });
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
