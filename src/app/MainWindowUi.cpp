#include "MainWindowUi.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "BasePage.h"
#include "DebugPage.h"
#include "EventWatcher.h"
#include "FocusMark.h"
#include "GamesPage.h"
#include "GraphsPage.h"
#include "HardwarePage.h"
#include "PageBuilders.h"
#include "StatusPanels.h"

namespace karvo {

namespace {

// The link states the device link reports (DeviceLink.h), for the translators: the status bar
// shows each in the user's language.
constexpr const char* kLinkStateContext = "karvo::MainWindowUi";
[[maybe_unused]] constexpr const char* kLinkStates[] = {
    QT_TRANSLATE_NOOP("karvo::MainWindowUi", "Connected"),
    QT_TRANSLATE_NOOP("karvo::MainWindowUi", "Disconnected")};

QAction* action(Retranslator& texts, Text text, const char* name, QObject* parent) {
    auto* result = new QAction(parent);
    result->setObjectName(QString::fromLatin1(name));
    texts.bind(result, [result, text] { result->setText(text()); });
    return result;
}

QMenu* menu(Retranslator& texts, Text title, const char* name, QWidget* parent) {
    auto* result = new QMenu(parent);
    result->setObjectName(QString::fromLatin1(name));
    texts.bind(result, [result, title] { result->setTitle(title()); });
    return result;
}

}  // namespace

void MainWindowUi::setupUi(QMainWindow* window) {
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainForm"));
    window->setWindowTitle(kApplicationTitle);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    window->setFont(font);
    window->setMinimumSize(kMinimumWidth, kMinimumHeight);

    pageControl = new QTabWidget(window);
    pageControl->setObjectName(QStringLiteral("pageControl"));
    pageControl->setDocumentMode(false);
    basePage = new BasePage(pageControl);
    hardwarePage = new HardwarePage(pageControl);
    debugPage = new DebugPage(pageControl);
    graphsPage = new GraphsPage(pageControl);
    gamesPage = new GamesPage(pageControl);
    sTabSheet1 = basePage;
    sTabSheet2 = hardwarePage;
    sTabSheet3 = debugPage;
    sTabSheet4 = graphsPage;
    sTabSheet5 = gamesPage;
    // Alt and the underlined letter shows a page; the letters are not those of the menu bar.
    for (QWidget* page : {sTabSheet1, sTabSheet2, sTabSheet3, sTabSheet4, sTabSheet5})
        pageControl->addTab(page, QString());
    texts_.bind(pageControl, [this] {
        pageControl->setTabText(0, tr("&Base"));
        pageControl->setTabText(1, tr("Hard&ware"));
        pageControl->setTabText(2, tr("&Debug"));
        pageControl->setTabText(3, tr("&Graphs"));
        pageControl->setTabText(4, tr("Ga&mes"));
    });
    pageControl->setCurrentIndex(0);
    window->setCentralWidget(pageControl);

    statusBar = new StatusPanels(window);
    window->setStatusBar(statusBar);
    // The panels' own captions and the link state follow the user's language.
    texts_.bind(statusBar, [this] {
        statusBar->setPanelText(1, tr("Sel"));
        statusBar->setPanelText(3, tr("State"));
        if (!linkState_.isEmpty())
            showLinkState(linkState_);
    });
    // "Sel" and the angle beside it say nothing by themselves.
    texts_.bind(statusBar, [this] {
        const QString selected =
            tr("The steering angle selected with \"+\" and \"-\" on the Base page; it reaches "
               "the wheel base with the next \"Apply\"");
        statusBar->setPanelToolTip(1, selected);
        statusBar->setPanelToolTip(2, selected);
    });

    setupMenu(window);
    setupKeyboard(window);

    // The design's client area (pages and status bar) is 1081 x 578; the menu bar comes on top.
    window->resize(kDesignClientWidth, kDesignClientHeight + MainMenu->sizeHint().height());
    if (QScreen* screen = window->screen()) {
        QRect frame(QPoint(0, 0), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }

    scalingWatcher =
        new EventWatcher(window, {QEvent::Resize, QEvent::ScreenChangeInternal, QEvent::Show},
                         [this] { applyFixedWidths(); });
    // A change of pixel density on any screen, including screens plugged in later.
    EventWatcher* watcher = scalingWatcher;
    const auto followScreen = [watcher](QScreen* screen) {
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, watcher,
                         &EventWatcher::trigger);
        QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, watcher,
                         &EventWatcher::trigger);
    };
    for (QScreen* screen : QGuiApplication::screens())
        followScreen(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, watcher, followScreen);
    applyFixedWidths();

    // A change of the user's language sets the window's texts again (the pages set their own).
    languageWatcher =
        new EventWatcher(window, {QEvent::LanguageChange}, [this] { retranslateUi(); });
}

void MainWindowUi::retranslateUi() {
    texts_.retranslate();
}

