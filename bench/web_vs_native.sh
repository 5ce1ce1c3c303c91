#!/usr/bin/env bash
# The sandbox side by side: the native release program against the web build in headless
# Chromium on this machine, each measured the same way.
#   frame          the median engine frame with no drawing (game, physics, animation): the
#                  same `--headless --timings` run of the sandbox at a fixed 1/60 s in both, the
#                  median of RUNS runs of each
#   physics step   the median physics step (fixed-step behaviours and the physics world) of
#                  those runs
#   windowed frame with drawing: natively bench_render_frames (Mesa's software GL, 1280x720),
#                  in the page the mean engine frame on Chromium's software WebGL 2
#   first frame    from opening the page to the first drawn frame, on loopback
#   download       the page's bytes as the browser received them (Brotli from the server)
#
#   bench/web_vs_native.sh [FRAMES] [RUNS]   needs build/bin/ragbox (release preset) and
#                                            build/web (scripts/web --build-only); web/tests
#                                            needs npm ci
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
frames="${1:-600}"
runs="${2:-3}"
native="$root/build/bin/ragbox"
[[ -x "$native" ]] || { echo "bench/web_vs_native.sh: build the release preset first" >&2; exit 1; }
[[ -f "$root/build/web/ragbox.wasm" ]] || { echo "bench/web_vs_native.sh: run scripts/web --build-only first" >&2; exit 1; }

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

native_frames=()
native_steps=()
for ((i = 0; i < runs; i++)); do
  line=$(SDL_AUDIODRIVER=dummy "$native" --headless --scene sandbox --frames "$frames" --dt 0.0166667 \
           --settings :memory: --timings | grep '^timings:')
  native_frames+=("$(sed -n 's/.*frame median \([0-9.]*\) ms.*/\1/p' <<<"$line")")
  native_steps+=("$(sed -n 's/.*step median \([0-9.]*\) ms.*/\1/p' <<<"$line")")
done
native_frame=$(printf '%s\n' "${native_frames[@]}" | median)
native_step=$(printf '%s\n' "${native_steps[@]}" | median)
native_windowed=""
if [[ -x "$root/build/bin/bench_render_frames" ]]; then
  native_windowed=$("$root/build/bin/bench_render_frames" sandbox 300 | sed -n 's/.*: \([0-9.]*\) ms per frame.*/\1/p')
fi

web=$(cd "$root/web/tests" && node bench.mjs "$frames" "$runs")
value() { sed -n "s/^$1 //p" <<<"$web"; }
web_frame=$(value frame_ms)
web_step=$(value physics_step_ms)
web_windowed=$(value windowed_ms)

printf 'sandbox, %d frames, median of %d runs\n' "$frames" "$runs"
printf '  frame:        native %.3f ms, web %.3f ms, ratio %.2f (goal <= 1.5)\n' \
  "$native_frame" "$web_frame" "$(echo "$web_frame / $native_frame" | bc -l)"
printf '  physics step: native %.3f ms, web %.3f ms, ratio %.2f\n' \
  "$native_step" "$web_step" "$(echo "$web_step / $native_step" | bc -l)"
if [[ -n "$native_windowed" ]]; then
  printf '  windowed frame: native %.2f ms (Mesa llvmpipe), web %.2f ms (Chromium SwiftShader), ratio %.2f\n' \
    "$native_windowed" "$web_windowed" "$(echo "$web_windowed / $native_windowed" | bc -l)"
else
  printf '  windowed frame: web %.2f ms (no bench_render_frames to compare with)\n' "$web_windowed"
fi
printf '  first frame on loopback: %s ms (goal <= 5000)\n' "$(value first_frame_ms)"
printf '  download: %.2f MB compressed (goal <= 15)\n' "$(echo "$(value download_bytes) / 1048576" | bc -l)"
