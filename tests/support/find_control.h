#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The control of a window named `name` (its object name), found as the user
// would find it, whatever the window keeps privately. A missing control stops
// the run with its name, so a renamed control is caught at once.
template <typename Control>
Control* Find(const QObject& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr)
    qFatal("%s has no %s named %s", qPrintable(window.objectName()),
           Control::staticMetaObject.className(), name);
  return control;
}
