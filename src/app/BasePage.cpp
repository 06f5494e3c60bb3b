/*
 * Builds the wheel base settings page and moves whole records between its controls and the wheel
 * base records. The left column holds steering, force and filter; the middle holds game effects;
 * the right holds user effects; and a bottom bar holds Apply, the info panel and profiles. The
 * constructor runs the builders in order, then collectFieldEditors keys each control as
 * "wheelBase.field" or "userEffect.field" and connects it to edited(). wheelBaseConfig and
 * userEffectConfig read the controls into records, and the show methods write records back,
 * clamped to each slider's range. Captions live in texts_ as lambdas, so retranslate can rebuild
 * them and then realign the caption columns.
 */
#include "BasePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CheckGroupBox.h"
#include "EditorConversions.h"
#include "FieldRanges.h"
#include "KarvoError.h"
#include "PageBuilders.h"
#include "RangeMark.h"
#include "ScrollingTextPanel.h"
#include "TrackSlider.h"
#include "WindowFieldText.h"

// The built-in picture of the info panel lives in the application's resources; a static library
// must register them explicitly.
static void registerAppResources() {
    // The resource macro is used outside namespace karvo because it may not be used inside one.
    // The constructor calls this before buildBottomBar loads the info panel's picture from the
    // resources.
    Q_INIT_RESOURCE(app);
}

namespace karvo {

namespace {

// A fixed width keeps a read-out from resizing as its number gains digits, so the sliders beside
// it keep their length.
constexpr int kValueWidth = 44;  // room for "10000" beside a slider
constexpr int kRowSpacing = 2;

// Installs the grid as the owner's layout. Column 0 holds the caption, column 1 the slider and
// column 2 the read-out; only column 1 stretches, so extra width goes to the sliders.
QGridLayout* sliderGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(8, 1, 8, 3);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(kRowSpacing);
    grid->setColumnStretch(1, 1);
    return grid;
}

// A label, the slider and a read-out of its position, in one row of a grid.
TrackSlider* addSliderRow(Retranslator& texts, QGridLayout* grid, const Text& caption,
                          const char* name, int minimum, int maximum, int value,
                          const Text& spokenName, const QString& unit = QString()) {
    // The grid was created on its owner, so parentWidget is the group box, and every widget of the
    // row is made its child. Taking rowCount appends each new row below the earlier ones.
    QWidget* owner = grid->parentWidget();
    const int row = grid->rowCount();
    auto* slider =
        spoken(texts, named(new TrackSlider(minimum, maximum, value, owner), name), spokenName);
    auto* label = karvo::label(texts, caption, owner);
    label->setBuddy(slider);
    // The read-out's name is the slider's with "Value" appended, e.g. "sStopForce" gives
    // "sStopForceValue"; buildForce looks up the max force read-out by that name.
    auto* readout = named(new QLabel(QString::number(value) + unit, owner),
                          (QByteArray(name) + "Value").constData());
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout->setFixedWidth(kValueWidth);
    // The unit is captured by value and appended on each move, e.g. position 30 with unit "%"
    // reads "30%". The read-out is the connection's context, so the connection ends with it.
    QObject::connect(slider, &QSlider::valueChanged, readout, [readout, unit](int position) {
        readout->setText(QString::number(position) + unit);
    });
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(readout, row, 2);
    return slider;
}

// A slider row for a record field: its range and the unit of its read-out are the field table's
// (a gain goes 0 to 100 and reads "30%").
TrackSlider* addFieldRow(Retranslator& texts, QGridLayout* grid, const Text& caption,
                         const char* name, const char* record, const char* field, int value,
                         const Text& spokenName) {
    // When the field table has no range for the field, a default-constructed WindowRange is used
    // instead.
    const WindowRange range =
        windowSliderRange(QLatin1String(record), QLatin1String(field)).value_or(WindowRange{});
    return addSliderRow(texts, grid, caption, name, range.min, range.max, value, spokenName,
                        windowUnit(QLatin1String(record), QLatin1String(field)));
}

// The slider position goes into the record unscaled; only the gain sliders pass through a
// conversion.
quint16 plain(const QSlider* slider) {
    return static_cast<quint16>(slider->value());
}

// Gain sliders show the table's unit, while the record holds the wire value from gainToWire.
// showGain undoes this with gainFromWire, so the two must stay paired.
quint16 gain(const QSlider* slider) {
    return gainToWire(slider->value());
}

// The value is clamped to the slider's own range first, so a record value outside it lands on the
// nearest end.
void showPlain(QSlider* slider, quint16 value) {
    slider->setValue(clampToRange(value, slider->minimum(), slider->maximum()));
}

void showGain(QSlider* slider, quint16 value) {
    slider->setValue(clampToRange(gainFromWire(value), slider->minimum(), slider->maximum()));
}

// Marks the Q factor and peak gain texts whenever they hold what "Apply" would refuse.
void watchNumberTexts(BasePage& page);

// Gives the caption columns of groups stacked in one page column the same width, so that their
// sliders start at the same place.
void alignCaptionColumns(const QList<QWidget*>& groups) {
    // Groups without a grid layout are skipped. Only column 0 items that are QLabels count toward
    // the width: the steering group's button row sits at column 0 as a layout, so its widget() is
    // null and it is left out.
    QList<QGridLayout*> grids;
    int widest = 0;
    for (QWidget* group : groups) {
        auto* grid = qobject_cast<QGridLayout*>(group->layout());
        if (grid == nullptr)
            continue;
        grids << grid;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            if (item != nullptr && qobject_cast<QLabel*>(item->widget()) != nullptr)
                widest = qMax(widest, item->sizeHint().width());
        }
    }
    // Every grid gets the widest caption as the minimum width of column 0; captions 60 and 75
    // pixels wide both get 75.
    for (QGridLayout* grid : grids)
        grid->setColumnMinimumWidth(0, widest);
}

}  // namespace

