/*
 * Tests the help system against the manual held in the program's resources. The context and topic
 * tables must lead to existing sections, links between pages must resolve, and unknown requests
 * must fall back to the contents page. The tests also drive the help viewer as a user would:
 * pressing F1 on controls, menu items, a control in a modal dialog and the viewer itself, and
 * using the index, search and contents sides. The viewer is reached through HelpViewer::Current,
 * and later requests reuse it, so some tests build on what earlier ones showed. LastHelpTarget
 * reports what the last request resolved to.
 */
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include "help.h"
#include "help_library.h"
#include "help_map.h"
#include "help_viewer.h"
#include "modal_test_support.h"

namespace {

// The title and text of a section, in lower case.
QString SectionText(const QString& target) {
  // Walks every section of every page and returns the title and text of the first section whose
  // target matches exactly, in lower case. It returns an empty string when no section matches.
  for (const auto& page : HelpLibrary::Manual().Pages()) {
    for (const auto& section : page.sections) {
      if (section.target == target) return (section.title + u' ' + section.text).toLower();
    }
  }
  return QString();
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void everyContextAndTopicLeadsToAnExistingPlace();
  void everyLinkOfTheManualLeadsToAnExistingPlace();
  void unknownContextsAndTopicsOpenTheContents_data();
  void unknownContextsAndTopicsOpenTheContents();
  void anAnchorScrollsThePage();
  void f1OpensTheFocusedControlsContext_data();
  void f1OpensTheFocusedControlsContext();
  void f1InAnOpenMenuOpensTheHighlightedItem();
  void helpCanBeUsedWhileAModalDialogIsOpen();
  void helpSurvivesTheDialogItWasShownOver();
  void f1InTheHelpWindowExplainsIt();
  void indexNarrowsToTheTypedTextAndOpensTheEntry();
  void searchFindsSectionsHoldingEveryWord_data();
  void searchFindsSectionsHoldingEveryWord();
  void searchInTheWindowHighlightsTheWords();
  void contentsListThePagesInTheirOrder();
  void theListsShowTheirEntriesWholeAndKeepTheirWidth();

 private:
  static HelpViewer* Viewer() { return HelpViewer::Current(); }
};

void HelpTest::everyContextAndTopicLeadsToAnExistingPlace() {
  const HelpLibrary& manual = HelpLibrary::Manual();
  QVERIFY(!manual.Pages().isEmpty());
  QList<int> seen;
  // A context number may appear only once in the table; the seen list catches a second mapping.
  for (const HelpContextEntry& entry : HelpContextTable()) {
    const int number = static_cast<int>(entry.context);
    QVERIFY2(!seen.contains(number),
             qPrintable(QStringLiteral("context %1 is mapped twice").arg(number)));
    seen.append(number);
    QVERIFY2(manual.HasTarget(QString::fromLatin1(entry.target)),
             qPrintable(QStringLiteral("context %1 leads to the missing %2")
                            .arg(number)
                            .arg(QString::fromLatin1(entry.target))));
  }
  for (const HelpTopicEntry& entry : HelpTopicTable()) {
    QVERIFY2(manual.HasTarget(QString::fromLatin1(entry.target)),
             qPrintable(QStringLiteral("topic %1 leads to the missing %2")
                            .arg(QString::fromLatin1(entry.topicId))
                            .arg(QString::fromLatin1(entry.target))));
  }
  // The contexts every window of the program passes.
  const int passed[] = {
      1,  2,  3,  4,  5,   6,   7,   8,   12,  13,  15,  16,  17,  18,  19,  20,  21,  22,  23, 26,
      27, 28, 29, 30, 31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45, 46,
      47, 48, 49, 50, 51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  64,  65,  66, 67,
      68, 69, 70, 71, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676, 677, 678, 679, 680};
  // This checks the other direction: each number listed above must resolve to a non-empty target,
  // so dropping any of them from the table fails here.
  for (int context : passed) {
    QVERIFY2(!HelpTargetForContext(static_cast<HelpContext>(context)).isEmpty(),
             qPrintable(QStringLiteral("context %1 has no page").arg(context)));
  }
  for (const char* topic : {"KeyboardShortcuts", "HowToUseQuillmarkHelp", "PrintingtheGradebook"}) {
    QVERIFY2(!HelpTargetForTopic(QString::fromLatin1(topic)).isEmpty(), topic);
  }
}

void HelpTest::everyLinkOfTheManualLeadsToAnExistingPlace() {
  const HelpLibrary& manual = HelpLibrary::Manual();
  // Captures the quoted value of every href attribute in a page.
  static const QRegularExpression link(QStringLiteral("\\bhref=\"([^\"]+)\""));
  for (const HelpLibrary::Page& page : manual.Pages()) {
    QFile file(QStringLiteral(":/help/") + page.name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = link.globalMatch(html); it.hasNext();) {
      QString target = it.next().captured(1);
      // A same-page anchor is made whole by prefixing the page name; for example, "#exit" on
      // files.html becomes "files.html#exit".
      if (target.startsWith(QLatin1Char('#'))) target.prepend(page.name);
      // A target whose part before '#' is not an .html page, such as an image, only has to exist
      // as a resource file. A page target must be known to the manual together with its anchor.
      if (!target.section(QLatin1Char('#'), 0, 0).endsWith(QLatin1String(".html"))) {
        QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target), qPrintable(target));
        continue;
      }
      QVERIFY2(manual.HasTarget(target),
               qPrintable(page.name + QStringLiteral(" links to the missing ") + target));
    }
  }
}

