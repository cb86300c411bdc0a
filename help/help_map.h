#pragma once

#include <QList>
#include <QString>

// The one table that leads from the help context numbers and topic identifiers
// the windows pass to the pages of the manual. A target is a page of the
// manual's resources (":/help/<page>") with an optional "#anchor".

struct HelpContextEntry {
  int context;
  const char* target;
};

struct HelpTopicEntry {
  const char* topicId;
  const char* target;
};

// The page that opens first and holds the manual's contents.
inline constexpr const char* kHelpContentsPage = "index.html";
// The resource folder of the manual's pages.
inline constexpr const char* kHelpResourceFolder = ":/help";

// The target of a help context number, or an empty text when none is known.
QString HelpTargetForContext(int context);
// The target of a topic identifier (compared exactly), or an empty text.
QString HelpTargetForTopic(const QString& topicId);

// The whole table, for the tests and the viewer.
QList<HelpContextEntry> HelpContextTable();
QList<HelpTopicEntry> HelpTopicTable();
