#pragma once

// The real main window on the simulated wheel base, headless, in a private working directory
// (application.log and the debug log land there), with its settings file in that directory,
// thread timers driven by hand and its prompts answered from a script (ScriptedPrompts):
// message boxes are captured instead of shown, any other dialog must be expected.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BasePage.h"
#include "DebugPage.h"
#include "HardwarePage.h"
#include "HidController.h"
#include "KarvoError.h"
#include "ScriptedPrompts.h"
#include "SimulatedHidBackend.h"
#include "SkinManager.h"
#include "TMainForm.h"
#include "ThreadTimer.h"
#include "WheelBaseFirmware.h"
#include "WheelBaseModel.h"

namespace karvo::test {

class AppFixture {
public:
    struct Setup {
        bool plugWheelBase = true;
        bool notifications = true;
        QByteArray settings;     // initial settings file contents, if any
        bool simulated = false;  // as --simulate: the window's simulation controls
    };

    // `simulatedStatePath`: the window is a copy on the simulated base that names this state file.
    explicit AppFixture(Setup setup, const QString& simulatedStatePath = QString()) {
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
        settingsPath = dir.filePath(QStringLiteral("KarvoWheelConfig.ini"));
        if (!setup.settings.isNull()) {
            QFile file(settingsPath);
            if (file.open(QIODevice::WriteOnly))
                file.write(setup.settings);
        }
        auto backend = std::make_unique<SimulatedHidBackend>();
        sim = backend.get();
        // A base plugged in before start is found by the first pass, not announced as a change.
        sim->setNotifications(false);
        if (setup.plugWheelBase) {
            firmware = std::make_shared<WheelBaseFirmware>();
            firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
            wheelPath = sim->plugWheelBase(firmware);
        }
        sim->setNotifications(setup.notifications);
        TMainForm::Options options;
        options.prompts = &prompts;
        options.backend = std::move(backend);
        options.settingsPath = settingsPath;
        options.simulatedStatePath = simulatedStatePath;
        options.manualTimers = true;
        options.simulated = setup.simulated;
        options.gamesPath = dir.filePath(QStringLiteral("games.json"));
        // Nothing of the machine's: no installed rule is seen, nothing is written to its rules
        // folder, and no pkexec is ever run (as root it would install for real).
        options.deviceAccessPaths.ruleFolder = dir.filePath(QStringLiteral("rules.d"));
        options.deviceAccessPaths.packagedRule =
            dir.filePath(QStringLiteral("packaged/70-karvo-wheel.rules"));
        options.deviceAccessPaths.udevControl = dir.filePath(QStringLiteral("no-udev-control"));
        options.deviceAccessPaths.pkexec = dir.filePath(QStringLiteral("no-pkexec"));
        window = std::make_unique<TMainForm>(std::move(options));
    }
    AppFixture() : AppFixture(Setup{}) {}

    ~AppFixture() {
        window.reset();
        QDir::setCurrent(oldCwd_);
    }

    TMainForm& w() { return *window; }
    // Brings the window with its "Debug" page on screen: the statistics labels follow the
    // records only while the page is shown, and take the latest ones when it comes up.
    DebugPage& debugOnScreen() {
        // The first show applies the theme, whose pictures come from the source tree.
        const QString themes = dir.filePath(QStringLiteral("themes"));
        if (!QFileInfo::exists(themes))
            QFile::link(QStringLiteral(KARVO_SOURCE_DIR "/themes"), themes);
        window->ui.pageControl->setCurrentWidget(window->ui.debugPage);
        window->show();
        return *window->ui.debugPage;
    }
    QString panel(int index) const { return window->ui.statusBar->panelText(index); }
    QStringList logLines() const {
        return window->ui.debugPage->sysLog->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }
    QByteArray settingsFile() const {
        QFile file(settingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray fileInCwd(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Waits for the first pass and for the start-up profile load to finish.
    bool waitConnectedAndSettled() {
        // The model's link, not panel 4's text: that is in the user's language.
        if (!QTest::qWaitFor([this] { return window->model->isConnected(); }, 5000))
            return false;
        return QTest::qWaitFor(
            [this] {
                return window->queue->isIdle() &&
                       window->profiles->ProfileLoading.value(QStringLiteral("Loading")) ==
                           QLatin1String("0") &&
                       window->channel->RequestQ.value(QStringLiteral("224")) == QLatin1String("0");
            },
            5000);
    }

    QTemporaryDir dir;
    QString settingsPath;
    SimulatedHidBackend* sim = nullptr;
    std::shared_ptr<WheelBaseFirmware> firmware;
    QString wheelPath;
    // Outlives the window; at its end it fails the test on answers left unused.
    ScriptedPrompts prompts;
    std::unique_ptr<TMainForm> window;
    QStringList& boxes = prompts.messages;  // the texts of the message boxes shown

private:
    QString oldCwd_;
};

// Hex text of bytes ("14 09 06 ...") for readable comparisons.
inline QString hex(const QByteArray& bytes, int count = -1) {
    const QByteArray part = count < 0 ? bytes : bytes.left(count);
    return QString::fromLatin1(part.toHex(' ')).toUpper();
}

}  // namespace karvo::test
