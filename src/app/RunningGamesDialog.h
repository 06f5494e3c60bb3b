#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QList>
#include <QTableWidget>
#include <optional>

#include "ProcessInfo.h"

namespace karvo {

// "Add Running Game…": the current user's processes with their executable names and Steam app
// IDs, one row per distinct program, those with a Steam app ID first. The user picks the game.
class RunningGamesDialog : public QDialog {
    Q_OBJECT

public:
    enum Column { ExecutableColumn, SteamColumn, CommandColumn, ColumnCount };

    explicit RunningGamesDialog(const QList<ProcessInfo>& processes, QWidget* parent = nullptr);

    // The picked process, or none.
    std::optional<ProcessInfo> picked() const;

    QLineEdit* edtProcessFilter;
    QTableWidget* tblProcesses;
    QDialogButtonBox* buttons;

private:
    void applyFilter(const QString& text);

    QList<ProcessInfo> rows_;
};

}  // namespace karvo
