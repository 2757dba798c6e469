#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIRECTORY
# Installs the build, moves the installation, and builds and runs the example, and a program that
# states the application's identifier, against it from outside the tree: once with CMake, and once
# with pkg-config.
set -euo pipefail
build=$(realpath "$1")
root=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix staged >/dev/null
mv staged prefix
cp "$root/examples/tour.c" "$root/tests/package/consumer/"* .

cmake -S . -B with-cmake -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build with-cmake >/dev/null

PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name pcat.pc)")
export PKG_CONFIG_PATH
if [[ $(realpath "$(pkg-config --variable=prefix pcat)") != "$work/prefix" ]]; then
    echo "pcat.pc does not name the installation as its prefix." >&2
    exit 1
fi
mkdir with-pkg-config
with_pkg_config() { # PROGRAM PACKAGE...
    local program=$1 flags
    shift
    flags=$(pkg-config --cflags --libs "$@")
    read -ra options <<<"$flags"
    cc -std=c11 -Wall -Wextra -Werror "$program.c" -o "with-pkg-config/$program" "${options[@]}" \
        -Wl,-rpath,"$(pkg-config --variable=libdir pcat)"
}
with_pkg_config tour pcat
with_pkg_config bundle_identifier pcat pcat-corefoundation

for built in with-cmake with-pkg-config; do
    "$root/tests/package/readme_test.sh" "$root" "$build/examples/sample_service" \
        "$work/$built/tour"
    "$built/bundle_identifier" || {
        echo "$built/bundle_identifier could not state the application's identifier." >&2
        exit 1
    }
done
echo "The example and the identifier's program build and run against the installation."
