#include "DosErrors.h"

#include <cerrno>

namespace tarmelon::dos {

int DosCodeFromErrno(int err, DosOp op) {
  switch (err) {
    case 0:
      return kOk;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EBADF:
      return kInvalidHandle;
    case ENOMEM:
      return kNoMemory;
    case EXDEV:
      return kNotSameDevice;
    case EROFS:
      return kWriteProtected;
    case ENOMEDIUM:
    case ENODEV:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
      return kDriveNotReady;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return op == DosOp::Write ? kWriteError : kAccessDenied;
    case EIO:
      return op == DosOp::Read ? kReadError : op == DosOp::Write ? kWriteError : kHardwareFailure;
    // EACCES, EPERM, EEXIST, ENOTEMPTY, EBUSY, EISDIR, ETXTBSY, EINVAL, ENXIO, EAGAIN,
    // EOPNOTSUPP and whatever else the host invents: the request is refused.
    default:
      return kAccessDenied;
  }
}

}  // namespace tarmelon::dos
