#!/usr/bin/env bash
# Tries the executables from outside, as a user or a script would: run-case.sh BUILD_FOLDER CASE
set -euo pipefail

build=$1
game=$build/bin/sixteen-guns
drive=$build/bin/sixteen-drive
work=$(mktemp -d)
# A game that is told to stop still saves on its way out, so it is waited for before its folder goes.
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/xdg SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "$*" >&2
  exit 1
}

# refuses WORD COMMAND...: the command fails with exactly one line, which holds the word.
refuses() {
  local word=$1
  shift
  if timeout 60 "$@" >out 2>err; then fail "$* succeeded"; fi
  [[ $(wc -l <err) == 1 && $(<err) == *"$word"* ]] || fail "$* said: $(<err)"
}

eventually() {
  for _ in $(seq 600); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "never happened: $*"
}

has_logged_in() {
  compgen -G "$1/game/gp_ud*.data" >/dev/null
}

BadStartsGiveOneClearLine() {
  "$game" --help | grep -- --data-dir
  "$game" --version | grep -x 'sixteen-guns [0-9.]*'
  refuses --nonsense "$game" --nonsense
  refuses --size "$game" --size 720
  refuses ftp://host "$game" --server ftp://host
  refuses absent.json "$game" --settings absent.json
  echo '{"saveKey": ' >broken.json
  refuses broken.json "$game" --settings broken.json
  refuses broken.json/data "$game" --data-dir broken.json/data
  refuses display "$game"
}

ASecondGameIsRefusedAndSignalsQuitInOrder() {
  set -m # or the shell would have its background jobs ignore SIGINT
  for signal in TERM INT; do
    SDL_VIDEODRIVER=offscreen "$game" --data-dir $signal --size 180x320 &
    eventually has_logged_in $signal
    refuses "already using" "$game" --data-dir $signal
    kill -$signal $!
    wait $! || fail "SIG$signal ended the game with $?"
  done
}

TheDriverAnswersEveryLine() {
  printf 'until HomeScene\nshot home.png\ntap nothing\nwait soon\naccelerate 0 0 -1\naccelerate 0 up 0\ntexts\nstats\n' |
    "$drive" >answers && fail "it exited with 0"
  [[ $(cut -d' ' -f1 answers | xargs) == "ok ok error error ok error ok ok" ]] || fail "it answered: $(<answers)"
  grep '"errors":0,"missing":\[\].*"scene":"HomeScene"' answers
  [[ -s home.png && -d xdg/sixteen-guns/game ]]

  for run in 1 2; do
    printf 'until HomeScene\nwait 20\ntree\n' | "$drive" --data-dir $run --seed 7 --now 1800000000 >tree$run
  done
  cmp tree1 tree2
}

