#!/usr/bin/env bash
# Text reaches the file exactly as the company holds it: a CR LF written
# as itself and one written as character references, a bare CR, a TAB, a
# control character and accented letters, through an unattended export of
# the customer list by the real program, compared byte for byte with a file
# checked by hand. $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
data="$(cd "$(dirname "$0")/../data/e2e" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() { echo "text_fidelity: $*" >&2; [ -f "$home/stderr.txt" ] && cat "$home/stderr.txt" >&2; exit 1; }

timeout 120 "$bin/varnley-exporter" /AUTORUN /TXN=Customer List /EXPORTFORMAT=CSV /NOEXCEL \
  "/QB_COMPANY_PATH=$data/text_company.qbxml" "/FILENAME=$home/customers.csv" 2>"$home/stderr.txt" ||
  fail "exit status $?"
cmp "$home/customers.csv" "$data/text_customers.csv" || {
  od -c "$home/customers.csv" | tail -20 >&2
  fail "the customer file differs from the one checked by hand"
}
echo "text_fidelity: ok"