void HelpTest::unknownContextsAndTopicsOpenTheContents_data() {
  QTest::addColumn<QString>("topic");
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("shown");
  // Unknown contexts, unknown topics and missing anchors all fall back to index.html. A page
  // target the manual holds is opened as given.
  QTest::newRow("unknown context") << QString() << 9999 << QStringLiteral("index.html");
  QTest::newRow("known context") << QString() << 3 << QStringLiteral("files.html#open");
  QTest::newRow("unknown topic") << QStringLiteral("NoSuchTopic") << 0
                                 << QStringLiteral("index.html");
  QTest::newRow("topic identifier")
      << QStringLiteral("KeyboardShortcuts") << 0 << QStringLiteral("keyboard.html");
  QTest::newRow("page of the manual")
      << QStringLiteral("grid.html#move-names") << 0 << QStringLiteral("grid.html#move-names");
  QTest::newRow("missing anchor") << QStringLiteral("grid.html#nowhere") << 0
                                  << QStringLiteral("index.html");
}

void HelpTest::unknownContextsAndTopicsOpenTheContents() {
  QFETCH(QString, topic);
  QFETCH(int, context);
  QFETCH(QString, shown);
  // An empty topic selects the context route. Otherwise the string may be a topic identifier or a
  // page target.
  if (topic.isEmpty()) {
    ShowHelpContext(static_cast<HelpContext>(context));
  } else {
    ShowHelpTopic(topic);
  }
  // The resolved target and the page the viewer shows must agree, and the viewer must be visible.
  QCOMPARE(LastHelpTarget(), shown);
  QVERIFY(Viewer() && Viewer()->isVisible());
  QCOMPARE(Viewer()->CurrentTarget(), shown);
}

void HelpTest::anAnchorScrollsThePage() {
  ShowHelpContents();
  // A small window makes the long page scroll, so the jump to the last section can move the scroll
  // bar. The contents page must still start at the top.
  Viewer()->resize(500, 300);
  QTRY_VERIFY(Viewer()->isVisible());
  QCOMPARE(Viewer()->Browser()->verticalScrollBar()->value(), 0);
  ShowHelpContext(HelpContext::Exit);  // the last section of a long page
  QCOMPARE(Viewer()->CurrentTarget(), QStringLiteral("files.html#exit"));
  QVERIFY(Viewer()->Browser()->verticalScrollBar()->value() > 0);
  QVERIFY(Viewer()->Browser()->toPlainText().contains(QStringLiteral("Alt+X")));
}

void HelpTest::f1OpensTheFocusedControlsContext_data() {
  QTest::addColumn<int>("windowContext");
  QTest::addColumn<int>("editContext");
  QTest::addColumn<QString>("shown");
  QTest::newRow("own context") << 1 << 32 << QStringLiteral("grade_properties.html#points");
  QTest::newRow("parent's context") << 669 << 0 << QStringLiteral("grade_properties.html");
  QTest::newRow("none") << 0 << 0 << QStringLiteral("index.html");
  // A windowContext of -1 means the window has no context of its own but is parented to an opener
  // that has one. The expected index.html shows that the opener's context is not used.
  QTest::newRow("only the opening window's") << -1 << 0 << QStringLiteral("index.html");
}

