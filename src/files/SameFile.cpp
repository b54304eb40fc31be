/*
 * Compares the upper-cased full names first, and asks about the files themselves only when those
 * differ or cannot be expanded.
 */
#include "SameFile.h"

#include <string>

#include "FileServices.h"
#include "FileTexts.h"

namespace tarmelon {
namespace {

bool SameFullName(std::string_view source, std::string_view destination) {
  std::string a, b;
  return Dos().ExpandPath(source, a) == 0 && Dos().ExpandPath(destination, b) == 0 &&
         UpperText(a) == UpperText(b);
}

}  // namespace

bool IsSameFile(std::string_view source, std::string_view destination) {
  bool same = false;
  // A failed SameFile call counts as different files, whatever it left in `same`.
  return SameFullName(source, destination) ||
         (Dos().SameFile(source, destination, same) == 0 && same);
}

bool NamesSameFile(std::string_view source, std::string_view destination) {
  return UpperText(source) == UpperText(destination) || IsSameFile(source, destination);
}

}  // namespace tarmelon
