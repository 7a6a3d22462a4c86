// SaveGrid kind 6: the grid as an Office Open XML workbook (.xlsx) of one
// worksheet.
//
// A cell is written as a number only when its column's data type is double
// or currency and its text reads as a number that shows as written (see
// readSheetNumber, with the grid's decimal separator). A column's cells are
// all numbers or all text: one cell that does not read so ("007", "n/a")
// makes its whole column text, so a sum over the column never leaves cells
// out. Every other cell, and every caption, is written as text, never as a
// formula, so a memo that starts with "=" stays a memo. Empty cells are left
// out. Column widths are fitted to the written texts.
//
// The worksheet is most of the file and deflating it most of the work, so
// it is written in pieces of rows, each made and deflated on a thread of its
// own, and the pieces go into the zip in order as they are done. A first
// pass over the cells (also spread over the cores) finds what the sheet's
// opening states before any row: its extent and the columns' widths. Only
// the pieces in the works are held, whatever the size of the grid.

#include "platform/workbook/GridWorkbook.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridNumbers.h"
#include "platform/grid/TextWidth.h"
#include "platform/parallel/ForEachRange.h"
#include "platform/parallel/MachineThreads.h"
#include "platform/workbook/SheetXml.h"
#include "platform/workbook/zip/ParallelDeflate.h"
#include "platform/workbook/zip/ZipWriter.h"

namespace vxe {

namespace {

// Widest column the writer fits to; a long memo would otherwise push every
// other column out of sight.
constexpr int kMaxColumnWidth = 80;

// zlib's default level: the size a workbook has always had.
constexpr int kDeflateLevel = -1;

[[noreturn]] void raiseWorkbookError(const std::string& path, const std::string& what) {
  throw RuntimeError(err::PathFileAccessError, "Cannot write the workbook " + path + ": " + what);
}

bool isNumberType(int type) { return type == coltype::Double || type == coltype::Currency; }

// The grid's rows as the sheet shows them, and how each cell is written.
struct SheetSource {
  const Grid& grid;
  std::size_t first = 0;  // the grid row of the sheet's first row
  std::size_t count = 0;  // rows in the sheet
  int cols = 0;
  char decimalSeparator = '.';
  // Columns written as numbers: typed so, until the survey finds a cell
  // that does not read as one.
  std::vector<char> numberColumn;

  SheetSource(const Grid& g, bool captions)
      : grid(g),
        first(captions ? 0 : 1),
        cols(g.Cols()),
        decimalSeparator(g.DecimalSeparator()),
        numberColumn(static_cast<std::size_t>(g.Cols())) {
    const auto rows = static_cast<std::size_t>(g.Rows());
    count = rows > first ? rows - first : 0;
    for (int c = 0; c < cols; ++c) numberColumn[static_cast<std::size_t>(c)] = isNumberType(g.ColDataType(c));
  }

  int gridRow(std::size_t sheetRow) const { return static_cast<int>(first + sheetRow); }

  // The number a cell is written as, if any; captions are always text.
  std::optional<double> numberOf(int gridRow, int col, std::string_view text) const {
    if (gridRow == 0 || !numberColumn[static_cast<std::size_t>(col)]) return std::nullopt;
    return readSheetNumber(text, decimalSeparator);
  }
};

// What the sheet's opening states, and what must be known before writing.
struct Survey {
  std::vector<int> widths;  // characters of the longest line written in each column
  SheetExtent extent;
  std::uint64_t estimate = 0;  // a rough size of the worksheet XML
  // Number columns with a data cell that does not read as a number.
  std::vector<char> notNumbers;
  // The first cell of each column longer than a text cell holds (its grid
  // row), if any: an error unless the column is written as numbers.
  std::vector<std::optional<int>> tooLong;

  explicit Survey(int cols = 0)
      : widths(static_cast<std::size_t>(cols)), notNumbers(static_cast<std::size_t>(cols)), tooLong(widths.size()) {}

  void merge(const Survey& later) {
    for (std::size_t c = 0; c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], later.widths[c]);
      notNumbers[c] = notNumbers[c] || later.notNumbers[c];
      if (!tooLong[c]) tooLong[c] = later.tooLong[c];
    }
    if (!later.extent.empty) {
      if (extent.empty) {
        extent = later.extent;
      } else {
        extent.lastRow = later.extent.lastRow;
        extent.firstCol = std::min(extent.firstCol, later.extent.firstCol);
        extent.lastCol = std::max(extent.lastCol, later.extent.lastCol);
      }
    }
    estimate += later.estimate;
  }
};

