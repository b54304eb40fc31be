#include "FileAttributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "DosErrors.h"

namespace tarmelon::dos {
namespace {

constexpr std::uint8_t kStoredBits = kHidden | kSystem | kArchive;

bool DotFile(std::string_view name) {
  return !name.empty() && name.front() == '.';
}

// The bits an entry has with no extended attribute at all.
std::uint8_t Defaults(std::string_view name) {
  return DotFile(name) ? kHidden : 0;
}

// -1: no attribute (or none possible); else its value.
int ParseStored(const char* text, ssize_t length) {
  if (length < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return -1;
  int value = 0;
  for (ssize_t i = 2; i < length && i < 6; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return value & 0xFF;
}

int ReadStored(const std::string& hostPath) {
  char text[64];
  const ssize_t n = getxattr(hostPath.c_str(), kDosAttribXattr, text, sizeof text);
  return n < 0 ? -1 : ParseStored(text, n);
}

std::string StoredText(std::uint8_t bits) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%x", bits);
  return text;
}

// The stored bits, or 5 where the filesystem (or the file's permissions) cannot keep them.
int Store(const std::string& hostPath, std::uint8_t bits) {
  const std::string text = StoredText(bits);
  return setxattr(hostPath.c_str(), kDosAttribXattr, text.data(), text.size(), 0) == 0
             ? kOk
             : kAccessDenied;
}

// Puts back what ReadStored found (-1: no attribute at all).
void Restore(const std::string& hostPath, int stored) {
  if (stored >= 0) {
    Store(hostPath, static_cast<std::uint8_t>(stored));
  } else {
    removexattr(hostPath.c_str(), kDosAttribXattr);
  }
}

int ChangeMode(const std::string& hostPath, mode_t from, mode_t to) {
  if (from == to || chmod(hostPath.c_str(), to) == 0) return kOk;
  return DosCodeFromErrno(errno);
}

}  // namespace

bool IsSpecial(const struct stat& st) {
  return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool IsReadOnlyFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

std::uint8_t AttributesOf(const std::string& hostPath, std::string_view name,
                          const struct stat& st) {
  const int stored = ReadStored(hostPath);
  std::uint8_t a = stored < 0 ? Defaults(name) : static_cast<std::uint8_t>(stored & kStoredBits);
  if (S_ISDIR(st.st_mode)) {
    a |= kDirectory;
    if (stored >= 0) a |= static_cast<std::uint8_t>(stored & kReadOnly);
  } else if (IsReadOnlyFile(st)) {
    a |= kReadOnly;
  }
  if (IsSpecial(st)) a |= kSystem;
  return a;
}

int SetAttributes(const std::string& hostPath, std::string_view name, std::uint8_t attributes) {
  if (attributes & ~(kReadOnly | kHidden | kSystem | kArchive)) return kAccessDenied;
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0) return DosCodeFromErrno(errno);
  if (IsSpecial(st)) return kAccessDenied;
  const bool dir = S_ISDIR(st.st_mode);
  const std::uint8_t storedBits = dir ? (kStoredBits | kReadOnly) : kStoredBits;
  const std::uint8_t wanted = attributes & storedBits;
  const int before = ReadStored(hostPath);
  const bool store = wanted != Defaults(name) || before >= 0;
  if (dir) return store ? Store(hostPath, wanted) : kOk;

  // Read-only is the owner's write bit alone: the group's and the others' stay as they are.
  const mode_t old = st.st_mode & 07777;
  const mode_t final =
      (attributes & kReadOnly) ? (old & ~static_cast<mode_t>(S_IWUSR)) : (old | S_IWUSR);
  if (!store) return ChangeMode(hostPath, old, final);
  // A user extended attribute can be set only on a file one may write (root aside): the file
  // is writable while it is set, and every step taken is undone when a later one fails.
  const mode_t whileStoring = old | S_IWUSR;
  if (const int code = ChangeMode(hostPath, old, whileStoring)) return code;
  if (const int code = Store(hostPath, wanted)) {
    ChangeMode(hostPath, whileStoring, old);
    return code;
  }
  if (const int code = ChangeMode(hostPath, whileStoring, final)) {
    Restore(hostPath, before);
    ChangeMode(hostPath, whileStoring, old);
    return code;
  }
  return kOk;
}

void MarkArchive(int fd, std::string_view name) {
  char text[64];
  const ssize_t n = fgetxattr(fd, kDosAttribXattr, text, sizeof text);
  const int stored = n < 0 ? -1 : ParseStored(text, n);
  if (stored >= 0 && (stored & kArchive)) return;
  const std::string value =
      StoredText(static_cast<std::uint8_t>((stored < 0 ? Defaults(name) : stored) | kArchive));
  fsetxattr(fd, kDosAttribXattr, value.data(), value.size(), 0);
}

}  // namespace tarmelon::dos
