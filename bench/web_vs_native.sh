#!/usr/bin/env bash
# The sandbox side by side: the native release program against the web build in headless
# Chromium on this machine, each measured the same way.
#   headless frame   an engine frame with no drawing (game, physics, animation): two
#                    --headless runs at a fixed 1/60 s frame time that differ only in frame
#                    count, so start-up does not count
#   windowed frame   with drawing: natively bench_render_frames (Mesa's software GL, 1280x720),
#                    in the page the mean engine frame on Chromium's software WebGL 2
#   first frame      from opening the page to the first drawn frame, on loopback
#   download         the page's bytes as the browser received them (Brotli from the server)
#
#   bench/web_vs_native.sh [FRAMES]      needs build/bin/ragbox (release preset) and build/web
#                                        (scripts/web --build-only); web/tests needs npm install
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
frames="${1:-600}"
native="$root/build/bin/ragbox"
[[ -x "$native" ]] || { echo "bench/web_vs_native.sh: build the release preset first" >&2; exit 1; }
[[ -f "$root/build/web/ragbox.wasm" ]] || { echo "bench/web_vs_native.sh: run scripts/web --build-only first" >&2; exit 1; }

seconds_of() {
  local start end
  start=$(date +%s.%N)
  SDL_AUDIODRIVER=dummy "$native" --headless --scene sandbox --frames "$1" --dt 0.0166667 --settings :memory: >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

short=$(seconds_of 30)
long=$(seconds_of $((30 + frames)))
native_headless=$(echo "1000 * ($long - $short) / $frames" | bc -l)
native_windowed=""
if [[ -x "$root/build/bin/bench_render_frames" ]]; then
  native_windowed=$("$root/build/bin/bench_render_frames" sandbox 300 | sed -n 's/.*: \([0-9.]*\) ms per frame.*/\1/p')
fi

web=$(cd "$root/web/tests" && node bench.mjs "$frames")
value() { sed -n "s/^$1 //p" <<<"$web"; }
web_headless=$(value headless_ms)
web_windowed=$(value windowed_ms)

printf 'sandbox, %d frames\n' "$frames"
printf '  headless frame: native %.3f ms, web %.3f ms, ratio %.2f (goal <= 1.5)\n' \
  "$native_headless" "$web_headless" "$(echo "$web_headless / $native_headless" | bc -l)"
if [[ -n "$native_windowed" ]]; then
  printf '  windowed frame: native %.2f ms (Mesa llvmpipe), web %.2f ms (Chromium SwiftShader), ratio %.2f\n' \
    "$native_windowed" "$web_windowed" "$(echo "$web_windowed / $native_windowed" | bc -l)"
else
  printf '  windowed frame: web %.2f ms (no bench_render_frames to compare with)\n' "$web_windowed"
fi
printf '  first frame on loopback: %s ms (goal <= 5000)\n' "$(value first_frame_ms)"
printf '  download: %.2f MB compressed (goal <= 15)\n' "$(echo "$(value download_bytes) / 1048576" | bc -l)"
