#!/usr/bin/env bash
# Builds the art generator and redraws every image in resources/art/ (with 3x previews in
# resources/art/preview/). Needs cmake, ninja, libcairo2-dev and fonts-dejavu-core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-art"
cmake -S "$root" -B "$build" -G Ninja -DZORVA_BUILD_TESTS=OFF -DZORVA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target zorva_artgen
rm -rf "$root/resources/art"
"$build/resources/zorva_artgen" --out "$root/resources/art" --previews "$@"
echo "images written to $root/resources/art"
