#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIRECTORY
# Installs the build, moves the installation, and builds and runs the example against it from
# outside the tree: once with CMake, and once with pkg-config.
set -euo pipefail
build=$(realpath "$1")
root=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix staged >/dev/null
mv staged prefix
cp "$root/examples/tour.c" "$root/tests/package/consumer/CMakeLists.txt" .

cmake -S . -B with-cmake -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build with-cmake >/dev/null

PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name pcat.pc)")
export PKG_CONFIG_PATH
read -ra options <<<"$(pkg-config --cflags --libs pcat)"
cc -std=c11 -Wall -Wextra -Werror tour.c -o with-pkg-config "${options[@]}" \
    -Wl,-rpath,"$(pkg-config --variable=libdir pcat)"

for example in with-cmake/tour with-pkg-config; do
    "$root/tests/package/readme_test.sh" "$root" "$build/examples/sample_service" "$work/$example"
done
echo "The example builds and runs against the installation."
