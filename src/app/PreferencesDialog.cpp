/*
 * Builds the Preferences dialog as three groups of controls that mirror settings owned by the main
 * window's menus and pages. Each handler acts through the window's own control: it triggers the
 * menu action, clicks or sets the page's check box, or emits the page list's activated signal. It
 * then calls refresh, which reads every value back from those controls. The language is different:
 * it is written to the settings under Preferences/Language and applied through Translations::use.
 * Every caption is bound to texts_ and set again on each language change.
 */
#include "PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "DebugPage.h"
#include "GamesPage.h"
#include "KarvoError.h"
#include "Languages.h"
#include "PageBuilders.h"
#include "TMainForm.h"
#include "TamselConfig.h"
#include "Translations.h"

namespace karvo {

namespace {

// The settings section and key that hold the chosen language code; storedLanguage reads the same
// pair back.
const QString kLanguageSection = QStringLiteral("Preferences");
const QString kLanguageKey = QStringLiteral("Language");

// Sets the object name like the header's named. It also binds the accessible name through texts_,
// so that name follows language changes.
template <typename Control>
Control* named(Retranslator& texts, Control* control, const char* name, Text accessibleName) {
    control->setObjectName(QString::fromLatin1(name));
    return spoken(texts, control, std::move(accessibleName));
}

// A small dim line under a setting that says where else it lives.
QLabel* whereElse(Retranslator& texts, Text text, QWidget* parent) {
    QLabel* result = label(texts, std::move(text), parent);
    // Disabling the label is what makes it dim; it takes no input either way.
    result->setEnabled(false);
    return result;
}

}  // namespace

// A missing key reads as an empty string, which then passes through normalizedLanguageCode.
QString PreferencesDialog::storedLanguage(TamselConfig& settings) {
    return normalizedLanguageCode(settings.ReadString(kLanguageSection, kLanguageKey, QString()));
}

PreferencesDialog::PreferencesDialog(TMainForm& window) : QDialog(&window), window_(window) {
    setObjectName(QStringLiteral("preferencesDialog"));
    // Qt deletes the dialog when it closes, so no pointer to it may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    texts_.bind(this, [this] { setWindowTitle(tr("Preferences")); });

    auto* look = group(
        texts_, [] { return tr("Window"); }, "prefWindowGroup", this);
    // The languages by their own names, so that each reads its own; the first entry follows the
    // user's UI languages.
    prefLanguage =
        named(texts_, new QComboBox(look), "prefLanguage", [] { return tr("Language"); });
    // Entry 0 has empty data, the value stored for the system's language. Its text stays empty
    // until the binding below sets "System default".
    prefLanguage->addItem(QString(), QString());
    // Language names are never translated: each entry shows its language's own name, and its item
    // data is the code that gets stored.
    prefLanguage->addItem(QStringLiteral("English"), kSourceLanguage);
    for (const Language& language : translatedLanguages())
        prefLanguage->addItem(language.nativeName, language.code);
    // Only entry 0 follows the language; the other entries are fixed native names.
    texts_.bind(prefLanguage, [this] { prefLanguage->setItemText(0, tr("System default")); });
    prefTheme = named(texts_, new QComboBox(look), "prefTheme", [] { return tr("Theme"); });
    // Two empty entries whose texts are filled by entries() just below. Index 0 is Dark and index
    // 1 is Light, the same order chooseTheme and refresh use.
    prefTheme->addItems({QString(), QString()});
    entries(texts_, prefTheme, [] { return QStringList{tr("Dark"), tr("Light")}; });
    prefStartWithDesktop = named(texts_, new QCheckBox(look), "prefStartWithDesktop",
                                 [] { return tr("Start with the Desktop"); });
    // The check box's caption is bound separately from its accessible name, so both follow the
    // language.
    texted(texts_, prefStartWithDesktop, &QCheckBox::setText,
           [] { return tr("Start with the Desktop"); });
    auto* lookForm = new QFormLayout(look);
    QLabel* languageLabel = label(
        texts_, [] { return tr("&Language"); }, look);
    // The buddy lets the "&Language" mnemonic (Alt+L) move focus to the list.
    languageLabel->setBuddy(prefLanguage);
    lookForm->addRow(languageLabel, prefLanguage);
    // An empty row label puts the note in the field column, under the control it describes.
    lookForm->addRow(QString(), whereElse(
                                    texts_,
                                    [] {
                                        return tr(
                                            "Numbers and times follow the system's "
                                            "regional settings");
                                    },
                                    look));
    lookForm->addRow(label(
                         texts_, [] { return tr("Theme"); }, look),
                     prefTheme);
    // The note names the menu path that holds the same setting.
    lookForm->addRow(QString(), whereElse(
                                    texts_, [] { return tr("Also Setup \u2192 Themes"); }, look));
    lookForm->addRow(QString(), prefStartWithDesktop);
    lookForm->addRow(QString(), whereElse(
                                    texts_,
                                    [] {
                                        return tr(
                                            "Also Setup \u2192 Start with the "
                                            "Desktop; starts hidden in the tray");
                                    },
                                    look));

    auto* debug = group(
        texts_, [] { return tr("Debug log"); }, "prefDebugGroup", this);
    prefLogToFile =
        named(texts_, new QCheckBox(debug), "prefLogToFile", [] { return tr("Log to File"); });
    // The caption and the accessible name are the same text but are bound separately.
    texted(texts_, prefLogToFile, &QCheckBox::setText, [] { return tr("Log to File"); });
    prefLogFile =
        named(texts_, new QLineEdit(debug), "prefLogFile", [] { return tr("Debug log file"); });
    auto* debugForm = new QFormLayout(debug);
    debugForm->addRow(QString(), prefLogToFile);
    debugForm->addRow(label(
                          texts_, [] { return tr("File"); }, debug),
                      prefLogFile);
    debugForm->addRow(QString(), whereElse(
                                     texts_,
                                     [] {
                                         return tr(
                                             "Also on the Debug page; a relative "
                                             "name is in the working folder");
                                     },
                                     debug));

    auto* games = group(
        texts_, [] { return tr("Games"); }, "prefGamesGroup", this);
    prefGamesEnabled = named(texts_, new QCheckBox(games), "prefGamesEnabled",
                             [] { return tr("Switch profiles per game"); });
    texted(texts_, prefGamesEnabled, &QCheckBox::setText,
           [] { return tr("Switch profiles when a game starts and ends"); });
    prefGamesDefault = named(texts_, new QComboBox(games), "prefGamesDefault",
                             [] { return tr("Profile when no game runs"); });
    // The entries are copied from the Games page's list once, here. From then on refresh only
    // relabels them by index, so the two lists keep the same count and order.
    for (int index = 0; index < window.ui.gamesPage->cGamesDefault->count(); ++index)
        prefGamesDefault->addItem(window.ui.gamesPage->cGamesDefault->itemText(index));
    auto* gamesForm = new QFormLayout(games);
    gamesForm->addRow(QString(), prefGamesEnabled);
    gamesForm->addRow(label(
                          texts_, [] { return tr("Profile when no game runs"); }, games),
                      prefGamesDefault);
    gamesForm->addRow(QString(), whereElse(
                                     texts_,
                                     [] {
                                         return tr(
                                             "Also on the Games page, with the "
                                             "rules for each game");
                                     },
                                     games));

    // There is only a Close button, because every change takes effect at once and nothing is left
    // to confirm. rejected closes the dialog.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(look);
    layout->addWidget(debug);
    layout->addWidget(games);
    layout->addWidget(buttons);
    // At least 460 px wide, and wide enough for the longest line in every language: the layout,
    // not a fixed width, sets the dialog's smallest size.
    const QMargins margins = layout->contentsMargins();
    // In a vertical box a strut sets a minimum width. With 11 px margins on each side the strut is
    // 438 px, so the dialog is at least 460 px wide and wider if a translated line needs it.
    layout->addStrut(460 - margins.left() - margins.right());

    // These signals (activated, clicked, editingFinished) come only from the user. The
    // programmatic setCurrentIndex and setChecked in refresh therefore never feed back into these
    // handlers.
    connect(prefLanguage, &QComboBox::activated, this, &PreferencesDialog::chooseLanguage);
    connect(prefTheme, &QComboBox::activated, this, &PreferencesDialog::chooseTheme);
    connect(prefStartWithDesktop, &QCheckBox::clicked, this,
            &PreferencesDialog::setStartWithDesktop);
    connect(prefLogToFile, &QCheckBox::clicked, this, &PreferencesDialog::setLogToFile);
    connect(prefLogFile, &QLineEdit::editingFinished, this, &PreferencesDialog::setLogFile);
    connect(prefGamesEnabled, &QCheckBox::clicked, this, &PreferencesDialog::setGamesEnabled);
    connect(prefGamesDefault, &QComboBox::activated, this, &PreferencesDialog::chooseGamesDefault);
    // Fills every control from the window's current state before the dialog is first shown.
    refresh();
}

void PreferencesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The captions are retranslated before refresh copies the profile names.
        texts_.retranslate();
        refresh();  // the profile list's entries are the Games page's, now translated
    }
}

