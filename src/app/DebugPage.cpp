/*
 * Builds the debug tab: statistics groups of caption and value labels, a checkable log-to-file
 * box, and a read-only log beside them. The show methods store each incoming record as pending,
 * and apply it to the labels at once only while the page is visible. showEvent applies whatever
 * arrived while it was hidden. resizeEvent compares the page width with the width the wide
 * arrangement needs, and arrangeStatistics re-places the top groups and effect cells into a wide
 * or narrow grid. Captions are registered with texts_ as functions calling tr(), so retranslate
 * can set them again on a language change.
 */
#include "DebugPage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>
#include <utility>

#include "CheckGroupBox.h"
#include "EditorConversions.h"
#include "FileNameEdit.h"
#include "FixedWidthSlot.h"
#include "PageBuilders.h"

namespace karvo {

namespace {

// The room a value label asks for: a number such as "-12345.67", or a list entry of the PWM
// settings such as "PWM +/- (H-Bridge)". The labels themselves are wider (150 px) and are cut off
// where the page is narrower.
constexpr int kNumberWidth = 62;
// Room asked for a value showing a PWM list entry rather than a number.
constexpr int kListTextWidth = 122;
// Minimum height of the Biquad group in the wide arrangement; the narrow one drops it to 0.
constexpr int kBiquadHeight = 44;

// Created with owner as parent, so the grid becomes that group box's layout.
QGridLayout* valueGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    return grid;
}

// An index outside the list, such as -1 or a number the list has no entry for, shows as an empty
// text.
QString listText(const QComboBox* list, int index) {
    return index >= 0 && index < list->count() ? list->itemText(index) : QString();
}

}  // namespace

// Order matters here. The log is added with stretch 1, so it takes the spare width.
// applyFixedWidths runs after buildStatistics has collected every value label.
// arrangeStatistics(false) places the top groups into topGroups_, which buildStatistics leaves
// empty.
DebugPage::DebugPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sTabSheet3"));
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(8);
    page->addWidget(buildStatistics());
    page->addWidget(buildLog(), 1);
    chainTabOrder(
        {enableLogTofile, LogfileSelector->lineEdit(), LogfileSelector->browseButton(), sysLog});
    applyFixedWidths();
    arrangeStatistics(false);
}

DebugPage::~DebugPage() = default;

// The sum is the width of the first 40 characters of a typical log line, plus the scroll bar, the
// document margin and frame on both sides, the group's side margins and 4 more pixels. It needs
// buildLog to have created GroupLog's layout and sysLog.
int DebugPage::logMinimumWidth() const {
    const QString line = QStringLiteral("[14:01:35] [LoadMotor]Data successfully sent (9) bytes");
    const QMargins margins = GroupLog->layout()->contentsMargins();
    return sysLog->fontMetrics().horizontalAdvance(line.left(40)) +
           sysLog->verticalScrollBar()->sizeHint().width() +
           2 * qCeil(sysLog->document()->documentMargin()) + 2 * sysLog->frameWidth() +
           margins.left() + margins.right() + 4;
}

