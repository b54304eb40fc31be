/*
 * Checks how the 16-bit equipment word is split into fields and turned into the lines of a report.
 * DecodeEquipment is tested on its own with words that set one field at a time, then
 * EquipmentLines with the word and two flags, for a 286 and for DOS 7.10, that change some of the
 * lines. ValueOnRow picks a line by its screen row, so the later cases do not depend on the order
 * of the list. The last test covers the processor check, which works on a flags value alone.
 */
#include <gtest/gtest.h>

#include "Equipment.h"

namespace tarmelon {
namespace {

TEST(Equipment, EachFieldComesFromItsBits) {
  struct Case {
    std::uint16_t word;
    EquipmentInfo info;
  };
  // The expected fields are printers, serial ports, floppy drives, board RAM in KB, DMA chip,
  // serial printer and game adapter. Even a zero word means one drive and 16 KB. The RAM field
  // does not grow evenly: 0, 1, 2 and 3 give 16, 64, 48 and 64. In 0x4426 bits 14-15 hold 1, bits
  // 9-11 hold 2, and bits 2-3 hold 1, which is 64 KB.
  for (const Case& k : {
           Case{0x0000, {0, 0, 1, 16, 0, 0, 0}},
           {0xC000, {3, 0, 1, 16, 0, 0, 0}},  // printers: bits 14-15
           {0x0E00, {0, 7, 1, 16, 0, 0, 0}},  // serial ports: bits 9-11
           {0x00C0, {0, 0, 4, 16, 0, 0, 0}},  // floppy drives: bits 6-7, plus one
           {0x0040, {0, 0, 2, 16, 0, 0, 0}},  //
           {0x0004, {0, 0, 1, 64, 0, 0, 0}},  // board RAM: bits 2-3
           {0x0008, {0, 0, 1, 48, 0, 0, 0}},  //
           {0x000C, {0, 0, 1, 64, 0, 0, 0}},  //
           {0x0100, {0, 0, 1, 16, 1, 0, 0}},  // DMA chip: bit 8
           {0x2000, {0, 0, 1, 16, 0, 1, 0}},  // serial printer: bit 13
           {0x1000, {0, 0, 1, 16, 0, 0, 1}},  // game adapter: bit 12
           {0xFFFF, {3, 7, 4, 64, 1, 1, 1}},  //
           {0x4426, {1, 2, 1, 64, 0, 0, 0}},  // a PC of DOS 7's time
       }) {
    const EquipmentInfo e = DecodeEquipment(k.word);
    EXPECT_EQ(e.printers, k.info.printers) << std::hex << k.word;
    EXPECT_EQ(e.serialPorts, k.info.serialPorts) << std::hex << k.word;
    EXPECT_EQ(e.floppyDrives, k.info.floppyDrives) << std::hex << k.word;
    EXPECT_EQ(e.boardRamKb, k.info.boardRamKb) << std::hex << k.word;
    EXPECT_EQ(e.dmaChip, k.info.dmaChip) << std::hex << k.word;
    EXPECT_EQ(e.serialPrinter, k.info.serialPrinter) << std::hex << k.word;
    EXPECT_EQ(e.gameAdapter, k.info.gameAdapter) << std::hex << k.word;
  }
}

// Gives the value of the first line on that row. For a missing row it returns a text that matches
// no expected value, so the test fails with a readable message.
std::string ValueOnRow(const std::vector<ReportLine>& lines, int row) {
  for (const ReportLine& l : lines) {
    if (l.row == row) return l.value;
  }
  return "(no line)";
}

TEST(Equipment, ReportLinesWithTheirLabelsOf33Characters) {
  const auto lines = EquipmentLines(0x8F3D, true, false);
  // The loop below uses the same index for the lines and the nine labels, so a longer list must
  // stop the test here before it reads past the array.
  ASSERT_EQ(lines.size(), 9u);
  const char* labels[] = {" TIPO DE PROCESADOR:             ", " NUMERO DE IMPRESORAS:           ",
                          " NUMERO DE PUERTOS RS232:        ", " NUMERO DE UNIDADES FLOPPY:      ",
                          " MODO DE VIDEO ACTUAL:           ", " VALOR DEL RAM EN PLACA SISTEMA: ",
                          " CHIP_DMA:                       ", " IMPRESORA_SERIE:                ",
                          " ADAPTADOR DE JUEGOS:            "};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].row, static_cast<int>(8 + i));
    EXPECT_EQ(lines[i].label, labels[i]);
    // Equal widths make the values start in the same column.
    EXPECT_EQ(lines[i].label.size(), 33u);
  }
  // 0x8F3D: 2 printers, 7 serial ports, 1 floppy, mono video, field 3 of board RAM, DMA.
  EXPECT_EQ(ValueOnRow(lines, 8), " 80286-compatible ");
  EXPECT_EQ(ValueOnRow(lines, 9), " 2 ");
  EXPECT_EQ(ValueOnRow(lines, 10), " 7 ");
  EXPECT_EQ(ValueOnRow(lines, 11), " 1 ");
  EXPECT_EQ(ValueOnRow(lines, 12), " Tarjeta mono 80*25 ");
  EXPECT_EQ(ValueOnRow(lines, 13), " 64 KB");
  EXPECT_EQ(ValueOnRow(lines, 14), " SE ENCUENTRA INSTALADO ");
  EXPECT_EQ(ValueOnRow(lines, 15), " NO SE ENCUENTRA INSTALADO ");
  EXPECT_EQ(ValueOnRow(lines, 16), " NO SE ENCUENTRA INSTALADO ");
}

