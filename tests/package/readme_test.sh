#!/usr/bin/env bash
# Usage: readme_test.sh SOURCE_DIRECTORY SAMPLE_SERVICE EXAMPLE
# The README quotes the example as it is, and shows what it really prints.
set -euo pipefail
root=$1 service=$2 example=$3

first_block() {
    awk -v opening="\`\`\`$1" 'inside && /^```/ { exit } inside; $0 == opening { inside = 1 }' \
        "$root/README.md"
}

quoted=$(first_block c)
if [[ -z $quoted || $(<"$root/examples/tour.c") != *"$quoted"* ]]; then
    echo "The README's C code is not in examples/tour.c." >&2
    exit 1
fi

printed=$("$service" "$example")
diff <(first_block text) - <<<"$printed"
