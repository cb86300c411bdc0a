#pragma once

// How hard the PDF writer compresses each page. Qt's PDF engine deflates
// every page at zlib's default level (6), which on a long table costs three
// times level 1 for a file a fifth smaller; while a guard lives, zlib streams
// begun at the default level use kPdfPageCompression instead. Only what is
// written differs: every page draws exactly the same.
inline constexpr int kPdfPageCompression = 1;

class FastPdfCompression {
 public:
  FastPdfCompression();
  ~FastPdfCompression();
  FastPdfCompression(const FastPdfCompression&) = delete;
  FastPdfCompression& operator=(const FastPdfCompression&) = delete;
};
