#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace karvo {

// Restyles the whole application: the Fusion style, a palette and a style sheet (group boxes,
// sliders, tabs, buttons, status bar, menus). Two skins are built in, "Dark" and "Light"; before
// either is chosen the window has a neutral start-up look.
class SkinManager {
public:
    // The colours a look is made of, by what they are used for.
    enum class Colour {
        Window,      // pages and group boxes
        Base,        // edits, lists, the log
        Text,        // text on the window, the base and buttons
        DimText,     // secondary text; the frame of an unchecked box
        Button,      // buttons and drop-down lists
        Frame,       // the frames of groups (decoration only)
        Outline,     // the outline of a control: buttons, edits, lists, tabs, slider thumbs
        GroupTitle,  // group captions and the selected page's tab
        Accent,      // behind accent text: "Apply", pressed buttons, selected menu items
        AccentText,  // text on the accent
        AccentLine,  // accent lines and text on the window: hover, filled track, focus ring
        Groove,      // the slider's track
        Handle,      // the slider's thumb
        Tab,         // pages' tabs not shown
        Menu,        // menus and the menu bar
        Status,      // the status bar
        ToolTip,     // tool tips and the slider's position tip
        ToolTipText,
        Disabled,  // text of disabled controls
    };

    SkinManager();
    ~SkinManager();

    static QStringList skinNames();

    // Applies a built-in skin; throws KarvoError for a name that is not one of them.
    void setSkin(const QString& name);
    // The active skin's name; empty while the start-up look is shown.
    QString skin() const { return skin_; }

    // The look the window has when no skin is active: Fusion with its own neutral palette.
    void applyStartupLook();

    // The style sheet of a skin ("Dark", "Light"), or of the start-up look for an empty name.
    static QString styleSheetFor(const QString& name);

    // One colour of a skin ("Dark", "Light"), or of the start-up look for an empty name.
    static QColor colour(const QString& name, Colour which);

private:
    QString skin_;
};

// Reads a theme picture, named relative to the process's current directory. A missing or
// unreadable file throws KarvoError "Cannot open file "<absolute path>". <reason>".
QImage loadThemePicture(const QString& relativePath);

}  // namespace karvo