// The narrow arrangement uses three columns instead of four: encoder and wheel span both rows, and
// calculated parameters sit above PWM. Every group is removed first, so re-adding never leaves a
// widget at two positions.
void DebugPage::arrangeStatistics(bool narrow) {
    narrow_ = narrow;
    // The narrow arrangement is taller: its rows sit closer and the empty "Biquad" group keeps
    // only its title, so that it fits the smallest window.
    for (QGroupBox* groupBox :
         {sGroupBox4, PWMStat, GroupWheel, GroupCalculatedParams, GroupEffectStats}) {
        if (auto* grid = qobject_cast<QGridLayout*>(groupBox->layout()))
            grid->setVerticalSpacing(narrow ? 1 : 5);
    }
    GroupBiquad->setMinimumHeight(narrow ? 0 : kBiquadHeight);
    for (QWidget* groupBox : {sGroupBox4, PWMStat, GroupWheel, GroupCalculatedParams})
        topGroups_->removeWidget(groupBox);
    if (narrow) {
        topGroups_->addWidget(sGroupBox4, 0, 0, 2, 1);
        topGroups_->addWidget(GroupWheel, 0, 1, 2, 1);
        topGroups_->addWidget(GroupCalculatedParams, 0, 2);
        topGroups_->addWidget(PWMStat, 1, 2);
    } else {
        topGroups_->addWidget(sGroupBox4, 0, 0, 2, 1);
        topGroups_->addWidget(PWMStat, 0, 1, 2, 1);
        topGroups_->addWidget(GroupWheel, 0, 2, 2, 1);
        topGroups_->addWidget(GroupCalculatedParams, 0, 3, 2, 1);
    }
    // Effect cells are laid out column by column. With 3 rows the 12 cells fill value columns 0,
    // 2, 4 and 6; with 6 rows they fill only 0 and 2. For example, cell 7 goes to row 1, column 4
    // when wide and row 1, column 2 when narrow.
    const int rows = narrow ? 6 : 3;
    for (int i = 0; i < effectCells_.size(); ++i) {
        effectsGrid_->removeWidget(effectCells_[i].first);
        effectsGrid_->removeWidget(effectCells_[i].second);
    }
    // Stretch is cleared on all four value columns first, so columns 5 and 7, empty in the narrow
    // arrangement, do not keep stretching.
    for (int column = 0; column < 8; column += 2)
        effectsGrid_->setColumnStretch(column + 1, 0);
    for (int i = 0; i < effectCells_.size(); ++i) {
        const int row = i % rows;
        const int column = (i / rows) * 2;
        effectsGrid_->addWidget(effectCells_[i].first, row, column);
        effectsGrid_->addWidget(effectCells_[i].second, row, column + 1);
        effectsGrid_->setColumnStretch(column + 1, 1);
    }
}

void DebugPage::retranslate() {
    texts_.retranslate();
}

// A LanguageChange event arrives here when a translator is installed or removed.
void DebugPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The log's minimum width is set first because it enters the sum below. The wide statistics width
// is measured only while wide, since the narrow layout's hint is smaller. The remembered value
// decides when to switch back. With a wide width of 700, log minimum 300, margins 8+8 and spacing
// 8, widths under 1024 are narrow.
void DebugPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    GroupLog->setMinimumWidth(logMinimumWidth());
    if (!narrow_)
        wideStatisticsWidth_ = GroupStats->minimumSizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    const int wideWidth = margins.left() + wideStatisticsWidth_ + layout()->spacing() +
                          GroupLog->minimumWidth() + margins.right();
    const bool narrow = event->size().width() < wideWidth;
    if (narrow != narrow_)
        arrangeStatistics(narrow);
}

// The value starts as "0" and sits in a FixedWidthSlot that asks for visibleWidth. Its column gets
// stretch 1, and the caption is named after the value with "Caption" appended. Every value is kept
// in statLabels_ for applyFixedWidths.
QLabel* DebugPage::addValue(QGridLayout* grid, int row, int column, const Text& caption,
                            const char* name, int visibleWidth) {
    QWidget* owner = grid->parentWidget();
    auto* value = named(new QLabel(QStringLiteral("0")), name);
    auto* label = karvo::label(texts_, caption, owner);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
    grid->addWidget(label, row, column);
    auto* slot = new FixedWidthSlot(value, owner);
    slot->setPreferredWidth(visibleWidth);
    grid->addWidget(slot, row, column + 1);
    grid->setColumnStretch(column + 1, 1);
    statLabels_.append(value);
    return value;
}

