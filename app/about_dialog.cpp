/*
 * Builds the about box: the program's icon from the resources, scaled to 64 pixels, beside a
 * rich-text title with the running application's version, over a single OK button that accepts the
 * dialog.
 */
#include "about_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QIcon ProgramIcon() {
  const QString path = QStringLiteral(":/icons/quillmark.svg");
  // Checking first means a missing resource gives an empty icon, so the label shows no picture
  // rather than a broken one.
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Quillmark"));
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon().pixmap(64, 64));
  auto* text = new QLabel(this);
  text->setText(tr("<h2>Quillmark</h2><p>Version %1</p>"
                   "<p>A gradebook for teachers.</p>")
                    .arg(QCoreApplication::applicationVersion()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // Like the OK of every other dialog: a plain button with its mnemonic.
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
  // Clearing the icon keeps OK plain, whatever icon the style gives standard buttons.
  buttons->button(QDialogButtonBox::Ok)->setIcon(QIcon());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  // The icon keeps its own size at the top, and stretch 1 gives the text all spare width.
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(text, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(buttons);
}
