#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QList>
#include <QTableWidget>
#include <optional>

#include "ProcessInfo.h"

namespace karvo {

// "Add Running Game…": the current user's processes with their executable names and Steam app
// IDs, one row per distinct program: the user's applications first (those with a Steam app ID
// leading), then the desktop's and the compatibility layer's helpers, which are hidden until
// "Show all" is ticked. The user picks the game.
class RunningGamesDialog : public QDialog {
    Q_OBJECT

public:
    enum Column { ExecutableColumn, SteamColumn, NameColumn, CommandColumn, ColumnCount };

    explicit RunningGamesDialog(const QList<ProcessInfo>& processes, QWidget* parent = nullptr);

    // The picked process, or none.
    std::optional<ProcessInfo> picked() const;

    QLineEdit* edtProcessFilter;
    QCheckBox* chkShowAllProcesses;
    QTableWidget* tblProcesses;
    QDialogButtonBox* buttons;

private:
    void applyFilter();

    QList<ProcessInfo> rows_;
    QList<bool> helper_;  // per row
};

}  // namespace karvo
