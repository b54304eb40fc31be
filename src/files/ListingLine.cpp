/*
 * Builds a listing row from left to right out of fixed-width pieces, using the padding and number
 * helpers of FileTexts.
 */
#include "ListingLine.h"

#include "FileTexts.h"
#include "TwoDigits.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

std::string Mark(std::uint8_t attributes, std::uint8_t bit, char letter) {
  // The braces make a two-character string, such as "+A" or "-A".
  return {(attributes & bit) ? '+' : '-', letter};
}

}  // namespace

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  PadText(out, ' ', static_cast<int>(width), static_cast<int>(PadMode::Right));
  return out;
}

std::string TwelveHourTime(int hour, int minute, int second) {
  // Only hours above 12 are reduced: 13 shows as 01, while 12 stays 12 p.m and midnight shows as
  // 00 a.m.
  const int shown = hour > 12 ? hour - 12 : hour;
  return TwoDigits(shown) + ":" + TwoDigits(minute) + ":" + TwoDigits(second) +
         (hour < 12 ? " a.m" : " p.m");
}

NameAndExtension SplitName(std::string_view dosName) {
  const std::size_t dot = dosName.rfind('.');
  if (dot == std::string_view::npos) return {std::string(dosName), {}};
  return {std::string(dosName.substr(0, dot)), std::string(dosName.substr(dot))};
}

std::string ListingLine(std::uint8_t attributes, std::string_view name, std::int64_t size,
                        const dos::DateTime& stamp) {
  std::string line;
  // This prefix has no blank counterpart for files, so a directory's columns stand six places
  // further right.
  if (attributes & dos::kDirectory) line += "<DIR> ";
  line += Mark(attributes, dos::kArchive, 'A') + Mark(attributes, dos::kSystem, 'S') +
          Mark(attributes, dos::kHidden, 'H') + Mark(attributes, dos::kReadOnly, 'R');
  if (attributes & dos::kVolumeLabel) line += " Volumen";
  const NameAndExtension split = SplitName(name);
  // "README.TXT" gives "README" in 9 cells and ".TXT" in 5; longer parts are cut.
  line += "  " + PadRight(split.name, 9) + " " + PadRight(split.extension, 5) + " ";
  // Seven is a minimum: a size of eight digits or more is shown whole and pushes the date right.
  line += IntToText(size, 7);
  line += "  Fecha: " + TwoDigits(stamp.day) + "-" + TwoDigits(stamp.month) + "-" +
          std::to_string(stamp.year);
  line += "  Hora: " + TwelveHourTime(stamp.hour, stamp.minute, stamp.second);
  return line;
}

}  // namespace tarmelon