BasePage::BasePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sTabSheet1"));
    // Registered before the builders run, because buildBottomBar loads the info panel's picture
    // from the resources.
    registerAppResources();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(noBasePanel = new NoBasePanel(this));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    // Extra height is shared by the rows of the groups, so that every column spaces its rows
    // alike: each group stretches by its number of rows.
    left->addWidget(buildSteering(), 2);
    // Each stretch is the group's row count: steering has 2 grid rows, force has 3 slider rows,
    // and filter has 4 sliders plus 3 fields, giving 7.
    left->addWidget(buildForce(), 3);
    left->addWidget(buildFilter(), 7);
    // The game effects need the least room across; the steering row the most.
    columns->addLayout(left, 6);
    columns->addWidget(buildGameEffects(), 5);
    columns->addWidget(buildUserEffects(), 6);
    page->addLayout(columns, 1);
    page->addWidget(buildBottomBar());

    // This needs every control pointer, which the builders above set, so it must come after them.
    // The captions are aligned only once all groups hold their text.
    collectFieldEditors();
    alignCaptions();

    // Tab follows the screen: down the left column, then the middle, then the right, then the
    // bottom bar; across a row from left to right ("-", the angle, "+").
    chainTabOrder({btnDecWheel,
                   sMaxAngle,
                   btnIncWheel,
                   btnCenterize,
                   btnCalibrate,
                   sStopForce,
                   sMinForce,
                   sMaxForce,
                   sOverallFilter,
                   sDamperFilter,
                   sInertiaFilter,
                   sFrictionFilter,
                   sComboBox1,
                   edtQFactor,
                   edtPeakGain,
                   chkEnableTelemetry,
                   sOverall,
                   sConstantGain,
                   sRampGain,
                   sSpringGain,
                   sDamperGain,
                   sInertiaGain,
                   sFrictionGain,
                   sSquareGain,
                   sTriangleGain,
                   sSineGain,
                   sSawtoothUpGain,
                   sSawtoothDownGain,
                   GroupUserDamper,
                   userDamperForce,
                   userDamperGain,
                   GroupUserFriction,
                   userFrictionForce,
                   userFrictionGain,
                   GroupUserInertia,
                   userInertiaForce,
                   userInertiaGain,
                   GroupUserSpring,
                   userSpringForce,
                   userSpringGain,
                   userEffectOffset,
                   userEffectGain,
                   userEffectSaturation,
                   userEffectCoefficient,
                   btnApply,
                   cProfiles,
                   btnLoadProfile,
                   btnSaveProfile});
    // Connected last, once both line edits exist. From here on, every text change re-marks its
    // field.
    watchNumberTexts(*this);
}

BasePage::~BasePage() = default;

// The left column's groups share one caption width, and the user effect groups share another. The
// game effects group stands alone in its column and is not aligned.
void BasePage::alignCaptions() {
    alignCaptionColumns({GroupBasic, GroupForce, GroupFilter});
    alignCaptionColumns(
        {GroupUserDamper, GroupUserFriction, GroupUserInertia, GroupUserSpring, GroupUserEffect});
}

// New translations change the caption widths, so the columns are aligned again after the texts are
// replaced.
void BasePage::retranslate() {
    texts_.retranslate();
    alignCaptions();
}

void BasePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Row 0 holds the caption, then "-", the slider and "+" in one layout, then the read-out. Row 1
// holds the two action buttons, pushed right by a stretch across all three columns.
QWidget* BasePage::buildSteering() {
    GroupBasic = group(
        texts_, [] { return tr("Steering"); }, "GroupBasic", this);
    auto* grid = new QGridLayout(GroupBasic);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);

    // The angle range and its unit come from the field table; the slider starts at the range's
    // minimum until a record is shown.
    const QString angle = QLatin1String(kWheelBaseRecord);
    const WindowRange angles =
        windowSliderRange(angle, QStringLiteral("steeringAngle")).value_or(WindowRange{});
    const QString degrees = windowUnit(angle, QStringLiteral("steeringAngle"));
    sMaxAngle = spoken(
        texts_, named(new TrackSlider(angles.min, angles.max, angles.min, GroupBasic), "sMaxAngle"),
        [] { return tr("Maximum steering angle"); },
        [] { return tr("Degrees of wheel rotation, lock to lock"); });
    sMaxAngle->setFilled(true);
    btnDecWheel = spoken(texts_, button(QStringLiteral("-"), "btnDecWheel", GroupBasic),
                         [] { return tr("Decrease maximum steering angle"); });
    btnIncWheel = spoken(texts_, button(QStringLiteral("+"), "btnIncWheel", GroupBasic),
                         [] { return tr("Increase maximum steering angle"); });
    tipped(texts_, btnDecWheel,
           [] { return tr("Decrease the maximum steering angle by one degree"); });
    tipped(texts_, btnIncWheel,
           [] { return tr("Increase the maximum steering angle by one degree"); });
    // Both "+" and "-" get the same small fixed size, so the slider takes the rest of the row.
    for (QPushButton* small : {btnDecWheel, btnIncWheel})
        small->setFixedSize(24, 22);
    auto* label = karvo::label(
        texts_, [] { return tr("Max &Angle"); }, GroupBasic);
    label->setBuddy(sMaxAngle);
    auto* readout =
        named(new QLabel(QString::number(sMaxAngle->value()), GroupBasic), "sMaxAngleValue");
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout->setFixedWidth(kValueWidth);
    // Unlike addSliderRow, this read-out carries the table's degree unit after the number.
    connect(sMaxAngle, &QSlider::valueChanged, readout, [readout, degrees](int position) {
        readout->setText(QString::number(position) + degrees);
    });
    // The read-out was created with the bare number, and valueChanged has not fired yet, so the
    // unit is added here.
    readout->setText(QString::number(sMaxAngle->value()) + degrees);

    auto* angleRow = new QHBoxLayout;
    angleRow->setSpacing(4);
    angleRow->addWidget(btnDecWheel);
    angleRow->addWidget(sMaxAngle, 1);
    angleRow->addWidget(btnIncWheel);
    grid->addWidget(label, 0, 0);
    grid->addLayout(angleRow, 0, 1);
    grid->addWidget(readout, 0, 2);

    btnCenterize = spoken(
        texts_,
        button(
            texts_, [] { return tr("Centerize"); }, "btnCenterize", GroupBasic),
        [] { return tr("Centerize"); },
        [] { return tr("Makes the wheel's present position its centre"); });
    btnCalibrate = spoken(
        texts_,
        button(
            texts_, [] { return tr("Calibrate"); }, "btnCalibrate", GroupBasic),
        [] { return tr("Calibrate"); }, [] { return tr("Starts the wheel base's calibration"); });
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(btnCenterize);
    actions->addWidget(btnCalibrate);
    // The button row spans all three columns, so its stretch can push the buttons to the right
    // edge.
    grid->addLayout(actions, 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return GroupBasic;
}

// Stop and min force take their ranges from the field table; max force uses a fixed 0 to 10000
// range that is not looked up.
QWidget* BasePage::buildForce() {
    GroupForce = group(
        texts_, [] { return tr("Force Settings"); }, "GroupForce", this);
    QGridLayout* grid = sliderGrid(GroupForce);
    sStopForce = addFieldRow(
        texts_, grid, [] { return tr("S&top Force"); }, "sStopForce", kWheelBaseRecord, "stopForce",
        1500, [] { return tr("Stop force"); });
    sMinForce = addFieldRow(
        texts_, grid, [] { return tr("M&in Force"); }, "sMinForce", kWheelBaseRecord, "minForce", 0,
        [] { return tr("Minimum force"); });
    sMaxForce = addSliderRow(
        texts_, grid, [] { return tr("Max Force"); }, "sMaxForce", 0, 10000, 10000,
        [] { return tr("Maximum force"); });
    // Shown as the firmware's fixed maximum; nothing reads or writes it.
    sMaxForce->setEnabled(false);
    // This lookup relies on the name addSliderRow builds ("sMaxForce" plus "Value"), so the two
    // names must change together. Disabling the read-out greys it like its slider.
    GroupForce->findChild<QLabel*>(QStringLiteral("sMaxForceValue"))->setEnabled(false);
    return GroupForce;
}

