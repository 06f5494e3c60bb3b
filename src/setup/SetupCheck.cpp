/*
 * Runs the setup check and builds a report of items, each in the state ok, problem, warning or
 * skipped. Four checks of the wheel base run in a fixed order and share state on the object:
 * checkUsb fills the USB devices and all hidraw nodes, checkHidraw narrows these to the base's
 * nodes, and checkAccess and checkInUse work on those nodes. The first of the four to report a
 * problem turns the rest into skipped items, and it also skips force feedback. The logind, session
 * bus, tray and notification checks always run. Seat and desktop facts are asked of the probe once
 * and then cached.
 */
#include "SetupCheck.h"

#include <QCoreApplication>
#include <functional>

#include "WheelBaseDescriptor.h"

namespace karvo {

namespace {

using State = SetupCheckItem::State;
using Blocks = SetupCheckItem::Blocks;

// Sets only id and title. The state and texts keep SetupCheckItem's defaults until one of the
// setters below fills them.
SetupCheckItem item(const char* id, const char* title) {
    SetupCheckItem check;
    check.id = QString::fromLatin1(id);
    check.title = QString::fromLatin1(title);
    return check;
}

// Each setter writes the state and its texts into the item and returns it, so a check can end with
// return ok(...) and the reference is copied into the result.
SetupCheckItem& ok(SetupCheckItem& check, const QString& finding) {
    check.state = State::Ok;
    check.finding = finding;
    return check;
}

// Only problem sets blocks. An omitted command leaves the item's command empty.
SetupCheckItem& problem(SetupCheckItem& check, Blocks blocks, const QString& finding,
                        const QString& advice, const QString& command = {}) {
    check.state = State::Problem;
    check.blocks = blocks;
    check.finding = finding;
    check.advice = advice;
    check.command = command;
    return check;
}

SetupCheckItem& warning(SetupCheckItem& check, const QString& finding, const QString& advice,
                        const QString& command = {}) {
    check.state = State::Warning;
    check.finding = finding;
    check.advice = advice;
    check.command = command;
    return check;
}

SetupCheckItem& skipped(SetupCheckItem& check, const QString& finding) {
    check.state = State::Skipped;
    check.finding = finding;
    return check;
}

// Zero-padded to four lower-case hex digits: 0x0102 gives "0102".
QString hex4(quint16 value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// As lsusb lists it: "Bus 001 Device 004: ID 9999:0102 Karvo Wheel Base".
QString usbLine(const UsbDeviceFacts& device) {
    // Bus and device numbers are padded to three decimal digits: bus 1 gives "001". The product
    // name is appended only when it is known.
    QString line = QStringLiteral("Bus %1 Device %2: ID %3:%4")
                       .arg(device.busNumber, 3, 10, QLatin1Char('0'))
                       .arg(device.deviceNumber, 3, 10, QLatin1Char('0'))
                       .arg(hex4(device.vendorId), hex4(device.productId));
    if (!device.product.isEmpty())
        line += u' ' + device.product;
    return line;
}

// As ls -l shows a character device: "crw-rw---- root input".
QString modeText(uint mode, const QString& owner, const QString& group) {
    QString text = QStringLiteral("c");
    const char* const letters = "rwxrwxrwx";
    // Bit 0 tests 0400 and bit 8 tests 0001. Mode 0660 gives "rw-rw----" after the fixed "c",
    // since only the nine permission bits are read.
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400u >> bit)) ? QLatin1Char(letters[bit]) : QLatin1Char('-');
    return QStringLiteral("%1 %2 %3").arg(text, owner, group);
}

QString nodePermissions(const HidNodeFacts& node) {
    return modeText(node.mode, node.owner, node.group);
}

// Why the user is not the one at the seat, whom udev's uaccess gives access; empty when they are.
QString notAtSeatReason(const SeatFacts& seat) {
    // The reasons are tried in this order and the first that applies is returned. When logind
    // cannot be reached, no other reason is looked at.
    if (!seat.logindReachable)
        return QCoreApplication::translate("karvo::SetupCheck",
                                           "logind cannot be asked who is at the seat (%1).")
            .arg(seat.error);
    if (!seat.inSession)
        return QCoreApplication::translate("karvo::SetupCheck",
                                           "you are not in a login session at the seat.");
    if (seat.remote)
        return QCoreApplication::translate("karvo::SetupCheck",
                                           "you are logged in remotely, not at the seat.");
    if (seat.seat.isEmpty())
        return QCoreApplication::translate("karvo::SetupCheck", "your session has no seat.");
    if (!seat.active)
        return QCoreApplication::translate("karvo::SetupCheck",
                                           "your session is not the active one at %1.")
            .arg(seat.seat);
    return {};
}

// What the check read of the event node, for `doctor --json`: only what was read, nothing
// guessed (null where it could not be read).
QVariantMap forceFeedbackFacts(const ForceFeedbackFacts& ffb) {
    // A fact that was not read stays in the map with a null value, so every key listed below is
    // present whatever was read.
    const auto orNull = [](bool known, const QVariant& value) {
        return known ? value : QVariant::fromValue(nullptr);
    };
    // Readability, writability and the mode are only taken as read when a node was named and it
    // exists.
    const bool stat = !ffb.devNode.isEmpty() && ffb.present;
    return {
        {QStringLiteral("node"), orNull(!ffb.devNode.isEmpty(), ffb.devNode)},
        {QStringLiteral("present"), orNull(!ffb.devNode.isEmpty(), ffb.present)},
        {QStringLiteral("readable"), orNull(stat, ffb.readable)},
        {QStringLiteral("writable"), orNull(stat, ffb.writable)},
        {QStringLiteral("permissions"), orNull(stat, modeText(ffb.mode, ffb.owner, ffb.group))},
        {QStringLiteral("uaccessTag"), orNull(ffb.udevRead, ffb.uaccessTag)},
        {QStringLiteral("joystick"), orNull(ffb.udevRead, ffb.joystick)},
        {QStringLiteral("ffBits"), orNull(!ffb.ffBits.isEmpty(), ffb.ffBits)},
        {QStringLiteral("offered"), ffb.offered},
        {QStringLiteral("missing"), orNull(!ffb.ffBits.isEmpty(), ffb.missing)},
        {QStringLiteral("driver"), orNull(!ffb.driver.isEmpty(), ffb.driver)},
        {QStringLiteral("kernel"), orNull(!ffb.kernel.isEmpty(), ffb.kernel)},
    };
}

// Applies the loaded rules again to the hidraw nodes already present. It is given alone, or after
// a reload of the rules.
const QString kTrigger = QStringLiteral("sudo udevadm trigger --subsystem-match=hidraw");

}  // namespace