void PreferencesDialog::chooseLanguage(int index) {
    // Entry 0 yields an empty code, which is the stored value for the system's language.
    const QString code = prefLanguage->itemData(index).toString();
    try {
        window_.TamselConfig1->WriteString(kLanguageSection, kLanguageKey, code);
    } catch (const KarvoError& error) {
        // The choice still takes effect for this run.
        window_.SetSysLog(error.message());
    }
    // The stored code is applied at once. refresh then selects the list entry that matches the
    // code stored in the settings.
    Translations::use(code);
    refresh();
}

void PreferencesDialog::refresh() {
    const MainWindowUi& ui = window_.ui;
    {
        // The blocker silences every signal of the list while its entry is reselected.
        const QSignalBlocker language(prefLanguage);
        prefLanguage->setCurrentIndex(
            std::max(0, prefLanguage->findData(storedLanguage(*window_.TamselConfig1))));
    }
    // Copies the page list's current, possibly retranslated, texts by index.
    for (int index = 0; index < prefGamesDefault->count(); ++index)
        prefGamesDefault->setItemText(index, ui.gamesPage->cGamesDefault->itemText(index));
    const QSignalBlocker theme(prefTheme);
    // No theme chosen yet (a value the settings do not know): neither entry.
    prefTheme->setCurrentIndex(ui.D1->isChecked() ? 0 : ui.L1->isChecked() ? 1 : -1);
    prefStartWithDesktop->setChecked(ui.StartWithDesktop->isChecked());
    prefLogToFile->setChecked(ui.debugPage->enableLogTofile->isChecked());
    // While the user is typing in the field, the page's value must not overwrite the edit. The
    // field sends its text only on editingFinished.
    if (!prefLogFile->hasFocus())
        prefLogFile->setText(ui.debugPage->LogfileSelector->text());
    prefGamesEnabled->setChecked(ui.gamesPage->chkGamesEnabled->isChecked());
    // The dialog's controls take over the page controls' enabled state, so a setting locked on its
    // page is locked here too.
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
    // The action is checkable, and trigger toggles it. Triggering it when it already matches would
    // flip it the wrong way.
    if (item->isChecked() != wanted)
        item->trigger();  // ticks or unticks it, then runs its handler
    refresh();
}