void HelpTest::f1OpensTheFocusedControlsContext() {
  QFETCH(int, windowContext);
  QFETCH(int, editContext);
  QFETCH(QString, shown);
  // -1: the context stands on the window that the window opens from.
  QWidget opener;
  SetHelpContext(&opener, HelpContext::MainWindow);
  // Only in the -1 case is the opener made the parent; Qt::Window keeps the window top-level even
  // with a parent.
  QWidget window(windowContext < 0 ? &opener : nullptr, Qt::Window);
  auto* layout = new QVBoxLayout(&window);
  auto* panel = new QWidget(&window);
  auto* panelLayout = new QVBoxLayout(panel);
  auto* edit = new QLineEdit(panel);
  panelLayout->addWidget(edit);
  layout->addWidget(panel);
  // A windowContext of -1 is clamped to 0, so that window carries no context.
  SetHelpContext(&window, static_cast<HelpContext>(std::max(windowContext, 0)));
  SetHelpContext(edit, static_cast<HelpContext>(editContext));
  // This installs the F1 handling that the key click below relies on.
  InstallHelpKey();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  edit->setFocus();
  // Text is typed before F1 so the last check can show the key did not reach the edit.
  edit->setText(QStringLiteral("85"));
  // The effective context is the edit's own when it is non-zero, otherwise the window's. The panel
  // between them carries none and is passed over.
  QCOMPARE(static_cast<int>(EffectiveHelpContext(edit)),
           editContext ? editContext : std::max(windowContext, 0));

  QTest::keyClick(edit, Qt::Key_F1);
  QCOMPARE(LastHelpTarget(), shown);
  QCOMPARE(Viewer()->CurrentTarget(), shown);
  QVERIFY(Viewer()->isVisible());
  QCOMPARE(edit->text(), QStringLiteral("85"));  // the key went to help only
}

void HelpTest::f1InAnOpenMenuOpensTheHighlightedItem() {
  QWidget window;
  SetHelpContext(&window, HelpContext::MainWindow);
  QMenu menu(&window);
  // The menu's own action carries FileMenu, which serves as the fallback for items without a
  // context.
  SetHelpContext(menu.menuAction(), HelpContext::FileMenu);
  QAction* open = menu.addAction(QStringLiteral("&Open..."));
  SetHelpContext(open, HelpContext::Open);
  QAction* reopen = menu.addAction(QStringLiteral("&Reopen..."));  // no context of its own
  window.show();
  menu.popup(window.mapToGlobal(QPoint(10, 10)));
  QTRY_VERIFY(menu.isVisible());

  menu.setActiveAction(open);
  QTest::keyClick(&menu, Qt::Key_F1);
  QCOMPARE(LastHelpTarget(), QStringLiteral("files.html#open"));

  // Reopen has no context, so F1 on it resolves to the menu's FileMenu section.
  menu.setActiveAction(reopen);
  QTest::keyClick(&menu, Qt::Key_F1);
  QCOMPARE(LastHelpTarget(), QStringLiteral("commands.html#file-menu"));

  // An item of a submenu that carries no context of its own or on its submenu.
  QMenu* recent = menu.addMenu(QStringLiteral("Recent"));
  QAction* file = recent->addAction(QStringLiteral("/tmp/Period 1.gbd"));
  // The lookup passes from the item through the context-less submenu to the top menu's FileMenu
  // context, as the expected target shows.
  menu.setActiveAction(recent->menuAction());
  recent->popup(window.mapToGlobal(QPoint(60, 10)));
  QTRY_VERIFY(recent->isVisible());
  recent->setActiveAction(file);
  QTest::keyClick(recent, Qt::Key_F1);
  QCOMPARE(LastHelpTarget(), QStringLiteral("commands.html#file-menu"));
  recent->close();
  menu.close();
}