QWidget* BasePage::buildFilter() {
    GroupFilter = group(
        texts_, [] { return tr("Advanced Filter"); }, "GroupFilter", this);
    QGridLayout* grid = sliderGrid(GroupFilter);
    sOverallFilter = addFieldRow(
        texts_, grid, [] { return tr("&Overall"); }, "sOverallFilter", kWheelBaseRecord,
        "overAllFilter", 0, [] { return tr("Overall filter"); });
    sDamperFilter = addFieldRow(
        texts_, grid, [] { return tr("Damper"); }, "sDamperFilter", kWheelBaseRecord,
        "damperFilter", 200, [] { return tr("Damper filter"); });
    sInertiaFilter = addFieldRow(
        texts_, grid, [] { return tr("Inertia"); }, "sInertiaFilter", kWheelBaseRecord,
        "inertiaFilter", 200, [] { return tr("Inertia filter"); });
    sFrictionFilter = addFieldRow(
        texts_, grid, [] { return tr("Friction"); }, "sFrictionFilter", kWheelBaseRecord,
        "frictionFilter", 200, [] { return tr("Friction filter"); });

    // The frequency entries are fixed texts and are not passed to the translator.
    sComboBox1 =
        dropDown({QStringLiteral("1 kHz"), QStringLiteral("720 Hz"), QStringLiteral("360 Hz"),
                  QStringLiteral("180 Hz"), QStringLiteral("90 Hz"), QStringLiteral("60 Hz")},
                 0, "sComboBox1", GroupFilter);
    sComboBox1->setEnabled(false);  // fixed in the firmware; nothing reads it
    spoken(texts_, sComboBox1, [] { return tr("FFB frequency"); });
    edtQFactor =
        spoken(texts_, named(new QLineEdit(QStringLiteral("0.7071"), GroupFilter), "edtQFactor"),
               [] { return tr("Filter Q factor"); });
    edtPeakGain =
        spoken(texts_, named(new QLineEdit(QStringLiteral("0"), GroupFilter), "edtPeakGain"),
               [] { return tr("Filter peak gain"); });
    // Both number texts are right-aligned and kept narrow, since they hold short numbers.
    for (QLineEdit* edit : {edtQFactor, edtPeakGain}) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setMaximumWidth(110);
    }

    // Taken after the four slider rows, so the frequency, Q factor and peak gain rows follow them.
    const int row = grid->rowCount();
    const QList<QPair<Text, QWidget*>> fields = {{[] { return tr("FFB Frequency"); }, sComboBox1},
                                                 {[] { return tr("&Q Factor"); }, edtQFactor},
                                                 {[] { return tr("Pea&k Gain"); }, edtPeakGain}};
    for (int i = 0; i < fields.size(); ++i) {
        auto* label = karvo::label(texts_, fields[i].first, GroupFilter);
        label->setBuddy(fields[i].second);
        // Each caption takes its field's enabled state, so the disabled frequency's caption is
        // greyed too.
        label->setEnabled(fields[i].second->isEnabled());
        grid->addWidget(label, row + i, 0);
        // The field spans the slider and read-out columns but is aligned left, so it keeps its own
        // width instead of stretching.
        grid->addWidget(fields[i].second, row + i, 1, 1, 2, Qt::AlignLeft);
    }
    sComboBox1->setMinimumWidth(110);
    return GroupFilter;
}

// Row 0 is the telemetry check box across all three columns, with a minimum height of 24. The
// twelve gain sliders follow it, each appended by addFieldRow.
QWidget* BasePage::buildGameEffects() {
    GroupGameEffects = group(
        texts_, [] { return tr("Game Effects"); }, "GroupGameEffects", this);
    QGridLayout* grid = sliderGrid(GroupGameEffects);
    chkEnableTelemetry =
        texted(texts_, named(new QCheckBox(GroupGameEffects), "chkEnableTelemetry"),
               &QCheckBox::setText, [] { return tr("Enable Te&lemetry"); });
    spoken(texts_, chkEnableTelemetry, [] { return tr("Enable telemetry"); });
    grid->addWidget(chkEnableTelemetry, 0, 0, 1, 3);
    grid->setRowMinimumHeight(0, 24);
    // Named with "game" in front: the user effects below have gains of the same names.
    sOverall = addFieldRow(
        texts_, grid, [] { return tr("O&verall"); }, "sOverall", kWheelBaseRecord, "totalForceGain",
        30, [] { return tr("Game overall gain"); });
    sConstantGain = addFieldRow(
        texts_, grid, [] { return tr("Constant Gain"); }, "sConstantGain", kWheelBaseRecord,
        "constantGain", 100, [] { return tr("Game constant gain"); });
    sRampGain = addFieldRow(
        texts_, grid, [] { return tr("Ramp Gain"); }, "sRampGain", kWheelBaseRecord, "rampGain",
        100, [] { return tr("Game ramp gain"); });
    sSpringGain = addFieldRow(
        texts_, grid, [] { return tr("Spring Gain"); }, "sSpringGain", kWheelBaseRecord,
        "springGain", 100, [] { return tr("Game spring gain"); });
    sDamperGain = addFieldRow(
        texts_, grid, [] { return tr("Damper Gain"); }, "sDamperGain", kWheelBaseRecord,
        "damperGain", 100, [] { return tr("Game damper gain"); });
    sInertiaGain = addFieldRow(
        texts_, grid, [] { return tr("Inertia Gain"); }, "sInertiaGain", kWheelBaseRecord,
        "inertiaGain", 100, [] { return tr("Game inertia gain"); });
    sFrictionGain = addFieldRow(
        texts_, grid, [] { return tr("Friction Gain"); }, "sFrictionGain", kWheelBaseRecord,
        "frictionGain", 100, [] { return tr("Game friction gain"); });
    sSquareGain = addFieldRow(
        texts_, grid, [] { return tr("Square Gain"); }, "sSquareGain", kWheelBaseRecord,
        "squareGain", 100, [] { return tr("Game square gain"); });
    sTriangleGain = addFieldRow(
        texts_, grid, [] { return tr("Triangle Gain"); }, "sTriangleGain", kWheelBaseRecord,
        "triangleGain", 100, [] { return tr("Game triangle gain"); });
    sSineGain = addFieldRow(
        texts_, grid, [] { return tr("Sine Gain"); }, "sSineGain", kWheelBaseRecord, "sineGain",
        100, [] { return tr("Game sine gain"); });
    sSawtoothUpGain = addFieldRow(
        texts_, grid, [] { return tr("Sawtooth Up"); }, "sSawtoothUpGain", kWheelBaseRecord,
        "sawtoothUpGain", 100, [] { return tr("Game sawtooth up gain"); });
    sSawtoothDownGain = addFieldRow(
        texts_, grid, [] { return tr("Sawtooth Down"); }, "sSawtoothDownGain", kWheelBaseRecord,
        "sawtoothDownGain", 100, [] { return tr("Game sawtooth down gain"); });
    return GroupGameEffects;
}

