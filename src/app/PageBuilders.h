#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Retranslator.h"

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

// A text in the user's language, translated again each time it is asked for: a function that
// returns tr("..."), written where the text's context is the page's class.
using Text = std::function<QString()>;

// The same helpers for texts that follow the user's language: each text is set now and again on
// every change of language (Retranslator).
inline QGroupBox* group(Retranslator& texts, Text title, const char* name, QWidget* parent) {
    QGroupBox* box = group(QString(), name, parent);
    texts.bind(box, [box, title] { box->setTitle(title()); });
    return box;
}

inline QPushButton* button(Retranslator& texts, Text caption, const char* name, QWidget* parent) {
    QPushButton* result = button(QString(), name, parent);
    texts.bind(result, [result, caption] { result->setText(caption()); });
    return result;
}

inline QLabel* label(Retranslator& texts, Text text, QWidget* parent) {
    auto* result = new QLabel(parent);
    texts.bind(result, [result, text] { result->setText(text()); });
    return result;
}

template <typename T>
T* spoken(Retranslator& texts, T* widget, Text name, Text description = {}) {
    texts.bind(widget, [widget, name, description] {
        widget->setAccessibleName(name());
        if (description)
            widget->setAccessibleDescription(description());
    });
    return widget;
}

template <typename T>
T* tipped(Retranslator& texts, T* widget, Text tip) {
    texts.bind(widget, [widget, tip] { widget->setToolTip(tip()); });
    return widget;
}

// Any text property: texted(texts, box, &QCheckBox::setText, [] { return tr("..."); }).
template <typename T, typename Setter>
T* texted(Retranslator& texts, T* widget, Setter setter, Text text) {
    texts.bind(widget, [widget, setter, text] { (widget->*setter)(text()); });
    return widget;
}

// The entries of a drop-down list, translated again in place; the chosen entry stays chosen.
inline void entries(Retranslator& texts, QComboBox* list, std::function<QStringList()> items) {
    texts.bind(list, [list, items] {
        const QStringList now = items();
        for (int index = 0; index < now.size() && index < list->count(); ++index)
            list->setItemText(index, now.at(index));
    });
}

inline void giveApplyShortcut(Retranslator& texts, QPushButton* apply, Text what) {
    giveApplyShortcut(apply, what());
    texts.bind(apply, [apply, what] {
        apply->setToolTip(QStringLiteral("%1 (%2)").arg(
            what(), apply->shortcut().toString(QKeySequence::NativeText)));
    });
}

// Puts the controls into the keyboard's Tab order as listed, one after the other.
inline void chainTabOrder(const QList<QWidget*>& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

}  // namespace karvo
