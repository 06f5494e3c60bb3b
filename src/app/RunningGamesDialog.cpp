/*
 * Builds a picker over a list of processes. The constructor deduplicates and orders the list into
 * rows_, records in helper_ whether each row is a helper, fills a read-only table with one row per
 * entry, and wires the filter box and "Show all" to applyFilter. applyFilter only hides or shows
 * rows, so table row numbers stay equal to indices into rows_ and helper_. picked() relies on that
 * to map the selection back to a ProcessInfo, and OK is enabled only while picked() returns one.
 */
#include "RunningGamesDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "HelperProcesses.h"
#include "PageBuilders.h"

namespace karvo {

namespace {

// Joins every Steam app ID with commas: {440, 570} gives "440, 570". A process without IDs gives
// an empty string, which a non-empty filter text never matches.
QString steamIdsText(const ProcessInfo& process) {
    QStringList ids;
    for (const quint64 id : process.steamAppIds)
        ids << QString::number(id);
    return ids.join(QStringLiteral(", "));
}

}  // namespace

RunningGamesDialog::RunningGamesDialog(const QList<ProcessInfo>& processes, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("RunningGamesDialog"));
    setWindowTitle(tr("Add Running Game"));
    // One row per program: a game often runs as several processes of the same name.
    for (const ProcessInfo& process : processes) {
        if (process.executableName.isEmpty())
            continue;
        // Entries without an executable name are dropped. Two entries are the same program when
        // both the executable name and the whole ID list are equal; the first one seen is kept, so
        // its process name and command are the ones shown.
        const bool seen = std::any_of(rows_.begin(), rows_.end(), [&](const ProcessInfo& row) {
            return row.executableName == process.executableName &&
                   row.steamAppIds == process.steamAppIds;
        });
        if (!seen)
            rows_.append(process);
    }
    // Non-helpers come before helpers, and within each group entries with an ID come before those
    // without. The rest go by executable name ignoring case, so a helper with an ID still follows
    // a game without one. stable_sort keeps first-seen order for names that differ only in case.
    std::stable_sort(rows_.begin(), rows_.end(), [](const ProcessInfo& a, const ProcessInfo& b) {
        const bool aHelper = isHelperProcess(a);
        if (aHelper != isHelperProcess(b))
            return !aHelper;
        if (a.steamAppIds.isEmpty() != b.steamAppIds.isEmpty())
            return !a.steamAppIds.isEmpty();
        return a.executableName.compare(b.executableName, Qt::CaseInsensitive) < 0;
    });
    // helper_ is filled after sorting so that its indices match rows_.
    for (const ProcessInfo& row : rows_)
        helper_.append(isHelperProcess(row));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Start the game, then pick it here."), this));
    edtProcessFilter = named(new QLineEdit(this), "edtProcessFilter");
    edtProcessFilter->setPlaceholderText(tr("Filter"));
    edtProcessFilter->setClearButtonEnabled(true);
    chkShowAllProcesses = named(new QCheckBox(tr("Show all"), this), "chkShowAllProcesses");
    chkShowAllProcesses->setToolTip(
        tr("Also list the desktop's helpers, the Windows compatibility layer's services and the "
           "Steam client's helpers."));
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(edtProcessFilter, 1);
    filterRow->addWidget(chkShowAllProcesses);
    layout->addLayout(filterRow);

    tblProcesses =
        named(new QTableWidget(static_cast<int>(rows_.size()), ColumnCount, this), "tblProcesses");
    tblProcesses->setHorizontalHeaderLabels(
        {tr("Executable"), tr("Steam app ID"), tr("Process name"), tr("Command")});
    tblProcesses->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblProcesses->setSelectionMode(QAbstractItemView::SingleSelection);
    tblProcesses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblProcesses->verticalHeader()->hide();
    tblProcesses->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < rows_.size(); ++row) {
        const ProcessInfo& process = rows_[row];
        tblProcesses->setItem(row, ExecutableColumn, new QTableWidgetItem(process.executableName));
        tblProcesses->setItem(row, SteamColumn, new QTableWidgetItem(steamIdsText(process)));
        tblProcesses->setItem(row, NameColumn, new QTableWidgetItem(process.name));
        tblProcesses->setItem(row, CommandColumn, new QTableWidgetItem(process.firstArgument));
    }
    // Each column as wide as its entries and its caption, whose length depends on the language.
    for (int column : {ExecutableColumn, SteamColumn, NameColumn})
        tblProcesses->resizeColumnToContents(column);
    layout->addWidget(tblProcesses, 1);

    buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
                    "buttons");
    layout->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(tblProcesses, &QTableWidget::itemSelectionChanged, this,
            [this, ok] { ok->setEnabled(picked().has_value()); });
    connect(tblProcesses, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edtProcessFilter, &QLineEdit::textChanged, this, &RunningGamesDialog::applyFilter);
    connect(chkShowAllProcesses, &QCheckBox::toggled, this, &RunningGamesDialog::applyFilter);
    applyFilter();
    resize(720, 420);
}

void RunningGamesDialog::applyFilter() {
    const QString text = edtProcessFilter->text();
    const bool all = chkShowAllProcesses->isChecked();
    for (int row = 0; row < rows_.size(); ++row) {
        const ProcessInfo& process = rows_[row];
        const bool matches = text.isEmpty() ||
                             process.executableName.contains(text, Qt::CaseInsensitive) ||
                             process.name.contains(text, Qt::CaseInsensitive) ||
                             steamIdsText(process).contains(text);
        // A row shows only when it matches the filter and, unless "Show all" is ticked, is not a
        // helper. The text matches the executable or process name ignoring case, or the joined IDs
        // as typed; the command column is not searched.
        tblProcesses->setRowHidden(row, !matches || (helper_[row] && !all));
    }
}

std::optional<ProcessInfo> RunningGamesDialog::picked() const {
    const QList<QTableWidgetItem*> items = tblProcesses->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    const int row = items.first()->row();
    // A selection left on a row that the filter has since hidden counts as no pick.
    if (row < 0 || row >= rows_.size() || tblProcesses->isRowHidden(row))
        return std::nullopt;
    return rows_[row];
}

}  // namespace karvo