// A table of four entries drives the damper, friction, inertia and spring boxes. Each entry names
// its box, its two sliders and their fields in the user effect record, and gives pointers to the
// members the loop fills in.
QWidget* BasePage::buildUserEffects() {
    GroupUserEffects = group(
        texts_, [] { return tr("User Effects"); }, "GroupUserEffects", this);
    auto* column = new QVBoxLayout(GroupUserEffects);
    column->setContentsMargins(6, 1, 6, 3);
    column->setSpacing(3);

    struct Pair {
        CheckGroupBox** box;
        const char* boxName;
        Text caption;
        TrackSlider** force;
        const char* forceName;
        TrackSlider** gain;
        const char* gainName;
        const char* forceField;  // the user effect record's fields
        const char* gainField;
    };
    const Pair pairs[] = {
        {&GroupUserDamper, "GroupUserDamper", [] { return tr("Damper"); }, &userDamperForce,
         "userDamperForce", &userDamperGain, "userDamperGain", "damperForce", "damperGain"},
        {&GroupUserFriction, "GroupUserFriction", [] { return tr("Friction"); }, &userFrictionForce,
         "userFrictionForce", &userFrictionGain, "userFrictionGain", "frictionForce",
         "frictionGain"},
        {&GroupUserInertia, "GroupUserInertia", [] { return tr("Inertia"); }, &userInertiaForce,
         "userInertiaForce", &userInertiaGain, "userInertiaGain", "inertiaForce", "inertiaGain"},
        {&GroupUserSpring, "GroupUserSpring", [] { return tr("Spring"); }, &userSpringForce,
         "userSpringForce", &userSpringGain, "userSpringGain", "springForce", "springGain"},
    };
    for (const Pair& pair : pairs) {
        // The caption lambda is copied into the spoken-name lambdas, so names such as "Damper
        // force" follow the language too.
        const Text caption = pair.caption;
        auto* box =
            texted(texts_, named(new CheckGroupBox(QString(), GroupUserEffects), pair.boxName),
                   &CheckGroupBox::setTitle, caption);
        spoken(texts_, box, [caption] { return tr("%1 effect").arg(caption()); });
        // Each effect starts enabled until a record sets its check state.
        box->setChecked(true);
        QGridLayout* grid = sliderGrid(box);
        *pair.force = addFieldRow(
            texts_, grid, [] { return tr("Force"); }, pair.forceName, kUserEffectRecord,
            pair.forceField, 10000, [caption] { return tr("%1 force").arg(caption()); });
        *pair.gain = addFieldRow(
            texts_, grid, [] { return tr("Gain"); }, pair.gainName, kUserEffectRecord,
            pair.gainField, 100, [caption] { return tr("%1 gain").arg(caption()); });
        *pair.box = box;
        // Each box has two slider rows and stretches by 2; the Effect group's four rows stretch by
        // 4 below.
        column->addWidget(box, 2);
    }

    // The Effect group is nested inside the user effects group and laid out in the same column.
    GroupUserEffect = group(
        texts_, [] { return tr("Effect"); }, "GroupUserEffect", GroupUserEffects);
    QGridLayout* grid = sliderGrid(GroupUserEffect);
    // Field names such as "eOffset" must match the field table exactly: addFieldRow looks up their
    // ranges, and collectFieldEditors keys the sliders by the same names.
    userEffectOffset = addFieldRow(
        texts_, grid, [] { return tr("Offset"); }, "userEffectOffset", kUserEffectRecord, "eOffset",
        0, [] { return tr("Effect offset"); });
    userEffectGain = addFieldRow(
        texts_, grid, [] { return tr("Gain"); }, "userEffectGain", kUserEffectRecord, "eGain",
        10000, [] { return tr("Effect gain"); });
    userEffectSaturation = addFieldRow(
        texts_, grid, [] { return tr("Saturation"); }, "userEffectSaturation", kUserEffectRecord,
        "eSaturation", 10000, [] { return tr("Effect saturation"); });
    userEffectCoefficient = addFieldRow(
        texts_, grid, [] { return tr("Coefficient"); }, "userEffectCoefficient", kUserEffectRecord,
        "eCoefficent", 10000, [] { return tr("Effect coefficient"); });
    column->addWidget(GroupUserEffect, 4);
    return GroupUserEffects;
}

