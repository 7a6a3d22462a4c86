#!/bin/sh
# Runs a command on the current X display under a window manager (openbox,
# when installed), as a desktop user's windows run, and ends the manager
# afterwards. Without one the command runs alone.
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  sleep 1
fi
"$@"
status=$?
[ -n "${manager:-}" ] && kill "$manager" 2>/dev/null
exit $status
