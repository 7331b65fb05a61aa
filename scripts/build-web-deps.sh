#!/usr/bin/env bash
# GMP and MPFR for WebAssembly, from Debian's source packages, built once with
# emscripten into static libraries under build-web/deps/ (a few minutes the
# first time; later runs find them and return at once). GMP is its small
# form, mini-gmp and mini-mpq (see scripts/web-deps/gmp.h): MPFR builds it in.
#   build-web-deps.sh [DEPS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps=${1:-$here/build-web/deps}
prefix=$deps/prefix
[[ -f $prefix/lib/libmpfr.a && -f $prefix/lib/libgmp.a && -f $prefix/include/mini-mpq.h &&
   -f $prefix/lib/pkgconfig/mpfr.pc ]] && exit 0
rm -rf "$prefix"  # an older build, with the whole of GMP

# Debian's emscripten wants Debian's node modules when another node comes first.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$deps/src"
cd "$deps/src"
[[ -d gmp ]] || { apt-get source --download-only gmp >/dev/null && dpkg-source -x gmp_*.dsc gmp >/dev/null; }
[[ -d mpfr ]] || { apt-get source --download-only mpfr4 >/dev/null && dpkg-source -x mpfr4_*.dsc mpfr >/dev/null; }
mini=$deps/src/gmp/mini-gmp

jobs=$(nproc)
cd "$deps/src/mpfr"
[[ ! -f Makefile ]] || emmake make distclean >/dev/null
emconfigure ./configure --host=none --disable-shared --enable-static --with-mini-gmp="$mini" \
  --prefix="$prefix" CFLAGS="-Os" >/dev/null
emmake make -j"$jobs" >/dev/null
emmake make install >/dev/null

# The fractions: mini-mpq, which in GMP 6.2 misses one of mini-gmp.c's macros.
emcc -Os -c "$mini/mini-mpq.c" -I"$mini" "-DGMP_LIMB_MAX=((mp_limb_t) ~ (mp_limb_t) 0)" -o "$deps/mini-mpq.o"
emar rcs "$prefix/lib/libgmp.a" "$deps/mini-mpq.o"
cp "$mini/mini-mpq.h" "$prefix/include/"
cp "$here/scripts/web-deps/gmp.h" "$prefix/include/"
echo "build-web-deps: MPFR with mini-gmp, and mini-mpq, for WebAssembly in $prefix"
