/*
 * Prepares an exception message for the box, adding a closing full stop.
 */
#include "number/exceptions.h"

#include "number/utf8.h"

namespace vorelle {

std::string ExceptionBoxText(const std::string& message) {
  if (message.empty() || LastCodePoint(message) <= U'.') return message;
  return message + ".";
}

}  // namespace vorelle
