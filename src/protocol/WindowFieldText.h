#pragma once

// The records' fields in the numbers and units the window shows: what a person reads in the
// editors and the statistics labels ("30%" for a gain of 3000 on the wire, "900°" for the
// steering angle, "0.7071" for a Q factor, "16.8 kHz" for a list entry), and the way back from
// such a text to the wire value that the file codec reads. Every rule comes from the field
// tables (FieldRanges.h) and the editor conversions (EditorConversions.h).

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "Records.h"

namespace karvo {

// One field as the window shows it.
struct ShownField {
    QString name;  // the record field name, as "totalForceGain"
    QString text;  // the window's number with its unit, as "30%"
    bool operator==(const ShownField&) const = default;
};

// Every field of the record in wire order, each as its editor or label shows it: sliders
// clamped into their range, gains in whole percent, number texts with four decimals, spin-edit
// floats with two, booleans as true or false, list values as their entry's text (a value
// outside the list as the number followed by " (not in the list)"), statistics floats with two
// decimals. The locale gives the decimal separator.
QList<ShownField> windowFields(const TWheelBaseConfig& record,
                               const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TUserEffectConfig& record,
                               const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TMotorConfig& record, const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TJoystickConfig& record, const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TEncoderStats& record, const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TPwmStats& record, const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TCalculatedParams& record,
                               const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TFFBReport& record, const QLocale& locale = QLocale::c());
QList<ShownField> windowFields(const TAxesReport& record, const QLocale& locale = QLocale::c());

// True when the window's number for the field is not its wire value (the gains: 30% is 3000);
// false for every other field and for names that are no field of a configuration record.
bool windowNumberDiffers(const QString& record, const QString& field);

// A field's value in the window's form as the wire text the file codec takes: "30%" gives
// "3000", "900°" gives "900", "1 ms" gives "1", "PWM & Dir" gives "2". A text the field takes
// as it is (a bare number where the window's number is the wire value, true, false) comes back
// unchanged, to be checked by the codec. Throws KarvoError, naming record.field, for a bare
// number on a field whose window number differs (with both accepted forms), for a percent that
// is not a whole number from 0 to 100, and for any other text on such a field.
QString wireTextFromWindow(const QString& record, const QString& field, const QString& text);

// The window's form of a field for the documents: its range in the window's unit ("0% to
// 100%", "180° to 1080°", "true or false", the list entries joined by ", "); empty for a name
// that is no field of a configuration record.
QString windowRangeText(const QString& record, const QString& field);

// The window's range of a slider or spin edit in the window's numbers: a gain's 0 to 100, a
// plain slider's wire range. Empty for a field without a numeric range.
struct WindowRange {
    int min = 0;
    int max = 0;
};
std::optional<WindowRange> windowSliderRange(const QString& record, const QString& field);

// The unit the window writes after a field's number ("%", "°", " ms"); empty for none.
QString windowUnit(const QString& record, const QString& field);

// Every "record.field" path of the four configuration records, in record and wire order.
QStringList configurationFieldPaths();

}  // namespace karvo
