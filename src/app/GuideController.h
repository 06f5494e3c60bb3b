#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QMessageBox;

namespace karvo {

class AboutDialog;
class HelpWindow;
class PreferencesDialog;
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

    explicit GuideController(TMainForm& window);
    ~GuideController() override;

    // The simulated copy says so in its title.
    static void markSimulated(TMainForm& window);

    // Shows or hides the banner after the link has changed.
    void updateNoBasePanel();

    // What to check, in order, when the wheel base is not found or cannot be used.
    void showSetupCheck();
    static QString setupCheckText();

    // Starts the program again with --simulate (a copy already running comes to the front).
    void trySimulatedWheelBase();

    void showHelp();
    void showAbout();
    void showPreferences();

private:
    TMainForm& window_;
    ProgramStarter programStarter_;
    QPointer<QMessageBox> setupCheck_;
    QPointer<HelpWindow> help_;
    QPointer<AboutDialog> about_;
    QPointer<PreferencesDialog> preferences_;
};

}  // namespace karvo
