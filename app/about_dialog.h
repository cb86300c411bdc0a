#pragma once

#include <QDialog>
#include <QIcon>

// The program's icon; empty when the resources lack it.
QIcon ProgramIcon();

// The about box: the program's icon, title and version.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};
