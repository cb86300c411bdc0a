/*
 * Builds an .xlsx workbook in a temporary file through libxlsxwriter and returns its bytes.
 * TemporaryFile reserves a unique name with mkstemps and removes the file when it leaves scope.
 * The workbook is therefore written, closed and read back whole within WriteWorkbook, before that
 * removal.
 */
#include "workbook_file.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>

#include "byte_stream.h"
#include "file_io.h"

namespace {

// A file name of our own in the temporary folder, removed when done:
// libxlsxwriter writes only to a named file.
class TemporaryFile {
 public:
  TemporaryFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmark-XXXXXX.xlsx");
    // The 5 tells mkstemps that the last five characters, ".xlsx", are a suffix, so only the
    // XXXXXX before them are replaced.
    const int fd = mkstemps(pattern.data(), 5);
    if (fd < 0) throw FileWriteError("cannot create a temporary file for the workbook");
    // Only the name is kept: the descriptor is closed so the library can open the path itself.
    close(fd);
    path_ = pattern;
  }
  ~TemporaryFile() { unlink(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

constexpr double kNameColumnWidth = 24;

}  // namespace

std::string WriteWorkbook(const ExportTable& table, int headerRows, const std::string& sheetName) {
  const TemporaryFile file;
  lxw_workbook* workbook = workbook_new(file.Path().c_str());
  if (workbook == nullptr) throw FileWriteError("cannot start the workbook");
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
  // A sheet name the library refuses yields null; asking again with null takes the library's
  // default name.
  if (sheet == nullptr) sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);

  lxw_error status = LXW_NO_ERROR;
  // The loops stop at the first failed write. Cells with no number and empty text are left
  // unwritten.
  for (size_t r = 0; r < table.size() && status == LXW_NO_ERROR; ++r) {
    lxw_format* format = static_cast<int>(r) < headerRows ? bold : nullptr;
    for (size_t c = 0; c < table[r].size() && status == LXW_NO_ERROR; ++c) {
      const ExportCell& cell = table[r][c];
      const auto row = static_cast<lxw_row_t>(r);
      const auto col = static_cast<lxw_col_t>(c);
      if (cell.Number)
        status = worksheet_write_number(sheet, row, col, *cell.Number, format);
      else if (!cell.Text.empty())
        status = worksheet_write_string(sheet, row, col, cell.Text.c_str(), format);
    }
  }
  worksheet_set_column(sheet, 0, 0, kNameColumnWidth, nullptr);
  // Rows above headerRows and the first column stay fixed.
  worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(headerRows), 1);
  // The workbook is closed before either status is checked, so it is closed on failure as well; a
  // write error is reported ahead of a close error.
  const lxw_error closed = workbook_close(workbook);
  if (status != LXW_NO_ERROR)
    throw FileWriteError(std::string("Could not write the workbook: ") + lxw_strerror(status));
  if (closed != LXW_NO_ERROR)
    throw FileWriteError(std::string("Could not write the workbook: ") + lxw_strerror(closed));
  return ReadFileBytes(file.Path());
}
