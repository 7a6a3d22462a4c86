#!/usr/bin/env bash
# "Since Last Export" by the real program on a copy of the sample company:
# a record changed after the last export is exported whatever UTC offset
# the company writes its time in (eight hours west of UTC, five and a half
# east), with the machine in its own zone and in Los Angeles; only what
# changed goes out. Deposits and time entries take the switch once a
# last-export time is stored, and are refused it before. Quendle bills
# search from the stored time too: right after a Date export nothing is
# new. The payroll report offers no such search: the switch is refused
# for it even after an export.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin since_last_export "$1"
company="$home/company.qbxml"
out="$home/out.csv"

last_line() { tail -n 1 "$home/stderr.txt" | tr -d '\r'; }

# export <switch>...: an unattended CSV export of the company copy on the
# current user (kept from run to run, with its stored export times).
export_company() {
  rm -f "$out"
  program /AUTORUN /NOEXCEL "/QB_COMPANY_PATH=$company" /EXPORTFORMAT=CSV "/FILENAME=$out" "$@"
}

# exported <switch>...: the run ends 0 with "Records Exported".
exported() {
  export_company "$@"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status for $*"
  [ "$(last_line)" = "AutoRun - Records Exported" ] || fail "last line \"$(last_line)\" for $*"
}

# refused_since <why> <switch>...: Since Last Export is refused, naming
# the switch and why it applies nowhere, and the run writes no file.
refused_since() {
  local why="$1"
  shift
  export_company "$@" /FILTER=SINCELASTEXPORT
  local status=$?
  [ "$status" -ne 0 ] || fail "Since Last Export ran for $*"
  grep -qF "AutoRun - The switch \"/FILTER=SINCELASTEXPORT\" applies nowhere: $why." "$home/stderr.txt" ||
    fail "Since Last Export for $* was not refused as: $why"
  [ ! -e "$out" ] || fail "a refused run wrote a file for $*"
}

# The first column of every row but the caption row, each once.
exported_ids() { tail -n +2 "$out" | cut -d, -f1 | sort -u | tr '\n' ' '; }

# changed_now <TxnID> <offset>: the record's TimeModified set to the
# present moment, written at that offset ("-08:00", "+05:30").
changed_now() {
  local sign="${2:0:1}" hours="${2:1:2}" minutes="${2:4:2}"
  local shift=$((10#$hours * 3600 + 10#$minutes * 60))
  [ "$sign" = "-" ] && shift=$((-shift))
  local written
  written="$(TZ=UTC date -d "@$(($(date +%s) + shift))" +%Y-%m-%dT%H:%M:%S)$2"
  sed -i "/<TxnID>$1<\/TxnID>/,/<\/TimeModified>/ s|<TimeModified>[^<]*</TimeModified>|<TimeModified>$written</TimeModified>|" \
    "$company"
  grep -q "<TimeModified>$written</TimeModified>" "$company" || fail "could not change $1"
}

# since_export <type> <TxnID> <offset> <switches of the first export...>:
# the type exported, one record changed a moment later at the offset, and
# Since Last Export gives that record alone.
since_export() {
  local type="$1" id="$2" offset="$3"
  shift 3
  # The search takes its start second in, so a record changed in the same
  # second as the export goes out again (never missed): a change made just
  # before this call must lie in an earlier second than this export.
  sleep 1
  exported "/TXN=$type" "$@"
  sleep 2
  changed_now "$id" "$offset"
  exported "/TXN=$type" /FILTER=SINCELASTEXPORT
  [ "$(exported_ids)" = "$id " ] || fail "$type since the last export gave \"$(exported_ids)\", not $id ($offset)"
}

dates=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030)
los_angeles=America/Los_Angeles
[ -e /usr/share/zoneinfo/$los_angeles ] || los_angeles="PST8PDT,M3.2.0,M11.1.0"
for zone in machine "$los_angeles"; do
  program_env=(QT_QPA_PLATFORM=offscreen)
  [ "$zone" = machine ] || program_env+=("TZ=$zone")
  cp "$bin/sample-company.qbxml" "$company"
  new_user
  # Invoices by date, then a change written eight hours west of UTC; again,
  # and one written five and a half hours east.
  since_export Invoice 1A2-1699900000 -08:00 "${dates[@]}"
  since_export Invoice 1B0-1701100000 +05:30 "${dates[@]}"
done

# Deposits and time entries: refused before their first export, then each
# change after it.
program_env=(QT_QPA_PLATFORM=offscreen)
cp "$bin/sample-company.qbxml" "$company"
new_user
for row in "Deposit|2D0-1701800000" "Time Tracking|2E0-1701500000"; do
  type="${row%|*}"
  id="${row#*|}"
  refused_since "no last export of $type is stored" "/TXN=$type"
  since_export "$type" "$id" -08:00 "${dates[@]}"
done

# Quendle bills (offered under their switch): right after a Date export,
# Since Last Export finds nothing and writes no file; then a bill changed
# a moment later goes out alone.
quendle=("/TXN=Quendle Bill" /QUENDLE BILL)
exported "${quendle[@]}" "${dates[@]}"
[ "$(exported_ids)" = "2A0-1700000000 2B0-1701200000 2D0-1701300000 " ] ||
  fail "Quendle Bill by date gave \"$(exported_ids)\""
export_company "${quendle[@]}" /FILTER=SINCELASTEXPORT
status=$?
[ "$status" -eq 0 ] || fail "Quendle Bill right after a Date export: exit status $status"
[ "$(last_line)" = "AutoRun - No Records Found" ] ||
  fail "Quendle Bill right after a Date export: last line \"$(last_line)\""
[ ! -e "$out" ] || fail "Quendle Bill right after a Date export wrote the bills again: $(exported_ids)"
sleep 2
changed_now 2B0-1701200000 -08:00
exported "${quendle[@]}" /FILTER=SINCELASTEXPORT
[ "$(exported_ids)" = "2B0-1701200000 " ] || fail "Quendle Bill since the last export gave \"$(exported_ids)\""

# The reports, each exported by date, are refused Since Last Export.
for type in "Payroll Detail Report" "Journal Report"; do
  exported "/TXN=$type" "${dates[@]}"
  refused_since "$type has no Since Last Export search" "/TXN=$type"
done
ok
