#include "Equipment.h"

#include "ProcessorFlags.h"

namespace tarmelon {
namespace {

std::uint8_t Bits(std::uint16_t word, int first, int count) {
  return static_cast<std::uint8_t>((static_cast<unsigned>(word) >> first) & ((1u << count) - 1u));
}

// The field counts banks of memory on the system board. 0 and 1 show 16 and 64, as the
// report always did; for 2 and 3 we chose the first PC's banks of 16 KB, 48 and 64, over
// the field value itself, which would read as a size of 2 or 3 KB.
constexpr std::uint8_t kBoardRamKb[] = {16, 64, 48, 64};

std::string Count(int n) {
  return " " + std::to_string(n) + " ";
}

std::string Installed(std::uint8_t field) {
  return field == 1 ? " SE ENCUENTRA INSTALADO " : " NO SE ENCUENTRA INSTALADO ";
}

constexpr const char* kVideoModes[] = {" No definido", " Tarjeta color 40*25 ",
                                       " Tarjeta color 80*25 ", " Tarjeta mono 80*25 "};

}  // namespace

EquipmentInfo DecodeEquipment(std::uint16_t word) {
  EquipmentInfo e{};
  e.printers = Bits(word, 14, 2);
  e.serialPorts = Bits(word, 9, 3);
  e.floppyDrives = static_cast<std::uint8_t>(Bits(word, 6, 2) + 1);
  e.boardRamKb = kBoardRamKb[Bits(word, 2, 2)];
  e.dmaChip = Bits(word, 8, 1);
  e.serialPrinter = Bits(word, 13, 1);
  e.gameAdapter = Bits(word, 12, 1);
  return e;
}

bool Is286ByFlags(std::uint16_t flags) {
  return (flags & 0xF000) != 0xF000;
}

bool Is286OrLater() {
  return Is286ByFlags(FlagsAfterClearingTopBits());
}

std::vector<ReportLine> EquipmentLines(std::uint16_t word, bool is286, bool dos710) {
  const EquipmentInfo e = DecodeEquipment(word);
  return {
      {8, " TIPO DE PROCESADOR:             ",
       is286 ? " 80286-compatible " : " No es un 80286-compatible "},
      {9, " NUMERO DE IMPRESORAS:           ", dos710 ? " 1 " : Count(e.printers)},
      {10, " NUMERO DE PUERTOS RS232:        ", Count(e.serialPorts)},
      {11, " NUMERO DE UNIDADES FLOPPY:      ", Count(e.floppyDrives)},
      {12, " MODO DE VIDEO ACTUAL:           ", kVideoModes[VideoModeBits(word)]},
      {13, " VALOR DEL RAM EN PLACA SISTEMA: ", " " + std::to_string(e.boardRamKb) + " KB"},
      {14, " CHIP_DMA:                       ", Installed(e.dmaChip)},
      {15, " IMPRESORA_SERIE:                ", Installed(e.serialPrinter)},
      {16, " ADAPTADOR DE JUEGOS:            ", Installed(e.gameAdapter)},
  };
}

}  // namespace tarmelon