// Keeps a reference to probe, which must outlive the check. rulePaths say where checkAccess looks
// for the rule files.
SetupCheck::SetupCheck(SetupProbe& probe, DeviceAccessInstaller::Paths rulePaths)
    : probe_(probe), rulePaths_(std::move(rulePaths)) {}

QString SetupCheck::replug() {
    return tr("Unplug the wheel base and plug it in again.");
}

// Translates a stored title at display time. The titles are marked with QT_TRANSLATE_NOOP under
// this same context, so the lookup finds them.
QString SetupCheck::shownTitle(const QString& title) {
    return QCoreApplication::translate("karvo::SetupCheck", title.toUtf8().constData());
}

QString SetupCheck::fixCommand() {
    return QStringLiteral("karvo-wheel doctor --fix");
}

// Each base step gets a fresh item and returns it filled. Once one ends in a problem, the
// remaining steps are recorded as skipped instead of run, so none of them reads state the failed
// step never set. Warnings do not block.
SetupReport SetupCheck::run() {
    SetupReport report;
    // The wheel base's checks in the order in which it is reached: each needs the one before.
    struct Step {
        const char* id;
        const char* title;
        std::function<SetupCheckItem(SetupCheckItem)> run;
    };
    // Turns a member function pointer into a callable that runs it on this object. The generic
    // lambda lets one helper wrap all four checks.
    const auto step = [this](auto check) {
        return [this, check](SetupCheckItem started) { return (this->*check)(std::move(started)); };
    };
    const Step baseSteps[] = {
        {"usb", QT_TRANSLATE_NOOP("karvo::SetupCheck", "Wheel base on USB"),
         step(&SetupCheck::checkUsb)},
        {"hidraw", QT_TRANSLATE_NOOP("karvo::SetupCheck", "HID interface and device node"),
         step(&SetupCheck::checkHidraw)},
        {"access", QT_TRANSLATE_NOOP("karvo::SetupCheck", "Access to the device node"),
         step(&SetupCheck::checkAccess)},
        {"in-use", QT_TRANSLATE_NOOP("karvo::SetupCheck", "Free for this program"),
         step(&SetupCheck::checkInUse)},
    };
    bool blocked = false;
    for (const Step& step : baseSteps) {
        if (blocked) {
            SetupCheckItem check = item(step.id, step.title);
            report.items << skipped(check, tr("The problem above comes first."));
            continue;
        }
        SetupCheckItem check = step.run(item(step.id, step.title));
        // Only the state Problem blocks. Each check that runs overwrites the flag, but a blocked
        // loop never runs another check.
        blocked = check.state == State::Problem;
        report.items << check;
    }
    // Force feedback is told whether a base check failed. The four session and desktop checks
    // after it run in every case.
    report.items << checkForceFeedback(blocked);
    report.items << checkLogind() << checkSessionBus() << checkTray() << checkNotifications();
    return report;
}

