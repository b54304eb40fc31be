// The machine as the hardware report describes it: the BIOS equipment word decoded, the
// processor class, and the texts of the report's lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarmelon {

struct EquipmentInfo {
  std::uint8_t printers;       // bits 14-15
  std::uint8_t serialPorts;    // bits 9-11
  std::uint8_t floppyDrives;   // bits 6-7, plus one
  std::uint8_t boardRamKb;     // bits 2-3: 16, 64, 48, 64
  std::uint8_t dmaChip;        // bit 8
  std::uint8_t serialPrinter;  // bit 13
  std::uint8_t gameAdapter;    // bit 12
};

EquipmentInfo DecodeEquipment(std::uint16_t word);

// The initial video mode of the word, bits 4-5: 1 colour 40x25, 2 colour 80x25, 3 mono.
inline int VideoModeBits(std::uint16_t word) {
  return (word >> 4) & 3;
}

// The flags test: an 8086 keeps bits 12 to 15 of its flags set, later processors do not.
bool Is286OrLater();
// Its answer for the flags as read back after clearing bits 12 to 15.
bool Is286ByFlags(std::uint16_t flags);

// One line of the report: a 33-character label in 0 on 7, its value in 14 on 1.
struct ReportLine {
  int row;
  std::string label;
  std::string value;
};

// Rows 8 to 16: processor, printers (always 1 under DOS 7.10), serial ports, floppy drives,
// video mode, board RAM, DMA chip, serial printer, game adapter.
std::vector<ReportLine> EquipmentLines(std::uint16_t word, bool is286, bool dos710);

}  // namespace tarmelon
