/*
 * Assembles the specification by running one DocumentPager through the pages in printing order:
 * two fixed pages, the head of page 3, the switches, the accessories and the execution section.
 * From writeSwitches on, each step starts at the line where the one before it left the counter, so
 * their order matters. Blocks of known length are written uncounted and the counter is set or
 * advanced afterwards; accessory texts and most of the execution section are counted line by line.
 */
#include "transfer/documents/transfer_document.h"

#include "transfer/documents/document_pager.h"
#include "transfer/documents/document_wording.h"

namespace planka::transfer {

namespace {

// Characters `first` to `last` (1-based) of an option text; shorter texts give what they have.
std::string cut(SwitchColumn column, int option, std::size_t first, std::size_t last) {
  const std::string& text = optionText(column, option);
  if (text.size() < first) return {};
  return text.substr(first - 1, last - first + 1);
}

// The number in a quantity text without its leading blank.
std::string quantityWithoutBlank(const std::string& quantityText) {
  if (!quantityText.empty() && quantityText.front() == ' ') return quantityText.substr(1);
  return quantityText;
}

void writeFixedLines(DocumentPager& pager, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) pager.writeLine(line);
}

void writeSwitches(DocumentPager& pager, std::span<const SwitchRecord> switches) {
  pager.setLineCounter(14);
  for (const SwitchRecord& record : switches) {
    for (const std::string& line : switchEntryLines(record)) pager.writeLine(line);
    pager.writeLine();
    pager.addLines(4);
    pager.newPageIfPast(55);
  }
}

void writeAccessories(DocumentPager& pager, const AccessoryChoices& accessories) {
  if (pager.lineCounter() + 4 > 55) pager.newPage();
  pager.writeLine();
  pager.writeLine("    ACCESSORIES: The following accessories shall be included:");
  pager.writeLine("    ------------");
  pager.writeLine();
  pager.addLines(4);
  for (int a = 1; a <= kAccessoryCount; ++a) {
    const AccessoryChoice& choice = accessories[static_cast<std::size_t>(a)];
    if (!choice.included) continue;
    const auto& lines = accessoryLines(a);
    // Four blanks, a one-digit quantity and three blanks put the text at column 9, in line with
    // the eight blanks before its further lines. A page may end inside an accessory, as each line
    // is checked on its own.
    pager.writeCountedLine("    " + quantityWithoutBlank(choice.quantityText) + "   " +
                           std::string(lines.front()));
    for (std::size_t i = 1; i < lines.size(); ++i) {
      pager.writeCountedLine("        " + std::string(lines[i]));
    }
    pager.writeCountedLine("");
  }
}

void writeExecution(DocumentPager& pager) {
  pager.writeCountedLine("");
  pager.writeCountedLine("    EXECUTION:");
  pager.writeCountedLine("    ----------");
  for (std::string_view line : wording::installation()) pager.writeCountedLine(line);
  pager.writeLine();
  pager.writeLine();
  pager.addLines(2);
  pager.newPageIfPast(DocumentPager::kLastBodyLine);
  const auto siteTests = wording::siteTests();
  for (std::size_t i = 0; i + 1 < siteTests.size(); ++i) pager.writeCountedLine(siteTests[i]);
  pager.writeLine(siteTests.back());
  pager.addLines(1);
  pager.newPage();
}

}  // namespace

std::array<std::string, 3> switchEntryLines(const SwitchRecord& record) {
  const SwitchOptions& o = record.options;
  const int voltage = o[static_cast<int>(SwitchColumn::Voltage)];
  const int poles = o[static_cast<int>(SwitchColumn::Poles)];
  const int wires = o[static_cast<int>(SwitchColumn::Wires)];
  const int enclosure = o[static_cast<int>(SwitchColumn::Enclosure)];
  const int amperes = o[static_cast<int>(SwitchColumn::Amperes)];

  // The positions follow the layout of the table texts: "60 - 600V" gives "600", and the POLES cut
  // stops before the phase sign, as the word phase is written out below. Amperes keep their
  // padding, so 30 comes out as "  30".
  const std::string v = cut(SwitchColumn::Voltage, voltage, 6, 8);
  const std::string p = cut(SwitchColumn::Poles, poles, 5, 12);
  const std::string w = cut(SwitchColumn::Wires, wires, 5, 10);
  const std::string a = cut(SwitchColumn::Amperes, amperes, 8, 11);
  const std::string e = cut(SwitchColumn::Enclosure, enclosure, 5, 11);
  // A quantity is one digit on the screen; the whole number is printed so that no other value
  // can come out cut.
  const std::string q = quantityWithoutBlank(record.quantityText);

  std::array<std::string, 3> lines;
  lines[0] = "    " + q + " automatic transfer switch(es) " + v + " volts, " + p + " phase";
  // POLES options 2 and 4 both cut to "3 pole 3", so this phrase is what tells them apart in
  // words.
  if (poles == kOverlappingNeutralOption) {
    lines[1] = "    with overlapping nuetral, " + w + ", " + a + " amperes, mounted in a " + e;
    lines[2] =
        "    type enclosure, Tarvek part number " + record.partNumber + " or approved equal.";
  } else {
    lines[1] = "    " + w + ", " + a + " amperes, mounted in a " + e + " type enclosure, Tarvek";
    lines[2] = "    part number " + record.partNumber + " or approved equal.";
  }
  return lines;
}

std::string buildTransferSwitchDocument(std::span<const SwitchRecord> switches,
                                        const AccessoryChoices& accessories) {
  DocumentPager pager;
  for (int line = 1; line < DocumentPager::kFirstBodyLine; ++line) pager.writeLine();
  writeFixedLines(pager, wording::pageOneBody());
  pager.setLineCounter(59);
  pager.newPage();
  writeFixedLines(pager, wording::pageTwoBody());
  pager.setLineCounter(59);
  pager.newPage();
  writeFixedLines(pager, wording::pageThreeHead());
  writeSwitches(pager, switches);
  writeAccessories(pager, accessories);
  writeExecution(pager);
  return pager.bytes();
}

}  // namespace planka::transfer