// The four top groups are created here but placed by arrangeStatistics. Stretch 1 on GroupBiquad
// gives it the leftover height of the statistics column.
QWidget* DebugPage::buildStatistics() {
    GroupStats = group(
        texts_, [] { return tr("Statistics"); }, "GroupStats", this);
    auto* stats = new QVBoxLayout(GroupStats);
    stats->setSpacing(8);

    topGroups_ = new QGridLayout;
    topGroups_->setSpacing(8);

    sGroupBox4 = group(
        texts_, [] { return tr("Encoder"); }, "sGroupBox4", GroupStats);
    QGridLayout* grid = valueGrid(sGroupBox4);
    cPos = addValue(
        grid, 0, 0, [] { return tr("Current Pos"); }, "cPos", kNumberWidth);
    mPos = addValue(
        grid, 1, 0, [] { return tr("Max Pos"); }, "mPos", kNumberWidth);
    dSpeed = addValue(
        grid, 2, 0, [] { return tr("Speed"); }, "dSpeed", kNumberWidth);
    pZ = addValue(
        grid, 3, 0, [] { return tr("Z+"); }, "pZ", kNumberWidth);
    nZ = addValue(
        grid, 4, 0, [] { return tr("Z-"); }, "nZ", kNumberWidth);
    dPPR = addValue(
        grid, 5, 0, [] { return tr("PPR"); }, "dPPR", kNumberWidth);
    dCPR = addValue(
        grid, 6, 0, [] { return tr("CPR"); }, "dCPR", kNumberWidth);
    grid->setRowStretch(7, 1);

    PWMStat = group(
        texts_, [] { return tr("PWM"); }, "PWMStat", GroupStats);
    grid = valueGrid(PWMStat);
    dPWMMode = addValue(
        grid, 0, 0, [] { return tr("Mode"); }, "dPWMMode", kListTextWidth);
    dPWMFreq = addValue(
        grid, 1, 0, [] { return tr("Freq"); }, "dPWMFreq", kListTextWidth);
    dPWMPeriod = addValue(
        grid, 2, 0, [] { return tr("Period"); }, "dPWMPeriod", kNumberWidth);
    grid->setRowStretch(3, 1);

    GroupWheel = group(
        texts_, [] { return tr("Wheel"); }, "GroupWheel", GroupStats);
    grid = valueGrid(GroupWheel);
    wX = addValue(
        grid, 0, 0, [] { return tr("X"); }, "wX", kNumberWidth);
    wY = addValue(
        grid, 1, 0, [] { return tr("Y"); }, "wY", kNumberWidth);
    wZ = addValue(
        grid, 2, 0, [] { return tr("Z"); }, "wZ", kNumberWidth);
    wRX = addValue(
        grid, 3, 0, [] { return tr("RX"); }, "wRX", kNumberWidth);
    wRY = addValue(
        grid, 4, 0, [] { return tr("RY"); }, "wRY", kNumberWidth);
    wRZ = addValue(
        grid, 5, 0, [] { return tr("RZ"); }, "wRZ", kNumberWidth);
    grid->setRowStretch(6, 1);

    GroupCalculatedParams = group(
        texts_, [] { return tr("Calculated Parameters"); }, "GroupCalculatedParams", GroupStats);
    grid = valueGrid(GroupCalculatedParams);
    dTotalForce = addValue(
        grid, 0, 0, [] { return tr("Total Force"); }, "dTotalForce", kNumberWidth);
    dTotalForceGain = addValue(
        grid, 1, 0, [] { return tr("Total Force Gain"); }, "dTotalForceGain", kNumberWidth);
    dStopForce = addValue(
        grid, 2, 0, [] { return tr("Stop Force"); }, "dStopForce", kNumberWidth);
    dUserForce = addValue(
        grid, 3, 0, [] { return tr("User Force"); }, "dUserForce", kNumberWidth);
    grid->setRowStretch(4, 1);
    stats->addLayout(topGroups_);

    GroupBiquad = group(
        texts_, [] { return tr("Biquad"); }, "GroupBiquad", GroupStats);
    stats->addWidget(GroupBiquad, 1);

    GroupEffectStats = group(
        texts_, [] { return tr("Effects"); }, "GroupEffectStats", GroupStats);
    grid = valueGrid(GroupEffectStats);
    grid->setHorizontalSpacing(6);
    dFFBTotalForce = addValue(
        grid, 0, 0, [] { return tr("Total Force"); }, "dFFBTotalForce", kNumberWidth);
    dFFBConstantForce = addValue(
        grid, 1, 0, [] { return tr("Constant Force"); }, "dFFBConstantForce", kNumberWidth);
    dFFBSpringForce = addValue(
        grid, 2, 0, [] { return tr("Spring Force"); }, "dFFBSpringForce", kNumberWidth);
    dFFBDamperForce = addValue(
        grid, 0, 2, [] { return tr("Damper Force"); }, "dFFBDamperForce", kNumberWidth);
    dFFBInertiaForce = addValue(
        grid, 1, 2, [] { return tr("Inertia Force"); }, "dFFBInertiaForce", kNumberWidth);
    dFFBFrictionForce = addValue(
        grid, 2, 2, [] { return tr("Friction Force"); }, "dFFBFrictionForce", kNumberWidth);
    dFFBSquareForce = addValue(
        grid, 0, 4, [] { return tr("Square Force"); }, "dFFBSquareForce", kNumberWidth);
    dFFBTriangleForce = addValue(
        grid, 1, 4, [] { return tr("Triangle Force"); }, "dFFBTriangleForce", kNumberWidth);
    dFFBSineForce = addValue(
        grid, 2, 4, [] { return tr("Sine Force"); }, "dFFBSineForce", kNumberWidth);
    dFFBSawUpForce = addValue(
        grid, 0, 6, [] { return tr("Saw Up Force"); }, "dFFBSawUpForce", kNumberWidth);
    dFFBSawDownForce = addValue(
        grid, 1, 6, [] { return tr("Saw Down Force"); }, "dFFBSawDownForce", kNumberWidth);
    dFFBRampForce = addValue(
        grid, 2, 6, [] { return tr("Ramp Force"); }, "dFFBRampForce", kNumberWidth);
    effectsGrid_ = grid;
    // The cells are read back column by column, so index i matches the order that
    // arrangeStatistics lays out. This needs every position in rows 0–2 and columns 0, 2, 4 and 6
    // to be filled by the calls above.
    for (int column = 0; column < 8; column += 2) {
        for (int row = 0; row < 3; ++row)
            effectCells_.append(qMakePair(grid->itemAtPosition(row, column)->widget(),
                                          grid->itemAtPosition(row, column + 1)->widget()));
    }
    stats->addWidget(GroupEffectStats);

    // The title is set through setTitle by texted, so the checkable title is retranslated like the
    // captions.
    enableLogTofile =
        texted(texts_, named(new CheckGroupBox(QString(), GroupStats), "enableLogTofile"),
               &CheckGroupBox::setTitle, [] { return tr("Log to File"); });
    spoken(texts_, enableLogTofile, [] { return tr("Log records to the debug log file"); });
    auto* logFile = new QHBoxLayout(enableLogTofile);
    LogfileSelector = named(new FileNameEdit(enableLogTofile), "LogfileSelector");
    LogfileSelector->setText(QStringLiteral("debug.log"));
    spoken(texts_, LogfileSelector->lineEdit(), [] { return tr("Debug log file"); });
    spoken(texts_, LogfileSelector->browseButton(), [] { return tr("Choose debug log file"); });
    logFile->addWidget(LogfileSelector);
    stats->addWidget(enableLogTofile);
    return GroupStats;
}

