#!/usr/bin/env bash
# Installs, only where missing, every Debian package that building, running
# and testing Vorelle need. Root runs apt-get directly, anyone else via sudo.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  # exact extended arithmetic
  libmpfr-dev libgmp-dev
  # tests, benchmarks, fuzzing and sanitizers
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # the layout of the sources (checked by the tests) and `make lint`
  clang-format clang-tidy
  # the window
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 qt6-translations-l10n
  # a window manager for the tests that need focus and boxes as on a desktop
  openbox
  # running the real window without a desktop
  xvfb xdotool x11-apps x11-utils
  # the end-to-end test: accessibility bus, AT-SPI from Debian's python3,
  # keyboard layouts and the clipboard
  python3-gi gir1.2-atspi-2.0 at-spi2-core dbus x11-xkb-utils xclip
  # installing and packaging: validators, dpkg-shlibdeps
  desktop-file-utils appstream dpkg-dev file
  # the start-up probe of `make bench`
  libx11-dev libxdamage-dev
  # the web page: the core in WebAssembly, GMP and MPFR built from Debian's
  # sources for it, the page in headless Chromium
  emscripten m4 chromium chromium-driver python3-selenium fonts-liberation2 python3-fonttools python3-brotli
  # the core cross-built for 64-bit ARM and run under qemu-user
  g++-aarch64-linux-gnu libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64 qemu-user
)

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
update_first=0
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "install-deps: adding the arm64 architecture"
  "${sudo[@]}" dpkg --add-architecture arm64
  update_first=1
fi

# A package without an architecture is wanted for this machine's own
# (or for all); one with ":arm64" for that one.
native=$(dpkg --print-architecture)
installed() {
  local name=${1%%:*} arch=${1#*:}
  [[ "$1" == *:* ]] || arch=$native
  dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
    grep -qE "^install ok installed ($arch|all)$"
}

# Debian's source packages (GMP and MPFR for WebAssembly): a deb-src entry
# made from the machine's own Debian entry.
src_list=/etc/apt/sources.list.d/vorelle-deb-src.sources
if [[ ! -f $src_list && -f /etc/apt/sources.list.d/debian.sources ]]; then
  echo "install-deps: adding the source entry $src_list"
  awk 'BEGIN { RS = ""; ORS = "\n\n" } NR == 1 { sub(/Types: deb/, "Types: deb-src"); print }' \
    /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$src_list" >/dev/null
  update_first=1
elif [[ ! -f $src_list ]] && grep -qE '^deb ' /etc/apt/sources.list 2>/dev/null; then
  grep -E '^deb .*debian' /etc/apt/sources.list | head -n 1 | sed 's/^deb /deb-src /' |
    "${sudo[@]}" tee /etc/apt/sources.list.d/vorelle-deb-src.list >/dev/null
  update_first=1
fi

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  [[ $update_first -eq 1 ]] && "${sudo[@]}" apt-get update >/dev/null
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [[ $update_first -eq 1 ]]; then "${sudo[@]}" apt-get update; fi
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
