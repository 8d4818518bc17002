#!/usr/bin/env bash
# Lays screenshots side by side, each scaled to one height, into one PNG: the picture at the top of the README.
#
#     tools/screens.sh docs/images/screens.png landing.png map.png level.png win.png
set -euo pipefail
if (($# < 2)); then
    echo "Usage: $0 OUTPUT.png SCREENSHOT.png..." >&2
    exit 2
fi
output=$1
shift

height=533
gap=12
drawing=$(mktemp --suffix=.svg)
trap 'rm -f "$drawing"' EXIT

# The size of a PNG stands in its header, as two big-endian words from byte 16.
size_of() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }

images=""
x=0
for shot in "$@"; do
    read -r width tall < <(size_of "$shot")
    scaled=$((width * height / tall))
    images+="<image x='$x' y='0' width='$scaled' height='$height' href='data:image/png;base64,$(base64 -w0 "$shot")'/>"
    x=$((x + scaled + gap))
done
echo "<svg xmlns='http://www.w3.org/2000/svg' width='$((x - gap))' height='$height'>$images</svg>" >"$drawing"
rsvg-convert --format=png --output="$output" "$drawing"
