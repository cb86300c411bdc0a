/*
 * Reads the manual's HTML pages once into pages with their anchors and sections, plus a keyword
 * index, and answers lookups and full-text searches over them. The constructor calls ReadPage for
 * each .html file, and ReadPage appends to both pages_ and index_. The constructor then sorts the
 * pages and has TidyIndex merge, label and sort the index, so index_ is complete only after
 * construction. Manual builds the one shared library on first use. Search scores each section by
 * the occurrences of every query word.
 */
#include "help_library.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

#include "help_map.h"

namespace {

QString PlainText(const QString& html) {
  // Tags and entities become text, and runs of white space collapse to single spaces, so section
  // text can be searched word by word.
  return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QString MetaContent(const QString& html, const QString& name) {
  // The meta tag must give name before content, both in double quotes; any other form yields an
  // empty result.
  const QRegularExpression meta(
      QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(name),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = meta.match(html);
  return match.hasMatch() ? match.captured(1) : QString();
}

QStringList Terms(const QString& list) {
  QStringList terms;
  for (const QString& term : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = term.trimmed();
    if (!trimmed.isEmpty()) terms.append(trimmed);
  }
  return terms;
}

int CountOf(const QString& haystack, const QString& word) {
  int count = 0;
  // Counts overlapping matches, because each search resumes at at + 1: "aa" is found twice in
  // "aaa".
  for (qsizetype at = haystack.indexOf(word); at >= 0; at = haystack.indexOf(word, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

const HelpLibrary& HelpLibrary::Manual() {
  // Built on the first call and kept for the rest of the program; a missing folder gives an empty
  // library.
  static const HelpLibrary manual(QString::fromLatin1(kHelpResourceFolder));
  return manual;
}

HelpLibrary::HelpLibrary(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile file(dir.filePath(name));
    // Files that cannot be opened are skipped without notice.
    if (!file.open(QIODevice::ReadOnly)) continue;
    ReadPage(name, QString::fromUtf8(file.readAll()));
  }
  // Pages without an order follow the others.
  std::stable_sort(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
    // An order of 0 or less sorts after every ordered page; this includes a missing or non-numeric
    // meta value. Ties are broken by title, ignoring case.
    const int orderA = a.order > 0 ? a.order : INT_MAX;
    const int orderB = b.order > 0 ? b.order : INT_MAX;
    if (orderA != orderB) return orderA < orderB;
    return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
  });
  TidyIndex();
}

void HelpLibrary::TidyIndex() {
  // One line per term and page: a term met twice on a page (a heading that is
  // also a keyword) leads to where it was met first, and a term that leads to
  // several pages names the page on each of its lines.
  QList<IndexEntry> unique;
  for (const IndexEntry& entry : index_) {
    const QString page = entry.target.section(u'#', 0, 0);
    // A line is a duplicate when both its page and its term match, ignoring case and anchor, and
    // the first one met is kept. Heading entries are appended before the page's title and keyword
    // entries, so a keyword repeating a heading keeps the heading's anchor.
    const bool seen = std::any_of(unique.begin(), unique.end(), [&](const IndexEntry& e) {
      return e.target.section(u'#', 0, 0) == page &&
             e.term.compare(entry.term, Qt::CaseInsensitive) == 0;
    });
    if (!seen) unique.append(entry);
  }
  for (IndexEntry& entry : unique) {
    const int places =
        static_cast<int>(std::count_if(unique.begin(), unique.end(), [&entry](const IndexEntry& e) {
          return e.term.compare(entry.term, Qt::CaseInsensitive) == 0;
        }));
    // Example: a term found on two pages gets places = 2, and each of its lines is given its
    // page's title so the two can be told apart; a term on one page keeps an empty place.
    if (places > 1) {
      const Page* page = FindPage(entry.target.section(u'#', 0, 0));
      entry.place = page ? page->title : QString();
    }
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Sorted by term, then by place, in locale order ignoring case. The sort is stable, so equal
  // lines keep their reading order.
  std::stable_sort(unique.begin(), unique.end(), [&collator](const auto& a, const auto& b) {
    const int byTerm = collator.compare(a.term, b.term);
    return byTerm != 0 ? byTerm < 0 : collator.compare(a.place, b.place) < 0;
  });
  index_ = unique;
}

void HelpLibrary::ReadPage(const QString& name, const QString& html) {
  Page page;
  page.name = name;
  static const QRegularExpression titleTag(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch title = titleTag.match(html);
  // A page without a title tag is titled by its file name.
  page.title = title.hasMatch() ? PlainText(title.captured(1)) : name;
  page.order = MetaContent(html, QStringLiteral("order")).toInt();

  static const QRegularExpression anchorTag(
      QStringLiteral("<[a-z0-9]+\\s[^>]*?\\b(?:id|name)=\"([^\"]+)\""),
      QRegularExpression::CaseInsensitiveOption);
  // Collects ids and names on any tag, so HasTarget can check the part after "#".
  for (auto it = anchorTag.globalMatch(html); it.hasNext();)
    page.anchors.append(it.next().captured(1));

  // Sections: the page's top up to its first heading with an id, then one per
  // such heading up to the next.
  static const QRegularExpression heading(
      QStringLiteral("<h([23])\\s([^>]*?)\\bid=\"([^\"]+)\"([^>]*)>(.*?)</h\\1>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression dataIndex(QStringLiteral("data-index=\"([^\"]*)\""));
  static const QRegularExpression bodyTag(QStringLiteral("<body[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch body = bodyTag.match(html);
  // The first section starts after the body tag, or at the top of the text when there is none.
  qsizetype sectionStart = body.hasMatch() ? body.capturedEnd() : 0;
  // Level 1 marks the page's top section, whose target is the bare page name.
  Section current{name, page.title, 1, QString()};
  for (auto it = heading.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const int level = match.captured(1).toInt();
    // The text before each heading closes the section that was open. A new section then opens at
    // that heading's id, with the heading's plain text as its title.
    current.text = PlainText(html.mid(sectionStart, match.capturedStart() - sectionStart));
    page.sections.append(current);
    current = Section{name + QLatin1Char('#') + match.captured(3), PlainText(match.captured(5)),
                      level, QString()};
    // data-index may stand before or after the id attribute, so both attribute parts are searched.
    const QString attributes = match.captured(2) + match.captured(4);
    const QRegularExpressionMatch terms = dataIndex.match(attributes);
    // Every h2 or h3 with an id is indexed under its own title, plus each semicolon-separated
    // data-index term.
    index_.append({current.title, current.target, QString()});
    if (terms.hasMatch()) {
      for (const QString& term : Terms(terms.captured(1)))
        index_.append({term, current.target, QString()});
    }
    sectionStart = match.capturedEnd();
  }
  static const QRegularExpression bodyEnd(QStringLiteral("</body>"),
                                          QRegularExpression::CaseInsensitiveOption);
  qsizetype end = html.indexOf(bodyEnd, sectionStart);
  if (end < 0) end = html.size();
  // The last section runs to the closing body tag, or to the end of the text when that tag is
  // missing.
  current.text = PlainText(html.mid(sectionStart, end - sectionStart));
  page.sections.append(current);

  index_.append({page.title, name, QString()});
  for (const QString& term : Terms(MetaContent(html, QStringLiteral("keywords")))) {
    index_.append({term, name, QString()});
  }
  pages_.append(page);
}

const HelpLibrary::Page* HelpLibrary::FindPage(const QString& name) const {
  for (const Page& page : pages_) {
    if (page.name == name) return &page;
  }
  return nullptr;
}

bool HelpLibrary::HasTarget(const QString& target) const {
  // A target without "#" has an empty anchor and needs only the page. An unknown anchor on a known
  // page gives false.
  const Page* page = FindPage(target.section(QLatin1Char('#'), 0, 0));
  if (!page) return false;
  const QString anchor = target.section(QLatin1Char('#'), 1);
  return anchor.isEmpty() || page->anchors.contains(anchor);
}

QString HelpLibrary::TitleOf(const QString& target) const {
  const Page* page = FindPage(target.section(QLatin1Char('#'), 0, 0));
  if (!page) return QString();
  for (const Section& section : page->sections) {
    // A target that names no section, such as an anchor that is not a heading, falls back to the
    // page title.
    if (section.target == target) return section.title;
  }
  return page->title;
}

QStringList HelpLibrary::QueryWords(const QString& query) {
  static const QRegularExpression separators(QStringLiteral("[\\s,;:!?\"()]+"));
  QStringList words;
  // Words are lowercased and split on white space and punctuation, with duplicates dropped, so
  // "Grade, grade" gives one word.
  for (const QString& word : query.toLower().split(separators, Qt::SkipEmptyParts)) {
    if (!words.contains(word)) words.append(word);
  }
  return words;
}

QList<HelpLibrary::SearchHit> HelpLibrary::Search(const QString& query) const {
  const QStringList words = QueryWords(query);
  QList<SearchHit> hits;
  // A query of separators only yields no words and no hits.
  if (words.isEmpty()) return hits;
  for (const Page& page : pages_) {
    for (const Section& section : page.sections) {
      const QString title = section.title.toLower();
      const QString text = section.text.toLower();
      int score = 0;
      bool all = true;
      for (const QString& word : words) {
        const int inTitle = CountOf(title, word);
        const int inText = CountOf(text, word);
        // A section must contain every word, in its title or its text; a single miss drops it.
        if (inTitle + inText == 0) {
          all = false;
          break;
        }
        // Title matches weigh five times as much: a word found twice in the title and once in the
        // text adds 11.
        score += 5 * inTitle + inText;
      }
      if (!all) continue;
      const QString shown =
          section.level == 1 ? page.title : page.title + QStringLiteral(": ") + section.title;
      hits.append({section.target, shown, score});
    }
  }
  // Stable sort by descending score, so hits with equal scores keep page order and then section
  // order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const SearchHit& a, const SearchHit& b) { return a.score > b.score; });
  return hits;
}
