#!/usr/bin/env bash
# Sets up a Debian machine for Velorin (packages, build, demo media pack),
# then starts the game ("play", the default) or runs every test ("test").
set -euo pipefail

mode=${1:-play}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)

packages=(g++ cmake pkg-config libgtest-dev libgmock-dev libsdl2-dev libgl1-mesa-dri
  libzip-dev zipcmp zipmerge ziptool libopenal-dev libvorbis-dev libogg-dev libsquish-dev
  libfreetype-dev fonts-dejavu-core libtinyxml2-dev libcairo2-dev xvfb xauth imagemagick
  xdotool sox zip clang-14 libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "Some Debian packages are missing. Run this line, then this script again:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELORIN_TESTS=OFF
cmake --build "$root/build" -j "$jobs"

case "$mode" in
  play)
    exec "$root/build/velorin"
    ;;
  test)
    # The tests build in their own tree with AddressSanitizer and
    # UndefinedBehaviorSanitizer; any report fails the run.
    cmake -S "$root" -B "$root/build/sanitized" -DCMAKE_BUILD_TYPE=Debug -DVELORIN_SANITIZE=ON
    cmake --build "$root/build/sanitized" -j "$jobs"
    ctest --test-dir "$root/build/sanitized" --no-tests=error --output-on-failure -j "$jobs"
    # The fuzz targets build with clang in a tree of their own; each runs a
    # short, fixed number of inputs over its seeds.
    cmake -S "$root" -B "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DVELORIN_FUZZ=ON -DVELORIN_TESTS=OFF
    cmake --build "$root/build/fuzz" -j "$jobs" --target fuzz_targets
    ctest --test-dir "$root/build/fuzz" --no-tests=error --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac
