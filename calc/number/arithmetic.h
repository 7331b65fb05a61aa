// The arithmetic of the calculations: extended operations with the fault
// rules of the run. Overflow, division by zero and invalid operations
// raise; underflow and inexact results pass quietly.
#pragma once

#include "number/extended.h"
#include "number/single.h"

namespace vorelle {

Extended CheckedMul(const Extended& a, const Extended& b);
Extended CheckedDiv(const Extended& a, const Extended& b);

// a * b and a / b of two stored values, stored once.
Single StoreProduct(Single a, Single b);
Single StoreQuotient(Single a, Single b);
// a * b / c, the product formed first, stored once.
Single StoreProductQuotient(Single a, Single b, Single c);

}  // namespace vorelle
