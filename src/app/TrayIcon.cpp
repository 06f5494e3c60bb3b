#include "TrayIcon.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

#include "EventWatcher.h"

namespace karvo {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/karvo-wheel-config-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

QIcon simulatedIcon(const QIcon& icon) {
    QIcon marked;
    for (const QSize& size : icon.availableSizes()) {
        QPixmap picture = icon.pixmap(size);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // A disc of two fifths of the icon, with a dark ring that keeps it apart from any panel.
        const qreal diameter = size.width() * 0.4;
        const QRectF disc(size.width() - diameter, size.height() - diameter, diameter, diameter);
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), qMax(1.0, diameter / 8)));
        painter.setBrush(QColor::fromRgba(kSimulatedMarkColour));
        painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.end();
        marked.addPixmap(picture);
    }
    return marked;
}

TrayIcon::TrayIcon(const QIcon& icon, const QString& toolTip, const QStringList& profileNames,
                   QObject* parent)
    : QObject(parent),
      icon_(new QSystemTrayIcon(icon, this)),
      menu_(new QMenu()),
      profileGroup_(new QActionGroup(this)) {
    // One tick at most; none while no profile is selected.
    profileGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    show_ = menu_->addAction(QString());
    connect(show_, &QAction::triggered, this, &TrayIcon::showRequested);
    menu_->addSeparator();
    for (int index = 0; index < profileNames.size(); ++index) {
        QAction* profile = menu_->addAction(profileNames[index]);
        profile->setCheckable(true);
        profileGroup_->addAction(profile);
        connect(profile, &QAction::triggered, this, [this, index] {
            emit profileChosen(index);
            // The tick shows the selection, whatever the click did to it.
            if (model_)
                setActiveProfile(model_->selectedProfileIndex());
        });
        profiles_ << profile;
    }
    menu_->addSeparator();
    exit_ = menu_->addAction(QString());
    connect(exit_, &QAction::triggered, this, &TrayIcon::exitRequested);
    icon_->setContextMenu(menu_);
    toolTip_ = toolTip;
    retranslate();
    // The menu is a window of its own: it hears of a change of the user's language.
    new EventWatcher(menu_, {QEvent::LanguageChange}, [this] { retranslate(); });

    // A plain click (or a double click) on the icon brings the window back; the menu comes with
    // the context click.
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit showRequested();
            });
}

// The menu has no parent widget (the tray owns no window); it goes with the icon.
TrayIcon::~TrayIcon() {
    delete menu_;
}

void TrayIcon::markSimulated() {
    if (simulated_)
        return;
    simulated_ = true;
    icon_->setIcon(simulatedIcon(icon_->icon()));
    simulatedTitle_ = new QAction(menu_);
    simulatedTitle_->setEnabled(false);
    menu_->insertAction(show_, simulatedTitle_);
    menu_->insertSeparator(show_);
    retranslate();
}

void TrayIcon::retranslate() {
    icon_->setToolTip(simulated_ ? tr("%1 (Simulated)").arg(toolTip_) : toolTip_);
    if (simulatedTitle_)
        simulatedTitle_->setText(tr("Simulated"));
    show_->setText(tr("Show"));
    exit_->setText(tr("Exit"));
    // The profiles are named as the window's list names them.
    for (int index = 0; index < profiles_.size(); ++index)
        profiles_[index]->setText(
            QCoreApplication::translate("karvo::BasePage", "Profile %1").arg(index + 1));
}

void TrayIcon::setActiveProfile(int index) {
    for (int entry = 0; entry < profiles_.size(); ++entry)
        profiles_[entry]->setChecked(entry == index);
}

void TrayIcon::followSelection(const WheelBaseModel& model) {
    model_ = &model;
    setActiveProfile(model.selectedProfileIndex());
    connect(&model, &WheelBaseModel::selectionChanged, this, &TrayIcon::setActiveProfile);
}

bool TrayIcon::canHideToTray() const {
    const bool available =
        trayAvailableOverride_.value_or(QSystemTrayIcon::isSystemTrayAvailable());
    return available && !icon_->icon().isNull();
}

void TrayIcon::show() {
    visible_ = true;
    icon_->show();
}

void TrayIcon::hide() {
    visible_ = false;
    icon_->hide();
}

// Our own record: the platform's answer stays false where no tray is registered, as off screen.
bool TrayIcon::isVisible() const {
    return visible_;
}

void TrayIcon::showMessage(const QString& title, const QString& text,
                           QSystemTrayIcon::MessageIcon icon, int milliseconds) {
    if (visible_)
        icon_->showMessage(title, text, icon, milliseconds);
}

}  // namespace karvo