void HelpTest::helpCanBeUsedWhileAModalDialogIsOpen() {
  QDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  SetHelpContext(edit, HelpContext::StudentName);
  bool typedIntoHelp = false;
  // The callback runs once the dialog is shown inside exec, so F1 and the typing happen while the
  // dialog is modal.
  WhenModalShown([&](QWidget*) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    HelpViewer* viewer = Viewer();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // The index box is cleared so the typed text can be compared exactly.
    viewer->IndexEdit()->clear();
    // Typed through the window system, as a user would: a window blocked by
    // the dialog would not receive the keys.
    QWindow* window = viewer->windowHandle();
    QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);  // the Index tab
    QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);  // its word box
    for (QChar c : QStringLiteral("weig")) {
      QTest::keyClick(window, Qt::Key(c.toUpper().unicode()), Qt::NoModifier);
    }
    // The result is recorded inside the callback and checked after exec returns, since QVERIFY
    // here only leaves the lambda.
    typedIntoHelp = viewer->IndexEdit()->text() == QStringLiteral("weig");
    dialog.reject();
  });
  dialog.exec();
  // F1 on the dialog's edit resolved to the StudentName context's section.
  QCOMPARE(LastHelpTarget(), QStringLiteral("student_properties.html#name"));
  QVERIFY(typedIntoHelp);
}

void HelpTest::helpSurvivesTheDialogItWasShownOver() {
  auto dialog = std::make_unique<QDialog>();
  QPointer<HelpViewer> viewer;
  // Help is opened while the dialog is modal, then the dialog is destroyed. The QPointer becomes
  // null if the viewer is deleted along with the dialog, so the checks below show it outlived the
  // dialog.
  WhenModalShown([&](QWidget*) {
    ShowHelpContext(HelpContext::CheckResults);
    viewer = Viewer();
    dialog->reject();
  });
  dialog->exec();
  dialog.reset();
  QVERIFY(viewer);
  QVERIFY(viewer->isVisible());
  QCOMPARE(viewer->CurrentTarget(), QStringLiteral("check.html"));
  ShowHelpContext(HelpContext::OptionsLetters);
  // A later request reuses the same viewer instead of creating another.
  QCOMPARE(Viewer(), viewer.data());
  QCOMPARE(Viewer()->CurrentTarget(), QStringLiteral("options_letters.html"));
}

void HelpTest::f1InTheHelpWindowExplainsIt() {
  ShowHelpContext(HelpContext::New);
  // F1 inside the viewer opens the page that explains the viewer, not the page being shown.
  QTest::keyClick(Viewer()->Browser(), Qt::Key_F1);
  QCOMPARE(Viewer()->CurrentTarget(), QStringLiteral("using_help.html#viewer"));
}

void HelpTest::theListsShowTheirEntriesWholeAndKeepTheirWidth() {
  ShowHelpFinder();
  HelpViewer* viewer = Viewer();
  QVERIFY(QTest::qWaitForWindowExposed(viewer));
  QListWidget* list = viewer->IndexList();
  // QTRY waits for layout to settle. The viewport must be at least as wide as the widest entry, so
  // that no entry is cut off.
  QTRY_VERIFY2(list->viewport()->width() >= list->sizeHintForColumn(0),
               qPrintable(QStringLiteral("%1 < %2")
                              .arg(list->viewport()->width())
                              .arg(list->sizeHintForColumn(0))));
  auto* splitter = viewer->findChild<QSplitter*>();
  QVERIFY(splitter);
  // Gives the list side 400 pixels and reads back the size actually taken, since the splitter may
  // adjust it.
  splitter->setSizes({400, viewer->width() - 400});
  const int moved = splitter->sizes().first();
  // After closing and reopening, the same viewer must come back with the moved splitter position.
  viewer->close();
  ShowHelpFinder();
  QCOMPARE(Viewer(), viewer);
  QCOMPARE(splitter->sizes().first(), moved);
}

void HelpTest::indexNarrowsToTheTypedTextAndOpensTheEntry() {
  ShowHelpFinder();
  HelpViewer* viewer = Viewer();
  // ShowHelpFinder opens on the Index side.
  QCOMPARE(viewer->CurrentSide(), HelpViewer::Side::Index);
  QLineEdit* edit = viewer->IndexEdit();
  edit->clear();
  // keyClicks types letter by letter, so the list filters as a user would see it.
  QTest::keyClicks(edit, QStringLiteral("drop"));
  QListWidget* list = viewer->IndexList();
  QStringList lines;
  // No two entries may differ only in case.
  for (int i = 0; i < list->count(); ++i) {
    QVERIFY2(!lines.contains(list->item(i)->text(), Qt::CaseInsensitive),
             qPrintable(list->item(i)->text()));
    lines.append(list->item(i)->text());
  }
  QVERIFY(list->currentItem());
  // After typing, an entry beginning with "drop" is selected, and Return below opens it.
  QVERIFY(list->currentItem()->text().startsWith(QStringLiteral("drop"), Qt::CaseInsensitive));
  int shown = 0;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isHidden()) continue;
    ++shown;
    QVERIFY(list->item(i)->text().contains(QStringLiteral("drop"), Qt::CaseInsensitive));
  }
  // Filtering must hide some entries but keep at least one visible, and every visible one must
  // contain the typed text.
  QVERIFY(shown >= 1 && shown < list->count());
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(viewer->CurrentTarget(), QStringLiteral("entries.html#drop-lowest"));
}