SetupCheckItem SetupCheck::checkForceFeedback(bool baseBlocked) {
    // Games reach the motor through the joystick's event node, not the hidraw node: a problem
    // here leaves the configuration working, so it is a warning.
    SetupCheckItem check =
        item("force-feedback",
             QT_TRANSLATE_NOOP("karvo::SetupCheck", "Force feedback for games (event node)"));
    if (baseBlocked)
        return skipped(check, tr("The problem above comes first."));
    // nodes_ comes from checkHidraw. When it is empty, the probe is given an empty node name.
    const ForceFeedbackFacts ffb =
        probe_.forceFeedback(nodes_.isEmpty() ? QString() : nodes_.constFirst().devNode);
    // read is false when the probe could not look at the event node at all; the item then carries
    // no facts.
    if (!ffb.read)
        return skipped(check, tr("Not checked on this system."));
    check.facts = forceFeedbackFacts(ffb);
    const QString kernel = ffb.kernel.isEmpty() ? tr("unknown") : ffb.kernel;
    // The findings go from the node's existence, to whether it offers any effect, to access, to
    // missing effects. The first that fails decides the item.
    if (ffb.devNode.isEmpty())
        return warning(check,
                       tr("No event node of the wheel base was found (kernel %1).").arg(kernel),
                       tr("Load the kernel's evdev driver and plug the wheel base in "
                          "again; games need its joystick."),
                       QStringLiteral("sudo modprobe evdev"));
    const QString driver = ffb.driver.isEmpty() ? tr("none read") : ffb.driver;
    const QString read =
        tr("driver %1, kernel %2, EV_FF bits %3")
            .arg(driver, kernel, ffb.ffBits.isEmpty() ? tr("not read") : ffb.ffBits);
    if (!ffb.present)
        return warning(
            check,
            tr("%1 is named in sysfs but missing under /dev/input (%2).").arg(ffb.devNode, read),
            tr("udev has not made the node yet, or has removed it: plug "
               "the wheel base in again."));
    if (ffb.offered.isEmpty())
        return warning(check, tr("%1 offers no force feedback (%2).").arg(ffb.devNode, read),
                       tr("The driver bound to the wheel base does not pass force "
                          "feedback on; games cannot move the wheel."));

    // Access as games get it: the joystick's own uaccess, which gives the user of the active
    // session at the seat read and write access. Said as read; udev's tag only where its
    // database could be read.
    const QString permissions = modeText(ffb.mode, ffb.owner, ffb.group);
    const QString tag = !ffb.udevRead    ? tr("udev's tags could not be read")
                        : ffb.uaccessTag ? tr("udev tags it uaccess for the user at the seat")
                                         : tr("udev has not tagged it uaccess");
    // No cause is named when udev's database could not be read. An untagged node is blamed before
    // the seat, because uaccess only reaches tagged nodes. A seat reason comes next, and only a
    // tagged node at the seat gets the generic replug advice.
    if (!ffb.readable || !ffb.writable) {
        // The text ends in a space so that a reason can be appended. It is trimmed where none
        // follows.
        const QString cannot =
            tr("%1 cannot be opened for reading and writing by you (%2; %3; %4). ")
                .arg(ffb.devNode, permissions, tag, read);
        const QString notAtSeat = notAtSeatReason(seatFacts());
        if (!ffb.udevRead)
            return warning(check, cannot.trimmed(),
                           tr("Games need the joystick's access for the user at the "
                              "seat (udev's uaccess): log in at the seat, or plug the "
                              "wheel base in again."));
        if (!ffb.uaccessTag)
            return warning(
                check,
                cannot + (ffb.joystick ? tr("udev takes it for a joystick but gave it no "
                                            "uaccess tag.")
                                       : tr("udev does not take it for a joystick, so it "
                                            "gives the user at the seat no access to it.")),
                tr("Plug the wheel base in again; if the node stays untagged, "
                   "udev's rules for joysticks do not apply to it (see what udev "
                   "knows of it):"),
                QStringLiteral("udevadm info %1").arg(ffb.devNode));
        if (!notAtSeat.isEmpty())
            return warning(check, cannot + notAtSeat,
                           tr("Games started in the active session at the seat get "
                              "access; ones started from here do not."));
        return warning(check, cannot + tr("the user at the seat has not been given access."),
                       replug() + tr(" If that does not help, log out and in again."));
    }
    const QString access = tr(" You can read and write it (%1; %2).").arg(permissions, tag);
    // The count of offered types fills the "of 11" text: with 9 offered and 2 missing it reads
    // "offers 9 of 11", then names the two.
    if (!ffb.missing.isEmpty())
        return warning(check,
                       tr("%1 offers %2 of 11 effect types; missing: %3 (%4).")
                               .arg(ffb.devNode)
                               .arg(ffb.offered.size())
                               .arg(ffb.missing.join(QStringLiteral(", ")), read) +
                           access,
                       tr("Games that use the missing effects feel nothing of them."));
    return ok(check, tr("%1 offers all 11 effect types (%2).").arg(ffb.devNode, read) + access);
}

