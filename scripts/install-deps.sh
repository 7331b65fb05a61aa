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

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [[ $update_first -eq 1 ]]; then "${sudo[@]}" apt-get update; fi
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
