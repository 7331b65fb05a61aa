// The one place where an exception becomes the text of the exception box,
// for the form dispatcher and for the program's last nets alike.
#pragma once

#include <exception>
#include <string>

namespace vorelle {

// The text for the exception being handled (call inside a catch block, or
// pass std::current_exception()): the message with the box's full stop;
// empty for something that is not a standard exception.
std::string ExceptionBoxTextOf(const std::exception_ptr& error);

}  // namespace vorelle
