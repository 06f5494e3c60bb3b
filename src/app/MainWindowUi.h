#pragma once

// Like a designer-generated Ui header, this one brings the declarations of every control that it
// exposes.
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTabWidget>

#include "BasePage.h"
#include "DebugPage.h"
#include "GamesPage.h"
#include "GraphsPage.h"
#include "HardwarePage.h"
#include "Retranslator.h"
#include "StatusPanels.h"

namespace karvo {

inline const QString kApplicationTitle = QStringLiteral("Karvo Wheel Configuration");

class EventWatcher;
class FocusMark;

// The window's layout, in the manner of a designer-generated Ui class: setupUi builds the pages,
// the status bar and the menu on a QMainWindow and sets the window's caption, font and sizes. It
// connects no logic; the controller does that.
class MainWindowUi {
    Q_DECLARE_TR_FUNCTIONS(karvo::MainWindowUi)

public:
    static constexpr int kDesignClientWidth = 1081;
    static constexpr int kDesignClientHeight = 578;
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 550;

    void setupUi(QMainWindow* window);

    // Sets the window's captions, menus and tool tips again in the language now installed; runs
    // on every QEvent::LanguageChange of the window.
    void retranslateUi();

    // The widths that stay fixed whatever the layout and the screen do: the 32 statistics labels
    // (150 px) and the three encoder check boxes (300 px). Runs after every resize and every
    // change of screen or pixel density.
    void applyFixedWidths();

    QTabWidget* pageControl = nullptr;
    BasePage* basePage = nullptr;
    HardwarePage* hardwarePage = nullptr;
    DebugPage* debugPage = nullptr;
    GraphsPage* graphsPage = nullptr;
    GamesPage* gamesPage = nullptr;
    QWidget* sTabSheet1 = nullptr;  // the "Base" page
    QWidget* sTabSheet2 = nullptr;  // the "Hardware" page
    QWidget* sTabSheet3 = nullptr;  // the "Debug" page
    QWidget* sTabSheet4 = nullptr;  // the "Graphs" page
    QWidget* sTabSheet5 = nullptr;  // the "Games" page
    StatusPanels* statusBar = nullptr;

    QMenuBar* MainMenu = nullptr;
    QMenu* F2 = nullptr;                  // "&File"
    QAction* actExportProfile = nullptr;  // "Export Profile…"
    QAction* actImportProfile = nullptr;  // "Import Profile…"
    QAction* actBackUpDevice = nullptr;   // "Back Up Device…"
    QAction* actRestoreDevice = nullptr;  // "Restore Device…"
    QAction* E1 = nullptr;
    QMenu* S1 = nullptr;  // "&Setup"
    QMenu* T1 = nullptr;  // "Themes"
    QAction* D1 = nullptr;
    QAction* L1 = nullptr;
    QAction* StartWithDesktop = nullptr;     // "Start with the Desktop", checkable
    QAction* InstallDeviceAccess = nullptr;  // "Install Device Access Rule…"
    QAction* TestForceFeedback = nullptr;    // "Test Force Feedback…"
    QAction* mniN2 = nullptr;
    QAction* P1 = nullptr;
    QMenu* H1 = nullptr;  // "&Help"
    QAction* H2 = nullptr;
    QAction* CheckSetup = nullptr;  // "Check Setup…"
    QAction* N1 = nullptr;

    // Runs applyFixedWidths after the window's resizes and screen changes.
    EventWatcher* scalingWatcher = nullptr;
    // Runs retranslateUi after a change of the user's language.
    EventWatcher* languageWatcher = nullptr;

    // The ring around the control that has the keyboard focus.
    FocusMark* focusMark = nullptr;

    // Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+PageDown, Ctrl+PageUp) from any control.
    void showNextPage(int step);

    // Shows the link state the device link reports ("Connected", "Disconnected") in the status
    // bar, in the user's language, and again in the next language chosen.
    void showLinkState(const QString& state);

private:
    Retranslator texts_;
    QString linkState_;  // as the device link reported it
    void setupMenu(QMainWindow* window);
    void setupKeyboard(QMainWindow* window);
};

}  // namespace karvo
