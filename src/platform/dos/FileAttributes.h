// DOS attributes of host entries. Read-only is the owner's write permission of a file;
// hidden, system and archive (and read-only of a directory) live in the extended attribute
// user.DOSATTRIB as "0x%x" text, the form other DOS-on-Linux programs read. Without that
// attribute a dot-file counts as hidden and nothing else is set.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmelon::dos {

inline constexpr std::uint8_t kReadOnly = 0x01;
inline constexpr std::uint8_t kHidden = 0x02;
inline constexpr std::uint8_t kSystem = 0x04;
inline constexpr std::uint8_t kVolumeLabel = 0x08;
inline constexpr std::uint8_t kDirectory = 0x10;
inline constexpr std::uint8_t kArchive = 0x20;
// A search mask that finds entries of every kind.
inline constexpr std::uint8_t kEveryEntry =
    kReadOnly | kHidden | kSystem | kVolumeLabel | kDirectory | kArchive;

inline constexpr char kDosAttribXattr[] = "user.DOSATTRIB";

// A host entry that is neither a regular file nor a directory (a FIFO, socket or device):
// shown as a system file and refused to every operation, so none can block on it.
bool IsSpecial(const struct stat& st);
bool IsReadOnlyFile(const struct stat& st);

// The attributes of an entry already stat()ed; `name` is its host name (for dot-files).
std::uint8_t AttributesOf(const std::string& hostPath, std::string_view name,
                          const struct stat& st);

// Sets read-only, hidden, system and archive as DOS 43h/01h does. Directory and volume
// label can never be set (5). When the filesystem cannot keep the extended attribute that
// the request needs, fails with 5 and changes nothing.
int SetAttributes(const std::string& hostPath, std::string_view name, std::uint8_t attributes);

// Sets the archive bit of an open file after it was created or written. Best effort: where
// extended attributes are missing, the file simply reports no archive bit.
void MarkArchive(int fd, std::string_view name);

}  // namespace tarmelon::dos
