// The window in every language: at its smallest size every text fits its widget and no two
// widgets of a layout overlap, on every page and in every dialog; a change of language in
// Preferences retranslates every page, and English comes back whole; the mnemonic letters of
// each menu, page and dialog stay unique in every language.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "AppFixture.h"
#include "FfbTestController.h"
#include "FfbTestDialog.h"
#include "FixedSetupProbe.h"
#include "GameRuleDialog.h"
#include "GamesPage.h"
#include "GuideController.h"
#include "Languages.h"
#include "NoBasePanel.h"
#include "PreferencesDialog.h"
#include "RunningGamesDialog.h"
#include "StatusPanels.h"
#include "Translations.h"
#include "TrayIcon.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// A caption as it reads on screen: a single '&' marks the mnemonic letter and is not shown,
// "&&" shows one ampersand.
QString shown(const QString& text) {
    QString result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        result += text[at];
    }
    return result;
}

// The letter a text's single '&' marks, in lower case; none when it marks none.
QChar mnemonic(const QString& text) {
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'&')
            continue;
        if (text[at + 1] != u'&')
            return text[at + 1].toLower();
        ++at;
    }
    return {};
}

bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// A number with its unit ("720 Hz", "5 s"): the units are the same in every language.
bool isQuantity(const QString& text) {
    static const QRegularExpression quantity(QStringLiteral("^[0-9.,]+ ?(k?Hz|m?s|%|\u00b0)$"));
    return quantity.match(text).hasMatch();
}

// Names a widget in a finding: its class, its object name or its nearest named ancestor's.
QString described(const QWidget* widget, const QString& text) {
    QString where = QString::fromLatin1(widget->metaObject()->className());
    for (const QObject* at = widget; at; at = at->parent()) {
        if (!at->objectName().isEmpty()) {
            where += QStringLiteral(" in ") + at->objectName();
            break;
        }
    }
    return QStringLiteral("%1 \"%2\"").arg(where, text);
}

// The widgets of one window that are on screen now (not those of its child windows).
QList<QWidget*> visibleWidgets(QWidget* window) {
    QList<QWidget*> widgets{window};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->window() == window)
            widgets << widget;
    }
    return widgets;
}

// The widest line of a text as shown and its number of lines, as a font draws it.
QSize textSize(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {widest, static_cast<int>(lines.size()) * metrics.height()};
}

// A label's text must fit its contents: a word-wrapped label may wrap, but neither its longest
// word may stick out nor its last line be cut off. A plain label's widest line is measured with
// its font; a rich-text label is measured by the label itself.
QString labelProblem(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull())
        return {};
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    int width = 0;
    int height = 0;
    if (label->wordWrap()) {
        width = label->minimumSizeHint().width() - 2 * label->margin() -
                (label->width() - label->contentsRect().width());
        height = label->heightForWidth(label->width()) -
                 (label->height() - label->contentsRect().height()) - 2 * label->margin();
    } else if (rich) {
        const QSize hint = label->sizeHint();
        width = hint.width() - (label->width() - inside.width());
        height = hint.height() - (label->height() - inside.height());
    } else {
        // A label marks a mnemonic letter only when it has a field to take the focus to.
        const QSize size = textSize(label->fontMetrics(), label->buddy() ? shown(text) : text);
        width = size.width();
        height = size.height();
    }
    if (width > inside.width())
        return QStringLiteral("%1 needs %2 px, has %3")
            .arg(described(label, text))
            .arg(width)
            .arg(inside.width());
    if (height > inside.height())
        return QStringLiteral("%1 cut: needs %2 px high, has %3")
            .arg(described(label, text))
            .arg(height)
            .arg(inside.height());
    return {};
}

