// Failures of the host's file calls that no real folder shows on demand: a close or a sync
// that reports an I/O error. The unit tests are linked with close and fsync wrapped, so the
// program's own calls pass through here; a close that fails still releases the descriptor,
// as Linux's does.
#pragma once

#include <string>

namespace tarmelon::dos::testing {

// While it lives, closes and syncs of any descriptor of one host file (named when the guard
// is made) fail with EIO: every close, and the first `syncFailures` syncs, after which a sync
// succeeds again, the way Linux reports a lost write once.
class HostFault {
 public:
  HostFault(const std::string& hostPath, bool closes, int syncFailures);
  ~HostFault();
  HostFault(const HostFault&) = delete;
  HostFault& operator=(const HostFault&) = delete;

  int FailedCloses() const;
  int FailedSyncs() const;
};

}  // namespace tarmelon::dos::testing
