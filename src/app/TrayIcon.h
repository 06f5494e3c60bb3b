#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>
#include <optional>

#include "WheelBaseModel.h"

class QAction;
class QActionGroup;
class QMenu;

namespace karvo {

// The program's own icon (a steering wheel), compiled into the program in every size it ships.
QIcon applicationIcon();
// The icon with the simulated copy's mark: an amber disc in its lower right corner.
QIcon simulatedIcon(const QIcon& icon);
// The mark's colour.
inline constexpr QRgb kSimulatedMarkColour = 0xffffa000;

// The icon in the desktop's system tray while the window is hidden there. Its menu offers
// "Show", the five profiles and "Exit"; what they do is the window's business, through the
// signals. The active profile is ticked. A click on the icon asks for the window as "Show" does.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(const QIcon& icon, const QString& toolTip, const QStringList& profileNames,
             QObject* parent = nullptr);
    ~TrayIcon() override;

    // Whether the window can be hidden here: the desktop has a system tray and the icon has a
    // picture to show in it. Without both, hiding would leave no way back to the window.
    bool canHideToTray() const;
    // Tests stand in for the desktop's tray: true or false overrides the real answer, nullopt
    // asks the desktop again.
    void setTrayAvailableOverride(std::optional<bool> available) {
        trayAvailableOverride_ = available;
    }

    // The copy on the simulated base: the icon carries the mark, the tooltip ends in
    // "(Simulated)" and the menu starts with "Simulated".
    void markSimulated();
    bool isSimulated() const { return simulated_; }
    QString toolTip() const { return icon_->toolTip(); }
    QIcon icon() const { return icon_->icon(); }

    void show();
    void hide();
    bool isVisible() const;
    // A notification bubble from the icon; shown only while the icon is in the tray.
    void showMessage(const QString& title, const QString& text,
                     QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::Information,
                     int milliseconds = 10000);

    QMenu* menu() const { return menu_; }
    QAction* showAction() const { return show_; }
    QAction* exitAction() const { return exit_; }
    QList<QAction*> profileActions() const { return profiles_; }

    // Ticks the profile at `index`; none for an index out of range.
    void setActiveProfile(int index);
    // Keeps the tick on the model's profile selection, now and whenever it changes.
    void followSelection(const WheelBaseModel& model);

    // Sets the tooltip and the menu's texts again in the language now installed; runs on every
    // change of language.
    void retranslate();

signals:
    void showRequested();
    void profileChosen(int index);
    void exitRequested();

private:
    QSystemTrayIcon* icon_;
    QMenu* menu_;
    QAction* show_;
    QAction* exit_;
    QList<QAction*> profiles_;
    QActionGroup* profileGroup_;
    QPointer<const WheelBaseModel> model_;
    bool visible_ = false;
    bool simulated_ = false;
    QString toolTip_;  // the program's name, which stays as it is in every language
    QAction* simulatedTitle_ = nullptr;
    std::optional<bool> trayAvailableOverride_;
};

}  // namespace karvo
