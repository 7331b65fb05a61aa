/*
 * Rethrows the stored exception to read it. A standard exception gives ExceptionBoxText of what(),
 * and anything else gives an empty text.
 */
#include "form/exception_box.h"

#include <stdexcept>

#include "number/exceptions.h"

namespace vorelle {

std::string ExceptionBoxTextOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ExceptionBoxText(e.what());
  } catch (...) {
    return "";
  }
}

}  // namespace vorelle
