#pragma once

#include <QString>

namespace karvo {

// Where the profile and backup file dialogs open: the folder of the last file chosen in this
// run, else the user's documents folder, else the home folder when there is none.
class FileDialogFolder {
public:
    static QString start();
    // Remembers the folder of a chosen file; an empty path (a cancelled dialog) changes nothing.
    static void remember(const QString& chosenFile);
    // Forgets the last folder (tests).
    static void reset();
};

}  // namespace karvo
