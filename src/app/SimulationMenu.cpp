// The "Simulation" menu of a copy on the simulated wheel base: the faults of a real link on
// demand (unplugged, slow, silent), between the "Setup" and "Help" menus.

#include <QAction>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include "EventWatcher.h"
#include "SimulationControls.h"
#include "TMainForm.h"

namespace karvo {

namespace {
constexpr int kSlowAnswerMs = 1500;

QAction* namedAction(const char* name, QObject* parent) {
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    return action;
}
}  // namespace

void TMainForm::addSimulationMenu() {
    auto* menu = new QMenu(ui.MainMenu);
    menu->setObjectName(QStringLiteral("SimulationMenu"));
    QAction* unplug = namedAction("actSimUnplug", this);
    QAction* plug = namedAction("actSimPlug", this);
    QAction* slow = namedAction("actSimSlow", this);
    QAction* silent = namedAction("actSimSilent", this);
    // The texts, now and again on every change of the user's language.
    const auto retranslate = [menu, unplug, plug, slow, silent] {
        menu->setTitle(tr("Sim&ulation"));
        unplug->setText(tr("&Unplug the Wheel Base"));
        plug->setText(tr("&Plug In the Wheel Base"));
        slow->setText(
            tr("Answer &Slowly (%1 s an Answer)").arg(QLocale().toString(kSlowAnswerMs / 1000.0)));
        silent->setText(tr("Stop &Answering"));
    };
    retranslate();
    new EventWatcher(menu, {QEvent::LanguageChange}, retranslate);
    slow->setCheckable(true);
    silent->setCheckable(true);
    menu->addActions({unplug, plug});
    menu->addSeparator();
    menu->addActions({slow, silent});
    ui.MainMenu->insertMenu(ui.H1->menuAction(), menu);

    connect(unplug, &QAction::triggered, simulation, &SimulationControls::unplug);
    connect(plug, &QAction::triggered, simulation, &SimulationControls::plug);
    connect(slow, &QAction::triggered, simulation,
            [this](bool on) { simulation->setAnswerDelay(on ? kSlowAnswerMs : 0); });
    connect(silent, &QAction::triggered, simulation,
            [this](bool on) { simulation->setAnswering(!on); });
    // The items follow the controls, whoever changed them (the menu or the bus).
    const auto follow = [this, unplug, plug, slow, silent] {
        const bool plugged = simulation->isPlugged();
        unplug->setEnabled(plugged);
        plug->setEnabled(!plugged);
        slow->setChecked(simulation->answerDelay() > 0);
        silent->setChecked(!simulation->isAnswering());
    };
    connect(simulation, &SimulationControls::changed, this, follow);
    follow();
}

}  // namespace karvo
