#include "FfbTestDialog.h"

#include <QCheckBox>
#include <QDateTime>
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
#include "SaveFile.h"
#include "UserPrompts.h"

namespace karvo {

namespace {

QString objectNamePart(EffectKind kind) {
    return effectTitle(kind).remove(u' ');
}

}  // namespace

FfbTestDialog::FfbTestDialog(FfbCheck& check, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), check_(check), prompts_(prompts) {
    setObjectName(QStringLiteral("FfbTestDialog"));
    setWindowTitle(QStringLiteral("Test Force Feedback"));
    setAccessibleName(QStringLiteral("Test Force Feedback"));

    auto* safety = new QLabel(
        QStringLiteral("The wheel will move. Keep your hands clear of the wheel, or hold it "
                       "firmly, before an effect plays. Stop or Escape ends every effect at once."),
        this);
    safety->setObjectName(QStringLiteral("lblSafety"));
    safety->setWordWrap(true);
    chkHandsClear =
        new QCheckBox(QStringLiteral("My &hands are clear of the wheel, or on it"), this);
    chkHandsClear->setObjectName(QStringLiteral("chkHandsClear"));
    chkHandsClear->setAccessibleName(QStringLiteral("Hands clear of the wheel or on it"));

    spnStrength = new QSpinBox(this);
    spnStrength->setObjectName(QStringLiteral("spnStrength"));
    spnStrength->setRange(1, 100);
    spnStrength->setSuffix(QStringLiteral(" %"));
    spnStrength->setValue(check.strength());
    spnStrength->setAccessibleName(QStringLiteral("Strength cap"));
    auto* strengthLabel = new QLabel(QStringLiteral("&Strength cap:"), this);
    strengthLabel->setBuddy(spnStrength);
    lblNode = new QLabel(this);
    lblNode->setObjectName(QStringLiteral("lblNode"));
    lblNode->setWordWrap(true);
    lblNode->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* effects = new QGridLayout;
    for (EffectKind kind : kAllEffectKinds) {
        const int row = static_cast<int>(kind);
        auto* name = new QLabel(effectTitle(kind), this);
        auto* play = new QPushButton(QStringLiteral("Play"), this);
        play->setObjectName(QStringLiteral("btnPlay") + objectNamePart(kind));
        play->setAccessibleName(QStringLiteral("Play %1").arg(effectTitle(kind)));
        auto* verdict = new QLabel(this);
        verdict->setObjectName(QStringLiteral("lblVerdict") + objectNamePart(kind));
        verdict->setAccessibleName(QStringLiteral("%1 verdict").arg(effectTitle(kind)));
        verdict->setWordWrap(true);
        verdict->setMinimumWidth(330);
        effects->addWidget(name, row, 0);
        effects->addWidget(play, row, 1);
        effects->addWidget(verdict, row, 2);
        playButtons.append(play);
        verdictLabels.append(verdict);
        connect(play, &QPushButton::clicked, this, [this, kind] { check_.play(kind); });
    }
    effects->setColumnStretch(2, 1);

    plot = new FfbPlot(check, this);
    lblPlaying = new QLabel(this);
    lblPlaying->setObjectName(QStringLiteral("lblPlaying"));
    lblOverall = new QLabel(this);
    lblOverall->setObjectName(QStringLiteral("lblOverall"));
    lblOverall->setAccessibleName(QStringLiteral("Overall verdict"));
    lblOverall->setWordWrap(true);
    QFont bold = lblOverall->font();
    bold.setBold(true);
    lblOverall->setFont(bold);

    btnCheckAll = new QPushButton(QStringLiteral("Check &All"), this);
    btnCheckAll->setObjectName(QStringLiteral("btnCheckAll"));
    btnStop = new QPushButton(QStringLiteral("S&top"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setAccessibleName(QStringLiteral("Stop every effect"));
    btnSaveReport = new QPushButton(QStringLiteral("Save &Report\u2026"), this);
    btnSaveReport->setObjectName(QStringLiteral("btnSaveReport"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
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
    connect(&check_, &FfbCheck::sampleAdded, plot, [this] { plot->update(); });
    refresh();
}

void FfbTestDialog::refresh() {
    const FfbNodeInfo& node = check_.nodeInfo();
    const QString problem = check_.nodeProblem();
    if (!check_.hasNode() || !problem.isEmpty())
        lblNode->setText(problem);
    else
        lblNode->setText(QStringLiteral("%1 (%2), driver %3, kernel %4")
                             .arg(node.path, node.name, node.driver, node.kernel));
    {
        const QSignalBlocker quiet(chkHandsClear);
        chkHandsClear->setChecked(check_.handsClear());
    }
    {
        // A check asked over the bus plays at its caller's strength.
        const QSignalBlocker quiet(spnStrength);
        spnStrength->setValue(check_.strength());
    }
    const bool mayPlay = check_.handsClear() && check_.hasNode() && !check_.running();
    for (EffectKind kind : kAllEffectKinds) {
        const int index = static_cast<int>(kind);
        playButtons[index]->setEnabled(mayPlay && node.offers(kind));
        const auto result = check_.result(kind);
        QString text = result ? shownVerdictText(result->figures) : QString();
        if (check_.current() == kind)
            text = QStringLiteral("playing\u2026");
        verdictLabels[index]->setText(text);
    }
    btnCheckAll->setEnabled(mayPlay);
    spnStrength->setEnabled(!check_.running());
    btnSaveReport->setEnabled(!check_.running() && !check_.report().effects.isEmpty());
    lblPlaying->setText(check_.current()
                            ? QStringLiteral("Playing: %1 (blue: rendered, orange: sent)")
                                  .arg(effectTitle(*check_.current()))
                            : QStringLiteral("Blue: rendered, orange: sent"));
    lblOverall->setText(check_.running() || check_.report().effects.isEmpty()
                            ? QString()
                            : check_.report().shownOverallLine());
    plot->update();
}

void FfbTestDialog::saveReport() {
    UserPrompts::FileRequest request;
    request.caption = QStringLiteral("Save Force Feedback Report");
    request.path = QStringLiteral("force-feedback-report.json");
    request.filter = QStringLiteral("Reports (*.json);;All files (*)");
    const QString path = prompts_.saveFile(this, request);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const QByteArray json = QJsonDocument(check_.report().toJson()).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !commitWhole(file)) {
        prompts_.message(this, QMessageBox::Warning,
                         QStringLiteral("The report could not be saved to %1: %2")
                             .arg(path, file.errorString()));
    }
}

void FfbTestDialog::reject() {
    if (check_.running()) {
        check_.stop();
        return;
    }
    QDialog::reject();
}

void FfbTestDialog::hideEvent(QHideEvent* event) {
    check_.stop();
    QDialog::hideEvent(event);
}

}  // namespace karvo
