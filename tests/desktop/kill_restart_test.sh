#!/usr/bin/env bash
# The real program on a virtual display: record a few events by mouse, kill it with SIGKILL,
# check that its journal holds every event, start it again, accept the recovery, save, and
# check the saved file. Skipped (77) where Xvfb or xdotool are missing.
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
  "$vexto" >"$work/vexto.log" 2>&1 &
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
for i in $(seq "$events"); do
  clickAt $((X + 100 + 40 * i)) $((Y + 200 + 10 * i))    # the field
  clickAt $((X + WIDTH - 18)) $((Y + 50))                 # an action, right half: correct
  # The first release after a new game offers to start the clock: No (Escape).
  if [ "$i" = 1 ]; then sleep 0.5; keys Escape; fi
done
sleep 0.5
kill -9 "$vpid"
wait "$vpid" 2>/dev/null || true

journal="$(ls "$journals"/*.vxj | head -1)"
"$cli" info "$journal" | tee "$work/info.txt"
grep -q "^events: $events\$" "$work/info.txt" || { echo "the journal does not hold $events events"; exit 1; }

start
keys Return             # "Recuperar Sessão": Sim
keys alt+a s            # Arquivo > Salvar Sessão: no name yet, so the save dialog
xdotool type --delay 30 "$work/recuperado.vxs"
keys Return
sleep 1
"$cli" info "$work/recuperado.vxs" | tee "$work/saved.txt"
grep -q "^events: $events\$" "$work/saved.txt" || { echo "the saved session does not hold $events events"; exit 1; }
echo "recovered and saved $events events"
