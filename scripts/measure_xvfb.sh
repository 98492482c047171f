#!/usr/bin/env bash
# Resident memory and CPU of the real game in an X server without a GPU (Xvfb), while the daily
# wheel turns: the game is started, signed in with the keyboard, the wheel's SPIN pressed with the
# mouse, and the process sampled from /proc over the turn. Each extra argument is a run, given as
# NAME=ENV... (for example "soft=SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"); without arguments the game's own
# choice is measured.
#   usage: scripts/measure_xvfb.sh [build/bin/brightdraw] [NAME=VAR=VALUE ...]
set -euo pipefail

game=${1:-build/bin/brightdraw}
shift || true
runs=("$@")
[ ${#runs[@]} -eq 0 ] && runs=("default=BRIGHTDRAW_MEASURE=1")
display=:${MEASURE_DISPLAY:-97}
ticks=$(getconf CLK_TCK)

Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
threads() { awk '/Threads/ {print $2}' "/proc/$1/status"; }

printf '%-10s %10s %12s %12s %8s\n' run rss_MB peak_rss_MB wheel_cpu_% threads
for run in "${runs[@]}"; do
  name=${run%%=*}
  setting=${run#*=}
  data=$(mktemp -d)
  # shellcheck disable=SC2086  # a run may set several variables
  env DISPLAY="$display" $setting "$game" --windowed 1280x720 --data-dir "$data" --seed 1 2>/dev/null &
  pid=$!
  sleep 4                                         # splash, then the title
  DISPLAY=$display xdotool key Return; sleep 3   # sign in: the lobby with the day's wheel
  DISPLAY=$display xdotool mousemove 640 650 click 1  # SPIN, at the wheel page's foot
  sleep 0.3                                       # the wheel turns for about 4 s
  before=$(cpu_ticks "$pid")
  sleep 3
  after=$(cpu_ticks "$pid")
  cpu=$(awk -v t=$((after - before)) -v hz="$ticks" 'BEGIN {printf "%.1f", 100 * t / hz / 3}')
  peak=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
  printf '%-10s %10s %12s %12s %8s\n' "$name" "$(rss_mb "$pid")" "$peak" "$cpu" "$(threads "$pid")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
done
