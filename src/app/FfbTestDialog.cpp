/*
 * Builds the force-feedback test dialog: one row per effect type, with a play button and a
 * verdict, beside the node line, the live plot and the controls. Every user action is forwarded to
 * the check. Each time the check reports a change, refresh() rebuilds the dialog's state from the
 * check. Each new sample only repaints the plot. Texts are bound to the Retranslator, so a
 * language change re-applies them all. Escape while an effect plays and hiding the dialog both
 * stop the check first.
 */
#include "FfbTestDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FfbCheck.h"
#include "FfbPlot.h"
#include "PageBuilders.h"
#include "SaveFile.h"
#include "UserPrompts.h"

namespace karvo {

namespace {

// Object names come from the English title with its spaces removed, so they stay the same in every
// language. For example, "Saw Up" gives "btnPlaySawUp".
QString objectNamePart(EffectKind kind) {
    return effectTitle(kind).remove(u' ');
}

// The effect types as the dialog names them, in the user's language; the check, its report and
// the object names keep the English titles.
constexpr const char* kTitleContext = "karvo::FfbTestDialog";
// These entries only exist so the translation tools pick up the titles. Nothing reads the array at
// run time. Their context must stay equal to kTitleContext, or shownTitle() finds no translation.
[[maybe_unused]] constexpr const char* kShownTitles[] = {
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Constant"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Ramp"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Spring"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Damper"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Inertia"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Friction"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Square"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Triangle"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Sine"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Saw Up"),
    QT_TRANSLATE_NOOP("karvo::FfbTestDialog", "Saw Down")};

// Looks up the English title as the source text in the dialog's context. When no translation
// exists, the English title itself is shown.
QString shownTitle(EffectKind kind) {
    const QByteArray title = effectTitle(kind).toLatin1();
    return QCoreApplication::translate(kTitleContext, title.constData());
}

}  // namespace

