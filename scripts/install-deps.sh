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
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2
  # running the real window without a desktop
  xvfb xdotool x11-apps
  # the start-up probe of `make bench`
  libx11-dev libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
