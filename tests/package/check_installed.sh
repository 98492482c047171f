#!/usr/bin/env bash
# Checks the game as the package installs it: both programs answer --version with the version of
# the package's changelog, and the game draws its first frame in an X server without a screen
# (Xvfb), kept as a screenshot. Installs what it needs to look (Debian packages).
#   tests/package/check_installed.sh [ROOT [SCREENSHOT]]
# ROOT holds the package's files: / once it is installed (the default), or a folder it was unpacked
# into. SCREENSHOT is where the first frame is saved (first-frame.png in a new temporary folder).
set -euo pipefail
root=${1:-/}
shot=${2:-$(mktemp -d)/first-frame.png}
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../scripts/deps.sh" xvfb xauth imagemagick

games=$root/usr/games
version=$(zcat "$root/usr/share/doc/brightdraw/changelog.gz" | sed -n '1s/^brightdraw (\(.*\)) .*/\1/p')
[ -n "$version" ] || { echo "no version in the package's changelog" >&2; exit 1; }
for program in brightdraw brightdraw-cli; do
  answer=$("$games/$program" --version)
  [ "$answer" = "$program $version" ] || { echo "$program --version said '$answer', not '$program $version'" >&2; exit 1; }
  echo "$answer"
done

# The first frame: the screen is black until the game draws, and its splash has far more colours
# than the few of an empty or half-made window. The game must still be running when it is seen.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export GAME="$games/brightdraw" DATA="$data" SHOT="$shot"
xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24 -nolisten tcp" bash -c '
  "$GAME" --windowed 1280x720 --data-dir "$DATA" --seed 1 &
  game=$!
  for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$game" 2>/dev/null || { echo "the game ended before its first frame" >&2; exit 1; }
    import -window root "$SHOT"
    colours=$(identify -format %k "$SHOT")
    if [ "$colours" -ge 64 ]; then
      echo "first frame drawn ($colours colours): $SHOT"
      kill "$game"
      wait "$game" 2>/dev/null || true
      exit 0
    fi
  done
  echo "no frame after 20 s (the screen has $colours colours): $SHOT" >&2
  kill "$game"
  exit 1
'
