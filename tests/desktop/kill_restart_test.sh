#!/usr/bin/env bash
# The real program on a virtual display: record a few events by mouse, save them, record two
# more and kill it with SIGKILL; check that its journal holds every event. Start it again
# with the session on its command line and Enter on every question, kill it again before any
# change, start it the same way and Enter again: every event is there, and a save keeps them.
# Skipped (77) where Xvfb or xdotool are missing.
set -euo pipefail
vexto="$1"
cli="$2"
events="${3:-5}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }

work="$(mktemp -d)"
display=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & pids+=($!); sleep 0.5; fi
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
journals="$XDG_DATA_HOME/Vexto/diarios"

start() {
  "$vexto" "$@" >"$work/vexto.log" 2>&1 &
  vpid=$!
  pids+=($vpid)
  win="$(xdotool search --sync --onlyvisible --name 'Vexto 1.0' | head -1)"
  sleep 1
}
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X, Y, WIDTH, HEIGHT
}
keys() { xdotool key --delay 150 "$@"; sleep 0.6; }
clickAt() { xdotool mousemove "$1" "$2" click 1; sleep 0.25; }

start
# The menus work while the splash is up.
keys alt+a n            # Arquivo > Novo Jogo...
keys Return             # the dialog's defaults
keys alt+t m            # Time > Modo Jogador Anônimo: a field click gives the player
geometry
record() {  # record() FIRST COUNT: events by mouse, each at its own point
  for i in $(seq "$1" $(($1 + $2 - 1))); do
    clickAt $((X + 100 + 40 * i)) $((Y + 200 + 10 * i))    # the field
    clickAt $((X + WIDTH - 18)) $((Y + 50))                 # an action, right half: correct
    # The first release after a new game offers to start the clock: No (Escape).
    if [ "$i" = 1 ]; then sleep 0.5; keys Escape; fi
  done
  sleep 0.5
}
record 1 "$events"
session="$work/jogo.vxs"
keys alt+a s            # Arquivo > Salvar Sessão: no name yet, so the save dialog
xdotool type --delay 30 "$session"
keys Return
sleep 1
record $((events + 1)) 2
total=$((events + 2))
kill -9 "$vpid"
wait "$vpid" 2>/dev/null || true

journalEvents() {  # the events the one live or orphan journal gives back
  local j
  j="$(ls "$journals"/*.vxj)"
  [ "$(echo "$j" | wc -l)" = 1 ] || { echo "journals: $j"; return 1; }
  "$cli" info "$j" | tee "$work/info.txt" >&2
  sed -n 's/^events: //p' "$work/info.txt"
}
[ "$(journalEvents)" = "$total" ] || { echo "the journal does not hold $total events"; exit 1; }

# The same command again; Enter on every question (the recovery's Sim).
start "$session"
keys Return
sleep 1
kill -9 "$vpid"         # before any change
wait "$vpid" 2>/dev/null || true
[ "$(journalEvents)" = "$total" ] || { echo "a second crash lost the recovered events"; exit 1; }

start "$session"
keys Return
sleep 1
[ "$(journalEvents)" = "$total" ] || { echo "the journal no longer holds $total events"; exit 1; }
keys alt+a s            # Arquivo > Salvar Sessão: onto its file
sleep 1
"$cli" info "$session" | tee "$work/saved.txt"
grep -q "^events: $total\$" "$work/saved.txt" || { echo "the saved session does not hold $total events"; exit 1; }
echo "recovered twice and saved $total events"
