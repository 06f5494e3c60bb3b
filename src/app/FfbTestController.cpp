#include "FfbTestController.h"

#include <QEvent>

#include "BaseFfbNode.h"
#include "DeviceLink.h"
#include "FfbTestDialog.h"
#include "HidController.h"
#include "HidDevice.h"
#include "TMainForm.h"

namespace karvo {

FfbTestController::FfbTestController(TMainForm& window) : QObject(&window), window_(window) {
    connect(window.ui.TestForceFeedback, &QAction::triggered, this,
            [this] { window_.guarded([this] { showDialog(); }); });
    // The base gone or taken into use again (unplugged, re-plugged, suspended): everything stops
    // and the node is let go, since the event node may be another one now. After the pass, the
    // node of the base then connected is opened again when wanted.
    connect(window.link, &DeviceLink::readyChanged, this, [this](bool ready) {
        if (!ready)
            closeNode();
    });
    connect(window.link, &DeviceLink::stateChanged, this, &FfbTestController::followBase);
    window.installEventFilter(this);
}

FfbTestDialog* FfbTestController::dialog() const {
    return dialog_;
}

FfbTestController::~FfbTestController() {
    check_.stop();
}

bool FfbTestController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        check_.stop();
        if (dialog_)
            dialog_->hide();
    }
    return QObject::eventFilter(watched, event);
}

void FfbTestController::openNode() {
    HidDevice* device = window_.link->isUp() ? window_.link->CurrentDevice : nullptr;
    if (!device) {
        closeNode();
        return;
    }
    nodeDevice_ = device->path();
    check_.setNode(openBaseFfbNode(window_.HIDCtl->backend(), device->path()));
}

void FfbTestController::closeNode() {
    check_.stop();
    nodeDevice_.clear();
    FfbNodeOpening none;
    none.error = QStringLiteral("no wheel base");
    check_.setNode(std::move(none));
}

bool FfbTestController::nodeWanted() const {
    return held_ || (dialog_ && dialog_->isVisible());
}

void FfbTestController::followBase() {
    HidDevice* device = window_.link->isUp() ? window_.link->CurrentDevice : nullptr;
    const QString path = device ? device->path() : QString();
    if (!nodeDevice_.isEmpty() && nodeDevice_ != path)
        closeNode();
    if (device && nodeDevice_.isEmpty() && nodeWanted())
        openNode();
}

void FfbTestController::holdNode() {
    held_ = true;
    if (!check_.hasNode() || nodeDevice_.isEmpty())
        openNode();
}

void FfbTestController::releaseNode() {
    held_ = false;
    if (!(dialog_ && dialog_->isVisible()))
        closeNode();
}

void FfbTestController::showDialog() {
    if (!dialog_) {
        dialog_ = new FfbTestDialog(check_, window_.prompts(), &window_);
        // Every effect belongs to the open dialog: closing it lets the node go too.
        connect(dialog_, &QDialog::finished, this, [this] {
            if (!held_)
                closeNode();
            else
                check_.stop();
            check_.confirmHandsClear(false);  // asked again at the next opening
        });
    }
    if (!check_.hasNode())
        openNode();
    dialog_->refresh();
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

}  // namespace karvo