Survey surveyRows(const SheetSource& sheet, std::size_t from, std::size_t to) {
  Survey survey(sheet.cols);
  for (std::size_t s = from; s < to; ++s) {
    const int r = sheet.gridRow(s);
    std::uint64_t textBytes = 0;
    for (int c = 0; c < sheet.cols; ++c) {
      const std::string_view cell = sheet.grid.cellView(r, c);
      if (cell.empty()) continue;
      const auto col = static_cast<std::size_t>(c);
      textBytes += cell.size();
      int& width = survey.widths[col];
      width = std::max(width, cellWidth(cell, false));
      if (r > 0 && sheet.numberColumn[col] && !survey.notNumbers[col] && !sheet.numberOf(r, c, cell))
        survey.notNumbers[col] = 1;
      if (survey.extent.empty) {
        survey.extent = SheetExtent{static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(s), c, c, false};
      } else {
        survey.extent.lastRow = static_cast<std::uint32_t>(s);
        survey.extent.firstCol = std::min(survey.extent.firstCol, c);
        survey.extent.lastCol = std::max(survey.extent.lastCol, c);
      }
      // A cell's length is never more than its bytes, so only the rare cell
      // of more bytes than the limit is measured.
      if (cell.size() > kSheetMaxCellLength && !survey.tooLong[col] && sheetTextLength(cell) > kSheetMaxCellLength)
        survey.tooLong[col] = r;
    }
    survey.estimate += textBytes + 40u * static_cast<std::uint64_t>(sheet.cols);
  }
  return survey;
}

// The rows in one range per core, side by side.
Survey survey(const SheetSource& sheet) {
  const std::size_t ranges = threadsFor(sheet.count, 1);
  std::vector<Survey> parts(ranges);
  forEachRange(0, sheet.count, ranges,
               [&](std::size_t i, std::size_t from, std::size_t to) { parts[i] = surveyRows(sheet, from, to); });
  Survey all = std::move(parts.front());
  for (std::size_t i = 1; i < parts.size(); ++i) all.merge(parts[i]);
  return all;
}

// The first cell, row by row, that must be written as text but is longer
// than a text cell holds: grid row and column.
std::optional<std::pair<int, int>> firstTooLongText(const SheetSource& sheet, const Survey& found) {
  std::optional<std::pair<int, int>> first;
  for (int c = 0; c < sheet.cols; ++c) {
    const std::optional<int>& row = found.tooLong[static_cast<std::size_t>(c)];
    if (!row || (sheet.numberColumn[static_cast<std::size_t>(c)] && *row > 0)) continue;
    if (!first || *row < first->first) first = std::pair{*row, c};
  }
  return first;
}

void writeRows(const SheetSource& sheet, std::size_t from, std::size_t to, const std::vector<std::string>& names,
               std::string& out) {
  for (std::size_t s = from; s < to; ++s) {
    const int r = sheet.gridRow(s);
    SheetRow row(out, static_cast<std::uint32_t>(s), names);
    for (int c = 0; c < sheet.cols; ++c) {
      const std::string_view cell = sheet.grid.cellView(r, c);
      if (cell.empty()) continue;
      if (const std::optional<double> number = sheet.numberOf(r, c, cell)) {
        row.number(c, *number);
      } else {
        row.text(c, cell);
      }
    }
  }
}

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The parts around the worksheet.
void addPackageParts(ZipWriter& zip) {
  constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  const std::string declaration = kDeclaration;
  zip.add("[Content_Types].xml",
          declaration +
              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Override PartName=\"/docProps/app.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
              "<Override PartName=\"/docProps/core.xml\" "
              "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
              "<Override PartName=\"/xl/styles.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
              "<Override PartName=\"/xl/workbook.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
              "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>");
  zip.add("_rels/.rels",
          declaration +
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
              "Target=\"xl/workbook.xml\"/>"
              "<Relationship Id=\"rId2\" "
              "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
              "Target=\"docProps/core.xml\"/>"
              "<Relationship Id=\"rId3\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
              "Target=\"docProps/app.xml\"/></Relationships>");
  zip.add("docProps/app.xml",
          declaration +
              "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
              "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
              "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
              "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr>"
              "</vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs>"
              "<TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>Sheet1</vt:lpstr></vt:vector>"
              "</TitlesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc>"
              "<HyperlinksChanged>false</HyperlinksChanged><AppVersion>12.0000</AppVersion></Properties>");
  const std::string now = utcNow();
  zip.add("docProps/core.xml",
          declaration +
              "<cp:coreProperties "
              "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
              "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
              "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:creator></dc:creator>"
              "<cp:lastModifiedBy></cp:lastModifiedBy><dcterms:created xsi:type=\"dcterms:W3CDTF\">" +
              now + "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + now +
              "</dcterms:modified></cp:coreProperties>");
  zip.add("xl/_rels/workbook.xml.rels",
          declaration +
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
              "Target=\"worksheets/sheet1.xml\"/>"
              "<Relationship Id=\"rId2\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
              "Target=\"styles.xml\"/></Relationships>");
  zip.add("xl/workbook.xml",
          declaration +
              "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
              "<fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/><workbookPr/>"
              "<bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" "
              "windowHeight=\"9660\"/></bookViews><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
              "</sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>");
  zip.add("xl/styles.xml",
          declaration +
              "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
              "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
              "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
              "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
              "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
              "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
              "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
              "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" "
              "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>");
}

}  // namespace