// A button's caption must fit where its style draws it: a push button's contents beside its
// icon, a check box's or radio button's beside its indicator.
QString buttonProblem(const QAbstractButton* button) {
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    if (const auto* tool = qobject_cast<const QToolButton*>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect area = button->contentsRect();
    if (qobject_cast<const QCheckBox*>(button))
        area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    else if (qobject_cast<const QRadioButton*>(button))
        area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    else if (qobject_cast<const QPushButton*>(button))
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int iconWidth = 0;
    if (!button->icon().isNull())
        iconWidth = button->iconSize().width() + 4;
    const QSize size = textSize(button->fontMetrics(), shown(text));
    if (size.width() + iconWidth > area.width())
        return QStringLiteral("%1 needs %2 px, has %3")
            .arg(described(button, text))
            .arg(size.width() + iconWidth)
            .arg(area.width());
    if (size.height() > area.height())
        return QStringLiteral("%1 cut: needs %2 px high, has %3")
            .arg(described(button, text))
            .arg(size.height())
            .arg(area.height());
    return {};
}

// A drop-down list's chosen entry within the field its style draws it in.
QString comboProblem(const QComboBox* list) {
    if (list->isEditable() || list->currentText().isEmpty())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.currentText = list->currentText();
    option.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const int needed = list->fontMetrics().horizontalAdvance(list->currentText());
    if (needed > field.width())
        return QStringLiteral("%1 needs %2 px, has %3")
            .arg(described(list, list->currentText()))
            .arg(needed)
            .arg(field.width());
    return {};
}

// A group box's title, with its check box when it has one, within the box.
QString groupProblem(const QGroupBox* box) {
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = box->fontMetrics().horizontalAdvance(shown(box->title()));
    if (title.left() < 0 || title.left() + needed > box->width())
        return QStringLiteral("%1 title needs %2 px from %3, the box has %4")
            .arg(described(box, box->title()))
            .arg(needed)
            .arg(title.left())
            .arg(box->width());
    return {};
}

// Every tab on screen (no scroll buttons needed) and wide enough for its caption.
QStringList tabProblems(const QTabBar* bar) {
    QStringList problems;
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int index = 0; index < bar->count(); ++index) {
        const QRect tab = bar->tabRect(index);
        const int needed = bar->fontMetrics().horizontalAdvance(shown(bar->tabText(index)));
        if (!bar->rect().contains(tab))
            problems << described(bar, bar->tabText(index)) + QStringLiteral(" is off the bar");
        else if (needed + padding > tab.width())
            problems << QStringLiteral("%1 needs %2 px, has %3")
                            .arg(described(bar, bar->tabText(index)))
                            .arg(needed + padding)
                            .arg(tab.width());
    }
    return problems;
}

// The status bar's panels but the message (which the window gives the rest of the width) show
// their texts whole: the captions, the link state, the firmware version.
QStringList panelProblems(const StatusPanels* panels) {
    QStringList problems;
    constexpr int kPadding = 4;  // on each side, as the panels draw their texts
    for (int index = 1; index < panels->panelCount(); ++index) {
        const int needed = panels->fontMetrics().horizontalAdvance(panels->panelText(index));
        if (needed + 2 * kPadding > panels->panelWidth(index))
            problems << QStringLiteral("status panel %1 \"%2\" needs %3 px, has %4")
                            .arg(index)
                            .arg(panels->panelText(index))
                            .arg(needed + 2 * kPadding)
                            .arg(panels->panelWidth(index));
    }
    return problems;
}

// A table's column captions within their columns: the caption and the margins the style draws
// beside it.
QStringList headerProblems(const QHeaderView* header) {
    QStringList problems;
    if (!header->model())
        return problems;
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString caption =
            header->model()->headerData(section, header->orientation()).toString();
        const int needed = header->fontMetrics().horizontalAdvance(caption) + margins;
        if (needed > header->sectionSize(section))
            problems << QStringLiteral("%1 needs %2 px, has %3")
                            .arg(described(header, caption))
                            .arg(needed)
                            .arg(header->sectionSize(section));
    }
    return problems;
}

// The widgets a layout places, in its nested layouts too.
void collectPlaced(const QLayout* layout, QList<QWidget*>& placed) {
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (QWidget* widget = item->widget())
            placed << widget;
        else if (const QLayout* inner = item->layout())
            collectPlaced(inner, placed);
    }
}

