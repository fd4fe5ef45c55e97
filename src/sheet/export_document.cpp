#include "sheet/export_document.h"

#include "sheet/creature_sheet.h"
#include "sheet/description_box.h"
#include "sheet/sheet_number.h"
#include "sheet/sheet_printer.h"
#include "text/cp437.h"
#include "text/number_text.h"
#include "text/numeric_template.h"

namespace bestiary {

namespace {

const NumericTemplate& meleeLayout() {
  static const NumericTemplate layout("Melee-#");
  return layout;
}

// The file's bytes as the sheet prints them: CR LF where a line ends. In
// UTF-8 the same lines end in LF.
class DocumentPrinter final : public SheetPrinter {
 public:
  DocumentPrinter(std::string& bytes, SheetEncoding encoding) : SheetPrinter(bytes, encoding) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override {
    startPiece() += text;
    endPiece(lineEnd);
  }
};

// A number item of the trailer: its text form and the blank a file adds.
void printTrailerNumber(SheetPrinter& out, std::string_view label, float value) {
  std::string& item = out.startPiece();
  item += label;
  appendNumberText(item, value);
  item += ' ';
  out.endPiece(true);
}

void printExportTrailer(SheetPrinter& out, const Sheet& sheet) {
  const ExportTrailer& trailer = sheet.trailer;
  out.print("", true);
  out.print("CT,1", true);
  out.appendText(out.startPiece(), trailer.exportName);
  out.endPiece(true);
  // Both are written as they are held, byte for byte.
  out.printCp437(sheet.profileCode, true);
  out.printCp437(sheet.modeLetter, true);
  out.print(meleeLayout(), {trailer.meleeLevel.value}, true);
  printTrailerNumber(out, "Armor,", sheet.armourPoints);
  printTrailerNumber(out, "Speed,", sheet.move.value);
  out.print("END,0", true);
}

}  // namespace

std::string exportFileStem(std::string_view exportName) {
  // Judged in code page 437, where the name was made and each character is a byte.
  std::string name;
  appendCp437Of(name, exportName);
  std::string safe;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || code < 32 || code == 127) {
      safe += '_';
    } else if (code >= 128) {
      safe += utf8Of(std::string(1, c));
    } else {
      safe += c;
    }
  }
  return safe;
}

std::string exportFileName(std::string_view exportName) { return exportFileStem(exportName) + ".DOC"; }

std::string distinctFileName(std::string_view stem, std::string_view extension, std::set<std::string>& taken) {
  std::string name = std::string(stem) + std::string(extension);
  for (int number = 2; taken.contains(name); ++number) {
    name = std::string(stem) + "-" + std::to_string(number) + std::string(extension);
  }
  taken.insert(name);
  return name;
}

ExportTrailer buildExportTrailer(const CreatureRecord& creature) {
  return {utf8Of(creature.name), sheetNumber(meleeLayout(), 0, creature.meleeLevel)};
}

const NumericField& meleeLevelField() { return meleeLayout().field(0); }

namespace {

void appendExport(std::string& bytes, const Sheet& sheet, SheetEncoding encoding) {
  // The pieces are written in place, so a fault takes back what the sheet
  // had written.
  const std::size_t start = bytes.size();
  try {
    DocumentPrinter out(bytes, encoding);
    printCreatureSheet(out, sheet);
    if (!sheet.description.empty()) {
      out.print("", true);
      printDescriptionBox(out, out.cp437Of(sheet.description));
    }
    printExportTrailer(out, sheet);
  } catch (...) {
    bytes.resize(start);
    throw;
  }
}

}  // namespace

void appendExportDocument(std::string& bytes, const Sheet& sheet) { appendExport(bytes, sheet, SheetEncoding::cp437); }

void appendExportText(std::string& bytes, const Sheet& sheet) { appendExport(bytes, sheet, SheetEncoding::utf8); }

}  // namespace bestiary
