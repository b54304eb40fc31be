// The password-protected file format (docs/protected-files.md): the signature "88536029",
// the password field of ten bytes, then the data; the field and the data complemented.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarmelon {

inline constexpr std::string_view kProtectedSignature = "88536029";
inline constexpr std::size_t kPasswordFieldBytes = 10;
inline constexpr std::size_t kProtectedHeaderBytes =
    kProtectedSignature.size() + kPasswordFieldBytes;
// What a password shorter than the field is extended with, on the right.
inline constexpr char kPasswordFiller = '#';

using PasswordField = std::array<std::uint8_t, kPasswordFieldBytes>;

// The password as the field holds it before the complement: extended with the filler to ten
// characters, cut after ten.
PasswordField ExtendedPassword(std::string_view password);

}  // namespace tarmelon