// Two widgets that one layout places on screen and that cover each other. Widgets outside the
// layouts (the marks drawn over a page, the inner parts of views) lie over others on purpose.
QStringList overlapProblems(QWidget* parent) {
    QStringList problems;
    if (!parent->layout())
        return problems;
    QList<QWidget*> placed;
    collectPlaced(parent->layout(), placed);
    placed.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    for (qsizetype first = 0; first < placed.size(); ++first) {
        for (qsizetype second = first + 1; second < placed.size(); ++second) {
            const QRect overlap = placed[first]->geometry().intersected(placed[second]->geometry());
            if (!overlap.isEmpty())
                problems << QStringLiteral("%1 overlaps %2 by %3 x %4 px")
                                .arg(described(placed[first], QString()),
                                     described(placed[second], QString()))
                                .arg(overlap.width())
                                .arg(overlap.height());
        }
    }
    return problems;
}

// Everything on screen in `window` whose text does not fit, and every overlap.
QStringList fitProblems(QWidget* window) {
    QStringList problems;
    for (QWidget* widget : visibleWidgets(window)) {
        QString problem;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            problem = labelProblem(label);
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            problem = buttonProblem(button);
        else if (const auto* list = qobject_cast<QComboBox*>(widget))
            problem = comboProblem(list);
        if (const auto* box = qobject_cast<QGroupBox*>(widget))
            problem = groupProblem(box);
        if (!problem.isEmpty())
            problems << problem;
        if (const auto* bar = qobject_cast<QTabBar*>(widget))
            problems << tabProblems(bar);
        if (const auto* panels = qobject_cast<StatusPanels*>(widget))
            problems << panelProblems(panels);
        if (const auto* header = qobject_cast<QHeaderView*>(widget);
            header && header->orientation() == Qt::Horizontal)
            problems << headerProblems(header);
        problems << overlapProblems(widget);
    }
    return problems;
}

// Waits for the layouts to settle after a show, a resize or a change of language.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The texts a person reads in a window now, keyed by where they are: labels, buttons, group
// titles, tab captions and drop-down entries.
using Texts = QMap<QPair<const QObject*, int>, QString>;

Texts visibleTexts(QWidget* window) {
    Texts texts;
    for (QWidget* widget : visibleWidgets(window)) {
        // The force-feedback node's line names what the system calls it: path, product, driver
        // and kernel.
        if (widget->objectName() == QLatin1String("lblNode"))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts.insert({widget, 0}, label->text());
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.insert({widget, 0}, button->text());
        else if (const auto* box = qobject_cast<QGroupBox*>(widget))
            texts.insert({widget, 0}, box->title());
        else if (const auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int index = 0; index < bar->count(); ++index)
                texts.insert({widget, index}, bar->tabText(index));
        } else if (const auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int index = 0; index < list->count(); ++index)
                texts.insert({widget, index}, list->itemText(index));
        } else if (const auto* panels = qobject_cast<StatusPanels*>(widget)) {
            // Not the status message (panel 0): a message stays as it was shown, like the lines
            // of the log view.
            for (int index = 1; index < panels->panelCount(); ++index)
                texts.insert({widget, index}, panels->panelText(index));
        }
    }
    return texts;
}

// The menu bar's menus and their items, with the menus inside them.
void menuTexts(const QMenu* menu, Texts& texts) {
    texts.insert({menu, -1}, menu->title());
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts.insert({action, 0}, action->text());
        if (action->menu())
            menuTexts(action->menu(), texts);
    }
}

