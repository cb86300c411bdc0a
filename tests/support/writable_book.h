#pragma once

#include "gradebook.h"
#include "gradebook_document.h"

// The document's gradebook, writable, for tests that build a state by hand;
// such a test announces its change afterwards (RefreshAverages or
// ResetTable), as a mutator would.
struct WritableBookAccess {
  static Gradebook& Of(GradebookDocument& document) { return document.book_; }
};

inline Gradebook& WritableBook(GradebookDocument& document) {
  return WritableBookAccess::Of(document);
}