QWidget* DebugPage::buildLog() {
    GroupLog = group(
        texts_, [] { return tr("&Log"); }, "GroupLog", this);
    auto* layout = new QVBoxLayout(GroupLog);
    layout->setContentsMargins(4, 4, 4, 4);
    sysLog = spoken(texts_, named(new QPlainTextEdit(GroupLog), "sysLog"),
                    [] { return tr("System log"); });
    sysLog->setFrameShape(QFrame::NoFrame);
    // Read-only, so that Tab moves on instead of typing a tab; the keyboard still moves a caret
    // through the lines and selects them, which is how a screen reader reads them.
    sysLog->setReadOnly(true);
    sysLog->setTabChangesFocus(true);
    sysLog->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    sysLog->setMaximumBlockCount(0);  // no line limit
    sysLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(sysLog);
    return GroupLog;
}

// Only labels created before this call get the fixed width; the constructor calls it once, after
// both builders.
void DebugPage::applyFixedWidths() {
    for (QLabel* label : statLabels_)
        label->setFixedWidth(kStatLabelWidth);
}

// ---- display of statistics -------------------------------------------------------------------

void DebugPage::showAxes(const TAxesReport& axes) {
    // A newer record replaces a pending one, so a hidden page keeps only the latest and updates no
    // labels until it is shown.
    pendingAxes_ = axes;
    if (isVisible())
        applyPending();
}

void DebugPage::showEncoderStats(const TEncoderStats& record) {
    pendingEncoder_ = record;
    if (isVisible())
        applyPending();
}

// pwmMode and pwmFreq are used as indices into the mode and frequency lists.
void DebugPage::showPwmStats(const TPwmStats& record, const QComboBox* modeList,
                             const QComboBox* freqList) {
    // The list texts are taken now: the lists may be edited before the page is shown.
    pendingPwm_ = PwmTexts{listText(modeList, record.pwmMode), listText(freqList, record.pwmFreq),
                           record.period};
    if (isVisible())
        applyPending();
}