# The debug menu's clock page has a field. A script types into it, corrects itself with Backspace and Delete, moves
# the caret with the arrows, and ends with Enter; then no field takes keys.
TheDriverCorrectsWhatItTyped() {
  coproc script { exec "$drive" --debug --now 1800000000 2>log; }
  local reply line date x y height status=0
  must() {
    echo "$*" >&"${script[1]}"
    IFS= read -r reply <&"${script[0]}" || fail "the driver ended: $(tail -n 5 log)"
    [[ $reply == ok* ]] || fail "$* -> $reply"
  }
  refused() {
    echo "$1" >&"${script[1]}"
    IFS= read -r reply <&"${script[0]}"
    [[ $reply == "error $2" ]] || fail "$1 -> $reply"
  }
  for line in 'until HomeScene' 'wait 1.5' 'tap HongzuanRegisterAlertLayer/btnClose' 'wait 1' 'tap btn_buy' 'wait 0.5' \
    'tap btn_buy' 'wait 1.5' 'drag seat1 seat2' 'wait 1' 'tap pnl_fight' 'wait 2' 'tap btnTestEnter' \
    'until TestHomeLayer' 'tap TestHomeLayer/text:修改时间' 'until TestChangeTimeLayer/input' 'tap TestChangeTimeLayer/input' texts; do
    must "$line"
  done
  date=$(grep -oE '"[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}"' <<<"$reply" | cut -c2-11)
  [[ -n $date ]] || fail "no time in the field: $reply"

  for _ in {1..8}; do must key backspace; done
  for line in 'type 10:3x' 'key backspace' 'type 0:00' texts; do must "$line"; done
  [[ $reply == *"\"$date 10:30:00\""* ]] || fail "Backspace left $reply"

  # A tap on the first letter puts the caret before it.
  must tree
  read -r x y height < <(grep -oE "\"box\":\[[0-9.]+,[0-9.]+,[0-9.]+,[0-9.]+\],\"class\":\"Label\",\"name\":\"\",\"text\":\"$date 10:30:00\"" <<<"$reply" |
    grep -oE '[0-9.]+' | awk 'NR == 1 || NR == 2 || NR == 4' | xargs)
  must tap "$((${x%.*} + 2)),$((${y%.*} + ${height%.*} / 2))"
  for line in 'key delete' 'key delete' 'key delete' 'key delete' 'key delete' texts; do must "$line"; done
  [[ $reply == *"\"${date:5} 10:30:00\""* ]] || fail "Delete left $reply"
  # The arrows move the caret by a character, as far as the ends of the text.
  for line in 'key left' 'key right' 'key right' 'key right' 'key left' 'type x' texts; do must "$line"; done
  [[ $reply == *"\"${date:5:2}x${date:7} 10:30:00\""* ]] || fail "the arrows left $reply"
  for line in 'key backspace' texts; do must "$line"; done
  [[ $reply == *"\"${date:5} 10:30:00\""* ]] || fail "Backspace after the arrows left $reply"

  must key enter
  refused 'key backspace' 'no field is being edited'
  refused 'type 1' 'no field is being edited'
  refused 'key home' 'there is no key "home"'
  refused 'key' 'usage: key backspace|delete|enter|left|right'
  must texts
  [[ $reply == *"\"${date:5} 10:30:00\""* ]] || fail "Enter left $reply"
  exec {script[1]}>&-
  wait "$script_PID" || status=$?
  [[ $status == 1 ]] || fail "the driver ended with $status, not with the 1 of a refusal"
}

AnInstalledGameFindsItsFiles() {
  cmake --install "$build" --prefix installed >/dev/null
  SDL_VIDEODRIVER=offscreen installed/bin/sixteen-guns --data-dir data --size 180x320 2>err &
  eventually has_logged_in data
  if grep -E 'can not find|error' err; then fail "it lacks files"; fi
}

# The console tells that the application takes over from the launcher, and when its start is done.
TheConsoleSaysWhenTheApplicationStarts() {
  printf 'until HomeScene\n' | "$drive" --data-dir data >/dev/null 2>err
  [[ $(grep -xE 'AppMain:start|app\.init' err | xargs) == "AppMain:start app.init" ]] || fail "the console said: $(<err)"
}

# Files whose names mean something in an address, packed by the tool, are installed by a new game.
APackedHotUpdateInstallsAnyName() {
  local names=('100%.txt' '%41%2e.txt' 'why?.txt' '#1.txt' 'c++.txt' 'salt & pepper.txt' 'two words/a b.txt') installed
  # The longest names that the file system takes.
  for length in 249 255; do names+=("$(printf 'l%.0s' $(seq $((length - 4)))).txt"); done
  mkdir -p 'update/two words'
  for name in "${names[@]}"; do printf '%s' "bytes of $name" >"update/$name"; done
  "$build/bin/sixteen-pack" update update data/server/res/1.2/102002 | grep -x "packed 9 files into .*"

  printf 'until HomeScene\n' | "$drive" --data-dir data >/dev/null
  for name in "${names[@]}"; do
    installed=data/game/viduva/res/$name
    [[ -f $installed && $(<"$installed") == "bytes of $name" ]] || fail "$name is not installed"
  done
  [[ $(<data/game/viduva/ViduvaInfo.txt) == 1.2,102002 ]] || fail "the update is not recorded"
}

