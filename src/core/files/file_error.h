// The one exception of the program: a file or a device failed, with the number that the error report shows.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace volley {

enum class ErrorNumber {
    IllegalCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    TypeMismatch = 13,
    DeviceTimeout = 24,
    BadFileName = 52,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DeviceIo = 57,
    FileExists = 58,
    DiskFull = 61,
    PastEndOfFile = 62,
    PermissionDenied = 70,
    DiskNotReady = 71,
    PathAccess = 75,
    PathNotFound = 76,
    Printer = 482,
};

/// The number for what the system's errno tells of a file.
ErrorNumber NumberOfSystemError(int systemError);

class FileError : public std::exception {
public:
    explicit FileError(ErrorNumber number, QString path = {}) : number_(number), path_(std::move(path)) {}

    ErrorNumber Number() const { return number_; }
    const QString& Path() const { return path_; }
    /// Whether the failure stopped a change of several files halfway, which the next opening of its folder finishes.
    bool LeftUnfinished() const { return unfinished_; }
    void LeaveUnfinished() { unfinished_ = true; }
    const char* what() const noexcept override { return "a file or a device failed"; }

private:
    ErrorNumber number_;
    QString path_;
    bool unfinished_ = false;
};

} // namespace volley