// The locale is stored with the record, so the values are formatted with the locale given when the
// record arrived.
void DebugPage::showCalculatedParams(const TCalculatedParams& record, const QLocale& locale) {
    pendingCalculated_ = Localised<TCalculatedParams>{record, locale};
    if (isVisible())
        applyPending();
}

void DebugPage::showFfbReport(const TFFBReport& record, const QLocale& locale) {
    pendingFfb_ = Localised<TFFBReport>{record, locale};
    if (isVisible())
        applyPending();
}

// Pending records are applied before the base class shows the page, so the first paint already has
// current values.
void DebugPage::showEvent(QShowEvent* event) {
    applyPending();
    QWidget::showEvent(event);
}

// Every show method keeps its record here first; on screen it is applied at once, otherwise
// when the page is shown.
void DebugPage::applyPending() {
    // Each pending slot is emptied as it is taken, so a record is applied only once.
    if (pendingAxes_)
        applyAxes(*std::exchange(pendingAxes_, std::nullopt));
    if (pendingEncoder_)
        applyEncoderStats(*std::exchange(pendingEncoder_, std::nullopt));
    if (pendingPwm_)
        applyPwmStats(*std::exchange(pendingPwm_, std::nullopt));
    if (pendingCalculated_) {
        const auto pending = *std::exchange(pendingCalculated_, std::nullopt);
        applyCalculatedParams(pending.record, pending.locale);
    }
    if (pendingFfb_) {
        const auto pending = *std::exchange(pendingFfb_, std::nullopt);
        applyFfbReport(pending.record, pending.locale);
    }
}

void DebugPage::applyAxes(const TAxesReport& axes) {
    wX->setText(QString::number(axes.x));
    wY->setText(QString::number(axes.y));
    wZ->setText(QString::number(axes.z));
    wRX->setText(QString::number(axes.rx));
    wRY->setText(QString::number(axes.ry));
    wRZ->setText(QString::number(axes.rz));
}

void DebugPage::applyEncoderStats(const TEncoderStats& record) {
    cPos->setText(QString::number(record.currentPos));
    mPos->setText(QString::number(record.maxPos));
    dSpeed->setText(QString::number(record.speed));
    pZ->setText(QString::number(record.zPlus));
    nZ->setText(QString::number(record.zMinus));
    dPPR->setText(QString::number(record.ppr));
    dCPR->setText(QString::number(record.cpr));
}

void DebugPage::applyPwmStats(const PwmTexts& texts) {
    dPWMMode->setText(texts.mode);
    dPWMFreq->setText(texts.frequency);
    dPWMPeriod->setText(QString::number(texts.period));
}

void DebugPage::applyCalculatedParams(const TCalculatedParams& record, const QLocale& locale) {
    dTotalForce->setText(formatTwoDecimals(record.totalForce, locale));
    dStopForce->setText(formatTwoDecimals(record.stopForce, locale));
    dTotalForceGain->setText(formatTwoDecimals(record.totalForceGain, locale));
    dUserForce->setText(formatTwoDecimals(record.userForce, locale));
}

// Each force is formatted by formatTwoDecimals with the locale that came with the record.
void DebugPage::applyFfbReport(const TFFBReport& record, const QLocale& locale) {
    dFFBConstantForce->setText(formatTwoDecimals(record.constantForce, locale));
    dFFBRampForce->setText(formatTwoDecimals(record.rampForce, locale));
    dFFBSpringForce->setText(formatTwoDecimals(record.springForce, locale));
    dFFBDamperForce->setText(formatTwoDecimals(record.damperForce, locale));
    dFFBInertiaForce->setText(formatTwoDecimals(record.inertiaForce, locale));
    dFFBFrictionForce->setText(formatTwoDecimals(record.frictionForce, locale));
    dFFBSquareForce->setText(formatTwoDecimals(record.squareForce, locale));
    dFFBTriangleForce->setText(formatTwoDecimals(record.triangleForce, locale));
    dFFBSineForce->setText(formatTwoDecimals(record.sineForce, locale));
    dFFBSawUpForce->setText(formatTwoDecimals(record.sawUpForce, locale));
    dFFBSawDownForce->setText(formatTwoDecimals(record.sawDownForce, locale));
    dFFBTotalForce->setText(formatTwoDecimals(record.totalForce, locale));
}

}  // namespace karvo
