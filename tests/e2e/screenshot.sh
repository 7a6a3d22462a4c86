#!/usr/bin/env bash
# Saves a picture of the main window as it first shows, under a virtual X
# display, to screenshots/main.png beside the binary folder. $1: the binary
# folder. Skips when the virtual display is not installed.
set -euo pipefail
bin="$(cd "$1" && pwd)"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "screenshot: xvfb-run is not installed; skipped"
  exit 0
fi
out="$(cd "$bin/.." && pwd)/screenshots"
mkdir -p "$out"
rm -f "$out/main.png"

# A fresh user: empty settings, its own documents folder.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
unset QT_QPA_PLATFORM
# The window is wanted even if the virtual display fails and the program
# falls back on offscreen drawing, which otherwise runs only unattended.
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  VXE_SCREENSHOT="$out/main.png" VXE_ALLOW_OFFSCREEN_WINDOW=1 \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/varnley-exporter"

test -s "$out/main.png"
echo "screenshot: $out/main.png"
