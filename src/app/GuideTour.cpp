#include "GuideTour.h"

#include <QDir>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "FixedSetupProbe.h"
#include "GuideController.h"
#include "HidController.h"
#include "KarvoError.h"
#include "SimulatedHidBackend.h"
#include "TMainForm.h"
#include "WheelBaseDescriptor.h"

namespace karvo {

namespace {

constexpr int kSettleMs = 500;
const char* const kThemeNames[] = {"dark", "light"};

struct Step {
    std::function<QWidget*()> open;  // opens a window and gives it, or nullptr for the page
    const char* name;
};

void save(QWidget& widget, const QString& directory, const QString& name) {
    widget.grab().save(QDir(directory).filePath(name + QStringLiteral(".png")));
}

void applyTheme(TMainForm& window, int theme) {
    try {
        window.applyTheme(theme, false);
    } catch (const KarvoError&) {
        // Without the pictures the info panel keeps its built-in one.
    }
}

// Runs the steps one after another for each theme, each given time to draw.
void runSteps(TMainForm* window, QString directory, std::shared_ptr<QList<Step>> steps, int index,
              std::function<void()> done) {
    const int count = static_cast<int>(steps->size());
    if (index >= 2 * count) {
        done();
        return;
    }
    const int theme = index / count;
    const Step& step = (*steps)[index % count];
    applyTheme(*window, theme);
    QPointer<QWidget> shown = step.open();
    QTimer::singleShot(kSettleMs, window, [=] {
        const QString name =
            QString::fromLatin1(step.name) + u'-' + QString::fromLatin1(kThemeNames[theme]);
        if (shown) {
            save(*shown, directory, name);
            shown->close();
        } else {
            save(*window, directory, name);
        }
        runSteps(window, directory, steps, index + 1, done);
    });
}

void designSize(TMainForm& window) {
    window.resize(MainWindowUi::kDesignClientWidth,
                  MainWindowUi::kDesignClientHeight + window.ui.MainMenu->sizeHint().height());
}

QWidget* openedWindow(TMainForm& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

void takeGuideShots(TMainForm& window, const QString& directory, std::function<void()> done) {
    auto withBase = std::make_shared<QList<Step>>(QList<Step>{
        {[&window] {
             window.guide->showHelp();
             return openedWindow(window, "helpWindow");
         },
         "help"},
        {[&window] {
             window.guide->showPreferences();
             return openedWindow(window, "preferencesDialog");
         },
         "preferences"},
        {[&window] {
             window.guide->showAbout();
             return openedWindow(window, "aboutDialog");
         },
         "about"},
    });
    auto withoutBase = std::make_shared<QList<Step>>(QList<Step>{
        {[&window]() -> QWidget* {
             window.ui.pageControl->setCurrentWidget(window.ui.basePage);
             return nullptr;
         },
         "first-start"},
        {[&window]() -> QWidget* {
             window.resize(window.minimumSize());
             return nullptr;
         },
         "first-start-small"},
        {[&window] {
             designSize(window);
             window.guide->setSetupProbeFactory({});  // this machine's own setup
             window.guide->showSetupCheck();
             return openedWindow(window, "setupCheck");
         },
         "setup-check"},
        {[&window] {
             // The commonest case, whatever the machine taking the pictures has: the wheel
             // base is plugged in and the device access rule is missing.
             window.guide->setSetupProbeFactory([]() -> std::unique_ptr<SetupProbe> {
                 auto machine = std::make_unique<FixedSetupProbe>(FixedSetupProbe::working());
                 machine->rules.clear();
                 HidNodeFacts& node = machine->nodes.first();
                 node.readable = node.writable = node.uaccessTag = false;
                 return machine;
             });
             // The picture before has closed its dialog; it is deleted only later.
             delete openedWindow(window, "setupCheck");
             window.guide->showSetupCheck();
             return openedWindow(window, "setupCheck");
         },
         "setup-check-no-access"},
    });
    TMainForm* form = &window;
    runSteps(form, directory, withBase, 0, [form, directory, withoutBase, done] {
        // The simulated wheel base is unplugged, as if the program had started without one.
        if (auto* sim = dynamic_cast<SimulatedHidBackend*>(&form->HIDCtl->backend())) {
            for (const HidDeviceInfo& device : sim->scan())
                if (device.vendorId == kWheelBaseVendorId)
                    sim->unplug(device.path);
        }
        QTimer::singleShot(2 * kSettleMs, form, [form, directory, withoutBase, done] {
            runSteps(form, directory, withoutBase, 0, [form, done] {
                form->guide->setSetupProbeFactory({});
                done();
            });
        });
    });
}

}  // namespace karvo