// Texts that read the same in a language as in English on purpose: the program's and the
// languages' own names, the names of axes, PID terms and the base's PWM modes, and (per language)
// the words that language's sim racers say in English too, as i18n/same-as-source.txt lists them.
QStringList sameInEveryLanguage() {
    QStringList same{
        QStringLiteral("Karvo Wheel Configuration"), QStringLiteral("Copyright \u00a9 2020 Karvo"),
        // What the setup check read of the machine, as the system names it.
        QStringLiteral("Bus 001 Device 004: ID 9999:0102 Karvo Wheel Base"),
        QStringLiteral("/dev/hidraw3"), QStringLiteral("English"), QStringLiteral("PWM"),
        QStringLiteral("PWM & Dir"), QStringLiteral("PWM 0..50..100"), QStringLiteral("PPR"),
        QStringLiteral("CPR"), QStringLiteral("Kp"), QStringLiteral("Ki"), QStringLiteral("Kd"),
        QStringLiteral("Z+"), QStringLiteral("Z-")};
    for (const char* axis : {"X", "Y", "Z", "RX", "RY", "RZ"})
        same << QString::fromLatin1(axis);
    for (const Language& language : translatedLanguages())
        same << language.nativeName;
    return same;
}

// About's version line, "Version %1" in the languages that write it so.
const QString kVersionLine = QStringLiteral("Version " KARVO_VERSION);

const QMap<QString, QStringList> kSameInLanguage{
    {QStringLiteral("de"),
     {QStringLiteral("Hard&ware"), QStringLiteral("Gain"), QStringLiteral("Info"),
      QStringLiteral("Motor"), QStringLiteral("Encoder"), QStringLiteral("&PPR"),
      QStringLiteral("&Joystick"), QStringLiteral("Biquad"), QStringLiteral("Pause"),
      QStringLiteral("Clipping"), kVersionLine}},
    {QStringLiteral("fr"),
     {QStringLiteral("&Base"), QStringLiteral("Friction"), QStringLiteral("Force"),
      QStringLiteral("Gain"), QStringLiteral("Saturation"), QStringLiteral("Coefficient"),
      QStringLiteral("M&ode"), QStringLiteral("Mod&e"), QStringLiteral("Mode"),
      QStringLiteral("Di&rection"), QStringLiteral("&PPR"), QStringLiteral("Biquad"),
      QStringLiteral("Pause"), QStringLiteral("Angle"), QStringLiteral("Triangle"), kVersionLine,
      QStringLiteral("<b>Notifications</b>&nbsp;&nbsp;OK")}},
    {QStringLiteral("es"),
     {QStringLiteral("&Base"), QStringLiteral("Motor"), QStringLiteral("Encoder"),
      QStringLiteral("&PPR"), QStringLiteral("Manual")}},
    {QStringLiteral("it"),
     {QStringLiteral("&Base"), QStringLiteral("Hard&ware"), QStringLiteral("&Debug"),
      QStringLiteral("Offset"), QStringLiteral("Info"), QStringLiteral("&Joystick"),
      QStringLiteral("Encoder"), QStringLiteral("&PPR"), QStringLiteral("Clipping"),
      QStringLiteral("&File"), QStringLiteral("File")}},
    {QStringLiteral("pl"), {QStringLiteral("&Joystick"), QStringLiteral("Clipping")}},
    {QStringLiteral("pt_BR"),
     {QStringLiteral("&Base"), QStringLiteral("Motor"), QStringLiteral("Encoder"),
      QStringLiteral("&PPR"), QStringLiteral("Manual"), QStringLiteral("Clipping")}},
};

// Per mnemonic letter the first text that took it; a second text with the letter is a clash.
class MnemonicClashes {
public:
    explicit MnemonicClashes(QString where) : where_(std::move(where)) {}
    void take(const QString& text) {
        const QChar letter = mnemonic(text);
        if (letter.isNull())
            return;
        if (taken_.contains(letter))
            clashes_ << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where_, taken_[letter], text);
        else
            taken_.insert(letter, text);
    }
    // The letters of the buttons, group titles and labels of a window or page.
    void takeShownIn(QWidget* root) {
        for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
            if (button->window() == root->window())
                take(button->text());
        }
        for (const QGroupBox* box : root->findChildren<QGroupBox*>()) {
            if (box->window() == root->window())
                take(box->title());
        }
        for (const QLabel* label : root->findChildren<QLabel*>()) {
            if (label->window() == root->window() && label->textFormat() != Qt::RichText &&
                !Qt::mightBeRichText(label->text()))
                take(label->text());
        }
    }
    const QStringList& clashes() const { return clashes_; }

