#pragma once
// A utility dialog's form on the dialog rig, worked as a user works it: its
// controls found by name, clicked and typed at, the focus chain walked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tests/dialog_rig.h"

namespace orvo::test {

template <class Form>
struct FormRig : DialogRig {
    ~FormRig() { delete form; }

    template <class Control>
    Control* control(const char* name) {
        Control* found = form->template findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button);
        QApplication::processEvents();
    }
    void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    // The names of the `count` controls that take the focus in turn from `from`.
    std::vector<QString> focusOrder(QWidget* from, int count) {
        std::vector<QString> order;
        for (int i = 0; i < count; ++i, from = from->nextInFocusChain()) {
            while (from->focusPolicy() == Qt::NoFocus) from = from->nextInFocusChain();
            order.push_back(from->objectName());
        }
        return order;
    }

    QPointer<Form> form;
    int consoles = 0;
};

}  // namespace orvo::test
