/*
 * Pads or cuts a password to ten bytes: "abc" becomes "abc#######", and a twelve-character one
 * loses its last two.
 */
#include "ProtectedFileFormat.h"

namespace tarmelon {

PasswordField ExtendedPassword(std::string_view password) {
  PasswordField field;
  field.fill(static_cast<std::uint8_t>(kPasswordFiller));
  for (std::size_t i = 0; i < field.size() && i < password.size(); ++i) {
    field[i] = static_cast<std::uint8_t>(password[i]);
  }
  return field;
}

}  // namespace tarmelon