FfbTestDialog::FfbTestDialog(FfbCheck& check, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), check_(check), prompts_(prompts) {
    setObjectName(QStringLiteral("FfbTestDialog"));
    // Each bound lambda runs now and again on every retranslate(), so the texts are set only
    // inside it.
    texts_.bind(this, [this] {
        setWindowTitle(tr("Test Force Feedback"));
        setAccessibleName(tr("Test Force Feedback"));
    });

    QLabel* safety = label(
        texts_,
        [] {
            return tr(
                "The wheel will move. Keep your hands clear of the wheel, or hold it "
                "firmly, before an effect plays. Stop or Escape ends every effect at once.");
        },
        this);
    safety->setObjectName(QStringLiteral("lblSafety"));
    safety->setWordWrap(true);
    chkHandsClear = new QCheckBox(this);
    chkHandsClear->setObjectName(QStringLiteral("chkHandsClear"));
    texted(texts_, chkHandsClear, &QCheckBox::setText,
           [] { return tr("My &hands are clear of the wheel, or on it"); });
    spoken(texts_, chkHandsClear, [] { return tr("Hands clear of the wheel or on it"); });

    spnStrength = new QSpinBox(this);
    spnStrength->setObjectName(QStringLiteral("spnStrength"));
    spnStrength->setRange(1, 100);
    spnStrength->setSuffix(QStringLiteral(" %"));
    // The spin box starts at the check's strength, kept within the range of 1 to 100.
    spnStrength->setValue(check.strength());
    spoken(texts_, spnStrength, [] { return tr("Strength cap"); });
    QLabel* strengthLabel = label(
        texts_, [] { return tr("&Strength cap:"); }, this);
    strengthLabel->setBuddy(spnStrength);
    lblNode = new QLabel(this);
    lblNode->setObjectName(QStringLiteral("lblNode"));
    lblNode->setWordWrap(true);
    lblNode->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* effects = new QGridLayout;
    for (EffectKind kind : kAllEffectKinds) {
        // The row is the kind's enum value, and refresh() indexes playButtons and verdictLabels
        // the same way. kAllEffectKinds must therefore list the kinds in enum order, starting at
        // 0.
        const int row = static_cast<int>(kind);
        auto* name = new QLabel(this);
        auto* play = new QPushButton(this);
        play->setObjectName(QStringLiteral("btnPlay") + objectNamePart(kind));
        auto* verdict = new QLabel(this);
        verdict->setObjectName(QStringLiteral("lblVerdict") + objectNamePart(kind));
        // Bound to the play button, this lambda also renames the row's label and the verdict's
        // accessible name, so the whole row follows a language change together.
        texts_.bind(play, [name, play, verdict, kind] {
            name->setText(shownTitle(kind));
            play->setText(tr("Play"));
            play->setAccessibleName(tr("Play %1").arg(shownTitle(kind)));
            verdict->setAccessibleName(tr("%1 verdict").arg(shownTitle(kind)));
        });
        verdict->setWordWrap(true);
        verdict->setMinimumWidth(330);
        effects->addWidget(name, row, 0);
        effects->addWidget(play, row, 1);
        effects->addWidget(verdict, row, 2);
        playButtons.append(play);
        verdictLabels.append(verdict);
        // The button only asks the check to play. Whether it may is decided by the check and shown
        // through the button's enabled state in refresh().
        connect(play, &QPushButton::clicked, this, [this, kind] { check_.play(kind); });
    }
    effects->setColumnStretch(2, 1);

    plot = new FfbPlot(check, this);
    lblPlaying = new QLabel(this);
    lblPlaying->setObjectName(QStringLiteral("lblPlaying"));
    lblOverall = new QLabel(this);
    lblOverall->setObjectName(QStringLiteral("lblOverall"));
    spoken(texts_, lblOverall, [] { return tr("Overall verdict"); });
    lblOverall->setWordWrap(true);
    QFont bold = lblOverall->font();
    bold.setBold(true);
    lblOverall->setFont(bold);

    btnCheckAll = new QPushButton(this);
    btnCheckAll->setObjectName(QStringLiteral("btnCheckAll"));
    texted(texts_, btnCheckAll, &QPushButton::setText, [] { return tr("Check &All"); });
    btnStop = new QPushButton(this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    texted(texts_, btnStop, &QPushButton::setText, [] { return tr("S&top"); });
    spoken(texts_, btnStop, [] { return tr("Stop every effect"); });
    btnSaveReport = new QPushButton(this);
    btnSaveReport->setObjectName(QStringLiteral("btnSaveReport"));
    texted(texts_, btnSaveReport, &QPushButton::setText, [] { return tr("Save &Report\u2026"); });
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    texted(texts_, btnClose, &QPushButton::setText, [] { return tr("Close"); });
    // With auto-default off, focusing Close or a play button does not make it the dialog's
    // default. Enter then neither closes the dialog nor plays an effect.
    btnClose->setAutoDefault(false);
    for (QPushButton* button : playButtons)
        button->setAutoDefault(false);

    auto* strengthRow = new QHBoxLayout;
    strengthRow->addWidget(strengthLabel);
    strengthRow->addWidget(spnStrength);
    strengthRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(lblNode);
    right->addWidget(plot, 1);
    right->addWidget(lblPlaying);
    auto* middle = new QHBoxLayout;
    middle->addLayout(effects);
    middle->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCheckAll);
    buttons->addWidget(btnStop);
    buttons->addStretch();
    buttons->addWidget(btnSaveReport);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(safety);
    layout->addWidget(chkHandsClear);
    layout->addLayout(strengthRow);
    layout->addLayout(middle, 1);
    layout->addWidget(lblOverall);
    layout->addLayout(buttons);

    // The confirmation is stored in the check. refresh() then enables the play buttons that the
    // new state allows.
    connect(chkHandsClear, &QCheckBox::toggled, this, [this](bool checked) {
        check_.confirmHandsClear(checked);
        refresh();
    });
    connect(spnStrength, &QSpinBox::valueChanged, this,
            [this](int value) { check_.setStrength(value); });
    connect(btnCheckAll, &QPushButton::clicked, this, [this] { check_.checkAll(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { check_.stop(); });
    connect(btnSaveReport, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(&check_, &FfbCheck::changed, this, [this] { refresh(); });
    // A new sample only repaints the plot. A full refresh runs only on changed().
    connect(&check_, &FfbCheck::sampleAdded, plot, [this] { plot->update(); });
    refresh();
}

void FfbTestDialog::refresh() {
    const FfbNodeInfo& node = check_.nodeInfo();
    const QString problem = check_.nodeProblem();
    // Without a node, or when the node has a problem, only the problem text is shown.
    if (!check_.hasNode() || !problem.isEmpty())
        lblNode->setText(problem);
    else
        lblNode->setText(tr("%1 (%2), driver %3, kernel %4")
                             .arg(node.path, node.name, node.driver, node.kernel));
    {
        // The blocker stops the setChecked() call from emitting toggled(). Otherwise the value
        // would be written back to the check and refresh() would run again inside itself.
        const QSignalBlocker quiet(chkHandsClear);
        chkHandsClear->setChecked(check_.handsClear());
    }
    {
        // A check asked over the bus plays at its caller's strength.
        const QSignalBlocker quiet(spnStrength);
        // The blocker keeps the shown value from calling setStrength() again.
        spnStrength->setValue(check_.strength());
    }
    // Playing needs the hands confirmation, an open node and nothing running. Each row's button
    // also needs the node to offer that effect type.
    const bool mayPlay = check_.handsClear() && check_.hasNode() && !check_.running();
    for (EffectKind kind : kAllEffectKinds) {
        const int index = static_cast<int>(kind);
        playButtons[index]->setEnabled(mayPlay && node.offers(kind));
        const auto result = check_.result(kind);
        QString text = result ? shownVerdictText(result->figures) : QString();
        // The effect now playing shows "playing…" in place of its earlier verdict.
        if (check_.current() == kind)
            text = tr("playing\u2026");
        verdictLabels[index]->setText(text);
    }
    btnCheckAll->setEnabled(mayPlay);
    spnStrength->setEnabled(!check_.running());
    // A report can be saved only once the check has ended and holds at least one effect.
    btnSaveReport->setEnabled(!check_.running() && !check_.report().effects.isEmpty());
    lblPlaying->setText(
        check_.current()
            ? tr("Playing: %1 (blue: rendered, orange: sent)").arg(shownTitle(*check_.current()))
            : tr("Blue: rendered, orange: sent"));
    // The overall line stays empty while a check runs and before any effect has a result.
    lblOverall->setText(check_.running() || check_.report().effects.isEmpty()
                            ? QString()
                            : check_.report().shownOverallLine());
    plot->update();
}

void FfbTestDialog::saveReport() {
    UserPrompts::FileRequest request;
    request.caption = tr("Save Force Feedback Report");
    request.path = QStringLiteral("force-feedback-report.json");
    request.filter = tr("Reports (*.json);;All files (*)");
    const QString path = prompts_.saveFile(this, request);
    // An empty path means the user cancelled the file dialog, and nothing is written.
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const QByteArray json = QJsonDocument(check_.report().toJson()).toJson();
    // QSaveFile writes to a temporary file that replaces the target only on commit. A failed open,
    // a short write or a failed commit each shows the file's error string and leaves any existing
    // file unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !commitWhole(file)) {
        prompts_.message(
            this, QMessageBox::Warning,
            tr("The report could not be saved to %1: %2").arg(path, file.errorString()));
    }
}

// A first Escape while an effect plays only stops it. The next Escape, with nothing running,
// closes the dialog.
void FfbTestDialog::reject() {
    if (check_.running()) {
        check_.stop();
        return;
    }
    QDialog::reject();
}

void FfbTestDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        // refresh() runs again because the node line, the verdicts and the playing line are built
        // with tr() outside the bound texts.
        refresh();  // the node line, the verdicts and the plot's caption
    }
}

void FfbTestDialog::hideEvent(QHideEvent* event) {
    // The effect is stopped before the dialog hides, however the dialog was hidden: Close, Escape,
    // or the window hiding it.
    check_.stop();
    QDialog::hideEvent(event);
}

}  // namespace karvo
