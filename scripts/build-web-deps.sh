#!/usr/bin/env bash
# GMP and MPFR for WebAssembly, from Debian's source packages, built once with
# emscripten into static libraries under build-web/deps/ (about five minutes
# the first time; later runs find them and return at once).
#   build-web-deps.sh [DEPS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps=${1:-$here/build-web/deps}
prefix=$deps/prefix
[[ -f $prefix/lib/libmpfr.a && -f $prefix/lib/libgmp.a && -f $prefix/lib/pkgconfig/mpfr.pc ]] && exit 0

# Debian's emscripten wants Debian's node modules when another node comes first.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$deps/src"
cd "$deps/src"
[[ -d gmp ]] || { apt-get source --download-only gmp >/dev/null && dpkg-source -x gmp_*.dsc gmp >/dev/null; }
[[ -d mpfr ]] || { apt-get source --download-only mpfr4 >/dev/null && dpkg-source -x mpfr4_*.dsc mpfr >/dev/null; }

jobs=$(nproc)
if [[ ! -f $prefix/lib/libgmp.a ]]; then
  cd "$deps/src/gmp"
  mkdir -p doc && [[ -f doc/Makefile.in ]] || printf 'all:\ninstall:\n' > doc/Makefile.in  # Debian's source lacks doc/
  emconfigure ./configure --host=none --disable-assembly --disable-shared --enable-static \
    --prefix="$prefix" CFLAGS="-Os" >/dev/null
  emmake make -j"$jobs" >/dev/null
  emmake make install >/dev/null
fi
cd "$deps/src/mpfr"
emconfigure ./configure --host=none --disable-shared --enable-static --with-gmp="$prefix" \
  --prefix="$prefix" CFLAGS="-Os" >/dev/null
emmake make -j"$jobs" >/dev/null
emmake make install >/dev/null
echo "build-web-deps: GMP and MPFR for WebAssembly in $prefix"
