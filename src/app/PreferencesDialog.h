#pragma once

#include <QDialog>

#include "Retranslator.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace karvo {

class TMainForm;
class TamselConfig;

// Setup → Preferences: the settings that exist, gathered in one place. Each also stays where it
// is (the Setup menu, the "Debug" page, the "Games" page); a change here acts through the same
// control and handler as a change there, at once. The dialog shows what those controls hold.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(TMainForm& window);

    // Shows what the window's controls hold now.
    void refresh();

    // The language chosen here, as the settings keep it: empty for the system's.
    static QString storedLanguage(TamselConfig& settings);

    QComboBox* prefLanguage;          // "System default", then each language in its own name
    QComboBox* prefTheme;             // "Dark", "Light": Setup → Themes
    QCheckBox* prefStartWithDesktop;  // Setup → Start with the Desktop
    QCheckBox* prefLogToFile;         // Debug page → Log to File
    QLineEdit* prefLogFile;           // Debug page → the debug log's name
    QCheckBox* prefGamesEnabled;      // Games page → the switch
    QComboBox* prefGamesDefault;      // Games page → the profile when no game runs

protected:
    void changeEvent(QEvent* event) override;

private:
    void chooseLanguage(int index);
    void chooseTheme(int theme);
    void setStartWithDesktop(bool wanted);
    void setLogToFile(bool wanted);
    void setLogFile();
    void setGamesEnabled(bool wanted);
    void chooseGamesDefault(int index);

    TMainForm& window_;
    Retranslator texts_;
};

}  // namespace karvo
