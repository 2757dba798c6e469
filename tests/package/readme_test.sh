#!/usr/bin/env bash
# Usage: readme_test.sh SOURCE_DIRECTORY SAMPLE_SERVICE EXAMPLE
# The README quotes the example as it is, and shows what it really prints.
set -euo pipefail
root=$1 service=$2 example=$3

# The Nth block of the README that opens with ```LANGUAGE.
block() { # LANGUAGE N
    awk -v opening="\`\`\`$1" -v wanted="$2" '
        inside && /^```/ { if (found == wanted) exit; inside = 0 }
        inside && found == wanted
        $0 == opening { inside = 1; ++found }' "$root/README.md"
}

# A block may be quoted from within a function, at that function's indentation.
source=$(<"$root/examples/tour.c")
in_example() {
    local indent
    for indent in '' '    ' '        '; do
        [[ $source == *"$(sed "/./s/^/$indent/" <<<"$1")"* ]] && return 0
    done
    return 1
}

count=0
while quoted=$(block c $((count + 1))) && [[ -n $quoted ]]; do
    count=$((count + 1))
    if ! in_example "$quoted"; then
        echo "The README's C block $count is not in examples/tour.c." >&2
        exit 1
    fi
done
if ((count == 0)); then
    echo "The README has no C code." >&2
    exit 1
fi

printed=$("$service" "$example")
diff <(block text 1) - <<<"$printed"
