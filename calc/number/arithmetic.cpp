/*
 * Wraps extended multiply and divide so that a NaN operand, a zero divisor or an infinite result
 * raises. The Store helpers widen single operands, compute in extended and round back to single
 * once.
 */
#include "number/arithmetic.h"

#include "number/exceptions.h"

namespace vorelle {

Extended CheckedMul(const Extended& a, const Extended& b) {
  if (a.IsNan() || b.IsNan()) throw EInvalidOp();
  Extended r = a * b;
  if (r.IsInf()) throw EOverflow();
  return r;
}

Extended CheckedDiv(const Extended& a, const Extended& b) {
  if (a.IsNan() || b.IsNan()) throw EInvalidOp();
  if (b.IsZero()) {
    // A zero divided by zero is invalid (EInvalidOp); any other value over zero raises
    // EZeroDivide.
    if (a.IsZero()) throw EInvalidOp();
    throw EZeroDivide();
  }
  Extended r = a / b;
  if (r.IsInf()) throw EOverflow();
  return r;
}

Single StoreProduct(Single a, Single b) { return Single::Store(CheckedMul(a.Widen(), b.Widen())); }

Single StoreQuotient(Single a, Single b) { return Single::Store(CheckedDiv(a.Widen(), b.Widen())); }

Single StoreProductQuotient(Single a, Single b, Single c) {
  // The product stays extended until after the division, so a*b/c is rounded to single only once.
  return Single::Store(CheckedDiv(CheckedMul(a.Widen(), b.Widen()), c.Widen()));
}

}  // namespace vorelle
