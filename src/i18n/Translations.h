#pragma once

#include <QString>

namespace karvo {

// The translations the application shows its texts in: the program's own (built into the
// program from i18n/*.ts) and Qt's (qtbase_*.qm, for the standard buttons and dialogs), loaded
// together for one language. Installing them sends QEvent::LanguageChange, on which the window
// sets its texts again. Numbers and times are not touched: they keep following the user's
// regional settings (QLocale::system()).
class Translations {
public:
    // Installs the translations of `code` in place of those installed before: English (no
    // translation at all) for "en", the user's UI languages for an empty code. Gives the
    // language now in effect. `code` is a code normalizedLanguageCode() accepts, or empty.
    static QString use(const QString& code);

    // The language now in effect ("en" before any use()).
    static QString current();

    // The language the user's UI languages ask for (QLocale::system().uiLanguages()).
    static QString systemLanguage();

    // True when the program's own translation of `code` is built in ("en" needs none).
    static bool available(const QString& code);
};

}  // namespace karvo
