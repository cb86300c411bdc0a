/*
 * Saves a small class with GradebookFileBytes and reads it back with ReadGradebook to check the
 * encrypted format: none of the class's texts shows in the bytes, the sealed content is exactly
 * what WriteGradebook writes, and each save draws a fresh salt and nonce. Opening tries the
 * password in force first and calls the encrypted-file prompt when that fails; the older
 * complemented kind still opens through its own prompt and keeps its kind. Altered or cut files,
 * and headers asking for too much key derivation, are refused with the open gradebook left as it
 * was.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "book_builder.h"
#include "byte_stream.h"
#include "encrypted_file.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_file.h"

namespace {

// The cheapest derivation libsodium takes: the tests try many files.
constexpr KeyDerivation kQuick = kLeastKeyDerivation;

// A class whose texts would show in a file that is not encrypted.
void MakeClass(Gradebook& book) {
  NewBook(book, false);
  AddGrade(book, "Quiz Volcanoes", 20, 1, 0);
  AddGrade(book, "Essay Glaciers", 50, 2, 0);
  AddStudent(book, "Annabel Quint", "ID-77123", "Needs the large-print papers");
  AddStudent(book, "Bartholomew Yates", "ID-77124");
  book.SetEntry(0, 0, "17.5");
  book.SetEntry(0, 1, "B+");
  book.SetEntry(1, 0, "Absent ill");
  book.Teacher = "Ms Hollowell";
  book.ClassName = "Geography 9C";
}

// Declines every password the older kind of prompt is asked about, so in the tests that pass it
// only the encrypted prompt or the password in force can open a file.
PasswordPrompt Refuse() {
  return [](const std::string&) { return false; };
}

// A prompt for encrypted files that types `typed` once and records the answer.
struct TypingPrompt {
  std::string typed;
  int asked = 0;
  bool lastOpened = false;
  // The returned function holds this, so the TypingPrompt must outlive it; each test keeps one
  // local beside its ReadGradebook call. Every call tries typed once through opens and passes the
  // answer on.
  EncryptedPasswordPrompt Prompt() {
    return [this](const PasswordTry& opens) {
      ++asked;
      lastOpened = opens(typed);
      return lastOpened;
    };
  }
};

// Fills book as well as returning its encrypted bytes, so a test can save the same book again.
std::string SealedClass(Gradebook& book, const std::string& password) {
  MakeClass(book);
  book.Password = password;
  book.Protection = PasswordKind::Encrypted;
  return GradebookFileBytes(book, {}, kQuick);
}

TEST(EncryptedFile, KeepsNoTextOfTheClassReadable) {
  Gradebook book;
  const std::string file = SealedClass(book, "secret");
  ASSERT_TRUE(IsEncryptedFile(file));
  // Any of the names, ID, notes, grade names, entries, teacher, class name or the password found
  // in the bytes fails the test.
  for (const char* text : {"Annabel", "Yates", "77123", "large-print", "Volcanoes", "Glaciers",
                           "17.5", "Absent", "Hollowell", "Geography", "secret", "2.0"})
    EXPECT_EQ(file.find(text), std::string::npos) << text;
}

TEST(EncryptedFile, RoundTripsThroughEveryKindOfProtection) {
  Gradebook original;
  MakeClass(original);
  const std::string content = WriteGradebook(original);

  // Plain, then encrypted: the content inside is the 2.0 file byte for byte.
  Gradebook book;
  MakeClass(book);
  // With no password the save is the plain bytes WriteGradebook gives.
  EXPECT_EQ(GradebookFileBytes(book, {}, kQuick), content);
  book.Password = "first";
  // A password alone, with the protection MakeClass leaves, seals the file with kQuick, which the
  // header records.
  const std::string encrypted = GradebookFileBytes(book, {}, kQuick);
  const std::optional<EncryptedHeader> header = ReadEncryptedHeader(encrypted);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Derivation, kQuick);
  std::optional<std::string> inside = DecryptGradebookBytes(encrypted, *header, "first");
  ASSERT_TRUE(inside);
  // Decrypted, the content equals what WriteGradebook writes for the same book.
  EXPECT_EQ(*inside, WriteGradebook(book));

  // Opened with its password, then the password changed: only the new one opens.
  Gradebook opened;
  TypingPrompt typing{"first"};
  ASSERT_EQ(ReadGradebook(opened, encrypted, Refuse(), {}, nullptr, typing.Prompt()),
            LoadResult::Loaded);
  EXPECT_EQ(opened.Password, "first");
  EXPECT_EQ(opened.Protection, PasswordKind::Encrypted);
  EXPECT_EQ(WriteGradebook(opened), WriteGradebook(book));
  opened.Password = "second";
  const std::string changed = GradebookFileBytes(opened, {}, kQuick);
  Gradebook other;
  TypingPrompt old{"first"};
  EXPECT_EQ(ReadGradebook(other, changed, Refuse(), {}, nullptr, old.Prompt()),
            LoadResult::PasswordRefused);
  TypingPrompt fresh{"second"};
  ASSERT_EQ(ReadGradebook(other, changed, Refuse(), {}, nullptr, fresh.Prompt()),
            LoadResult::Loaded);

  // Removed: the plain 2.0 file again, the same bytes as before any password.
  other.Password.clear();
  EXPECT_EQ(GradebookFileBytes(other, {}, kQuick), content);
}

TEST(EncryptedFile, EachSaveHasItsOwnSaltAndNonce) {
  Gradebook book;
  const std::string first = SealedClass(book, "secret");
  const std::string second = GradebookFileBytes(book, {}, kQuick);
  const EncryptedHeader a = *ReadEncryptedHeader(first);
  const EncryptedHeader b = *ReadEncryptedHeader(second);
  // Two saves of one book under one password still differ in salt and nonce.
  EXPECT_NE(a.Salt, b.Salt);
  EXPECT_NE(a.Nonce, b.Nonce);
}

TEST(EncryptedFile, OpensWithoutAskingWithThePasswordInForce) {
  Gradebook source;
  const std::string file = SealedClass(source, "secret");
  Gradebook book;
  book.Password = "secret";
  TypingPrompt typing{"wrong"};
  // The password in force, "secret", opens the file, so the prompt, which would type a wrong one,
  // is never called.
  EXPECT_EQ(ReadGradebook(book, file, Refuse(), {}, nullptr, typing.Prompt()), LoadResult::Loaded);
  EXPECT_EQ(typing.asked, 0);

  Gradebook another;
  another.Password = "other";
  TypingPrompt right{"secret"};
  EXPECT_EQ(ReadGradebook(another, file, Refuse(), {}, nullptr, right.Prompt()),
            LoadResult::Loaded);
  // A wrong password in force leads to one prompt, and the typed password replaces it.
  EXPECT_EQ(right.asked, 1);
  EXPECT_EQ(another.Password, "secret");
}

TEST(EncryptedFile, OlderProtectionStillOpensAndIsKeptUntilChanged) {
  Gradebook book;
  MakeClass(book);
  book.Password = "old";
  book.Protection = PasswordKind::Complemented;
  const std::string file = GradebookFileBytes(book, {}, kQuick);
  // The complemented kind writes the plain format, the same bytes as WriteGradebook.
  EXPECT_FALSE(IsEncryptedFile(file));
  EXPECT_EQ(file, WriteGradebook(book));

  Gradebook opened;
  std::vector<std::string> asked;
  // The older prompt receives the expected password and decides; accepting here records that "old"
  // was asked exactly once.
  const PasswordPrompt prompt = [&](const std::string& expected) {
    asked.push_back(expected);
    return true;
  };
  ASSERT_EQ(ReadGradebook(opened, file, prompt), LoadResult::Loaded);
  EXPECT_EQ(asked, std::vector<std::string>{"old"});
  EXPECT_EQ(opened.Protection, PasswordKind::Complemented);
  // Saving again keeps the complemented kind, so the bytes do not change.
  EXPECT_EQ(GradebookFileBytes(opened, {}, kQuick), file);

  // The password in force opens it without asking, and it stays the older kind.
  Gradebook known;
  known.Password = "old";
  known.Protection = PasswordKind::Encrypted;
  ASSERT_EQ(ReadGradebook(known, file, Refuse()), LoadResult::Loaded);
  // The file's kind wins over the Encrypted kind set before opening.
  EXPECT_EQ(known.Protection, PasswordKind::Complemented);
}

// Overwrites `size` bytes at `at` with little-endian `value`.
std::string WithField(std::string file, size_t at, uint64_t value, size_t size) {
  // Least significant byte first: 2 in 2 bytes writes 0x02 then 0x00.
  for (size_t i = 0; i < size; ++i) file[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  return file;
}

std::string Flipped(std::string file, size_t at) {
  // Toggles the lowest bit, the smallest change a byte can take.
  file[at] = static_cast<char>(file[at] ^ 0x01);
  return file;
}

TEST(EncryptedFile, RefusesEveryChangedFileAndKeepsTheOpenGradebook) {
  Gradebook source;
  const std::string file = SealedClass(source, "secret");
  // Field widths follow from the gaps: version 2 bytes, passes 4, memory 8, salt 16, then the
  // nonce; the sizes passed to WithField match.
  constexpr size_t kVersionAt = 9, kPassesAt = 11, kMemoryAt = 15, kSaltAt = 23, kNonceAt = 39;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"magic", Flipped(file, 3)},
      {"magic's first byte", Flipped(file, 0)},
      {"version", WithField(file, kVersionAt, 2, 2)},
      {"passes, within the limits", WithField(file, kPassesAt, 2, 4)},
      {"memory, within the limits", WithField(file, kMemoryAt, 16384, 8)},
      {"salt", Flipped(file, kSaltAt + 5)},
      {"nonce", Flipped(file, kNonceAt + 7)},
      {"sealed gradebook", Flipped(file, kEncryptedHeaderSize + 10)},
      {"tag", Flipped(file, file.size() - 1)},
      {"cut in the header", file.substr(0, 30)},
      {"cut before the tag", file.substr(0, kEncryptedHeaderSize + 8)},
      {"cut by one byte", file.substr(0, file.size() - 1)},
      {"a byte more", file + '\0'},
      {"gigabytes of memory", WithField(file, kMemoryAt, uint64_t{4} << 30, 8)},
      {"memory beyond any machine", WithField(file, kMemoryAt, ~uint64_t{0}, 8)},
      {"endless passes", WithField(file, kPassesAt, 0xFFFFFFFF, 4)},
      {"no passes", WithField(file, kPassesAt, 0, 4)},
      {"too little memory", WithField(file, kMemoryAt, 1024, 8)},
  };
  // Each case reads into a book already holding "secret", with a prompt typing "secret" too, so
  // any refusal comes from the change to the bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gradebook book;
    MakeClass(book);
    book.Password = "secret";
    const std::string before = WriteGradebook(book);
    TypingPrompt typing{"secret"};
    // A case may fail by its return value or by FileReadError; either counts, and neither may
    // touch the book.
    try {
      EXPECT_NE(ReadGradebook(book, c.bytes, Refuse(), {}, nullptr, typing.Prompt()),
                LoadResult::Loaded);
    } catch (const FileReadError&) {
    }
    EXPECT_EQ(WriteGradebook(book), before);
  }
}

TEST(EncryptedFile, RefusesHugeDerivationBeforeDeriving) {
  Gradebook source;
  const std::string file = SealedClass(source, "secret");
  // 2 << 30 and 1 << 40 bytes of memory, written into the memory field at offset 15.
  for (const uint64_t memory : {uint64_t{2} << 30, uint64_t{1} << 40}) {
    try {
      // ReadEncryptedHeader alone must throw, so the limits are checked before any key is derived.
      ReadEncryptedHeader(WithField(file, 15, memory, 8));
      ADD_FAILURE() << memory;
    } catch (const FileReadError& error) {
      EXPECT_EQ(error.Reason(), ReadFailure::UnsafeKeyDerivation);
    }
  }
  // The limits themselves are accepted.
  EXPECT_TRUE(ReadEncryptedHeader(WithField(file, 15, kMostKeyDerivation.MemoryBytes, 8)));
  EXPECT_TRUE(ReadEncryptedHeader(WithField(file, 11, kMostKeyDerivation.Passes, 4)));
}

TEST(EncryptedFile, WrongPasswordIsRefusedAsOftenAsTyped) {
  Gradebook source;
  const std::string file = SealedClass(source, "Secret");
  Gradebook book;
  int tries = 0;
  const EncryptedPasswordPrompt prompt = [&](const PasswordTry& opens) {
    // Both tries differ from "Secret" only by letter case or a trailing blank, so passwords
    // compare exactly; one prompt call may try several times.
    for (const char* typed : {"secret", "Secret "}) {
      ++tries;
      if (opens(typed)) return true;
    }
    return false;
  };
  EXPECT_EQ(ReadGradebook(book, file, Refuse(), {}, nullptr, prompt), LoadResult::PasswordRefused);
  EXPECT_EQ(tries, 2);
  // Without a prompt only the password in force could open it.
  EXPECT_EQ(ReadGradebook(book, file, Refuse()), LoadResult::PasswordRefused);
}

// The fuzz target's seed (tests/data/encrypted_header): a class sealed with
// the least derivation under "fuzz", which the target tries. Rewritten with
// QM_WRITE_FUZZ_SEEDS=1.
TEST(EncryptedFile, FuzzSeedOpensWithTheFuzzersPassword) {
  const std::string folder = std::string(QM_TEST_DATA) + "/encrypted_header";
  const std::string path = folder + "/class.gbd";
  // With QM_WRITE_FUZZ_SEEDS set, the seed is rewritten from SealedClass before it is read.
  if (std::getenv("QM_WRITE_FUZZ_SEEDS")) {
    std::filesystem::create_directories(folder);
    Gradebook book;
    SaveFileAtomically(path, SealedClass(book, "fuzz"));
  }
  const std::string file = ReadFileBytes(path);
  EXPECT_EQ(ReadEncryptedHeader(file)->Derivation, kLeastKeyDerivation);
  Gradebook book;
  TypingPrompt typing{"fuzz"};
  EXPECT_EQ(ReadGradebook(book, file, Refuse(), {}, nullptr, typing.Prompt()), LoadResult::Loaded);
}

}  // namespace
