#pragma once

#include <QWidget>

// The control `name` of a dialog; a missing one ends the test program with its name, since no
// check that follows could mean anything.
template <class T>
T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(name);
    if (child == nullptr)
        qFatal("no control %s on %s", name, qPrintable(dialog->objectName()));
    return child;
}
