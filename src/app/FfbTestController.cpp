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
    // The base gone: everything stops and the node is let go; it is opened again with the base.
    connect(window.link, &DeviceLink::readyChanged, this, [this] {
        if (!window_.link->CurrentDevice)
            closeNode();
        else if (dialog_ && dialog_->isVisible() && !check_.hasNode())
            openNode();
    });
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
    HidDevice* device = window_.link->CurrentDevice;
    if (!device) {
        closeNode();
        return;
    }
    check_.setNode(openBaseFfbNode(window_.HIDCtl->backend(), device->path()));
}

void FfbTestController::closeNode() {
    check_.stop();
    FfbNodeOpening none;
    none.error = QStringLiteral("no wheel base");
    check_.setNode(std::move(none));
}

void FfbTestController::showDialog() {
    if (!dialog_) {
        dialog_ = new FfbTestDialog(check_, window_.prompts(), &window_);
        // Every effect belongs to the open dialog: closing it lets the node go too.
        connect(dialog_, &QDialog::finished, this, [this] {
            closeNode();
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
