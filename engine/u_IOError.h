// An input or output error: the file and the system's text. The commands let it
// pass; the user interface reports it at the boundary of each command.
#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

class EInOutError : public std::runtime_error {
  public:
    std::string FileName;
    std::error_code ErrorCode;

    EInOutError(const std::string& FileName, std::error_code ErrorCode)
        : std::runtime_error(FileName + ": " + ErrorCode.message()), FileName(FileName),
          ErrorCode(ErrorCode) {}
    // An error that the program finds itself, with its own text.
    EInOutError(const std::string& FileName, const std::string& Reason)
        : std::runtime_error(FileName + ": " + Reason), FileName(FileName),
          ErrorCode(std::make_error_code(std::errc::invalid_argument)) {}
};

// The error of the last failed C library call.
inline std::error_code LastError() {
    return errno ? std::error_code(errno, std::generic_category())
                 : std::make_error_code(std::errc::io_error);
}