void HelpTest::searchFindsSectionsHoldingEveryWord_data() {
  QTest::addColumn<QString>("query");
  QTest::addColumn<QString>("first");  // empty: nothing found
  // The query's case differs from the text. The "title outweighs text" row expects a section with
  // the words in its title to rank first.
  QTest::newRow("two words") << QStringLiteral("lowest Dropped")
                             << QStringLiteral("entries.html#drop-lowest");
  QTest::newRow("one unknown word") << QStringLiteral("curve xylophone") << QString();
  QTest::newRow("blank") << QStringLiteral("   ") << QString();
  QTest::newRow("title outweighs text")
      << QStringLiteral("extra credit") << QStringLiteral("entries.html#extra-credit");
}

void HelpTest::searchFindsSectionsHoldingEveryWord() {
  QFETCH(QString, query);
  QFETCH(QString, first);
  const QList<HelpLibrary::SearchHit> hits = HelpLibrary::Manual().Search(query);
  for (const auto& hit : hits) {
    const QString text = SectionText(hit.target);
    // SectionText is lower case and contains is case-sensitive here, so this check relies on
    // QueryWords returning the words in lower case.
    for (const QString& word : HelpLibrary::QueryWords(query)) {
      QVERIFY2(text.contains(word), qPrintable(hit.target + QStringLiteral(" lacks ") + word));
    }
  }
  // An empty expected target means no hits at all, as for a blank query or a query with a word
  // found nowhere.
  if (first.isEmpty()) {
    QVERIFY(hits.isEmpty());
  } else {
    QVERIFY(!hits.isEmpty());
    QCOMPARE(hits.first().target, first);
  }
}

void HelpTest::searchInTheWindowHighlightsTheWords() {
  ShowHelpContents();
  HelpViewer* viewer = Viewer();
  viewer->SearchEdit()->setText(QStringLiteral("curve"));
  QTest::keyClick(viewer->SearchEdit(), Qt::Key_Return);
  QListWidget* results = viewer->SearchResults();
  QVERIFY(results->count() > 0);
  // Emitting itemActivated runs the same handling as activating the item in the list.
  emit results->itemActivated(results->item(0));
  const QString opened = viewer->CurrentTarget();
  // The opened page is the top hit of the same search made through the library.
  QCOMPARE(opened, HelpLibrary::Manual().Search(QStringLiteral("curve")).first().target);
  const QList<QTextEdit::ExtraSelection> marks = viewer->Browser()->extraSelections();
  QVERIFY(!marks.isEmpty());
  for (const auto& mark : marks) {
    // Each extra selection covers one occurrence of the word, in any case.
    QCOMPARE(mark.cursor.selectedText().toLower(), QStringLiteral("curve"));
  }
  // Opening another page drops the marks.
  ShowHelpContext(HelpContext::New);
  QVERIFY(viewer->Browser()->extraSelections().isEmpty());
}

void HelpTest::contentsListThePagesInTheirOrder() {
  const QList<HelpLibrary::Page>& pages = HelpLibrary::Manual().Pages();
  // The contents page comes first, and the tree shows one top-level item per page, in the same
  // order.
  QCOMPARE(pages.first().name, QString::fromLatin1(kHelpContentsPage));
  QStringList names;
  for (const auto& page : pages) names.append(page.name);
  QVERIFY(names.indexOf(QStringLiteral("getting_started.html")) <
          names.indexOf(QStringLiteral("entries.html")));
  ShowHelpContents();
  QTreeWidget* tree = Viewer()->ContentsTree();
  QCOMPARE(tree->topLevelItemCount(), pages.size());
  // Index 1 is the first page after the contents, which should be Getting Started.
  QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Getting Started"));
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
