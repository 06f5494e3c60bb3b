#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace karvo {

// Small helpers the pages build their controls with. Every control gets its object name, the
// name the program and its tests find it by.

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QGroupBox* group(const QString& title, const char* name, QWidget* parent) {
    return named(new QGroupBox(title, parent), name);
}

inline QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* result = named(new QPushButton(caption, parent), name);
    result->setAutoDefault(false);
    return result;
}

// A drop-down list that cannot be typed into. It may get narrower than its longest entry in a
// small window; the page's columns give it the room for its entries at the design size.
inline QComboBox* dropDown(const QStringList& items, int index, const char* name, QWidget* parent) {
    auto* list = named(new QComboBox(parent), name);
    list->setEditable(false);
    list->addItems(items);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(3);
    list->setCurrentIndex(index);
    return list;
}

// The name assistive technology reads for a control: what it sets, unique on its page. The
// caption on screen stays as it is.
template <typename T>
T* spoken(T* widget, const QString& name, const QString& description = QString()) {
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    return widget;
}

// Ctrl+Return (Ctrl+Enter on the keypad) presses the button while its page is on screen; its tool
// tip says what it does and names the keys. A plain Enter presses nothing: the buttons are not
// default buttons, so finishing an edit never sends anything to the wheel base.
inline void giveApplyShortcut(QPushButton* apply, const QString& what) {
    apply->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    auto* keypad = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), apply);
    QObject::connect(keypad, &QShortcut::activated, apply, [apply] { apply->animateClick(); });
    apply->setToolTip(
        QStringLiteral("%1 (%2)").arg(what, apply->shortcut().toString(QKeySequence::NativeText)));
}

// Puts the controls into the keyboard's Tab order as listed, one after the other.
inline void chainTabOrder(const QList<QWidget*>& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

}  // namespace karvo
