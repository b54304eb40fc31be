/*
 * Makes close and fsync fail on demand for one host file. The linker sends calls to the __wrap_
 * functions, which reach the real ones through __real_. A HostFault fills in one process-wide
 * record that the wrappers consult, so a second guard made meanwhile would overwrite the first.
 */
#include "HostFaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern "C" int __real_close(int fd);
extern "C" int __real_fsync(int fd);

namespace tarmelon::dos::testing {
namespace {

struct Fault {
  std::atomic<bool> active{false};
  dev_t device = 0;
  ino_t inode = 0;
  bool closes = false;
  std::atomic<int> syncFailuresLeft{0};
  std::atomic<int> failedCloses{0};
  std::atomic<int> failedSyncs{0};
};

Fault& TheFault() {
  static Fault fault;
  return fault;
}

bool Hit(int fd) {
  Fault& f = TheFault();
  if (!f.active.load()) return false;
  struct stat st {};
  return fstat(fd, &st) == 0 && st.st_dev == f.device && st.st_ino == f.inode;
}

}  // namespace

HostFault::HostFault(const std::string& hostPath, bool closes, int syncFailures) {
  Fault& f = TheFault();
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0) return;  // nothing to fail: the test sees no fault
  f.device = st.st_dev;
  f.inode = st.st_ino;
  f.closes = closes;
  f.syncFailuresLeft = syncFailures;
  f.failedCloses = 0;
  f.failedSyncs = 0;
  // Set last, so that a thread that finds the fault active in Hit also sees the device and inode
  // stored above.
  f.active = true;
}

HostFault::~HostFault() {
  TheFault().active = false;
}

int HostFault::FailedCloses() const {
  return TheFault().failedCloses;
}
int HostFault::FailedSyncs() const {
  return TheFault().failedSyncs;
}

}  // namespace tarmelon::dos::testing

using tarmelon::dos::testing::Hit;
using tarmelon::dos::testing::TheFault;

extern "C" int __wrap_close(int fd) {
  // Decided before the real close, because afterwards fstat can no longer tell which file the
  // descriptor referred to.
  const bool fail = TheFault().closes && Hit(fd);
  const int result = __real_close(fd);
  if (!fail || result != 0) return result;
  ++TheFault().failedCloses;
  errno = EIO;
  return -1;
}

extern "C" int __wrap_fsync(int fd) {
  // Only syncs of the chosen file use up the count. With 2 failures asked for, fetch_sub returns
  // 2, 1 and then 0, so the third sync goes through.
  if (Hit(fd) && TheFault().syncFailuresLeft.fetch_sub(1) > 0) {
    ++TheFault().failedSyncs;
    errno = EIO;
    return -1;
  }
  return __real_fsync(fd);
}
