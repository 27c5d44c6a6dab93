#!/usr/bin/env bash
# The Windows game under wine, in a Unix terminal of 80 by 24 with no
# display: wine's console is then the terminal itself, which no window of
# the game's own stands for, and the game ends with its announcement, as a
# console program ends, without asking for Enter.
#
#   usage: tests/system/console_terminal_test.sh WINE-RUN PREFIX GAME
set -euo pipefail
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }

terminal() {
    "$(dirname "$0")/../support/tmux" "windows-$$" "$@"
}
trap 'terminal stop' EXIT
printf -v game '%q ' "$@"
terminal start "env -u DISPLAY $game-c 1; echo the game ended with \$?"

# Waits until a line of the screen is the one given, for as long as a
# slow machine may take to start wine.
seen() {
    for _ in $(seq 600); do
        terminal screen | grep -qxF "$1" && return 0
        sleep 0.05
    done
    echo "never seen: $1"
    terminal screen
    exit 1
}
answer() {
    seen "$1"
    terminal type "$2"
    terminal keys Enter
}
answer '(Tappez '\''*'\'' avant le nom pour que le joueur soit un ordi)' A
seen 'Donnez le nom du joueur 2'
answer '(Tappez '\''*'\'' avant le nom pour que le joueur soit un ordi)' B
answer 'Tu veux retirer dans quelle ligne ?' 1
answer 'Retirer combien sur la ligne 1 ?' 1
seen 'Par consequent A a perdu'
seen 'the game ended with 0'
echo "the game ended at its announcement"