// Fills usb_ and allNodes_, which checkHidraw needs, so this step must come first.
SetupCheckItem SetupCheck::checkUsb(SetupCheckItem check) {
    usb_ = probe_.usbDevices(kWheelBaseVendorId);
    allNodes_ = probe_.hidNodes(kWheelBaseVendorId);
    const QList<HidNodeFacts>& nodes = allNodes_;
    // Any USB device with the vendor ID counts. With three of them, the first is named and " (and
    // 2 more)" is added.
    if (!usb_.isEmpty()) {
        QString finding = usbLine(usb_.constFirst());
        if (usb_.size() > 1)
            finding += tr(" (and %1 more)").arg(usb_.size() - 1);
        return ok(check, finding);
    }
    if (!nodes.isEmpty()) {
        // Another bus than USB (a virtual device, Bluetooth): the program uses it all the same.
        return ok(check, tr("Not on USB, but a HID device with vendor ID 9999 has "
                            "the node %1.")
                             .arg(nodes.first().devNode));
    }
    // The check reads the USB devices itself and lists the base here once it is there: no
    // other program (lsusb is not installed everywhere) is needed to see it.
    const QString tryWithout =
        reader_ == Reader::Window
            ? tr("To try the program without one, press \"Try the Simulated Wheel "
                 "Base\".")
            : tr("To try the program without one, give it --simulate.");
    // Blocks NoBase, so every later base check and force feedback are skipped.
    return problem(check, Blocks::NoBase, tr("No USB device with vendor ID 9999 is present."),
                   tr("Plug the wheel base into the computer (not through an unpowered hub) and "
                      "switch it on; this check then lists it here as \"ID 9999:\" and four "
                      "more digits. ") +
                       tryWithout);
}

