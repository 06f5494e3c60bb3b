#include "ScreenshotTour.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <limits>

#include "BasePage.h"
#include "FfbTestTour.h"
#include "GameRules.h"
#include "GamesController.h"
#include "GamesPage.h"
#include "GuideTour.h"
#include "HardwarePage.h"
#include "KarvoError.h"
#include "ProfileFileTour.h"
#include "RunningGamesDialog.h"
#include "SimulatedHidBackend.h"
#include "SystemLog.h"
#include "TMainForm.h"
#include "TrayIcon.h"
#include "WheelBaseFirmware.h"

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

// The Games page without a rule, in both themes: "games-empty-dark.png", "games-empty-light.png".
// The page shows the empty rules it is given; the file is not touched.
void takeGamesEmptyShots(TMainForm* window, QString directory, std::function<void()> next) {
    window->resize(MainWindowUi::kDesignClientWidth,
                   MainWindowUi::kDesignClientHeight + window->ui.MainMenu->sizeHint().height());
    window->ui.gamesPage->showConfig(GamesConfig{}, window->games->watcher().filePath(), QString());
    window->ui.pageControl->setCurrentWidget(window->ui.gamesPage);
    const auto shoot = [window, directory](int theme) {
        try {
            window->applyTheme(theme, false);
        } catch (const KarvoError&) {
            // Without the pictures the panel keeps its built-in one.
        }
        QCoreApplication::processEvents();
        window->grab().save(
            QDir(directory).filePath(theme == 0 ? QStringLiteral("games-empty-dark.png")
                                                : QStringLiteral("games-empty-light.png")));
    };
    QTimer::singleShot(kSettleMs, window, [window, shoot, next] {
        shoot(0);
        shoot(1);
        next();
    });
}

// One copy's picture under a title bar drawn from its title and window icon, with its tray icon
// and the tray's tooltip below: a grab of a window holds neither its frame nor the panel.
QImage framedCopy(TMainForm& window) {
    constexpr int kBar = 30;
    const QImage content = window.grab().toImage();
    QImage framed(content.width(), content.height() + 2 * kBar, QImage::Format_ARGB32);
    const QPalette palette = window.palette();
    framed.fill(palette.color(QPalette::Window));
    QPainter painter(&framed);
    painter.fillRect(0, 0, framed.width(), kBar, palette.color(QPalette::Highlight));
    painter.drawPixmap(6, 3, window.windowIcon().pixmap(24, 24));
    painter.setPen(palette.color(QPalette::HighlightedText));
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(38, 0, framed.width() - 44, kBar), Qt::AlignVCenter,
                     window.windowTitle());
    painter.drawImage(0, kBar, content);
    const int trayTop = kBar + content.height();
    painter.fillRect(0, trayTop, framed.width(), kBar, palette.color(QPalette::Base));
    painter.drawPixmap(6, trayTop + 3, window.tray->icon().pixmap(24, 24));
    painter.setPen(palette.color(QPalette::Text));
    painter.setFont(window.font());
    painter.drawText(QRect(38, trayTop, framed.width() - 44, kBar), Qt::AlignVCenter,
                     QStringLiteral("Tray icon: ") + window.tray->toolTip());
    painter.end();
    return framed;
}

// The copy on the real wheel base beside the simulated one, as a user who tries the simulated
// base sees them: "two-copies.png". The real copy runs on a fake backend that holds a wheel base,
// never on a device, with its settings, log and rules in a folder of its own.
void takeTwoCopiesShot(TMainForm* simulated, QString directory, std::function<void()> next) {
    auto folder = std::make_shared<QTemporaryDir>();
    auto backend = std::make_unique<SimulatedHidBackend>();
    backend->setNotifications(false);
    auto firmware = std::make_shared<WheelBaseFirmware>();
    firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
    backend->plugWheelBase(firmware);
    backend->setNotifications(true);
    TMainForm::Options options;
    options.backend = std::move(backend);
    options.settingsPath = folder->filePath(QStringLiteral("KarvoWheelConfig.ini"));
    options.gamesPath = folder->filePath(QStringLiteral("games.json"));
    options.deviceAccessPaths.ruleFolder = folder->filePath(QStringLiteral("rules.d"));
    options.deviceAccessPaths.packagedRule = folder->filePath(QStringLiteral("packaged.rules"));
    options.deviceAccessPaths.pkexec = folder->filePath(QStringLiteral("no-pkexec"));
    auto* real = new TMainForm(std::move(options));
    real->log->setLogFilePath(folder->filePath(QStringLiteral("application.log")));
    real->show();
    // The simulated base was unplugged for the pictures before: plug it in again.
    if (auto* sim = dynamic_cast<SimulatedHidBackend*>(&simulated->HIDCtl->backend()))
        sim->plugWheelBase();
    simulated->ui.pageControl->setCurrentWidget(simulated->ui.basePage);
    QTimer::singleShot(3 * kSettleMs, simulated, [simulated, real, folder, directory, next] {
        try {
            simulated->applyTheme(0, false);
        } catch (const KarvoError&) {
            // Without the pictures the panel keeps its built-in one.
        }
        QCoreApplication::processEvents();
        const QImage left = framedCopy(*real);
        const QImage right = framedCopy(*simulated);
        constexpr int kGap = 24;
        QImage both(left.width() + kGap + right.width(), qMax(left.height(), right.height()),
                    QImage::Format_ARGB32);
        both.fill(Qt::transparent);
        QPainter painter(&both);
        painter.drawImage(0, 0, left);
        painter.drawImage(left.width() + kGap, 0, right);
        painter.end();
        both.save(QDir(directory).filePath(QStringLiteral("two-copies.png")));
        delete real;
        next();
    });
}

// The Setup menu and the tray icon's menu, each opened on its own and saved, then what a
// newcomer meets (help, preferences, about, no wheel base), then the end.
void takeMenuShots(TMainForm* window, QString directory) {
    takeRunningGamesShot(window, directory);
    QList<QPair<QMenu*, const char*>> menus = {{window->ui.S1, "setup-menu"},
                                               {window->tray->menu(), "tray-menu"}};
    // The faults of the simulated base, on a copy that runs on it.
    if (auto* simulation = window->findChild<QMenu*>(QStringLiteral("SimulationMenu")))
        menus.append({simulation, "simulation-menu"});
    for (const auto& [menu, name] : menus) {
        menu->popup(window->mapToGlobal(QPoint(40, 40)));
        QCoreApplication::processEvents();
        menu->grab().save(
            QDir(directory).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        menu->hide();
    }
    takeGuideShots(*window, directory, [window, directory] {
        takeGamesEmptyShots(window, directory, [window, directory] {
            takeTwoCopiesShot(window, directory, [] { QCoreApplication::exit(0); });
        });
    });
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
    // First the Base page's bottom bar with a change not applied yet: "apply-draft.png".
    BasePage& base = *window->ui.basePage;
    window->ui.pageControl->setCurrentWidget(&base);
    const int minForce = base.sMinForce->value();
    base.sMinForce->setValue(minForce + 100);
    QCoreApplication::processEvents();
    base.GroupApply->grab().save(QDir(directory).filePath(QStringLiteral("apply-draft.png")));
    base.sMinForce->setValue(minForce);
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
