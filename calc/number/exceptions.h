// The platform's exceptions: every failure that a calculation can raise.
// Their messages are fixed English texts that the exception box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace vorelle {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A field text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
};

class EZeroDivide : public Exception {
 public:
  EZeroDivide() : Exception("Floating point division by zero") {}
};

class EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation") {}
};

// The text of the exception box: the message, with a full stop added when it
// ends in a character whose code is above that of the full stop.
std::string ExceptionBoxText(const std::string& message);

}  // namespace vorelle