TEST(Equipment, ValuesThatDependOnTheWordOrTheMachine) {
  struct Case {
    std::uint16_t word;
    bool is286, dos710;
    int row;
    const char* value;
  };
  // With the DOS 7.10 flag the printer field is ignored: words that say 3 and 0 both show 1, and
  // without the flag the same words show 3 and 0. The video mode comes from bits 4-5, where 0 is
  // undefined, 1 is 40 columns in colour, 2 is 80 in colour and 3, tested above, is mono.
  for (const Case& k : {
           Case{0x0000, false, false, 8, " No es un 80286-compatible "},
           {0xC000, true, true, 9, " 1 "},  // under DOS 7.10 always one printer
           {0x0000, true, true, 9, " 1 "},
           {0xC000, true, false, 9, " 3 "},
           {0x0000, true, false, 9, " 0 "},
           {0x0000, true, false, 12, " No definido"},
           {0x0010, true, false, 12, " Tarjeta color 40*25 "},
           {0x0020, true, false, 12, " Tarjeta color 80*25 "},
           {0x0000, true, false, 13, " 16 KB"},
           {0x0004, true, false, 13, " 64 KB"},
           {0x2000, true, false, 15, " SE ENCUENTRA INSTALADO "},
           {0x1000, true, false, 16, " SE ENCUENTRA INSTALADO "},
       }) {
    // The word is printed in hex, and std::dec switches back so that the row reads as a decimal
    // number.
    EXPECT_EQ(ValueOnRow(EquipmentLines(k.word, k.is286, k.dos710), k.row), k.value)
        << std::hex << k.word << " row " << std::dec << k.row;
  }
}

TEST(Equipment, OnlyFlagsWithBits12To15StillSetAreAnEightySix) {
  struct Case {
    std::uint16_t flags;
    bool is286;
  };
  // A single clear bit among the top four is enough: 0x7002 lacks only bit 15 and 0xB046 only bit
  // 14, and both count as a 286. The low bits differ between the cases and must not matter, as
  // 0xF246 shows.
  for (const Case& k : {Case{0xF002, false},
                        {0xF246, false},
                        {0x0002, true},
                        {0x7002, true},
                        {0x3202, true},
                        {0xB046, true}}) {
    EXPECT_EQ(Is286ByFlags(k.flags), k.is286) << std::hex << k.flags;
  }
}

}  // namespace
}  // namespace tarmelon