private:
    QString where_;
    QMap<QChar, QString> taken_;
    QStringList clashes_;
};

QStringList menuClashes(const QMenu* menu) {
    QStringList clashes;
    MnemonicClashes items(shown(menu->title()));
    for (const QAction* action : menu->actions()) {
        items.take(action->text());
        if (action->menu())
            clashes << menuClashes(action->menu());
    }
    return clashes << items.clashes();
}

// A machine without the device access rule: the setup check's longest texts, with its Fix.
FixedSetupProbe machineWithoutRule() {
    FixedSetupProbe machine = FixedSetupProbe::working();
    machine.rules.clear();
    HidNodeFacts& node = machine.nodes.first();
    node.readable = node.writable = node.uaccessTag = false;
    return machine;
}

// Two processes for "Add Running Game…".
QList<ProcessInfo> someProcesses() {
    ProcessInfo rally;
    rally.pid = 4242;
    rally.executableName = QStringLiteral("rally.exe");
    rally.firstArgument = QStringLiteral("Z:\\games\\rally\\rally.exe");
    rally.name = QStringLiteral("rally.exe");
    ProcessInfo track;
    track.pid = 4343;
    track.executableName = QStringLiteral("trackday");
    track.firstArgument = QStringLiteral("/opt/trackday/trackday");
    track.name = QStringLiteral("trackday");
    track.steamAppIds = {244210};
    return {rally, track};
}

// Every finding on a line of its own: a failure message alone would cut a long list short.
void reportEach(const QStringList& findings) {
    for (const QString& finding : findings)
        qWarning().noquote() << finding;
}

template <typename Window>
Window* opened(AppFixture& f, const char* name) {
    return f.w().findChild<Window*>(QString::fromLatin1(name));
}

}  // namespace

class TestUiLanguages : public QObject {
    Q_OBJECT

