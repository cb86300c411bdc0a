#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A recovery copy: the gradebook as it stood at its last change, kept while it
// has changes the teacher has not saved, so that a crash or a flat battery
// loses nothing. It holds what is needed to offer it back before any password
// is asked for, then the gradebook's bytes exactly as saving would write them
// (so a protected gradebook stays protected in the copy).

struct RecoveryInfo {
  // The teacher's own file, as the file system names it; empty for a gradebook
  // never saved.
  std::string OriginalPath;
  // The last change the copy holds, in milliseconds since 1970 (UTC).
  int64_t ChangedAt = 0;
  // The character set the gradebook's bytes are in (a FileCharset name).
  std::string CharsetName;
};

struct RecoveryCopy {
  RecoveryInfo Info;
  std::string GradebookBytes;
};

// The copy's bytes: a header of its own, then `gradebookBytes` unchanged.
std::string WriteRecoveryCopy(const RecoveryInfo& info, std::string_view gradebookBytes);
// Throws FileReadError when `data` is no recovery copy or ends early.
RecoveryCopy ReadRecoveryCopy(std::string_view data);
