#pragma once

#include <string>
#include <vector>

#include "gradebook_file.h"
#include "text_encoding.h"

// One student of a small class: the name, the ID, the entry of the class's
// one grade and the notes.
struct Pupil {
  std::string Name;
  std::string ID;
  std::string Entry;
  std::string Notes = {};
};

// A gradebook file of one grade ("Quiz", 100 points) and these students, in
// Edit Names mode, its texts in `charset`.
std::string ClassBytes(const std::vector<Pupil>& pupils, const FileCharset& charset = {});

// Refuses every password: for files that have none.
extern const PasswordPrompt kNoPassword;