    // English first where it is checked too: what fails there fails in every language.
    static void everyLanguage(bool withEnglish = true) {
        QTest::addColumn<QString>("code");
        if (withEnglish)
            QTest::newRow("en") << kSourceLanguage;
        for (const Language& language : translatedLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    // The window at its smallest size, on screen, with its base connected, then in `code`.
    static bool startIn(AppFixture& f, const QString& code) {
        // The first show applies the theme, whose pictures come from the source tree.
        QFile::link(QStringLiteral(KARVO_SOURCE_DIR "/themes"),
                    f.dir.filePath(QStringLiteral("themes")));
        f.w().show();
        f.w().resize(f.w().minimumSize());
        // The fixture knows the base is connected by the English link state.
        if (!QTest::qWaitForWindowExposed(&f.w()) || !f.waitConnectedAndSettled() ||
            Translations::use(code) != code)
            return false;
        settle();
        return f.w().size() == QSize(800, 550);
    }

private slots:
    void cleanup() { Translations::use(kSourceLanguage); }

    // At 800 x 550 every page, the Base page's panel without a wheel base, and every dialog
    // the window opens show their texts whole and their controls apart.
    void everyTextFitsAtTheSmallestSize_data() { everyLanguage(); }
    void everyTextFitsAtTheSmallestSize() {
        QFETCH(QString, code);
        AppFixture f;
        QVERIFY(startIn(f, code));
        QStringList problems;
        QTabWidget* pages = f.w().ui.pageControl;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            settle();
            problems << fitProblems(&f.w());
        }
        pages->setCurrentIndex(0);
        NoBasePanel* panel = f.w().ui.basePage->noBasePanel;
        for (const NoBasePanel::State state :
             {NoBasePanel::State::NoBase, NoBasePanel::State::NoAccess}) {
            panel->setState(state);
            settle();
            problems << fitProblems(&f.w());
        }
        panel->setState(NoBasePanel::State::Hidden);

        const auto check = [&problems](QWidget* dialog, const char* name) {
            if (!dialog) {
                problems << QStringLiteral("%1 did not open").arg(QLatin1String(name));
                return;
            }
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            settle();
            problems << fitProblems(dialog);
            dialog->close();
        };
        f.w().ui.P1->trigger();
        check(opened<PreferencesDialog>(f, "preferencesDialog"), "Preferences");
        f.w().ui.N1->trigger();
        check(opened<QDialog>(f, "aboutDialog"), "About");
        f.w().ui.H2->trigger();
        check(opened<QWidget>(f, "helpWindow"), "Help");
        f.w().guide->setSetupProbeFactory(
            [] { return std::make_unique<FixedSetupProbe>(machineWithoutRule()); });
        f.w().ui.CheckSetup->trigger();
        check(opened<QDialog>(f, "setupCheck"), "Setup check");
        f.w().ui.TestForceFeedback->trigger();
        check(f.w().ffbTest->dialog(), "Test Force Feedback");
        GameRule rule;
        rule.name = QStringLiteral("Rally Championship");
        rule.executable = QStringLiteral("rally.exe");
        GameRuleDialog ruleDialog(
            rule, {}, QCoreApplication::translate("karvo::GamesController", "Edit Game"), &f.w());
        check(&ruleDialog, "game rule");
        ruleDialog.edtGameName->clear();  // the dialog's problem line shows
        settle();
        problems << fitProblems(&ruleDialog);
        RunningGamesDialog running(someProcesses(), &f.w());
        check(&running, "Add Running Game");
        reportEach(problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0)));
    }

    // Chosen in Preferences as a user does, a language replaces every English text on every
    // page, in the menus, in the dialog itself and in the other windows open; going back to English
    // brings back exactly the texts there were.
    void switchingLanguageRetranslatesEveryPage_data() { everyLanguage(false); }
    void switchingLanguageRetranslatesEveryPage() {
        QFETCH(QString, code);
        AppFixture f;
        QVERIFY(startIn(f, kSourceLanguage));
        // The windows a language change finds open: About, the setup check and the force-feedback
        // check beside Preferences, where the language is chosen.
        f.w().ui.N1->trigger();
        f.w().guide->setSetupProbeFactory(
            [] { return std::make_unique<FixedSetupProbe>(machineWithoutRule()); });
        f.w().ui.CheckSetup->trigger();
        f.w().ui.TestForceFeedback->trigger();
        f.w().ui.P1->trigger();
        auto* dialog = opened<PreferencesDialog>(f, "preferencesDialog");
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QList<QWidget*> others{opened<QDialog>(f, "aboutDialog"),
                                     opened<QDialog>(f, "setupCheck"), f.w().ffbTest->dialog()};
        QVERIFY(!others.contains(nullptr));
        QTabWidget* pages = f.w().ui.pageControl;
        const auto everything = [&] {
            QList<Texts> seen;
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                settle();
                seen << visibleTexts(&f.w());
            }
            Texts other = visibleTexts(dialog);
            for (QWidget* window : others)
                other.insert(visibleTexts(window));
            for (const QAction* menu : f.w().ui.MainMenu->actions())
                menuTexts(menu->menu(), other);
            menuTexts(f.w().tray->menu(), other);
            seen << other;
            return seen;
        };
        const QList<Texts> english = everything();
        int compared = 0;

        const auto choose = [dialog](const QString& language) {
            const int index = dialog->prefLanguage->findData(language);
            dialog->prefLanguage->setCurrentIndex(index);
            emit dialog->prefLanguage->activated(index);
            settle();
            return index >= 0;
        };
        QVERIFY(choose(code));
        // Compared as the texts each page or window shows, not widget by widget: a window may
        // build some of its widgets again in the new language (the setup check's findings).
        const QList<Texts> translated = everything();
        QStringList untranslated;
        const QStringList allowed = sameInEveryLanguage() + kSameInLanguage.value(code);
        for (qsizetype part = 0; part < english.size(); ++part) {
            const QList<QString> now = translated[part].values();
            for (const QString& source : english[part]) {
                if (!hasLetters(source) || isQuantity(source) || allowed.contains(source))
                    continue;
                ++compared;
                if (now.contains(source))
                    untranslated << source;
            }
        }
        QVERIFY2(compared > 200, qPrintable(QString::number(compared)));
        untranslated.removeDuplicates();
        reportEach(untranslated);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));

        QVERIFY(choose(kSourceLanguage));
        const QList<Texts> back = everything();
        QStringList changed;
        for (qsizetype part = 0; part < english.size(); ++part) {
            QStringList before = english[part].values();
            QStringList after = back[part].values();
            before.sort();
            after.sort();
            for (const QString& text : before) {
                if (!after.removeOne(text))
                    changed << QStringLiteral("\"%1\" is gone").arg(text);
            }
            for (const QString& text : after)
                changed << QStringLiteral("\"%1\" is new").arg(text);
        }
        reportEach(changed);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }

    // Alt and a letter does one thing in every language: the menu bar's and the page tabs'
    // letters differ from each other and from those of the page on screen, each menu's items
    // have letters of their own, and so do the controls of each dialog.
    void mnemonicsStayUniqueInEveryLanguage_data() { everyLanguage(); }
    void mnemonicsStayUniqueInEveryLanguage() {
        QFETCH(QString, code);
        AppFixture f(
            {.plugWheelBase = true, .notifications = true, .settings = {}, .simulated = true});
        QVERIFY(startIn(f, code));
        const MainWindowUi& ui = f.w().ui;
        QStringList clashes;
        int letters = 0;
        for (int page = 0; page < ui.pageControl->count(); ++page) {
            MnemonicClashes window(shown(ui.pageControl->tabText(page)));
            for (const QAction* menu : ui.MainMenu->actions()) {
                window.take(menu->text());
                letters += !mnemonic(menu->text()).isNull();
            }
            for (int tab = 0; tab < ui.pageControl->count(); ++tab)
                window.take(ui.pageControl->tabText(tab));
            window.takeShownIn(ui.pageControl->widget(page));
            clashes << window.clashes();
        }
        for (const QAction* menu : ui.MainMenu->actions())
            clashes << menuClashes(menu->menu());
        clashes << menuClashes(f.w().tray->menu());

        const auto check = [&clashes](QWidget* dialog, const char* name) {
            if (!dialog) {
                clashes << QStringLiteral("%1 did not open").arg(QLatin1String(name));
                return;
            }
            MnemonicClashes own(QString::fromLatin1(name));
            own.takeShownIn(dialog);
            clashes << own.clashes();
            dialog->close();
        };
        ui.P1->trigger();
        check(opened<PreferencesDialog>(f, "preferencesDialog"), "Preferences");
        ui.N1->trigger();
        check(opened<QDialog>(f, "aboutDialog"), "About");
        f.w().guide->setSetupProbeFactory(
            [] { return std::make_unique<FixedSetupProbe>(machineWithoutRule()); });
        ui.CheckSetup->trigger();
        check(opened<QDialog>(f, "setupCheck"), "Setup check");
        ui.TestForceFeedback->trigger();
        check(f.w().ffbTest->dialog(), "Test Force Feedback");
        GameRuleDialog ruleDialog(GameRule{}, {}, QString(), &f.w());
        check(&ruleDialog, "game rule");
        RunningGamesDialog running(someProcesses(), &f.w());
        check(&running, "Add Running Game");
        // Every menu of the menu bar has its letter in every language.
        QCOMPARE(letters, ui.pageControl->count() * ui.MainMenu->actions().size());
        reportEach(clashes);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }
};

QTEST_MAIN(TestUiLanguages)
#include "tst_ui_languages.moc"
