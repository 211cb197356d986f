#!/usr/bin/env bash
# Plays a new game in the driver, from an empty data folder, and leaves the README's pictures in docs/screens/
# (or in the folder given). The clock and the seed are fixed, so the same build takes the same pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screens}")

"$root/scripts/setup.sh"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default >&2
cmake --build "$root/build" --target sixteen-drive >&2

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

# Monday 4 January 2027, 10:00 in the game's time zone.
coproc drive {
  exec "$root/build/bin/sixteen-drive" --data-dir "$data" --seed 16 --now 1799028000 --size 360x800 2>"$data/log"
}

reply=
# Sends one command and keeps its answer in $reply; true when it was carried out.
send() {
  echo "$*" >&"${drive[1]}"
  IFS= read -r reply <&"${drive[0]}" || {
    echo "the driver has ended; its log:" >&2
    tail -n 20 "$data/log" >&2
    exit 1
  }
  [[ $reply == ok* ]]
}
# Like send, but a refusal ends the script.
must() {
  send "$@" || {
    echo "$* -> $reply" >&2
    exit 1
  }
}
shot() {
  must shot "$out/$1.png"
  echo "$out/$1.png" >&2
}

# The class of the frontmost popup, or nothing. The tree names a node's class after its children, so the last
# popup named before the popups' root is the one on top.
frontmost_popup() {
  must tree
  { grep -oE '"class":"[A-Za-z]*Alert(Layer)?"' <<<"$reply" || true; } | tail -n 1 | cut -d '"' -f 4
}
# Closes whatever popups are open, the frontmost first; a new gun's popup has only its button of assent.
dismiss() {
  local popup
  for _ in {1..12}; do
    popup=$(frontmost_popup)
    [[ -n $popup ]] || return 0
    send tap "$popup/btnClose" || send tap "$popup/btnOk" || must back
    must wait 0.8
  done
  echo "the popups do not close: $popup" >&2
  exit 1
}
# Sits through the advertisement that a button has opened, and closes it.
watch_video() {
  must until SelfADAlertLayer/btnClose
  must wait 0.3
  must tap SelfADAlertLayer/btnClose
  must wait 1.5
}
# Earns for so many seconds, buying a gun every few.
play() {
  for ((second = 0; second < $1; second += $2)); do
    must wait "$2"
    dismiss
    send tap btn_buy || true
  done
}
# Two seats whose guns are of one level, as "FROM INTO"; nothing when there are none. Each seat closes its
# piece of the tree, and the level is the last one named in that piece.
twin_seats() {
  must tree
  local -A seatOfLevel=()
  local piece level
  while IFS= read -r piece; do
    [[ $piece =~ \"name\":\"seat([0-9]+)\"\}$ ]] || continue
    local seat=${BASH_REMATCH[1]}
    level=$({ grep -o '"name":"labLevel","text":"[0-9]*"' <<<"$piece" || true; } | tail -n 1 | cut -d '"' -f 8)
    [[ -n $level ]] || continue
    if [[ -n ${seatOfLevel[$level]:-} ]]; then
      echo "$seat ${seatOfLevel[$level]}"
      return
    fi
    seatOfLevel[$level]=$seat
  done < <(sed 's/"class":"GunNode","name":"seat[0-9]*"}/&\n/g' <<<"$reply")
}

must until HomeScene
must wait 1.5
# A new player is greeted with a red packet, which a video opens.
must tap btnOpen
watch_video
shot packet
must tap nodeOpened/btnOK
must wait 1

# The tutorial: buy two guns, merge them, and tap the battle.
must tap btn_buy
must wait 0.5
must tap btn_buy
must wait 1.5
must drag seat1 seat2
must wait 1
must tap pnl_fight
must wait 2

# Merging on its own is free once a day, and lasts five minutes. Then the board fills.
play 60 6
must tap btn_auto
must wait 1
must tap btnVideo
must wait 1
play 300 6
play 42 3
must wait 3
shot home

read -r from into <<<"$(twin_seats)"
[[ -n $into ]] || {
  echo "no two guns are alike" >&2
  exit 1
}
must drag "seat$from" "seat$into"
must wait 0.45
shot merge
must wait 2

# Taps hurry the hero on, until the stage is won.
for _ in {1..20}; do
  must tap pnl_fight
  must wait 0.3
done
must until text:胜 60
must wait 0.5
shot battle
dismiss
# The won stage's toast goes before the shop opens, and its red packet is closed.
must wait 3.5
dismiss

must tap btn_store
must wait 1
shot shop
dismiss

must tap btn_more
must wait 0.5
must tap pnl_more/btnSign
must wait 1
shot sign
dismiss

must tap Image_btn_rmb
must wait 1
shot cashout
dismiss

must stats
[[ $reply == *'"errors":0,"missing":[]'* ]] || {
  echo "the game went wrong: $reply; its log is in $data/log" >&2
  trap - EXIT
  exit 1
}
# The driver ends with 1 because some of the taps above were refused, as expected; anything else is a fault.
exec {drive[1]}>&-
status=0
wait "$drive_PID" || status=$?
((status <= 1))
