/* GMP's interface in the web build: mini-gmp (built into libmpfr) and
   mini-mpq (libgmp), both from GMP's own sources. The core's numbers are a
   few limbs long, so GMP's algorithms for huge numbers would only weigh on
   every first visit; the results are the same exact integers and fractions,
   and MPFR rounds correctly over either. */
#ifndef VORELLE_WEB_GMP_H
#define VORELLE_WEB_GMP_H

#ifndef MPFR_USE_MINI_GMP
#define MPFR_USE_MINI_GMP 1
#endif
#include <mini-gmp.h>
#include <mini-mpq.h>

/* mpfr.h names it; mini-gmp has no random numbers. */
typedef long int gmp_randstate_t[1];
/* A limb is an unsigned long, 32 bits in wasm32, as MPFR was configured. */
#define GMP_NUMB_BITS 32

#endif
