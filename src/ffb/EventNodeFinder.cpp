/*
 * Locates the base's event node by reading sysfs under sysRoot and naming the node under devRoot.
 * find runs four searches in order: the input devices under the hidraw node's HID device, then
 * every input event whose id/vendor matches. Each is tried first wanting force feedback, then
 * accepting a node without it. Force feedback is read from each candidate's capabilities/ff file,
 * and an unreadable file counts as none.
 */
#include "EventNodeFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace karvo {

namespace {

constexpr const char* kBaseVendor = "9999";

// Reads only the first line, trimmed. A missing file gives an empty string, which matches no
// vendor and offers nothing.
QString readLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(256)).trimmed();
}

// The "ff" capability of an input device is a hexadecimal bit mask; "0" offers nothing.
bool capabilityNonZero(const QString& text) {
    // The mask may span several words, and one nonzero word is enough. "107030000 0" offers force
    // feedback and "0 0" does not. A word that is not hex is skipped.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        if (word.toULongLong(&ok, 16) != 0 && ok)
            return true;
    }
    return false;
}

}  // namespace

EventNodeFinder::Found EventNodeFinder::describe(const QString& eventDir) const {
    // eventDir is .../inputN/eventK: its parent holds the input device's capabilities.
    const QFileInfo event(eventDir);
    // The parent of eventK is inputN. The node keeps eventK's name under devRoot.
    const QString inputDir = QFileInfo(event.absolutePath()).absoluteFilePath();
    Found found;
    found.path = devRoot + u'/' + event.fileName();
    found.sysPath = inputDir;
    found.forceFeedback =
        capabilityNonZero(readLine(inputDir + QStringLiteral("/capabilities/ff")));
    return found;
}

std::optional<EventNodeFinder::Found> EventNodeFinder::underHidDevice(const QString& hidrawPath,
                                                                      bool wantFf) const {
    // An unresolvable device link ends this search with nullopt.
    const QString hidDevice =
        QFileInfo(sysRoot + QStringLiteral("/class/hidraw/") + QFileInfo(hidrawPath).fileName() +
                  QStringLiteral("/device"))
            .canonicalFilePath();
    if (hidDevice.isEmpty())
        return std::nullopt;
    const QDir inputs(hidDevice + QStringLiteral("/input"));
    for (const QString& input :
         inputs.entryList({QStringLiteral("input*")}, QDir::Dirs, QDir::Name)) {
        const QDir inputDir(inputs.filePath(input));
        for (const QString& event :
             inputDir.entryList({QStringLiteral("event*")}, QDir::Dirs, QDir::Name)) {
            const Found found = describe(inputDir.filePath(event));
            // Folders are taken in name order, and the first with the wanted force feedback wins.
            if (found.forceFeedback == wantFf)
                return found;
        }
    }
    return std::nullopt;
}

std::optional<EventNodeFinder::Found> EventNodeFinder::byVendor(bool wantFf) const {
    const QDir events(sysRoot + QStringLiteral("/class/input"));
    for (const QString& event :
         events.entryList({QStringLiteral("event*")}, QDir::Dirs | QDir::System, QDir::Name)) {
        const QString device = events.filePath(event) + QStringLiteral("/device");
        // The vendor is compared as text, ignoring case.
        if (readLine(device + QStringLiteral("/id/vendor"))
                .compare(QLatin1String(kBaseVendor), Qt::CaseInsensitive) != 0)
            continue;
        Found found;
        found.path = devRoot + u'/' + event;
        found.sysPath = QFileInfo(device).canonicalFilePath();
        found.forceFeedback =
            capabilityNonZero(readLine(device + QStringLiteral("/capabilities/ff")));
        if (found.forceFeedback == wantFf)
            return found;
    }
    return std::nullopt;
}

std::optional<EventNodeFinder::Found> EventNodeFinder::find(const QString& hidrawPath) const {
    // An empty hidrawPath skips both HID-device searches.
    if (!hidrawPath.isEmpty()) {
        if (auto found = underHidDevice(hidrawPath, true))
            return found;
    }
    if (auto found = byVendor(true))
        return found;
    if (!hidrawPath.isEmpty()) {
        if (auto found = underHidDevice(hidrawPath, false))
            return found;
    }
    return byVendor(false);
}

QString EventNodeFinder::driverOf(const QString& eventPath) const {
    // eventK/device is the input device; its device is the HID device the driver is bound to.
    const QString link = sysRoot + QStringLiteral("/class/input/") +
                         QFileInfo(eventPath).fileName() + QStringLiteral("/device/device/driver");
    // driver links to the bound driver's folder, whose name is returned. An unresolvable link
    // gives an empty string.
    const QString target = QFileInfo(link).canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

}  // namespace karvo
