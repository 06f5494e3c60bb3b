/*
 * Builds the Games page and redraws it from the config the controller hands it. showConfig
 * rebuilds every table row and selects the same row number again. It also enables or disables each
 * control that writes the file, depending on whether a file error was given. showRunning then
 * fills only the State column, by matching the running names against the rule names. Every text is
 * registered with the Retranslator. The last config and running list are kept, so a language
 * change can rebuild the rows in the new language.
 */
#include "GamesPage.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "PageBuilders.h"

namespace karvo {

namespace {

// A path below the home folder as shells and file managers show it: "~/.config/...".
QString shownPath(const QString& path) {
    // The separator check keeps home "/home/user" from matching "/home/user2/x". When home is the
    // root folder, no path is shortened, since every absolute path would start with it. Example:
    // "/home/user/.config/x" is shown as "~/.config/x".
    const QString home = QDir::homePath();
    if (home != QDir::rootPath() && path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

}  // namespace

GamesPage::GamesPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sTabSheet5"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(8);

    auto* top = new QHBoxLayout;
    chkGamesEnabled =
        texted(texts_, named(new QCheckBox(this), "chkGamesEnabled"), &QCheckBox::setText,
               [] { return tr("Switch profiles when a game starts and ends"); });
    top->addWidget(chkGamesEnabled);
    top->addStretch(1);
    auto* defaultLabel = label(
        texts_, [] { return tr("&Profile when no game runs"); }, this);
    // Index i of this list is profile i, with 0 for "None". showConfig and the controller's
    // cGamesDefaultChange both rely on this order.
    const auto defaultChoices = [] {
        return QStringList{tr("None"),      tr("Profile 1"), tr("Profile 2"),
                           tr("Profile 3"), tr("Profile 4"), tr("Profile 5")};
    };
    cGamesDefault = dropDown(defaultChoices(), 0, "cGamesDefault", this);
    entries(texts_, cGamesDefault, defaultChoices);
    cGamesDefault->setMinimumContentsLength(9);
    spoken(texts_, cGamesDefault, [] { return tr("Profile when no game runs"); });
    defaultLabel->setBuddy(cGamesDefault);
    top->addWidget(defaultLabel);
    top->addWidget(cGamesDefault);
    page->addLayout(top);

    auto* rules = group(
        texts_, [] { return tr("&Rules"); }, "GroupGames", this);
    auto* rulesLayout = new QVBoxLayout(rules);
    rulesLayout->setContentsMargins(8, 4, 8, 8);
    tblGames = spoken(texts_, named(new QTableWidget(0, ColumnCount, rules), "tblGames"),
                      [] { return tr("Game rules"); });
    // The header labels are set inside the bound function, so retranslate sets them again in the
    // new language.
    texts_.bind(tblGames, [this] {
        tblGames->setHorizontalHeaderLabels(
            {tr("Game"), tr("Recognised by"), tr("Profile"), tr("State")});
    });
    // Whole rows, one at a time, and not editable in place. selectedRule takes the row of the
    // first selected item, and rules are changed only through the dialog.
    tblGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblGames->setSelectionMode(QAbstractItemView::SingleSelection);
    tblGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblGames->verticalHeader()->hide();
    tblGames->horizontalHeader()->setSectionResizeMode(GameColumn, QHeaderView::Stretch);
    tblGames->horizontalHeader()->setSectionResizeMode(RecognisedByColumn, QHeaderView::Stretch);
    tblGames->horizontalHeader()->setSectionResizeMode(ProfileColumn,
                                                       QHeaderView::ResizeToContents);
    tblGames->horizontalHeader()->setSectionResizeMode(StateColumn, QHeaderView::ResizeToContents);
    rulesLayout->addWidget(tblGames, 1);
    // With no rules the page says how to make one.
    lblGamesEmpty = named(label(
                              texts_,
                              [] {
                                  return tr(
                                      "No game has a profile yet. Start a game and press "
                                      "\"Add Running Game\u2026\" to pick it from what "
                                      "runs, or press \"Add Game\u2026\" to name it by "
                                      "its Steam app ID or its executable.");
                              },
                              rules),
                          "lblGamesEmpty");
    lblGamesEmpty->setWordWrap(true);
    rulesLayout->addWidget(lblGamesEmpty);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    btnGameAdd = spoken(texts_,
                        button(
                            texts_, [] { return tr("Add Game…"); }, "btnGameAdd", rules),
                        [] { return tr("Add game rule"); });
    btnGameEdit = spoken(texts_,
                         button(
                             texts_, [] { return tr("Edit…"); }, "btnGameEdit", rules),
                         [] { return tr("Edit game rule"); });
    btnGameRemove = spoken(texts_,
                           button(
                               texts_, [] { return tr("Remove"); }, "btnGameRemove", rules),
                           [] { return tr("Remove game rule"); });
    btnGameAddRunning =
        spoken(texts_,
               button(
                   texts_, [] { return tr("Add Running Game…"); }, "btnGameAddRunning", rules),
               [] { return tr("Add running game"); });
    // All four buttons get the same minimum size and sit left-aligned, with the stretch after
    // them.
    for (QPushButton* b : {btnGameAdd, btnGameEdit, btnGameRemove, btnGameAddRunning}) {
        b->setMinimumSize(96, 30);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    rulesLayout->addLayout(buttons);
    page->addWidget(rules, 1);

    lblGamesFile = named(new QLabel(this), "lblGamesFile");
    lblGamesFile->setWordWrap(true);
    lblGamesFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(lblGamesFile);

    // Edit and Remove follow the selection. This first call runs before any config arrives, while
    // fileUsable_ is still true.
    connect(tblGames, &QTableWidget::itemSelectionChanged, this, &GamesPage::updateButtons);
    updateButtons();
}

void GamesPage::retranslate() {
    texts_.retranslate();
    // The rows and the file's line carry texts too: shown again from what was last shown.
    if (shown_) {
        showConfig(shown_->config, shown_->filePath, shown_->fileError);
        showRunning(running_);
    }
}

void GamesPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void GamesPage::showConfig(const GamesConfig& config, const QString& filePath,
                           const QString& fileError) {
    // Saved before anything is shown, so retranslate can repeat this call with the same arguments.
    shown_ = Shown{config, filePath, fileError};
    fileUsable_ = fileError.isEmpty();
    // Read before the rows are rebuilt, because replacing the items can clear the selection. The
    // same row number is selected again if it still exists after the rebuild.
    const int selected = selectedRule();
    {
        // The controls' signals are held while their state is set from the config, so listeners
        // see no change caused by the file itself.
        const QSignalBlocker blockEnabled(chkGamesEnabled);
        const QSignalBlocker blockDefault(cGamesDefault);
        chkGamesEnabled->setChecked(config.enabled);
        // defaultProfile is a profile number from 1 to 5, equal to the combo index; no default
        // shows index 0, "None".
        cGamesDefault->setCurrentIndex(config.defaultProfile.value_or(0));
    }
    // Every cell gets a new item on each call, so the State column starts empty, and showRunning
    // must follow to fill it.
    tblGames->setRowCount(static_cast<int>(config.rules.size()));
    for (int row = 0; row < config.rules.size(); ++row) {
        const GameRule& rule = config.rules[row];
        // One text per column, in Column order; the State cell is left empty for showRunning.
        const QString cells[] = {rule.name, describeRecognition(rule),
                                 tr("Profile %1").arg(rule.profile), QString()};
        for (int column = 0; column < ColumnCount; ++column)
            tblGames->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    if (selected >= 0 && selected < tblGames->rowCount())
        tblGames->selectRow(selected);
    lblGamesEmpty->setVisible(config.rules.isEmpty());
    // A usable file shows where it is; otherwise the error text is shown as given.
    if (fileUsable_) {
        lblGamesFile->setText(tr("Rules are kept in %1").arg(shownPath(filePath)));
    } else {
        lblGamesFile->setText(tr("The rules file cannot be used, so the rules shown stay in effect "
                                 "and cannot be changed here until it is fixed or removed: %1")
                                  .arg(fileError));
    }
    // Only the controls that write the file are disabled; the table stays usable for viewing and
    // selecting.
    chkGamesEnabled->setEnabled(fileUsable_);
    cGamesDefault->setEnabled(fileUsable_);
    updateButtons();
}

void GamesPage::showRunning(const QStringList& names) {
    // Kept for retranslate, which rebuilds the rows and must mark them again.
    running_ = names;
    for (int row = 0; row < tblGames->rowCount(); ++row) {
        QTableWidgetItem* name = tblGames->item(row, GameColumn);
        QTableWidgetItem* state = tblGames->item(row, StateColumn);
        // A rule is marked when its name equals one of the running names, ignoring case: "game"
        // matches a running "Game".
        if (name && state)
            state->setText(names.contains(name->text(), Qt::CaseInsensitive) ? tr("Running")
                                                                             : QString());
    }
}

// Selection is single and covers whole rows, so the first selected item gives the row; no
// selection gives -1.
int GamesPage::selectedRule() const {
    const QList<QTableWidgetItem*> items = tblGames->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

// Add needs only a usable file; Edit and Remove also need a selected row.
void GamesPage::updateButtons() {
    const bool selected = selectedRule() >= 0;
    btnGameAdd->setEnabled(fileUsable_);
    btnGameAddRunning->setEnabled(fileUsable_);
    btnGameEdit->setEnabled(fileUsable_ && selected);
    btnGameRemove->setEnabled(fileUsable_ && selected);
}

}  // namespace karvo
