/*
 * Builds the hardware page's motor and joystick controls and converts them into TMotorConfig and
 * TJoystickConfig records and back. The constructor makes every control through the build methods,
 * then chains the tab order, fixes the encoder check box widths and, last, hooks range marking to
 * every spin edit and to the four motor lists. Each change to one of these re-runs the whole range
 * check and marks or clears every ranged control. Reading a record runs the same check and throws
 * a KarvoError for the first fault, while showing a record fills the controls and marks them
 * afterwards.
 */
#include "HardwarePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "DecimalSpinEdit.h"
#include "EditorConversions.h"
#include "FieldRanges.h"
#include "FixedWidthSlot.h"
#include "KarvoError.h"
#include "PageBuilders.h"
#include "RangeMark.h"

namespace karvo {

namespace {

// The grid becomes owner's layout. Every form of the page starts from these margins and spacings;
// callers change only the spacing where a form needs tighter rows or columns.
QGridLayout* formGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(8, 4, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    return grid;
}

// The caption goes in column and its field in column + 1. The buddy lets the caption's & letter
// move the focus to the field.
void addField(Retranslator& texts, QGridLayout* grid, int row, int column, const Text& caption,
              QWidget* field) {
    auto* label = karvo::label(texts, caption, grid->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

// The range told to assistive technology is what the record's field can carry.
struct CarriedRange {
    double minimum;
    double maximum;
};
// For float, lowest() is the most negative finite value, not the smallest positive one, so the
// range runs from -FLT_MAX to FLT_MAX. For quint32 it runs from 0 to 4294967295.
template <typename T>
constexpr CarriedRange carriedRange() {
    return {static_cast<double>(std::numeric_limits<T>::lowest()),
            static_cast<double>(std::numeric_limits<T>::max())};
}

// The edit gets decimals, step and start value, then its object name and spoken name, then the
// range its record type can hold. The field's own, possibly narrower, limits are checked
// separately in checkSpin and shown through RangeMark.
DecimalSpinEdit* spinEdit(Retranslator& texts, int decimals, double step, double value,
                          const char* name, CarriedRange range, const Text& spokenName,
                          QWidget* parent) {
    auto* edit =
        spoken(texts, named(new DecimalSpinEdit(decimals, step, value, parent), name), spokenName);
    edit->setRange(range.minimum, range.maximum);
    return edit;
}

// The entries of a motor list, as the field table holds them.
QStringList entryList(std::span<const char* const> entries) {
    QStringList list;
    for (const char* entry : entries)
        list.append(QString::fromUtf8(entry));
    return list;
}

// The words of the motor lists in the user's language. The field table keeps them in English, as
// the files and the command line use them; names such as "PWM & Dir" and the frequencies read
// the same in every language.
constexpr const char* kEntryContext = "karvo::HardwarePage";
// Never read at run time. QT_TRANSLATE_NOOP only marks these strings under kEntryContext for the
// translation tools, so that translateEntries can find translations for them. An entry without a
// translation is shown as the table writes it.
[[maybe_unused]] constexpr const char* kTranslatedEntries[] = {
    QT_TRANSLATE_NOOP("karvo::HardwarePage", "None"),
    QT_TRANSLATE_NOOP("karvo::HardwarePage", "PWM +/- (H-Bridge)"),
    QT_TRANSLATE_NOOP("karvo::HardwarePage", "Automatic"),
    QT_TRANSLATE_NOOP("karvo::HardwarePage", "Manual"),
    QT_TRANSLATE_NOOP("karvo::HardwarePage", "Direct"),
    QT_TRANSLATE_NOOP("karvo::HardwarePage", "Reverse")};

void translateEntries(Retranslator& texts, QComboBox* list, std::span<const char* const> entries) {
    // Bound to texts_, so this runs again on every retranslate. The loop stops at the shorter of
    // the list and the table. The source is always the table entry, not the item's current text,
    // so translating twice never translates a translation.
    texts.bind(list, [list, entries] {
        for (int index = 0; index < list->count() && index < static_cast<int>(entries.size());
             ++index)
            list->setItemText(index, QCoreApplication::translate(kEntryContext, entries[index]));
    });
}

// A received list value selects that entry; a value outside the list leaves none selected.
void showIndex(QComboBox* list, quint8 value) {
    // With three entries, 2 selects the third entry and 3 clears the selection, which checkList
    // then reports as a fault.
    list->setCurrentIndex(value < list->count() ? value : -1);
}

// Marks a control whose value its record may not carry, whenever that value changes.
void watchRanges(HardwarePage& page);

// The selected entry as one byte: no selection (-1) gives 255.
quint8 indexByte(const QComboBox* list) {
    // -1 is all ones in two's complement, so the mask gives 0xFF. Any index from 0 to 255 passes
    // unchanged.
    return static_cast<quint8>(list->currentIndex() & 0xFF);
}

}  // namespace

HardwarePage::HardwarePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sTabSheet2"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(8);

    // The motor group fills the left half; the joystick and Others groups share the right half,
    // with equal stretch.
    auto* halves = new QHBoxLayout;
    halves->setSpacing(8);
    halves->addWidget(buildMotor(), 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(buildJoystick());
    GroupOthers = group(
        texts_, [] { return tr("Others"); }, "GroupOthers", this);
    right->addWidget(GroupOthers, 1);
    halves->addLayout(right, 1);
    page->addLayout(halves, 1);

    btnHardwareApply = spoken(texts_,
                              button(
                                  texts_, [] { return tr("Apply"); }, "btnHardwareApply", this),
                              [] { return tr("Apply hardware settings"); });
    btnHardwareSave = spoken(
        texts_,
        button(
            texts_, [] { return tr("Save"); }, "btnHardwareSave", this),
        [] { return tr("Save hardware settings"); },
        [] { return tr("Stores the hardware settings on the wheel base"); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton* button : {btnHardwareApply, btnHardwareSave}) {
        button->setAutoDefault(false);
        button->setMinimumSize(96, 30);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    page->addLayout(buttons);
    giveApplyShortcut(texts_, btnHardwareApply,
                      [] { return tr("Send the settings of this page to the wheel base"); });

    // Tab follows the screen: the motor's groups column by column, then the joystick's left
    // column and its right column, then the buttons.
    chainTabOrder({pwmMode,
                   pwmFreq,
                   PPR,
                   chkAbsEncoder,
                   chkUseZ,
                   chkReverseEncoder,
                   PIDMode,
                   controllerDirection,
                   edtSampleTime,
                   edtKp,
                   edtKi,
                   edtKd,
                   xAxisMin,
                   xAxisMax,
                   yAxisMin,
                   yAxisMax,
                   zAxisMin,
                   zAxisMax,
                   rxAxisMin,
                   rxAxisMax,
                   ryAxisMin,
                   ryAxisMax,
                   rzAxisMin,
                   rzAxisMax,
                   btnHardwareApply,
                   btnHardwareSave});

    // watchRanges must run last. It finds the spin edits by searching the page's children, so
    // every builder must have made its edits before it runs.
    applyFixedWidths();
    watchRanges(*this);
}

HardwarePage::~HardwarePage() = default;

void HardwarePage::retranslate() {
    texts_.retranslate();
}

void HardwarePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// PWM and Encoder share the top row with equal stretch, and PID spans the width below. The final
// stretch keeps the groups at the top.
QWidget* HardwarePage::buildMotor() {
    GroupMotor = group(
        texts_, [] { return tr("Motor"); }, "GroupMotor", this);
    auto* motor = new QVBoxLayout(GroupMotor);
    motor->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(buildPwm(), 1);
    top->addWidget(buildEncoder(), 1);
    motor->addLayout(top);
    motor->addWidget(buildPid());
    motor->addStretch(1);
    return GroupMotor;
}

QWidget* HardwarePage::buildPwm() {
    GroupPWM = group(
        texts_, [] { return tr("PWM"); }, "GroupPWM", GroupMotor);
    QGridLayout* grid = formGrid(GroupPWM);
    // pwmMode starts on entry 1 and is translated. pwmFreq starts on entry 0 and keeps the table's
    // words.
    pwmMode = dropDown(entryList(kPwmModeEntries), 1, "pwmMode", GroupPWM);
    translateEntries(texts_, pwmMode, kPwmModeEntries);
    spoken(texts_, pwmMode, [] { return tr("PWM mode"); });
    pwmFreq = dropDown(entryList(kPwmFreqEntries), 0, "pwmFreq", GroupPWM);
    spoken(texts_, pwmFreq, [] { return tr("PWM frequency"); });
    // Each caption sits above its list and the lists ask for their longest entry: beside each
    // other they would not fit the half of the smallest window, and "PWM +/- (H-Bridge)" would
    // be cut off.
    int row = 0;
    for (QComboBox* list : {pwmMode, pwmFreq}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto* label = karvo::label(texts_,
                                   list == pwmMode ? Text([] { return tr("M&ode"); })
                                                   : Text([] { return tr("Fre&quency"); }),
                                   GroupPWM);
        label->setBuddy(list);
        grid->addWidget(label, row++, 0);
        grid->addWidget(list, row++, 0);
    }
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    // Rows 0 to 3 hold the two captions and lists; the stretch on row 4 keeps them at the top of
    // the group.
    grid->setRowStretch(row, 1);
    return GroupPWM;
}

QWidget* HardwarePage::buildEncoder() {
    GroupEncoder = group(
        texts_, [] { return tr("Encoder"); }, "GroupEncoder", GroupMotor);
    QGridLayout* grid = formGrid(GroupEncoder);
    grid->setVerticalSpacing(3);
    // PPR starts at 1000 with whole steps. Its edit carries any quint32 value, and the field's own
    // range is checked in checkSpin.
    PPR = spinEdit(
        texts_, 0, 1, 1000, "PPR", carriedRange<quint32>(),
        [] { return tr("Encoder pulses per revolution"); }, GroupEncoder);
    addField(
        texts_, grid, 0, 0, [] { return tr("&PPR"); }, PPR);
    chkAbsEncoder = texted(texts_, named(new QCheckBox, "chkAbsEncoder"), &QCheckBox::setText,
                           [] { return tr("Absolute Encoder"); });
    chkUseZ = texted(texts_, named(new QCheckBox, "chkUseZ"), &QCheckBox::setText,
                     [] { return tr("Use Z Index"); });
    chkUseZ->setChecked(true);
    chkReverseEncoder = texted(texts_, named(new QCheckBox, "chkReverseEncoder"),
                               &QCheckBox::setText, [] { return tr("Reverse Encoder"); });
    int row = 1;
    // The boxes take rows 1 to 3, each inside a FixedWidthSlot and spanning both columns. The
    // boxes get their fixed width later, in applyFixedWidths.
    for (QCheckBox* box : {chkAbsEncoder, chkUseZ, chkReverseEncoder})
        grid->addWidget(new FixedWidthSlot(box, GroupEncoder), row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return GroupEncoder;
}

QWidget* HardwarePage::buildPid() {
    GroupPID = group(
        texts_, [] { return tr("PID Controller"); }, "GroupPID", GroupMotor);
    QGridLayout* grid = formGrid(GroupPID);
    grid->setHorizontalSpacing(6);
    // PIDMode starts on entry 0 and controllerDirection on entry 1. Both lists show translated
    // words.
    PIDMode = dropDown(entryList(kPidModeEntries), 0, "PIDMode", GroupPID);
    controllerDirection =
        dropDown(entryList(kCtrlDirectionEntries), 1, "controllerDirection", GroupPID);
    translateEntries(texts_, PIDMode, kPidModeEntries);
    translateEntries(texts_, controllerDirection, kCtrlDirectionEntries);
    spoken(texts_, PIDMode, [] { return tr("PID mode"); });
    spoken(texts_, controllerDirection, [] { return tr("PID direction"); });
    // The gains go to float record fields, so their edits carry any finite float and are checked
    // as the nearest float. Kd steps by 0.1; Kp and Ki step by 1.
    edtKp = spinEdit(
        texts_, 2, 1, 30, "edtKp", carriedRange<float>(), [] { return tr("PID Kp"); }, GroupPID);
    edtKi = spinEdit(
        texts_, 2, 1, 10, "edtKi", carriedRange<float>(), [] { return tr("PID Ki"); }, GroupPID);
    edtKd = spinEdit(
        texts_, 2, 0.1, 1, "edtKd", carriedRange<float>(), [] { return tr("PID Kd"); }, GroupPID);
    edtKd->setDigitsOnly(true);
    edtSampleTime = spinEdit(
        texts_, 2, 1, 1, "edtSampleTime", carriedRange<quint32>(),
        [] { return tr("PID sample time in milliseconds"); }, GroupPID);
    // Modes and sample time fill columns 0 and 1, the gains columns 2 and 3. The stretch goes to
    // the field columns 1 and 3, and column 2 is held at least 16 wide.
    addField(
        texts_, grid, 0, 0, [] { return tr("Mod&e"); }, PIDMode);
    addField(
        texts_, grid, 1, 0, [] { return tr("Di&rection"); }, controllerDirection);
    addField(
        texts_, grid, 2, 0, [] { return tr("Sample &Time (ms)"); }, edtSampleTime);
    addField(
        texts_, grid, 0, 2, [] { return tr("Kp"); }, edtKp);
    addField(
        texts_, grid, 1, 2, [] { return tr("Ki"); }, edtKi);
    addField(
        texts_, grid, 2, 2, [] { return tr("Kd"); }, edtKd);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 16);
    return GroupPID;
}

QWidget* HardwarePage::buildJoystick() {
    GroupJoystick = group(
        texts_, [] { return tr("&Joystick"); }, "GroupJoystick", this);
    QGridLayout* grid = formGrid(GroupJoystick);
    grid->setHorizontalSpacing(6);
    // Each row names the member to set through a pointer to it, so one loop can make all twelve
    // edits. left and right hold six axes each, matching the loop's bound of 6.
    struct Axis {
        DecimalSpinEdit** edit;
        const char* name;
        Text caption;
        double initial;
        Text spokenName;
    };
    const Axis left[] = {
        {&xAxisMin, "xAxisMin", [] { return tr("xAxis Min."); }, -100000,
         [] { return tr("X axis minimum"); }},
        {&xAxisMax, "xAxisMax", [] { return tr("xAxis Max."); }, 100000,
         [] { return tr("X axis maximum"); }},
        {&yAxisMin, "yAxisMin", [] { return tr("yAxis Min."); }, 0,
         [] { return tr("Y axis minimum"); }},
        {&yAxisMax, "yAxisMax", [] { return tr("yAxis Max."); }, 100000,
         [] { return tr("Y axis maximum"); }},
        {&zAxisMin, "zAxisMin", [] { return tr("zAxis Min."); }, 0,
         [] { return tr("Z axis minimum"); }},
        {&zAxisMax, "zAxisMax", [] { return tr("zAxis Max."); }, 100000,
         [] { return tr("Z axis maximum"); }},
    };
    const Axis right[] = {
        {&rxAxisMin, "rxAxisMin", [] { return tr("rxAxis Min."); }, 0,
         [] { return tr("X rotation axis minimum"); }},
        {&rxAxisMax, "rxAxisMax", [] { return tr("rxAxis Max."); }, 100000,
         [] { return tr("X rotation axis maximum"); }},
        {&ryAxisMin, "ryAxisMin", [] { return tr("ryAxis Min."); }, 0,
         [] { return tr("Y rotation axis minimum"); }},
        {&ryAxisMax, "ryAxisMax", [] { return tr("ryAxis Max."); }, 100000,
         [] { return tr("Y rotation axis maximum"); }},
        {&rzAxisMin, "rzAxisMin", [] { return tr("rzAxis Min."); }, 0,
         [] { return tr("Z rotation axis minimum"); }},
        {&rzAxisMax, "rzAxisMax", [] { return tr("rzAxis Max."); }, 100000,
         [] { return tr("Z rotation axis maximum"); }},
    };
    // Row by row, each edit is created, stored into its member through the pointer and captioned.
    // The plain axis goes in columns 0 and 1, the rotation axis in columns 2 and 3. All twelve
    // edits carry the whole qint32 range.
    for (int row = 0; row < 6; ++row) {
        *left[row].edit = spinEdit(texts_, 0, 1, left[row].initial, left[row].name,
                                   carriedRange<qint32>(), left[row].spokenName, GroupJoystick);
        *right[row].edit = spinEdit(texts_, 0, 1, right[row].initial, right[row].name,
                                    carriedRange<qint32>(), right[row].spokenName, GroupJoystick);
        addField(texts_, grid, row, 0, left[row].caption, *left[row].edit);
        addField(texts_, grid, row, 2, right[row].caption, *right[row].edit);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 16);
    return GroupJoystick;
}

// Applied once after building, so the boxes keep kEncoderCheckWidth whatever length their texts
// have in a language.
void HardwarePage::applyFixedWidths() {
    for (QCheckBox* box : {chkReverseEncoder, chkUseZ, chkAbsEncoder})
        box->setFixedWidth(kEncoderCheckWidth);
}

// ---- editors ---------------------------------------------------------------------------------

namespace {

// A control whose value its record field may not carry: what is wrong, and the allowed values.
struct ControlFault {
    QWidget* control;
    QString problem;  // "motor.PPR: 0 is out of range (1 to 1000000)"
    QString allowed;  // "1 to 1000000"
};

// fieldRange gives an optional. A record or field it does not know falls back to a
// default-constructed FieldRange rather than throwing.
FieldRange rangeOf(const char* record, const char* field) {
    return fieldRange(QLatin1String(record), QLatin1String(field)).value_or(FieldRange{});
}

// A spin edit of an integer field is sent truncated toward zero, one of a float field as the
// nearest float: that is the value the range is held to. The message shows the value as typed.
void checkSpin(std::vector<ControlFault>& faults, DecimalSpinEdit* edit, const char* record,
               const char* field, bool whole) {
    // For a whole field, 1.9 is checked as 1 and 0.7 as 0. For a float field, the double is
    // rounded to float first, so a value a float cannot hold exactly is checked as it will go out.
    // The fault names record.field, the typed text, the range and the control it belongs to.
    const FieldRange range = rangeOf(record, field);
    const double value = edit->value();
    const double sent = whole ? std::trunc(value) : static_cast<double>(nearestFloat(value));
    if (range.contains(sent))
        return;
    const RangeFault fault{QLatin1String(record) + QLatin1Char('.') + QLatin1String(field),
                           numberText(value), range};
    faults.push_back({edit, fault.shownText(), shownRangeText(range)});
}

// A list shows no entry when the base sent a value outside it; that value is not sent back.
void checkList(std::vector<ControlFault>& faults, QComboBox* list, const char* field) {
    // Any selected entry passes, because its index is taken as a valid value. Only the empty
    // selection that showIndex leaves for an out-of-list byte is a fault, reported with the
    // field's range from the motor record.
    if (list->currentIndex() >= 0)
        return;
    const FieldRange range = rangeOf(kMotorRecord, field);
    faults.push_back({list,
                      HardwarePage::tr("motor.%1: no entry is selected (%2)")
                          .arg(QLatin1String(field), shownRangeText(range)),
                      shownRangeText(range)});
}

// The order of these checks decides which fault throwFirst reports. The names passed are the
// record's field names, which differ from some control names, such as pidMode for PIDMode.
std::vector<ControlFault> motorFaults(const HardwarePage& page) {
    std::vector<ControlFault> faults;
    checkList(faults, page.pwmMode, "pwmMode");
    checkList(faults, page.pwmFreq, "pwmFreq");
    checkSpin(faults, page.PPR, kMotorRecord, "PPR", true);
    checkList(faults, page.PIDMode, "pidMode");
    checkList(faults, page.controllerDirection, "ctrlDirection");
    checkSpin(faults, page.edtKp, kMotorRecord, "Kp", false);
    checkSpin(faults, page.edtKi, kMotorRecord, "Ki", false);
    checkSpin(faults, page.edtKd, kMotorRecord, "Kd", false);
    checkSpin(faults, page.edtSampleTime, kMotorRecord, "sampleTime", true);
    return faults;
}

std::vector<ControlFault> joystickFaults(const HardwarePage& page) {
    std::vector<ControlFault> faults;
    // Each axis edit is paired with its field in the joystick record; every one of them is a
    // whole-number field.
    const std::pair<DecimalSpinEdit*, const char*> axes[] = {
        {page.xAxisMin, "xMin"},   {page.xAxisMax, "xMax"},   {page.yAxisMin, "yMin"},
        {page.yAxisMax, "yMax"},   {page.zAxisMin, "zMin"},   {page.zAxisMax, "zMax"},
        {page.rxAxisMin, "rxMin"}, {page.rxAxisMax, "rxMax"}, {page.ryAxisMin, "ryMin"},
        {page.ryAxisMax, "ryMax"}, {page.rzAxisMin, "rzMin"}, {page.rzAxisMax, "rzMax"}};
    for (const auto& [edit, field] : axes)
        checkSpin(faults, edit, kJoystickRecord, field, true);
    return faults;
}

// Only the first fault is thrown. The rest stay visible through the marks that markRanges sets.
void throwFirst(const std::vector<ControlFault>& faults) {
    if (!faults.empty())
        throw KarvoError(faults.front().problem);
}

// Every ranged control marked or unmarked by what it holds now.
void markRanges(const HardwarePage& page) {
    // Motor faults come before joystick ones, and a control takes the first fault found for it.
    std::vector<ControlFault> faults = motorFaults(page);
    const std::vector<ControlFault> joystick = joystickFaults(page);
    faults.insert(faults.end(), joystick.begin(), joystick.end());
    // The check boxes have no range and are never marked. Every control listed here is cleared
    // when it has no fault, so a mark disappears as soon as the value is corrected.
    const QList<QWidget*> controls{page.pwmMode,
                                   page.pwmFreq,
                                   page.PPR,
                                   page.PIDMode,
                                   page.controllerDirection,
                                   page.edtKp,
                                   page.edtKi,
                                   page.edtKd,
                                   page.edtSampleTime,
                                   page.xAxisMin,
                                   page.xAxisMax,
                                   page.yAxisMin,
                                   page.yAxisMax,
                                   page.zAxisMin,
                                   page.zAxisMax,
                                   page.rxAxisMin,
                                   page.rxAxisMax,
                                   page.ryAxisMin,
                                   page.ryAxisMax,
                                   page.rzAxisMin,
                                   page.rzAxisMax};
    for (QWidget* control : controls) {
        const auto fault = std::find_if(faults.begin(), faults.end(),
                                        [control](const auto& f) { return f.control == control; });
        if (fault == faults.end())
            RangeMark::set(control, QString(), QString());
        else
            RangeMark::set(control, fault->problem, fault->allowed);
    }
}

}  // namespace

namespace {

void watchRanges(HardwarePage& page) {
    // findChildren searches the whole tree below the page, so every DecimalSpinEdit of the page is
    // watched, whichever group holds it. The page is the connection's context, so these lambdas,
    // which hold it by reference, are dropped when the page is destroyed.
    for (DecimalSpinEdit* edit : page.findChildren<DecimalSpinEdit*>())
        QObject::connect(edit, &DecimalSpinEdit::valueChanged, &page,
                         [&page] { markRanges(page); });
    // Only the four lists are watched; the check boxes have no range to mark.
    for (QComboBox* list : {page.pwmMode, page.pwmFreq, page.PIDMode, page.controllerDirection})
        QObject::connect(list, &QComboBox::currentIndexChanged, &page,
                         [&page] { markRanges(page); });
}

}  // namespace

TJoystickConfig HardwarePage::joystickConfig() const {
    // "Apply" sends the joystick record first: a motor control it may not send stops it here
    // already, so that nothing of the page goes out.
    throwFirst(joystickFaults(*this));
    throwFirst(motorFaults(*this));
    TJoystickConfig record;
    record.xMin = truncateToI32(xAxisMin->value());
    record.xMax = truncateToI32(xAxisMax->value());
    record.yMin = truncateToI32(yAxisMin->value());
    record.yMax = truncateToI32(yAxisMax->value());
    record.zMin = truncateToI32(zAxisMin->value());
    record.zMax = truncateToI32(zAxisMax->value());
    record.rxMin = truncateToI32(rxAxisMin->value());
    record.rxMax = truncateToI32(rxAxisMax->value());
    record.ryMin = truncateToI32(ryAxisMin->value());
    record.ryMax = truncateToI32(ryAxisMax->value());
    record.rzMin = truncateToI32(rzAxisMin->value());
    record.rzMax = truncateToI32(rzAxisMax->value());
    return requireInRange(record);
}

TMotorConfig HardwarePage::motorConfig() const {
    // Only motor faults stop this record; the joystick controls are not checked here.
    throwFirst(motorFaults(*this));
    TMotorConfig record;
    // pwmMode goes through PwmModeFromIndex, while the other lists are sent as their index byte.
    record.pwmMode = PwmModeFromIndex(pwmMode->currentIndex());
    record.pwmFreq = indexByte(pwmFreq);
    record.absEncoder = chkAbsEncoder->isChecked();
    record.zIndex = chkUseZ->isChecked();
    record.reverseEncoder = chkReverseEncoder->isChecked();
    record.PPR = truncateToU32(PPR->value());
    record.pidMode = indexByte(PIDMode);
    record.ctrlDirection = indexByte(controllerDirection);
    record.Kp = nearestFloat(edtKp->value());
    record.Ki = nearestFloat(edtKi->value());
    record.Kd = nearestFloat(edtKd->value());
    record.sampleTime = truncateToU32(edtSampleTime->value());
    return requireInRange(record);
}

void HardwarePage::showJoystickConfig(const TJoystickConfig& record) {
    // Each setValue may fire valueChanged and, with it, a full markRanges. The call at the end
    // marks every control once more with all values in place.
    xAxisMin->setValue(record.xMin);
    xAxisMax->setValue(record.xMax);
    yAxisMin->setValue(record.yMin);
    yAxisMax->setValue(record.yMax);
    zAxisMin->setValue(record.zMin);
    zAxisMax->setValue(record.zMax);
    rxAxisMin->setValue(record.rxMin);
    rxAxisMax->setValue(record.rxMax);
    ryAxisMin->setValue(record.ryMin);
    ryAxisMax->setValue(record.ryMax);
    rzAxisMin->setValue(record.rzMin);
    rzAxisMax->setValue(record.rzMax);
    markRanges(*this);
}

void HardwarePage::showMotorConfig(const TMotorConfig& record) {
    // A byte outside a list leaves that list with no entry selected, which markRanges then marks.
    showIndex(pwmMode, record.pwmMode);
    showIndex(pwmFreq, record.pwmFreq);
    chkAbsEncoder->setChecked(record.absEncoder);
    chkUseZ->setChecked(record.zIndex);
    chkReverseEncoder->setChecked(record.reverseEncoder);
    // The unsigned fields convert to double without loss, since a double holds every 32-bit
    // integer; the float gains widen exactly.
    PPR->setValue(static_cast<double>(record.PPR));
    showIndex(PIDMode, record.pidMode);
    showIndex(controllerDirection, record.ctrlDirection);
    edtKp->setValue(static_cast<double>(record.Kp));
    edtKi->setValue(static_cast<double>(record.Ki));
    edtKd->setValue(static_cast<double>(record.Kd));
    edtSampleTime->setValue(static_cast<double>(record.sampleTime));
    markRanges(*this);
}

}  // namespace karvo
