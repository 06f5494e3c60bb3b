#pragma once

#include <QString>

namespace karvo {

// Where the profile and backup file dialogs open: the folder of the last file chosen in this
// run, else the user's documents folder, else the home folder when there is none.
class FileDialogFolder {
public:
    QString start() const;
    // Remembers the folder of a chosen file; an empty path (a cancelled dialog) changes nothing.
    void remember(const QString& chosenFile);

private:
    QString last_;
};

}  // namespace karvo