void writeWorkbook(const Grid& grid, const std::string& file, bool captions,
                   const std::function<void(std::size_t, std::size_t)>& progress, const WorkbookPacking& packing) {
  SheetSource sheet(grid, captions);
  AtomicFile out(file);
  out.create();  // reports a folder we cannot write to with its own error number

  Survey found = survey(sheet);
  for (int c = 0; c < sheet.cols; ++c)
    if (found.notNumbers[static_cast<std::size_t>(c)]) sheet.numberColumn[static_cast<std::size_t>(c)] = 0;
  if (const auto tooLong = firstTooLongText(sheet, found))
    throw RuntimeError(err::InvalidProcedureCall, "Row " + std::to_string(tooLong->first) + ", column " +
                                                      std::to_string(tooLong->second) + " holds more than the " +
                                                      std::to_string(kSheetMaxCellLength) +
                                                      " characters a worksheet cell takes (one beyond U+FFFF, "
                                                      "an emoji say, counts as two): " +
                                                      file);
  for (int& width : found.widths)
    if (width > 0) width = std::min(width + 1, kMaxColumnWidth);

  std::vector<std::string> names(static_cast<std::size_t>(sheet.cols));
  for (int c = 0; c < sheet.cols; ++c) names[static_cast<std::size_t>(c)] = columnName(c);
  const std::uint64_t rowBytes = std::max<std::uint64_t>(1, found.estimate / std::max<std::size_t>(sheet.count, 1));
  // Pieces of a megabyte or so: handing one to a thread costs nothing
  // beside its deflate, and the pieces in the works stay a few megabytes.
  const std::size_t rowsPerPiece = std::max<std::uint64_t>(1, packing.pieceBytes / rowBytes);
  const std::size_t rowPieces = (sheet.count + rowsPerPiece - 1) / rowsPerPiece;

  try {
    ZipWriter zip(out.tempPath(), found.estimate >= packing.zip64From);
    addPackageParts(zip);
    zip.openDeflated("xl/worksheets/sheet1.xml", kDeflateLevel);
    // The opening, the pieces of rows, the close.
    const auto rowsOf = [&](std::size_t piece) {
      const std::size_t from = (piece - 1) * rowsPerPiece;
      return std::pair{from, std::min(from + rowsPerPiece, sheet.count)};
    };
    StreamSum sum;
    deflatePieces(
        rowPieces + 2,
        [&](std::size_t piece, std::string& xml) {
          if (piece == 0) {
            appendSheetOpening(xml, found.extent, found.widths);
          } else if (piece == rowPieces + 1) {
            appendSheetClose(xml);
          } else {
            const auto [from, to] = rowsOf(piece);
            xml.reserve(static_cast<std::size_t>(std::min<std::uint64_t>((to - from) * rowBytes * 5 / 4, 64u << 20)));
            writeRows(sheet, from, to, names, xml);
          }
        },
        [&](std::size_t piece, DeflatedPiece& deflated) {
          zip.writeDeflated(deflated.bytes);
          sum.add(deflated);
          if (piece == 0 || piece == rowPieces + 1 || !progress) return;
          const auto [from, to] = rowsOf(piece);
          for (std::size_t done = from + 1; done <= to; ++done) progress(done, sheet.count);
        },
        kDeflateLevel);
    zip.closeDeflated(sum.crc, sum.size);
    zip.close();
  } catch (const ZipError& e) {
    if (e.systemError == ENOSPC || e.systemError == EFBIG) raiseFileError(e.systemError, file);
    raiseWorkbookError(file, e.what());
  }
  out.commit();
}

void Grid::saveWorkbook(const std::string& file, bool captions) const {
  const std::size_t first = captions ? 0 : 1;
  const std::size_t count = rows_.size() > first ? rows_.size() - first : 0;
  if (count > kSheetMaxRows)
    throw RuntimeError(err::InvalidProcedureCall, "The grid has " + std::to_string(count) +
                                                      " rows; a worksheet holds at most " +
                                                      std::to_string(kSheetMaxRows) + ": " + file);
  if (Cols() > kSheetMaxCols)
    throw RuntimeError(err::InvalidProcedureCall, "The grid has " + std::to_string(Cols()) +
                                                      " columns; a worksheet holds at most " +
                                                      std::to_string(kSheetMaxCols) + ": " + file);
  writeWorkbook(*this, file, captions, [this](std::size_t done, std::size_t total) { reportProgress(done, total); });
}

}  // namespace vxe