# A file of the installed update gives way to the folder that the next one needs there; a file that no list
# names stays.
AFileThatBecomesAFolderIsInstalled() {
  mkdir -p first second/x
  printf 'a file' >first/x
  printf 'kept' >first/kept.txt
  printf 'inside' >second/x/y.txt
  "$build/bin/sixteen-pack" update first data/server/res/1.2/102002 >/dev/null
  printf 'until HomeScene\n' | "$drive" --data-dir data >/dev/null
  [[ -f data/game/viduva/res/x ]] || fail "the first update is not installed"

  "$build/bin/sixteen-pack" update second data/server/res/1.2/102003 >/dev/null
  printf 'until HomeScene\n' | "$drive" --data-dir data >/dev/null
  [[ $(<data/game/viduva/ViduvaInfo.txt) == 1.2,102003 ]] || fail "the second update is not recorded"
  [[ -f data/game/viduva/res/x/y.txt && $(<data/game/viduva/res/x/y.txt) == inside ]] || fail "x/y.txt is not installed"
  [[ $(<data/game/viduva/res/kept.txt) == kept ]] || fail "a file that no list names is gone"
  [[ ! -e data/game/viduva_temp ]] || fail "the update stays in the temporary folder"
}

# A folder of the installed update gives way to the file that a forced next one puts there, at the first start that
# is offered it; a file that no list names stays.
AFolderThatBecomesAFileIsInstalled() {
  mkdir -p first/z second
  printf 'inside' >first/z/y.txt
  printf 'kept' >first/kept.txt
  printf 'a file' >second/z
  "$build/bin/sixteen-pack" update first data/server/res/1.2/102002 >/dev/null
  printf 'until HomeScene\n' | "$drive" --data-dir data >/dev/null
  [[ -f data/game/viduva/res/z/y.txt ]] || fail "the first update is not installed"

  "$build/bin/sixteen-pack" update second data/server/res/1.2/102003 >/dev/null
  echo '{"lastForceVer": 102002}' >data/server/info.json
  printf 'until HomeScene\n' | "$drive" --data-dir data >/dev/null || fail "the forced update kept the game from starting"
  [[ $(<data/game/viduva/ViduvaInfo.txt) == 1.2,102003 ]] || fail "the second update is not recorded"
  [[ -f data/game/viduva/res/z && $(<data/game/viduva/res/z) == "a file" ]] || fail "z is not installed"
  [[ $(<data/game/viduva/res/kept.txt) == kept ]] || fail "a file that no list names is gone"
  [[ $(ls -A data/game/viduva/res | xargs) == "kept.txt z" ]] || fail "the folder stays aside: $(ls -A data/game/viduva/res)"
  [[ ! -e data/game/viduva_temp ]] || fail "the update stays in the temporary folder"
}

# A name that a file list cannot hold is named, with the reason, and nothing is packed.
ThePackerSaysWhichFileItCannotPack() {
  mkdir -p bad/res/guns
  printf 'a' >bad/res/guns/ok.png
  printf 'b' >'bad/res/guns/say "hi".png'
  refuses 'bad/res/guns/say "hi".png: a file list cannot hold a name with a double quote' \
    "$build/bin/sixteen-pack" update bad/res packed
  [[ ! -e packed/flist.zip ]] || fail "a list was written"
  refuses 'bad/res/guns/say "hi".png' "$build/bin/sixteen-pack" list bad/res list.zip
}

# A full disk where the console is a file too: the lines the game cannot write are lost, and it plays on.
AFullDiskStopsNothingWhenTheConsoleIsAFile() {
  "$build/bin/reliability-tests" --gtest_filter='Failures/UnwritableSaves.*/FullDisk' >log 2>&1 || fail "$(grep -m3 -A2 Failure log)"
}

# With no server the launcher offers to quit; the driver tells where that button is.
TheWindowAnswersARealClick() {
  local options=(--server http://127.0.0.1:1/ --size 360x640) x y width height
  printf 'until btnLeft\nwait 1\ntree\n' | "$drive" "${options[@]}" | tail -1 >tree
  # A node's keys come in alphabetical order, so its box is the last one before its only child's.
  read -r x y width height < <(sed 's/"name":"btnLeft".*//' tree | grep -o '"box":\[[^]]*' | tail -2 | head -1 | tr -c '0-9\n' ' ')

  Xvfb -displayfd 3 -screen 0 800x800x24 3>display 2>/dev/null &
  eventually test -s display
  DISPLAY=:$(<display)
  export DISPLAY
  "$game" "${options[@]}" &
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid $!)
  click_until_it_quits() {
    xdotool mousemove --window "$window" $(((x + width / 2) / 2)) $((640 - (y + height / 2) / 2)) click 1 2>/dev/null
    ! kill -0 $! 2>/dev/null
  }
  eventually click_until_it_quits
  wait $!
}

"$2"