QWidget* BasePage::buildBottomBar() {
    // The bar is an untitled group.
    GroupApply = group(QString(), "GroupApply", this);
    auto* bar = new QHBoxLayout(GroupApply);
    bar->setContentsMargins(8, 3, 8, 4);
    bar->setSpacing(10);

    btnApply = spoken(texts_,
                      button(
                          texts_, [] { return tr("Apply"); }, "btnApply", GroupApply),
                      [] { return tr("Apply"); });
    btnApply->setMinimumSize(96, 30);
    giveApplyShortcut(texts_, btnApply,
                      [] { return tr("Send the settings of this page to the wheel base"); });
    // Under the button while the page holds changes that the wheel base does not run yet.
    lblDraft = named(label(
                         texts_, [] { return tr("Not applied yet"); }, GroupApply),
                     "lblDraft");
    lblDraft->setAlignment(Qt::AlignHCenter);
    lblDraft->hide();
    // Stretches above and below center the button, with the draft label under it, vertically in
    // the bar.
    auto* applyColumn = new QVBoxLayout;
    applyColumn->setSpacing(2);
    applyColumn->addStretch(1);
    applyColumn->addWidget(btnApply);
    applyColumn->addWidget(lblDraft);
    applyColumn->addStretch(1);
    bar->addLayout(applyColumn);

    sGroupBox1 = group(
        texts_, [] { return tr("Info"); }, "sGroupBox1", GroupApply);
    auto* info = new QVBoxLayout(sGroupBox1);
    info->setContentsMargins(3, 1, 3, 2);
    InfoText = spoken(texts_, named(new ScrollingTextPanel(sGroupBox1), "InfoText"),
                      [] { return tr("Info"); });
    InfoText->setLines({QStringLiteral("[title]Karvo Configuration UI"), QString(), QString(),
                        QStringLiteral("[subtitle]Karvo"), QStringLiteral("2020")});
    // This path resolves only because the constructor registered the application's resources
    // before building the bar.
    InfoText->setBackgroundPicture(QImage(QStringLiteral(":/pictures/info_default.png")));
    info->addWidget(InfoText);
    bar->addWidget(sGroupBox1, 1);

    GroupProfiles = group(
        texts_, [] { return tr("&Profiles"); }, "GroupProfiles", GroupApply);
    auto* profiles = new QHBoxLayout(GroupProfiles);
    profiles->setContentsMargins(8, 3, 8, 4);
    profiles->setSpacing(6);
    // The combo box starts with five plain names, which entries() then replaces with translated
    // ones. The lambda builds "Profile 1" to "Profile 5", the same count, so the indices stay the
    // same.
    cProfiles = dropDown(
        {QStringLiteral("Profile 1"), QStringLiteral("Profile 2"), QStringLiteral("Profile 3"),
         QStringLiteral("Profile 4"), QStringLiteral("Profile 5")},
        0, "cProfiles", GroupProfiles);
    cProfiles->setMinimumWidth(100);
    entries(texts_, cProfiles, [] {
        QStringList names;
        for (int number = 1; number <= 5; ++number)
            names << tr("Profile %1").arg(number);
        return names;
    });
    spoken(texts_, cProfiles, [] { return tr("Profile"); });
    btnLoadProfile = spoken(
        texts_,
        button(
            texts_, [] { return tr("Load"); }, "btnLoadProfile", GroupProfiles),
        [] { return tr("Load profile"); },
        [] { return tr("Loads the chosen profile on the wheel base"); });
    btnSaveProfile = spoken(
        texts_,
        button(
            texts_, [] { return tr("Save"); }, "btnSaveProfile", GroupProfiles),
        [] { return tr("Save profile"); },
        [] { return tr("Saves the settings on the wheel base into the chosen profile"); });
    profiles->addWidget(cProfiles);
    profiles->addWidget(btnLoadProfile);
    profiles->addWidget(btnSaveProfile);
    // The profiles group keeps its width and sits centered vertically, while the info panel takes
    // the bar's extra width.
    bar->addWidget(GroupProfiles, 0, Qt::AlignVCenter);
    return GroupApply;
}

// ---- editors ---------------------------------------------------------------------------------

namespace {

// A number text as its record field: parsed with the locale (a text that is no number throws
// the conversion error) and held to the field's range, which a text that reads as infinity or
// beyond the float range never meets. The message shows the text as typed.
float numberField(const QLineEdit* edit, const char* field, const QLocale& locale) {
    // A text that is not a number throws the conversion error here, before the range is checked.
    const float value = parseLocaleFloat(edit->text(), locale);
    const FieldRange range =
        fieldRange(QLatin1String(kWheelBaseRecord), QLatin1String(field)).value_or(FieldRange{});
    // The float is widened to double for FieldRange. When the field has no table entry, a default
    // FieldRange is checked instead.
    if (!range.contains(static_cast<double>(value))) {
        // The fault names the field as record and field joined by a dot. The exception carries
        // both a shown text and a plain text.
        const RangeFault fault{
            QLatin1String(kWheelBaseRecord) + QLatin1Char('.') + QLatin1String(field),
            edit->text().trimmed(), range};
        throw KarvoError(fault.shownText(), fault.text());
    }
    return value;
}

// Uses numberField with the current locale, so the mark follows the same rules Apply does. A valid
// text clears the mark with empty strings; a failing one shows the error and the allowed range.
void markNumberText(QLineEdit* edit, const char* field) {
    const FieldRange range =
        fieldRange(QLatin1String(kWheelBaseRecord), QLatin1String(field)).value_or(FieldRange{});
    try {
        numberField(edit, field, QLocale());
        RangeMark::set(edit, QString(), QString());
    } catch (const KarvoError& error) {
        RangeMark::set(edit, error.message(), shownRangeText(range));
    }
}

// The page is the context of both connections and the lambdas reach the edits through it, so the
// connections end with the page.
void watchNumberTexts(BasePage& page) {
    QObject::connect(page.edtQFactor, &QLineEdit::textChanged, &page,
                     [&page] { markNumberText(page.edtQFactor, "qFactor"); });
    QObject::connect(page.edtPeakGain, &QLineEdit::textChanged, &page,
                     [&page] { markNumberText(page.edtPeakGain, "peakGain"); });
}

}  // namespace

