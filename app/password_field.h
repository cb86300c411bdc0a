#pragma once

class QBoxLayout;
class QLineEdit;
class QString;
class QWidget;

// Adds a label and below it a box that hides what is typed, named objectName,
// to layout; the label's shortcut moves to the box.
QLineEdit* AddPasswordField(QWidget* dialog, QBoxLayout* layout, const QString& label,
                            const QString& objectName);
