#include "pdf_compression.h"

#include <zlib.h>

#include <atomic>

namespace {
// 0: zlib's default stands.
std::atomic<int> pageLevel{0};
}  // namespace

FastPdfCompression::FastPdfCompression() {
  pageLevel = kPdfPageCompression;
}

FastPdfCompression::~FastPdfCompression() {
  pageLevel = 0;
}

// Qt's PDF engine begins each page's stream with deflateInit at the default
// level and offers no setting for it. The program defines deflateInit_
// itself, which the dynamic linker then gives to Qt in place of zlib's; it
// begins the stream through deflateInit2_ as zlib's own deflateInit_ does,
// at the level asked for unless a FastPdfCompression lives.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  const int chosen = pageLevel.load();
  if (level == Z_DEFAULT_COMPRESSION && chosen != 0) level = chosen;
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version,
                       streamSize);
}