// Selects the base's nodes into nodes_, which checkAccess, checkInUse and checkForceFeedback read
// afterwards.
SetupCheckItem SetupCheck::checkHidraw(SetupCheckItem check) {
    const QList<HidNodeFacts>& all = allNodes_;
    nodes_.clear();
    // Without USB devices, every present node counts. With them, only the present nodes whose USB
    // path matches the first device that has any count. Absent nodes are never taken.
    if (usb_.isEmpty()) {
        for (const HidNodeFacts& node : all)
            if (node.present)
                nodes_ << node;
    } else {
        // The nodes of the USB devices found; the first device that has one is the wheel base.
        for (const UsbDeviceFacts& device : std::as_const(usb_)) {
            for (const HidNodeFacts& node : all)
                if (node.usbSysPath == device.sysPath && node.present)
                    nodes_ << node;
            if (!nodes_.isEmpty())
                break;
        }
    }
    if (!nodes_.isEmpty()) {
        QStringList names;
        for (const HidNodeFacts& node : std::as_const(nodes_))
            names << node.devNode;
        return ok(check, names.join(QStringLiteral(", ")));
    }

    // The causes are tried from the lowest layer up: HID modules, a HID interface, a foreign
    // driver, hidraw, then an interface with no driver. The first that applies is reported.
    const KernelFacts kernel = probe_.kernel();
    const UsbDeviceFacts& device = usb_.constFirst();
    // Collects every missing module, so the finding can name hidraw beside hid and usbhid when all
    // three are absent.
    QStringList missing;
    if (!kernel.hid)
        missing << QStringLiteral("hid");
    if (!kernel.usbhid)
        missing << QStringLiteral("usbhid");
    if (!kernel.hidraw)
        missing << QStringLiteral("hidraw");
    // A missing hidraw alone does not end here. It gets its own finding below, once the interface
    // and its drivers have been checked.
    if (!kernel.hid || !kernel.usbhid) {
        return problem(check, Blocks::NoBase,
                       tr("The kernel's USB HID driver is not loaded (missing: %1).")
                           .arg(missing.join(QStringLiteral(", "))),
                       tr("Load the kernel modules, then plug the wheel base in again."),
                       QStringLiteral("sudo modprobe -a usbhid hidraw"));
    }
    if (device.hidInterfaces == 0) {
        return problem(check, Blocks::NoBase, tr("The USB device has no HID interface."),
                       tr("The wheel base did not start as a HID device: unplug it, "
                          "plug it in again and switch it on; try another cable or "
                          "port. If it stays so, its firmware needs a look."));
    }
    // An empty driver name is an interface no driver has taken. It is skipped here and reported
    // after the hidraw check.
    for (const QString& driver : device.hidInterfaceDrivers) {
        if (!driver.isEmpty() && driver != QLatin1String("usbhid")) {
            return problem(
                check, Blocks::NoBase,
                tr("Its HID interface is held by the driver \"%1\", not by usbhid.").arg(driver),
                tr("Another program uses the wheel base through that driver (usbfs "
                   "is a program using libusb): close it, then plug the wheel base "
                   "in again."));
        }
    }
    if (!kernel.hidraw) {
        return problem(check, Blocks::NoBase,
                       tr("The kernel's hidraw driver is not loaded, so the wheel "
                          "base has no /dev/hidraw node."),
                       tr("Load the module, then plug the wheel base in again."),
                       QStringLiteral("sudo modprobe hidraw"));
    }
    if (device.hidInterfaceDrivers.contains(QString())) {
        return problem(check, Blocks::NoBase, tr("No driver has taken its HID interface."),
                       tr("Load the USB HID driver, then plug the wheel base in "
                          "again."),
                       QStringLiteral("sudo modprobe -a usbhid hidraw"));
    }
    // Modules, interface and driver all look right, so only a replug and the kernel log are left
    // to suggest.
    return problem(check, Blocks::NoBase, tr("Its HID interface has no /dev/hidraw node."),
                   replug() + tr(" If the node still does not appear, the kernel log "
                                 "(sudo dmesg) says why."));
}

