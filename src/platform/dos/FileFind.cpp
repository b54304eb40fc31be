/*
 * Runs a DOS directory search over one host folder. FindFirst splits the path into a folder and a
 * pattern, resolves the folder, loads its names into the FindState and lets FindNext look for the
 * first hit; later FindNext calls resume from the position kept there. A matching volume label is
 * returned ahead of the folder's entries without moving that position. Once the entries run out,
 * the name table is dropped and further calls end at once.
 */
#include "FileFind.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "DosErrors.h"
#include "DosTimeStamp.h"
#include "FileAttributes.h"
#include "Wildcard.h"

namespace tarmelon::dos {
namespace {

// DOS keeps a label of more than 8 characters as a name and an extension.
std::string LabelAsName(const std::string& label) {
  // An 11-character label "ABCDEFGHIJK" becomes "ABCDEFGH.IJK"; one of 8 or fewer gets no dot.
  return label.size() > 8 ? label.substr(0, 8) + "." + label.substr(8) : label;
}

bool Wanted(std::uint8_t attributes, std::uint8_t mask) {
  // Read-only and archive never exclude an entry. A hidden directory (12h) searched with mask 10h
  // leaves 02h uncovered, so it is skipped.
  const std::uint8_t selective = attributes & (kHidden | kSystem | kDirectory);
  return (selective & ~mask) == 0;
}

}  // namespace

int FindFirst(const DriveState& drives, std::string_view spec, std::uint8_t mask,
              std::uint32_t labelTime, FindState& state, FoundEntry& entry) {
  state = FindState{};
  DosPath dos;
  if (const int code = ParseDosPath(spec, drives.CurrentDrive(), drives.Dirs(), dos)) return code;
  if (dos.trailingSeparator || dos.parts.empty()) return kPathNotFound;
  if (const int code = drives.CheckDrive(dos.drive)) return code;
  // The pattern comes off before the folder is resolved, since it may hold wildcards that match no
  // single host name.
  state.pattern_ = dos.parts.back();
  dos.parts.pop_back();
  const std::string parentPath = FormatDosPath(dos.drive, dos.parts);
  Resolved parent;
  if (const int code = drives.Resolve(parentPath, DriveState::Want::Existing, parent)) {
    return code == kFileNotFound ? kPathNotFound : code;
  }
  struct stat st {};
  if (parent.device != Device::None || stat(parent.hostPath.c_str(), &st) != 0 ||
      !S_ISDIR(st.st_mode)) {
    return kPathNotFound;
  }
  state.hostDir_ = parent.hostPath;
  state.mask_ = mask;
  state.atRoot_ = parent.parts.empty();
  const std::string& label = drives.DriveAt(dos.drive).label;
  const bool labelFirst = (mask & kVolumeLabel) && state.atRoot_ && !label.empty() &&
                          MatchesWildcard(state.pattern_, LabelAsName(label));
  if (mask != kVolumeLabel) {  // the label alone needs no look at the folder
    if (access(state.hostDir_.c_str(), R_OK) != 0) return DosCodeFromErrno(errno);
    state.names_.emplace(ShortNames::OfDirectory(state.hostDir_));
    state.searching_ = true;
    state.next_ = state.atRoot_ ? 2 : 0;
  }
  if (labelFirst) {
    entry = FoundEntry{kVolumeLabel, labelTime, 0, LabelAsName(label), LabelAsName(label)};
    return kOk;
  }
  const int code = FindNext(state, entry);
  // A plain name that matches nothing is a missing file (2), while a wildcard that matches nothing
  // is an exhausted search (18).
  if (code == kNoMoreFiles && !HasWildcards(state.pattern_)) return kFileNotFound;
  return code;
}

int FindNext(FindState& state, FoundEntry& entry) {
  if (!state.searching_) return kNoMoreFiles;
  static const std::string kDots[] = {".", ".."};
  while (state.next_ < state.names_->Count() + 2) {
    // Advanced before the tests, so neither a skipped entry nor a returned one is visited again.
    const std::size_t i = state.next_++;
    const bool dots = i < 2;
    const std::string& hostName = dots ? kDots[i] : state.names_->NameAt(i - 2);
    const std::string& alias = dots ? hostName : state.names_->AliasAt(i - 2);
    const ShownName shown = ShowHostName(hostName);
    // A name that code page 437 cannot show exactly is matched by its alias alone.
    const bool byName = shown.exact && MatchesWildcard(state.pattern_, shown.cp437);
    const bool byAlias = !alias.empty() && MatchesWildcard(state.pattern_, alias);
    if (!byName && !byAlias) continue;
    const std::string hostPath = JoinHost(state.hostDir_, hostName);
    struct stat st {};
    if (stat(hostPath.c_str(), &st) != 0) continue;  // gone, or a dangling link
    // The dot entries pass an empty name; otherwise the dot-file rule would make them hidden by
    // default.
    const std::uint8_t attributes = AttributesOf(hostPath, dots ? "" : hostName, st);
    if (!Wanted(attributes, state.mask_)) continue;
    entry.attributes = attributes;
    entry.time = PackDosTime(st.st_mtim.tv_sec);
    entry.size = S_ISREG(st.st_mode) ? st.st_size : 0;
    entry.name = shown.cp437;
    entry.shortName = alias.empty() ? shown.cp437 : alias;
    return kOk;
  }
  state.searching_ = false;
  state.names_.reset();
  return kNoMoreFiles;
}

}  // namespace tarmelon::dos
