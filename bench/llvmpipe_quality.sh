#!/usr/bin/env bash
# The windowed frame cost of a scene at 1280x720 on Mesa's software GL (llvmpipe) for every
# quality level, in a real X window on a private virtual display: what a player without a GPU
# gets. Each level is bench_render_frames (two runs differing only in frame count, so start-up
# does not count); the levels alternate within each round, so a burst of load on the machine
# hits all of them, and the median of the rounds is printed with its ratio to Medium. With
# BEFORE set to another build's bench_render_frames, each level is run with that one too, in
# turn with this build's, and the median of each is printed with the ratio after / before.
#
#   [BEFORE=PATH] bench/llvmpipe_quality.sh [SCENE] [FRAMES] [ROUNDS]   default: sandbox 300 3
#                                                          needs build/bin/bench_render_frames
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scene="${1:-sandbox}" frames="${2:-300}" rounds="${3:-3}"
bench="$root/build/bin/bench_render_frames"
[[ -x "$bench" ]] || { echo "bench/llvmpipe_quality.sh: build the release preset's bench_render_frames first" >&2; exit 1; }
levels=("Very Low" "Low" "Medium" "High" "Very High" "Ultra")

for d in $(seq 150 199); do [[ -e /tmp/.X11-unix/X$d || -e /tmp/.X$d-lock ]] || break; done
Xvfb ":$d" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$d ]] && break; sleep 0.1; done
export DISPLAY=":$d" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

declare -A costs before_costs
timed() { sed -n 's/.*: \([0-9.]*\) ms per frame.*/\1/p' <<<"$1"; }
for round in $(seq "$rounds"); do
  for level in "${levels[@]}"; do
    if [[ -n "${BEFORE:-}" ]]; then
      line=$(cd "$root" && "$BEFORE" "$scene" "$frames" "$level" | tail -n 1)
      before_costs[$level]+="$(timed "$line") "
      echo "round $round, before: $line"
    fi
    line=$(cd "$root" && "$bench" "$scene" "$frames" "$level" | tail -n 1)
    costs[$level]+="$(timed "$line") "
    echo "round $round: $line"
  done
done

median() { tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
medium=$(median "${costs[Medium]}")
for level in "${levels[@]}"; do
  ms=$(median "${costs[$level]}")
  printf '%-9s median %6.2f ms per frame, %5.1f fps, %.2f x Medium' "$level" "$ms" \
    "$(bc -l <<<"1000 / $ms")" "$(bc -l <<<"$ms / $medium")"
  if [[ -n "${BEFORE:-}" ]]; then
    was=$(median "${before_costs[$level]}")
    printf '; before %6.2f ms, %5.1f fps; after / before %.2f' "$was" "$(bc -l <<<"1000 / $was")" \
      "$(bc -l <<<"$ms / $was")"
  fi
  printf '\n'
done
