#pragma once

#include <QByteArray>
#include <QString>

namespace karvo {

// The user guide in the user's language. The English guide (USER-GUIDE.md) is the source; each
// translation (USER-GUIDE.<code>.md, beside it) starts with a stamp line naming the English text
// it was translated from by its SHA-256:
//
//   <!-- Translated from USER-GUIDE.md sha256 <64 hex digits> -->
//
// A copy whose stamp names another English text (the English guide changed since, or the stamp
// is missing or damaged) is older than the English guide and is not shown: a reader gets the
// English guide rather than a translation that may describe what the program no longer does.
class TranslatedGuide {
public:
    // The guide's Markdown in `language` ("en", "de", "pt_BR", ...) from `folder` (a folder on
    // disk or in the resources): the language's copy without its stamp line when it is current,
    // else the English guide. Empty when the English guide cannot be read.
    static QString markdown(const QString& folder, const QString& language);

    // The file name of the guide in `language`.
    static QString fileName(const QString& language);

    // The stamp line a copy translated from `english` starts with.
    static QString stampFor(const QByteArray& english);

    // The SHA-256 (hex) a copy's stamp line names; empty without a well-formed stamp.
    static QString stampedSource(const QByteArray& copy);

    // The SHA-256 (hex) of an English guide, as a current copy's stamp names it.
    static QString sourceHash(const QByteArray& english);
};

}  // namespace karvo