// A bad Q factor or peak gain throws from numberField, so no record is returned. Slider fields go
// in plain or through gainToWire, and the whole record passes through requireInRange before it is
// returned.
TWheelBaseConfig BasePage::wheelBaseConfig(const QLocale& locale) const {
    TWheelBaseConfig record;
    record.steeringAngle = plain(sMaxAngle);
    record.stopForce = plain(sStopForce);
    record.minForce = plain(sMinForce);
    record.overAllFilter = plain(sOverallFilter);
    record.damperFilter = plain(sDamperFilter);
    record.inertiaFilter = plain(sInertiaFilter);
    record.frictionFilter = plain(sFrictionFilter);
    record.qFactor = numberField(edtQFactor, "qFactor", locale);
    record.peakGain = numberField(edtPeakGain, "peakGain", locale);
    record.totalForceGain = gain(sOverall);
    record.constantGain = gain(sConstantGain);
    record.rampGain = gain(sRampGain);
    record.squareGain = gain(sSquareGain);
    record.triangleGain = gain(sTriangleGain);
    record.sineGain = gain(sSineGain);
    record.sawtoothUpGain = gain(sSawtoothUpGain);
    record.sawtoothDownGain = gain(sSawtoothDownGain);
    record.springGain = gain(sSpringGain);
    record.damperGain = gain(sDamperGain);
    record.inertiaGain = gain(sInertiaGain);
    record.frictionGain = gain(sFrictionGain);
    record.enableTelemetryFfb = chkEnableTelemetry->isChecked();
    return requireInRange(record);
}

// The four effect gains pass through gainToWire, but eGain, eSaturation and eCoefficent are read
// plain. showUserEffectConfig shows them the same way, so each read and show must stay paired.
TUserEffectConfig BasePage::userEffectConfig() const {
    TUserEffectConfig record;
    record.damperForce = plain(userDamperForce);
    record.damperGain = gain(userDamperGain);
    record.frictionForce = plain(userFrictionForce);
    record.frictionGain = gain(userFrictionGain);
    record.inertiaForce = plain(userInertiaForce);
    record.inertiaGain = gain(userInertiaGain);
    record.springForce = plain(userSpringForce);
    record.springGain = gain(userSpringGain);
    record.eOffset = plain(userEffectOffset);
    record.eGain = plain(userEffectGain);
    record.eSaturation = plain(userEffectSaturation);
    record.eCoefficent = plain(userEffectCoefficient);
    record.enableDamper = GroupUserDamper->isChecked();
    record.enableInertia = GroupUserInertia->isChecked();
    record.enableFriction = GroupUserFriction->isChecked();
    record.enableSpring = GroupUserSpring->isChecked();
    return requireInRange(record);
}

// Each control whose value changes emits edited() through collectFieldEditors' connections.
// Setting the number texts also re-marks them through watchNumberTexts.
void BasePage::showWheelBaseConfig(const TWheelBaseConfig& record, const QLocale& locale) {
    showPlain(sMaxAngle, record.steeringAngle);
    showPlain(sStopForce, record.stopForce);
    showPlain(sMinForce, record.minForce);
    showPlain(sOverallFilter, record.overAllFilter);
    showPlain(sDamperFilter, record.damperFilter);
    showPlain(sInertiaFilter, record.inertiaFilter);
    showPlain(sFrictionFilter, record.frictionFilter);
    // Written with the given locale to four decimals, e.g. 0.7071 shows as "0,7071" where the
    // decimal mark is a comma. wheelBaseConfig should get the same locale to read it back.
    edtQFactor->setText(formatFourDecimals(record.qFactor, locale));
    edtPeakGain->setText(formatFourDecimals(record.peakGain, locale));
    showGain(sOverall, record.totalForceGain);
    showGain(sConstantGain, record.constantGain);
    showGain(sRampGain, record.rampGain);
    showGain(sSquareGain, record.squareGain);
    showGain(sTriangleGain, record.triangleGain);
    showGain(sSineGain, record.sineGain);
    showGain(sSawtoothUpGain, record.sawtoothUpGain);
    showGain(sSawtoothDownGain, record.sawtoothDownGain);
    showGain(sSpringGain, record.springGain);
    showGain(sDamperGain, record.damperGain);
    showGain(sInertiaGain, record.inertiaGain);
    showGain(sFrictionGain, record.frictionGain);
    chkEnableTelemetry->setChecked(record.enableTelemetryFfb);
}

void BasePage::showUserEffectConfig(const TUserEffectConfig& record) {
    showPlain(userDamperForce, record.damperForce);
    showGain(userDamperGain, record.damperGain);
    showPlain(userFrictionForce, record.frictionForce);
    showGain(userFrictionGain, record.frictionGain);
    showPlain(userInertiaForce, record.inertiaForce);
    showGain(userInertiaGain, record.inertiaGain);
    showPlain(userSpringForce, record.springForce);
    showGain(userSpringGain, record.springGain);
    showPlain(userEffectOffset, record.eOffset);
    showPlain(userEffectGain, record.eGain);
    showPlain(userEffectSaturation, record.eSaturation);
    showPlain(userEffectCoefficient, record.eCoefficent);
    // The check states are set after the sliders, and the four effects are set in a different
    // order than in the record.
    GroupUserDamper->setChecked(record.enableDamper);
    GroupUserInertia->setChecked(record.enableInertia);
    GroupUserFriction->setChecked(record.enableFriction);
    GroupUserSpring->setChecked(record.enableSpring);
}

