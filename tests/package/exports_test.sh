#!/usr/bin/env bash
# Usage: exports_test.sh LIBRARY C_COMPILER CXX_COMPILER INCLUDE_OPTION...
# The header is sound C11 and C++17, and the library exports what it declares and nothing else.
set -euo pipefail
library=$1 cc=$2 cxx=$3
shift 3

source='#include <pcat/pcat.h>'
strict=(-Wall -Wextra -Wpedantic -Werror -fsyntax-only)
"$cc" -std=c11 -x c "${strict[@]}" "$@" - <<<"$source"
"$cxx" -std=c++17 -x c++ "${strict[@]}" "$@" - <<<"$source"

declared=$("$cc" -std=c11 -x c -E "$@" - <<<"$source" |
    awk '/^# [0-9]/ { ours = $3 ~ /include\/pcat\//; next } ours' |
    grep -oP '\b(PCAT_|PC_convert_|PC_free_|vexa_)\w+' | sort -u)
exported=$(nm --dynamic --defined-only --format=just-symbols "$library" | sort)
diff <(echo "$declared") <(echo "$exported")

test "$(grep -c '^PCAT_' <<<"$exported")" -eq 86
