/*
 * Lays out the information page: a slot for the dialog's shared name field, a date picker and a
 * notes box. LoadFields and StoreFields convert the grade's date, kept as a count of days, to and
 * from a QDate, and pass the notes through notes_text. HoldNameEdit moves the name field into this
 * page's slot.
 */
#include "grade_information_page.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "notes_text.h"

namespace {

// Grade dates count days from this day. For example, 1970-01-11 is 10.
const QDate kDayZero(1970, 1, 1);

QDate DateOfDays(double days) {
  // The cast drops any fraction, so 10.75 and 10 both show 1970-01-11. This is why StoreFields
  // compares before writing.
  return kDayZero.addDays(static_cast<qint64>(days));
}
double DaysOfDate(QDate date) {
  return static_cast<double>(kDayZero.daysTo(date));
}

// The locale's short date format, with the year in four digits so that a
// typed year is never read as one of another century.
QString ShortDateFormat() {
  // For example, "M/d/yy" becomes "M/d/yyyy"; a format that already has "yyyy" is left as it is.
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy")))
    format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

}  // namespace

GradeInformationPage::GradeInformationPage(int nameHeight, QWidget* parent)
    : DialogPage<GradeValues>(parent) {
  setObjectName("InformationPage");
  auto* layout = new QVBoxLayout(this);
  nameSlot_ = MakeNameSlot(this, nameHeight);
  layout->addLayout(nameSlot_);
  auto* dateLabel = new QLabel(tr("Date"), this);
  dateEdit_ = new QDateEdit(this);
  dateEdit_->setObjectName("DateEdit");
  dateEdit_->setCalendarPopup(true);
  dateEdit_->setDisplayFormat(ShortDateFormat());
  dateLabel->setBuddy(dateEdit_);
  SetHelpContext(dateEdit_, HelpContext::GradeDate);
  const NotesField notes = MakeNotesField(this);
  notesEdit_ = notes.Edit;
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(dateLabel);
  dateRow->addWidget(dateEdit_);
  dateRow->addStretch(1);
  layout->addLayout(dateRow);
  layout->addWidget(notes.Label);
  layout->addWidget(notesEdit_, 1);
}

void GradeInformationPage::LoadFields(const GradeValues& values) {
  dateEdit_->setDate(DateOfDays(values.Properties.Date));
  notesEdit_->setPlainText(notes_text::ForDisplay(values.Properties.Notes));
}

void GradeInformationPage::StoreFields(GradeValues& values) const {
  Grade& grade = values.Properties;
  // A date left alone keeps its exact value, whatever the picker can show.
  if (dateEdit_->date() != DateOfDays(grade.Date)) grade.Date = DaysOfDate(dateEdit_->date());
  // FromDisplay gets the stored notes as well as the edited text.
  grade.Notes = notes_text::FromDisplay(notesEdit_->toPlainText(), grade.Notes);
}

void GradeInformationPage::HoldNameEdit(QWidget* nameEdit) {
  // Row 1, column 0 of the slot grid made by MakeNameSlot.
  nameSlot_->addWidget(nameEdit, 1, 0);
}
