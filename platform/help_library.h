#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The manual as the help window reads it: its pages, the anchors they hold, the
// contents, the index and a full-text search. Read from a resource folder of
// HTML pages (":/help" for the program's manual).
//
// A page may say where it stands in the contents with
//   <meta name="order" content="30">
// (smaller first; pages without one follow, by title), and may add index terms
// for the whole page with <meta name="keywords" content="term; term">. Headings
// h2 and h3 that carry an id become sections: they are listed under their page in
// the contents and in the index, and are what a search finds; a heading adds
// further index terms with data-index="term; term".
class HelpLibrary {
 public:
  struct Section {
    QString target;  // "page.html#anchor"; the page's own target for its top
    QString title;
    int level = 1;  // 1 for the page itself, 2 or 3 for its headings
    QString text;   // plain text of the section, for the search
  };

  struct Page {
    QString name;  // "page.html"
    QString title;
    int order = 0;
    QStringList anchors;      // every id and <a name> of the page
    QList<Section> sections;  // the page's top first, then its headings in order
  };

  struct IndexEntry {
    QString term;
    QString target;
    QString place;  // the target's page title when the term leads to several places

    // The line the index shows: "term", or "term (place)".
    QString Text() const {
      return place.isEmpty() ? term : term + QStringLiteral(" (") + place + u')';
    }
  };

  struct SearchHit {
    QString target;
    QString title;  // "Page title: Section title", or the page title
    int score = 0;
  };

  // The program's manual, read once from the resources.
  static const HelpLibrary& Manual();

  explicit HelpLibrary(const QString& folder);

  // Pages in contents order.
  const QList<Page>& Pages() const { return pages_; }
  const Page* FindPage(const QString& name) const;
  // Whether a target's page exists and, when the target has one, its anchor.
  bool HasTarget(const QString& target) const;
  // The title to show for a target: its section's title, else its page's.
  QString TitleOf(const QString& target) const;

  // Index terms, sorted without regard to case, each term and place once.
  const QList<IndexEntry>& Index() const { return index_; }

  // Sections that hold every word of the query (case ignored), best first.
  QList<SearchHit> Search(const QString& query) const;
  // The words a query searches for, in lower case.
  static QStringList QueryWords(const QString& query);

 private:
  void ReadPage(const QString& name, const QString& html);
  void TidyIndex();

  QList<Page> pages_;
  QList<IndexEntry> index_;
};
