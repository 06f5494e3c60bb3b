#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

namespace karvo {

class AboutDialog;
class HelpWindow;
class PreferencesDialog;
class SetupCheckDialog;
class SetupProbe;
class TMainForm;

// What the window offers someone who has just started it: the banner on the "Base" page while
// no wheel base can be used, the setup check, a simulated copy to try, the user guide, About and
// Preferences. The windows it opens are not modal and are opened once: asked again, the open one
// comes to the front.
class GuideController : public QObject {
    Q_OBJECT
public:
    // Starts a program detached; false and the reason when it could not be started. Tests put
    // a recorder in the place of the real start; an empty one restores the real start.
    using ProgramStarter =
        std::function<bool(const QString& program, const QStringList& arguments, QString* error)>;
    void setProgramStarter(ProgramStarter starter);
    // What the setup check learns about the machine: the system's own answers unless a test or
    // the screenshot tour sets another.
    using SetupProbeFactory = std::function<std::unique_ptr<SetupProbe>()>;
    void setSetupProbeFactory(SetupProbeFactory factory);

    explicit GuideController(TMainForm& window);
    ~GuideController() override;

    // The simulated copy says so in its title, and its window and tray icons carry the mark.
    // Where the window system lets a program place its window (X11) and the copy on the real
    // base runs, it opens offset from the centre where that copy's window stands, not on top.
    static void markSimulated(TMainForm& window, bool realCopyRunning = false,
                              const QString& platform = QString());
    // How far the simulated copy's window moves from the centre, right and down.
    static constexpr int kSimulatedOffset = 64;
    // Where a window of `size` centred at `centred` goes instead: offset, but kept on the screen's
    // `available` area; a window larger than the area stays where it is in that direction.
    static QPoint besideRealCopy(QPoint centred, QSize size, QRect available);

    // Shows or hides the banner after the link has changed.
    void updateNoBasePanel();

    // What keeps the wheel base from being used, checked in order, and what to do.
    void showSetupCheck();

    // Starts the program again with --simulate (a copy already running comes to the front).
    void trySimulatedWheelBase();

    void showHelp();
    void showAbout();
    void showPreferences();

private:
    TMainForm& window_;
    ProgramStarter programStarter_;
    SetupProbeFactory setupProbeFactory_;
    QPointer<SetupCheckDialog> setupCheck_;
    QPointer<HelpWindow> help_;
    QPointer<AboutDialog> about_;
    QPointer<PreferencesDialog> preferences_;
};

}  // namespace karvo
