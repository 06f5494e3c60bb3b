/*
 * Finds the window program beside the companion and, from it, the settings file that holds the
 * active profile, falling back to the per-user config folder.
 */
#include "CompanionLocations.h"

#include <QDir>
#include <QFileInfo>

#include "UserLocations.h"

namespace karvo {

QString windowExecutableBeside(const QString& companionPath) {
    const QString folder = QFileInfo(companionPath).absolutePath();
    const QString candidates[] = {
        folder + QStringLiteral("/../lib/karvo-wheel-config/KarvoWheelConfig"),
        folder + QStringLiteral("/../app/KarvoWheelConfig"),
    };
    // The installed layout is checked before the build tree; the first executable file wins, with
    // ".." cleaned out of the returned path.
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

QString companionSettingsPath(const QString& companionPath) {
    const QString window = windowExecutableBeside(companionPath);
    if (!window.isEmpty())
        return settingsFilePath(window);
    return userConfigDirectory() + QStringLiteral("/KarvoWheelConfig.ini");
}

}  // namespace karvo