// The sum is taken in qint64, so a large delta cannot overflow int before clamping. At the
// maximum, +1 returns the maximum unchanged; the return value is what the slider holds afterwards.
int BasePage::nudgeMaxAngle(int delta) {
    sMaxAngle->setValue(clampToRange(sMaxAngle->value() + static_cast<qint64>(delta),
                                     sMaxAngle->minimum(), sMaxAngle->maximum()));
    return sMaxAngle->value();
}

// Keys join "wheelBase." or "userEffect." with the record field's name; editorValues and
// setEditorValue use the same keys. This must run after the builders, because it stores their
// member pointers.
void BasePage::collectFieldEditors() {
    const auto wheelBase = [this](const char* field, QWidget* control) {
        fieldEditors_.insert(QStringLiteral("wheelBase.") + QLatin1String(field), control);
    };
    const auto userEffect = [this](const char* field, QWidget* control) {
        fieldEditors_.insert(QStringLiteral("userEffect.") + QLatin1String(field), control);
    };
    wheelBase("steeringAngle", sMaxAngle);
    wheelBase("stopForce", sStopForce);
    wheelBase("minForce", sMinForce);
    wheelBase("overAllFilter", sOverallFilter);
    wheelBase("damperFilter", sDamperFilter);
    wheelBase("inertiaFilter", sInertiaFilter);
    wheelBase("frictionFilter", sFrictionFilter);
    wheelBase("qFactor", edtQFactor);
    wheelBase("peakGain", edtPeakGain);
    wheelBase("totalForceGain", sOverall);
    wheelBase("constantGain", sConstantGain);
    wheelBase("rampGain", sRampGain);
    wheelBase("squareGain", sSquareGain);
    wheelBase("triangleGain", sTriangleGain);
    wheelBase("sineGain", sSineGain);
    wheelBase("sawtoothUpGain", sSawtoothUpGain);
    wheelBase("sawtoothDownGain", sSawtoothDownGain);
    wheelBase("springGain", sSpringGain);
    wheelBase("damperGain", sDamperGain);
    wheelBase("inertiaGain", sInertiaGain);
    wheelBase("frictionGain", sFrictionGain);
    wheelBase("enableTelemetryFfb", chkEnableTelemetry);
    userEffect("damperForce", userDamperForce);
    userEffect("damperGain", userDamperGain);
    userEffect("frictionForce", userFrictionForce);
    userEffect("frictionGain", userFrictionGain);
    userEffect("inertiaForce", userInertiaForce);
    userEffect("inertiaGain", userInertiaGain);
    userEffect("springForce", userSpringForce);
    userEffect("springGain", userSpringGain);
    userEffect("eOffset", userEffectOffset);
    userEffect("eGain", userEffectGain);
    userEffect("eSaturation", userEffectSaturation);
    userEffect("eCoefficent", userEffectCoefficient);
    userEffect("enableDamper", GroupUserDamper);
    userEffect("enableInertia", GroupUserInertia);
    userEffect("enableFriction", GroupUserFriction);
    userEffect("enableSpring", GroupUserSpring);

    // One lambda serves every control, so any edit emits the same signal with no field attached.
    const auto changed = [this] { emit edited(); };
    // The types are tried in order: slider, line edit, check box, then group box. A control of
    // none of these types is left unconnected.
    for (QWidget* control : std::as_const(fieldEditors_)) {
        if (auto* slider = qobject_cast<QSlider*>(control))
            connect(slider, &QSlider::valueChanged, this, changed);
        else if (auto* text = qobject_cast<QLineEdit*>(control))
            connect(text, &QLineEdit::textChanged, this, changed);
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            connect(check, &QCheckBox::toggled, this, changed);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            connect(box, &QGroupBox::toggled, this, changed);
    }
}

// Sliders give their int position, line edits their raw unparsed text, and check boxes and group
// boxes their checked state, all under the same keys.
QHash<QString, QVariant> BasePage::editorValues() const {
    QHash<QString, QVariant> values;
    for (auto it = fieldEditors_.cbegin(); it != fieldEditors_.cend(); ++it) {
        QWidget* control = it.value();
        if (auto* slider = qobject_cast<QSlider*>(control))
            values.insert(it.key(), slider->value());
        else if (auto* text = qobject_cast<QLineEdit*>(control))
            values.insert(it.key(), text->text());
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            values.insert(it.key(), check->isChecked());
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            values.insert(it.key(), box->isChecked());
    }
    return values;
}

// An unknown field gives a null pointer, every cast then fails, and nothing changes. A slider
// clamps the int to its own range, and a QVariant that is not a number reads as 0.
void BasePage::setEditorValue(const QString& field, const QVariant& value) {
    QWidget* control = fieldEditors_.value(field);
    if (auto* slider = qobject_cast<QSlider*>(control))
        slider->setValue(value.toInt());
    else if (auto* text = qobject_cast<QLineEdit*>(control))
        text->setText(value.toString());
    else if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setChecked(value.toBool());
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setChecked(value.toBool());
}

}  // namespace karvo
