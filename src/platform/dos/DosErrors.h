// DOS result codes, and the one table that turns a host errno into them.
#pragma once

namespace tarmelon::dos {

inline constexpr int kOk = 0;
inline constexpr int kInvalidFunction = 1;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kNoMemory = 8;
inline constexpr int kInvalidAccessCode = 12;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kCurrentDirectory = 16;
inline constexpr int kNotSameDevice = 17;
inline constexpr int kNoMoreFiles = 18;
inline constexpr int kReadError = 100;
inline constexpr int kWriteError = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kNotOpenForInput = 104;
inline constexpr int kWriteProtected = 150;
inline constexpr int kDriveNotReady = 152;
inline constexpr int kHardwareFailure = 162;

// What the failed host call was doing: the same errno means different things to DOS.
enum class DosOp { Read, Write, Other };

// The single errno table; docs/dos-errors.md lists it.
int DosCodeFromErrno(int err, DosOp op = DosOp::Other);

}  // namespace tarmelon::dos