// Only the first node that cannot be both read and written is examined. When all are open, the
// text depends on how many nodes there are.
SetupCheckItem SetupCheck::checkAccess(SetupCheckItem check) {
    const HidNodeFacts* closed = nullptr;
    for (const HidNodeFacts& node : std::as_const(nodes_)) {
        if (!node.readable || !node.writable) {
            closed = &node;
            break;
        }
    }
    if (!closed) {
        return ok(check, nodes_.size() == 1
                             ? tr("%1 can be read and written.").arg(nodes_.first().devNode)
                             : tr("Its nodes can be read and written."));
    }
    const HidNodeFacts& node = *closed;
    const QString cannot = tr("%1 (%2) cannot be opened for reading and writing: ")
                               .arg(node.devNode, nodePermissions(node));
    // Looks up the rule in the rule folder under the same name the installer writes, so both agree
    // on one path.
    const QString etcPath = rulePaths_.ruleFolder + u'/' + DeviceAccessInstaller::ruleName();
    const RuleFileFacts etc = probe_.ruleFile(etcPath);
    const RuleFileFacts packaged = probe_.ruleFile(rulePaths_.packagedRule);
    const QString installAdvice =
        tr("Install the device access rule: it gives the user at the seat access to the wheel "
           "base. You are asked for an administrator's password.");
    // These two cases, no rule at all or only a differing copy in the folder, are the ones marked
    // fixable: installing the rule answers them.
    if (!etc.present && !packaged.present) {
        problem(check, Blocks::NoAccess, cannot + tr("the device access rule is not installed."),
                installAdvice, fixCommand());
        check.fixable = true;
        return check;
    }
    // A copy in the folder that differs from the built-in text is still accepted when the
    // package's copy is present.
    if (etc.present && !etc.matchesBuiltIn && !packaged.present) {
        problem(check, Blocks::NoAccess,
                cannot + tr("%1 is not the rule of this version.").arg(etcPath), installAdvice,
                fixCommand());
        check.fixable = true;
        return check;
    }
    // The folder's copy is preferred when both exist; its path is the one named in the finding.
    const RuleFileFacts& rule = etc.present ? etc : packaged;
    const QString rulePath = etc.present ? etcPath : rulePaths_.packagedRule;
    // Both times must be known. If either is missing, ruleNewer is false and the findings for an
    // older rule are given.
    const bool ruleNewer =
        rule.modified.isValid() && node.changed.isValid() && rule.modified > node.changed;
    // An untagged node means udev has not applied the rule to it. A newer rule only needs the
    // trigger, while otherwise the rules are reloaded first.
    if (!node.uaccessTag) {
        if (ruleNewer) {
            return problem(check, Blocks::NoAccess,
                           cannot + tr("the rule was installed after the wheel base "
                                       "was plugged in."),
                           replug() + tr(" Or apply the rules to the plugged-in "
                                         "device:"),
                           kTrigger);
        }
        return problem(check, Blocks::NoAccess,
                       cannot + tr("udev has not applied the rule %1 to it.").arg(rulePath),
                       tr("Reload udev's rules and apply them to the device, or "
                          "restart the computer."),
                       QStringLiteral("sudo udevadm control --reload && ") + kTrigger);
    }
    // A tagged node that is still closed is first put down to the user's seat, then to a rule
    // newer than the plug-in, then to a replug.
    const QString notAtSeat = notAtSeatReason(seatFacts());
    if (!notAtSeat.isEmpty()) {
        return problem(check, Blocks::NoAccess, cannot + notAtSeat,
                       tr("The rule gives access to the user of the active session "
                          "at the computer's seat: use the program from the desktop "
                          "there, or switch to that session."));
    }
    if (ruleNewer) {
        return problem(check, Blocks::NoAccess,
                       cannot + tr("it has not been set up again since the rule "
                                   "was installed."),
                       replug(), kTrigger);
    }
    return problem(check, Blocks::NoAccess,
                   cannot + tr("the user at the seat has not been given access."),
                   replug() + tr(" If that does not help, log out and in again."));
}

