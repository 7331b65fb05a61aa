// The extended and single formats at their edges: bits round-trip, the
// store into a single rounds once with subnormals, and the fault rules.
#include <gtest/gtest.h>

#include "number/arithmetic.h"
#include "number/exceptions.h"
#include "number_literals.h"

namespace vorelle {
namespace {

using testing::HexBits;

TEST(Extended, BitsRoundTripThroughEveryKindOfValue) {
  const ExtendedBits cases[] = {
      {0x3FFF, 0x8000000000000000ull},  // 1
      {0xBFFF, 0xC000000000000000ull},  // -1.5
      {0x0000, 0x0000000000000001ull},  // smallest subnormal
      {0x0000, 0x7FFFFFFFFFFFFFFFull},  // largest subnormal
      {0x0001, 0x8000000000000000ull},  // smallest normal
      {0x7FFE, 0xFFFFFFFFFFFFFFFFull},  // largest finite
      {0x8000, 0},                      // -0
      {0x7FFF, 0x8000000000000000ull},  // +inf
  };
  for (const ExtendedBits& bits : cases) EXPECT_EQ(Extended::FromBits(bits).Bits(), bits);
}

TEST(Single, StoreRoundsOnceToNearestEvenWithSubnormals) {
  struct Case {
    const char* decimal;
    std::uint32_t bits;
  } cases[] = {
      {"1", 0x3F800000},       {"2.2", 0x400CCCCD},           {"1.4E-45", 0x00000001},
      {"7E-46", 0x00000000},  // just below half: zero
      {"7.1E-46", 0x00000001}, {"1.1754942E-38", 0x007FFFFF}, {"3.4028235E38", 0x7F7FFFFF},
      {"-0", 0x80000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal);
    EXPECT_EQ(Single::Store(*testing::NearestExtended(c.decimal)).Bits(), c.bits);
  }
  // Ties go to the even neighbour: 1 + 2^-24 down to 1, 1 + 3 * 2^-24 up.
  EXPECT_EQ(Single::Store(Extended::FromBits({0x3FFF, 0x8000008000000000ull})).Bits(), 0x3F800000u);
  EXPECT_EQ(Single::Store(Extended::FromBits({0x3FFF, 0x8000018000000000ull})).Bits(), 0x3F800002u);
  // Exactly half the smallest subnormal is a tie and goes to even: zero.
  EXPECT_EQ(Single::Store(Extended::FromBits({0x3FFF - 150, 0x8000000000000000ull})).Bits(), 0u);
  EXPECT_THROW(Single::Store(*testing::NearestExtended("3.5E38")), EOverflow);
}

TEST(Single, WideningIsExactForEveryKind) {
  for (std::uint32_t bits :
       {0x00000001u, 0x007FFFFFu, 0x00800000u, 0x7F7FFFFFu, 0x80000000u, 0x400CCCCDu, 0xC1200000u}) {
    EXPECT_EQ(Single::Store(Single::FromBits(bits).Widen()).Bits(), bits) << HexBits(Single::FromBits(bits));
  }
}

TEST(Arithmetic, FaultsRaiseThePlatformExceptions) {
  const Single zero, one = Single::FromBits(0x3F800000);
  const Single largest = Single::FromBits(0x7F7FFFFF);
  EXPECT_THROW(StoreQuotient(one, zero), EZeroDivide);
  EXPECT_THROW(StoreQuotient(zero, zero), EInvalidOp);
  EXPECT_THROW(StoreProduct(largest, largest), EOverflow);
  // Underflow is quiet: the product of the two smallest subnormals is zero.
  const Single tiny = Single::FromBits(1);
  EXPECT_TRUE(StoreProduct(tiny, tiny).IsZero());
}

}  // namespace
}  // namespace vorelle