void MainWindowUi::setupMenu(QMainWindow* window) {
    MainMenu = new QMenuBar(window);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));

    F2 = menu(
        texts_, [] { return tr("&File"); }, "F2", MainMenu);
    E1 = action(
        texts_, [] { return tr("E&xit"); }, "E1", window);
    E1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // Profile files and device backups, above "Exit".
    actExportProfile = action(
        texts_, [] { return tr("Export Profile\u2026"); }, "actExportProfile", window);
    actImportProfile = action(
        texts_, [] { return tr("Import Profile\u2026"); }, "actImportProfile", window);
    actBackUpDevice = action(
        texts_, [] { return tr("Back Up Device\u2026"); }, "actBackUpDevice", window);
    actRestoreDevice = action(
        texts_, [] { return tr("Restore Device\u2026"); }, "actRestoreDevice", window);
    F2->addActions({actExportProfile, actImportProfile});
    F2->addSeparator();
    F2->addActions({actBackUpDevice, actRestoreDevice});
    F2->addSeparator();
    F2->addAction(E1);

    S1 = menu(
        texts_, [] { return tr("&Setup"); }, "S1", MainMenu);
    T1 = menu(
        texts_, [] { return tr("Themes"); }, "T1", S1);
    D1 = action(
        texts_, [] { return tr("Dark"); }, "D1", window);
    L1 = action(
        texts_, [] { return tr("Light"); }, "L1", window);
    // Plain items whose check marks the theme handlers set; they do not toggle themselves.
    for (QAction* theme : {D1, L1}) {
        theme->setCheckable(true);
        QObject::connect(theme, &QAction::triggered, theme,
                         [theme](bool checked) { theme->setChecked(!checked); });
        T1->addAction(theme);
    }
    S1->addMenu(T1);
    StartWithDesktop = action(
        texts_, [] { return tr("Start with the Desktop"); }, "StartWithDesktop", window);
    StartWithDesktop->setCheckable(true);
    S1->addAction(StartWithDesktop);
    // Enabled while the wheel base is found but cannot be opened for reading and writing.
    InstallDeviceAccess = action(
        texts_, [] { return tr("Install Device Access Rule\u2026"); }, "InstallDeviceAccess",
        window);
    InstallDeviceAccess->setEnabled(false);
    S1->addAction(InstallDeviceAccess);
    TestForceFeedback = action(
        texts_, [] { return tr("Test &Force Feedback\u2026"); }, "TestForceFeedback", window);
    S1->addAction(TestForceFeedback);
    mniN2 = S1->addSeparator();
    mniN2->setObjectName(QStringLiteral("mniN2"));
    P1 = action(
        texts_, [] { return tr("&Preferences"); }, "P1", window);
    P1->setShortcut(QKeySequence(Qt::Key_F2));
    S1->addAction(P1);

    H1 = menu(
        texts_, [] { return tr("&Help"); }, "H1", MainMenu);
    H2 = action(
        texts_, [] { return tr("Hel&p"); }, "H2", window);
    H2->setShortcut(QKeySequence(Qt::Key_F1));
    CheckSetup = action(
        texts_, [] { return tr("Check &Setup\u2026"); }, "CheckSetup", window);
    N1 = action(
        texts_, [] { return tr("&About"); }, "N1", window);
    H1->addAction(H2);
    H1->addAction(CheckSetup);
    H1->addAction(N1);

    MainMenu->addMenu(F2);
    MainMenu->addMenu(S1);
    MainMenu->addMenu(H1);
    window->setMenuBar(MainMenu);
    // The shortcuts work wherever the focus is in the window, with no menu open.
    window->addActions({E1, P1, H2});
    // Menus are windows of their own and do not inherit the window's font.
    for (QMenu* popup : {F2, S1, T1, H1})
        popup->setFont(window->font());
}

void MainWindowUi::setupKeyboard(QMainWindow* window) {
    // The tab widget switches pages with Ctrl+Tab only when the key reaches it, which a combo box
    // or an editor with the focus does not let happen: window shortcuts come first.
    const QList<QPair<QKeySequence, int>> keys = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [sequence, step] : keys) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setObjectName(QStringLiteral("pageShortcut"));
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [this, step = step] { showNextPage(step); });
    }
    focusMark = new FocusMark(window);
}

void MainWindowUi::showLinkState(const QString& state) {
    linkState_ = state;
    const QByteArray source = state.toUtf8();
    statusBar->setPanelText(4, QCoreApplication::translate(kLinkStateContext, source.constData()));
}

void MainWindowUi::showNextPage(int step) {
    const int count = pageControl->count();
    if (count == 0)
        return;
    pageControl->setCurrentIndex(((pageControl->currentIndex() + step) % count + count) % count);
}

void MainWindowUi::applyFixedWidths() {
    debugPage->applyFixedWidths();
    hardwarePage->applyFixedWidths();
}

}  // namespace karvo