// Looks at each node in turn, and the first one with a holder decides the result. A pid of 0 means
// the node is free, and a negative pid is named without a number.
SetupCheckItem SetupCheck::checkInUse(SetupCheckItem check) {
    const qint64 own = probe_.ownPid();
    for (const HidNodeFacts& node : std::as_const(nodes_)) {
        const NodeHolderFacts holder = probe_.holder(node.devNode);
        if (holder.pid == 0)
            continue;
        const QString name =
            holder.pid < 0 ? tr("another program")
            : holder.program.isEmpty()
                ? tr("another program (pid %1)").arg(holder.pid)
                : QStringLiteral("%1 (pid %2)").arg(holder.program).arg(holder.pid);
        // The companion's own pid holding the node counts as free for this program.
        if (holder.pid == own)
            return ok(check, tr("This program holds the wheel base."));
        // Only a positive window pid is matched, so a missing window never counts as the holder.
        const qint64 window = desktopFacts().windowPid;
        if (window > 0 && holder.pid == window) {
            return ok(check, tr("The window holds the wheel base (%1); the "
                                "companion's commands go through it.")
                                 .arg(name));
        }
        return problem(check, Blocks::InUse, tr("The wheel base is in use by %1.").arg(name),
                       tr("Close that program; the wheel base is free as soon as it "
                          "ends."));
    }
    return ok(check, tr("No other program holds the wheel base."));
}

// Asks the probe once per SetupCheck. checkAccess, checkForceFeedback and checkLogind then see the
// same answer.
const SeatFacts& SetupCheck::seatFacts() {
    if (!seat_)
        seat_ = probe_.seat();
    return *seat_;
}

const DesktopFacts& SetupCheck::desktopFacts() {
    if (!desktop_)
        desktop_ = probe_.desktop();
    return *desktop_;
}

SetupCheckItem SetupCheck::checkLogind() {
    SetupCheckItem check =
        item("logind", QT_TRANSLATE_NOOP("karvo::SetupCheck", "Power events (logind)"));
    const SeatFacts& seat = seatFacts();
    // Only reachability is judged here. The seat and session fields matter in the access checks
    // alone.
    if (seat.logindReachable)
        return ok(check, tr("logind answers: suspend, resume and the end of the "
                            "session are followed."));
    return warning(check,
                   tr("logind cannot be reached (%1): the wheel base is not let go "
                      "before the computer sleeps.")
                       .arg(seat.error),
                   tr("The program finds the wheel base again after a resume by "
                      "itself. Power events need systemd-logind (or elogind) on the "
                      "system bus."));
}

SetupCheckItem SetupCheck::checkSessionBus() {
    SetupCheckItem check =
        item("session-bus", QT_TRANSLATE_NOOP("karvo::SetupCheck", "Session bus"));
    // Without a session bus, the tray and notification checks that follow are skipped rather than
    // warned about.
    if (desktopFacts().sessionBus)
        return ok(check, tr("The session bus answers."));
    return warning(check,
                   tr("There is no session bus: one window per session, the tray and the "
                      "companion through the window need it; the companion then uses the wheel "
                      "base directly."),
                   tr("Start the programs in the desktop session, or give them a bus of their "
                      "own:"),
                   QStringLiteral("dbus-run-session -- karvo-wheel-config"));
}

SetupCheckItem SetupCheck::checkTray() {
    SetupCheckItem check = item("tray", QT_TRANSLATE_NOOP("karvo::SetupCheck", "System tray"));
    // Skipped without a bus, since the tray host could not be asked over it.
    if (!desktopFacts().sessionBus)
        return skipped(check, tr("There is no session bus."));
    if (desktopFacts().trayHost)
        return ok(check, tr("The panel has a tray: minimizing hides the window "
                            "there."));
    return warning(check,
                   tr("No tray host (StatusNotifierWatcher) runs: minimizing leaves "
                      "the window in the task bar."),
                   tr("Turn on the panel's tray (status notifier or app indicator "
                      "support) to hide the window there."));
}

SetupCheckItem SetupCheck::checkNotifications() {
    SetupCheckItem check =
        item("notifications", QT_TRANSLATE_NOOP("karvo::SetupCheck", "Notifications"));
    // Skipped without a bus, like the tray, since the notification service is reached over it.
    if (!desktopFacts().sessionBus)
        return skipped(check, tr("There is no session bus."));
    if (desktopFacts().notifications)
        return ok(check, tr("A notification service answers."));
    return warning(check,
                   tr("No notification service (org.freedesktop.Notifications): "
                      "messages of the window hidden in the tray are not shown."),
                   tr("Start the desktop's notification service."));
}

}  // namespace karvo
