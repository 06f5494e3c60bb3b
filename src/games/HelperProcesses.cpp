/*
 * Decides whether a process is a desktop, compatibility-layer or Steam helper by matching its
 * normalized executable name against two constant tables. The first table holds exact names and
 * the second holds name prefixes for whole families. Both tables store names already in the form
 * comparableExecutable produces, so a plain case-sensitive comparison suffices.
 */
#include "HelperProcesses.h"

#include <QLatin1StringView>
#include <algorithm>

#include "GameRules.h"

namespace karvo {

namespace {

// Names in the form comparableExecutable() gives: lower case, without ".exe".
constexpr QLatin1StringView kHelpers[] = {
    // Message bus, accessibility, sound, keyrings and agents.
    QLatin1StringView("dbus-daemon"),
    QLatin1StringView("dbus-broker"),
    QLatin1StringView("dbus-broker-launch"),
    QLatin1StringView("dbus-launch"),
    QLatin1StringView("pipewire"),
    QLatin1StringView("pipewire-pulse"),
    QLatin1StringView("pipewire-media-session"),
    QLatin1StringView("wireplumber"),
    QLatin1StringView("pulseaudio"),
    QLatin1StringView("gnome-keyring-daemon"),
    QLatin1StringView("ssh-agent"),
    QLatin1StringView("gpg-agent"),
    QLatin1StringView("systemd"),
    QLatin1StringView("(sd-pam)"),
    QLatin1StringView("ibus-daemon"),
    QLatin1StringView("fcitx5"),
    QLatin1StringView("polkit-gnome-authentication-agent-1"),
    QLatin1StringView("polkit-kde-authentication-agent-1"),
    // Window managers, compositors, shells and their session helpers.
    QLatin1StringView("xorg"),
    QLatin1StringView("xwayland"),
    QLatin1StringView("gnome-shell"),
    QLatin1StringView("mutter"),
    QLatin1StringView("kwin_x11"),
    QLatin1StringView("kwin_wayland"),
    QLatin1StringView("plasmashell"),
    QLatin1StringView("ksmserver"),
    QLatin1StringView("kded5"),
    QLatin1StringView("kded6"),
    QLatin1StringView("kactivitymanagerd"),
    QLatin1StringView("xfwm4"),
    QLatin1StringView("xfdesktop"),
    QLatin1StringView("openbox"),
    QLatin1StringView("i3"),
    QLatin1StringView("sway"),
    QLatin1StringView("weston"),
    QLatin1StringView("marco"),
    QLatin1StringView("muffin"),
    QLatin1StringView("cinnamon"),
    QLatin1StringView("picom"),
    QLatin1StringView("compton"),
    QLatin1StringView("budgie-wm"),
    QLatin1StringView("hyprland"),
    QLatin1StringView("labwc"),
    QLatin1StringView("wayfire"),
    QLatin1StringView("lxqt-session"),
    QLatin1StringView("lxsession"),
    QLatin1StringView("mate-session"),
    // The Windows compatibility layer's services.
    QLatin1StringView("wineserver"),
    QLatin1StringView("services"),
    QLatin1StringView("winedevice"),
    QLatin1StringView("plugplay"),
    QLatin1StringView("explorer"),
    QLatin1StringView("rpcss"),
    QLatin1StringView("svchost"),
    QLatin1StringView("winedbg"),
    QLatin1StringView("conhost"),
    QLatin1StringView("start"),
    QLatin1StringView("tabtip"),
    QLatin1StringView("wine"),
    QLatin1StringView("wine64"),
    QLatin1StringView("wine-preloader"),
    QLatin1StringView("wine64-preloader"),
    QLatin1StringView("winemenubuilder"),
    // The Steam client and its helpers.
    QLatin1StringView("steam"),
    QLatin1StringView("steamwebhelper"),
    QLatin1StringView("reaper"),
    QLatin1StringView("srt-bwrap"),
    QLatin1StringView("gameoverlayui"),
    QLatin1StringView("fossilize_replay"),
    QLatin1StringView("steamerrorreporter"),
};

// Families of helpers, by the start of their name.
constexpr QLatin1StringView kHelperPrefixes[] = {
    QLatin1StringView("at-spi"),        QLatin1StringView("xdg-"),
    QLatin1StringView("gvfs"),          QLatin1StringView("gsd-"),
    QLatin1StringView("gnome-session"), QLatin1StringView("evolution-"),
    QLatin1StringView("tracker-"),      QLatin1StringView("xfce4-"),
    QLatin1StringView("xfsettingsd"),   QLatin1StringView("kwin"),
    QLatin1StringView("steam-runtime"), QLatin1StringView("pressure-vessel"),
    QLatin1StringView("pv-"),           QLatin1StringView("ibus-"),
};

}  // namespace

// The name is normalized first. For example, "Steam.exe" becomes "steam" and then matches an exact
// entry, while "gsd-power" matches only through the prefix "gsd-". Prefixes match from the first
// character only, so "kwin" catches "kwin_x11" and any other name that starts with it, but never a
// name that merely contains it.
bool isHelperProcess(const ProcessInfo& process) {
    const QString name = comparableExecutable(process.executableName);
    // With no executable name, for instance when the command line could not be read, the process
    // is never counted as a helper. It therefore stays in the ordinary list instead of being
    // hidden by the prefix test, since every name starts with the empty string.
    if (name.isEmpty())
        return false;
    const auto equal = [&](QLatin1StringView helper) { return name == helper; };
    const auto starts = [&](QLatin1StringView prefix) { return name.startsWith(prefix); };
    // Exact names are tried before prefixes, and both any_of calls stop at the first match.
    return std::any_of(std::begin(kHelpers), std::end(kHelpers), equal) ||
           std::any_of(std::begin(kHelperPrefixes), std::end(kHelperPrefixes), starts);
}

}  // namespace karvo
