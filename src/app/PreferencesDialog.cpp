#include "PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "DebugPage.h"
#include "GamesPage.h"
#include "TMainForm.h"

namespace karvo {

namespace {

template <typename Control>
Control* named(Control* control, const char* name, const QString& accessibleName) {
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(accessibleName);
    return control;
}

// A small dim line under a setting that says where else it lives.
QLabel* whereElse(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setEnabled(false);
    return label;
}

}  // namespace

PreferencesDialog::PreferencesDialog(TMainForm& window) : QDialog(&window), window_(window) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preferences"));

    auto* look = new QGroupBox(QStringLiteral("Window"), this);
    prefTheme = named(new QComboBox(look), "prefTheme", QStringLiteral("Theme"));
    prefTheme->addItems({QStringLiteral("Dark"), QStringLiteral("Light")});
    prefStartWithDesktop = named(new QCheckBox(QStringLiteral("Start with the Desktop"), look),
                                 "prefStartWithDesktop", QStringLiteral("Start with the Desktop"));
    auto* lookForm = new QFormLayout(look);
    lookForm->addRow(QStringLiteral("Theme"), prefTheme);
    lookForm->addRow(QString(), whereElse(QStringLiteral("Also Setup \u2192 Themes"), look));
    lookForm->addRow(QString(), prefStartWithDesktop);
    lookForm->addRow(QString(), whereElse(QStringLiteral("Also Setup \u2192 Start with the "
                                                         "Desktop; starts hidden in the tray"),
                                          look));

    auto* debug = new QGroupBox(QStringLiteral("Debug log"), this);
    prefLogToFile = named(new QCheckBox(QStringLiteral("Log to File"), debug), "prefLogToFile",
                          QStringLiteral("Log to File"));
    prefLogFile = named(new QLineEdit(debug), "prefLogFile", QStringLiteral("Debug log file"));
    auto* debugForm = new QFormLayout(debug);
    debugForm->addRow(QString(), prefLogToFile);
    debugForm->addRow(QStringLiteral("File"), prefLogFile);
    debugForm->addRow(QString(), whereElse(QStringLiteral("Also on the Debug page; a relative "
                                                          "name is in the working folder"),
                                           debug));

    auto* games = new QGroupBox(QStringLiteral("Games"), this);
    prefGamesEnabled =
        named(new QCheckBox(QStringLiteral("Switch profiles when a game starts and ends"), games),
              "prefGamesEnabled", QStringLiteral("Switch profiles per game"));
    prefGamesDefault = named(new QComboBox(games), "prefGamesDefault",
                             QStringLiteral("Profile when no game runs"));
    for (int index = 0; index < window.ui.gamesPage->cGamesDefault->count(); ++index)
        prefGamesDefault->addItem(window.ui.gamesPage->cGamesDefault->itemText(index));
    auto* gamesForm = new QFormLayout(games);
    gamesForm->addRow(QString(), prefGamesEnabled);
    gamesForm->addRow(QStringLiteral("Profile when no game runs"), prefGamesDefault);
    gamesForm->addRow(QString(), whereElse(QStringLiteral("Also on the Games page, with the "
                                                          "rules for each game"),
                                           games));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(look);
    layout->addWidget(debug);
    layout->addWidget(games);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    connect(prefTheme, &QComboBox::activated, this, &PreferencesDialog::chooseTheme);
    connect(prefStartWithDesktop, &QCheckBox::clicked, this,
            &PreferencesDialog::setStartWithDesktop);
    connect(prefLogToFile, &QCheckBox::clicked, this, &PreferencesDialog::setLogToFile);
    connect(prefLogFile, &QLineEdit::editingFinished, this, &PreferencesDialog::setLogFile);
    connect(prefGamesEnabled, &QCheckBox::clicked, this, &PreferencesDialog::setGamesEnabled);
    connect(prefGamesDefault, &QComboBox::activated, this, &PreferencesDialog::chooseGamesDefault);
    refresh();
}

void PreferencesDialog::refresh() {
    const MainWindowUi& ui = window_.ui;
    const QSignalBlocker theme(prefTheme);
    // No theme chosen yet (a value the settings do not know): neither entry.
    prefTheme->setCurrentIndex(ui.D1->isChecked() ? 0 : ui.L1->isChecked() ? 1 : -1);
    prefStartWithDesktop->setChecked(ui.StartWithDesktop->isChecked());
    prefLogToFile->setChecked(ui.debugPage->enableLogTofile->isChecked());
    if (!prefLogFile->hasFocus())
        prefLogFile->setText(ui.debugPage->LogfileSelector->text());
    prefGamesEnabled->setChecked(ui.gamesPage->chkGamesEnabled->isChecked());
    prefGamesEnabled->setEnabled(ui.gamesPage->chkGamesEnabled->isEnabled());
    const QSignalBlocker games(prefGamesDefault);
    prefGamesDefault->setCurrentIndex(ui.gamesPage->cGamesDefault->currentIndex());
    prefGamesDefault->setEnabled(ui.gamesPage->cGamesDefault->isEnabled());
}

void PreferencesDialog::chooseTheme(int theme) {
    (theme == 0 ? window_.ui.D1 : window_.ui.L1)->trigger();
    refresh();
}

void PreferencesDialog::setStartWithDesktop(bool wanted) {
    QAction* item = window_.ui.StartWithDesktop;
    if (item->isChecked() != wanted)
        item->trigger();  // ticks or unticks it, then runs its handler
    refresh();
}

void PreferencesDialog::setLogToFile(bool wanted) {
    CheckGroupBox* box = window_.ui.debugPage->enableLogTofile;
    box->setChecked(wanted);
    emit box->clicked(wanted);  // as a click on the page's box
    refresh();
}

void PreferencesDialog::setLogFile() {
    window_.ui.debugPage->LogfileSelector->setText(prefLogFile->text());
}

void PreferencesDialog::setGamesEnabled(bool wanted) {
    QCheckBox* box = window_.ui.gamesPage->chkGamesEnabled;
    if (box->isChecked() != wanted)
        box->click();
    refresh();
}

void PreferencesDialog::chooseGamesDefault(int index) {
    QComboBox* list = window_.ui.gamesPage->cGamesDefault;
    list->setCurrentIndex(index);
    emit list->activated(index);  // as a choice in the page's list
    refresh();
}

}  // namespace karvo