void PreferencesDialog::setLogToFile(bool wanted) {
    CheckGroupBox* box = window_.ui.debugPage->enableLogTofile;
    box->setChecked(wanted);
    // setChecked alone does not emit clicked, so the signal is raised by hand for the handlers
    // connected to the page's box.
    emit box->clicked(wanted);  // as a click on the page's box
    refresh();
}

void PreferencesDialog::setLogFile() {
    // Runs on editingFinished, that is on Return or when the field loses focus, and copies the
    // text into the page's field.
    window_.ui.debugPage->LogfileSelector->setText(prefLogFile->text());
}

void PreferencesDialog::setGamesEnabled(bool wanted) {
    QCheckBox* box = window_.ui.gamesPage->chkGamesEnabled;
    // click() toggles the box and emits clicked. It is called only when the state differs, so the
    // end state is the wanted one.
    if (box->isChecked() != wanted)
        box->click();
    refresh();
}

void PreferencesDialog::chooseGamesDefault(int index) {
    QComboBox* list = window_.ui.gamesPage->cGamesDefault;
    // setCurrentIndex does not emit activated, so the page's handler hears of the choice only
    // through the emit below.
    list->setCurrentIndex(index);
    emit list->activated(index);  // as a choice in the page's list
    refresh();
}

}  // namespace karvo
