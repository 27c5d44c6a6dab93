#!/usr/bin/env bash
# Plays the built game in a real terminal of 80 by 24 and checks, screen by
# screen, what a person sees there, the scrollback included.
set -euo pipefail

# The game under test: the command line, the program after the emulator of
# a cross build if any; MATCHES_PROGRAM, such as an installed one, stands
# in for the build's program, after the same emulator.
bin="$*"
if [ -n "${MATCHES_PROGRAM:-}" ]; then
    bin="${*:1:$#-1} $MATCHES_PROGRAM"
fi
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }

games=0
terminal() {
    "$(dirname "$0")/../support/tmux" "test-$$-$games" "$@"
}
trap 'terminal stop' EXIT

# Each game gets a terminal of its own, which stays open after the game,
# so that its last screen is seen.
start() {
    terminal stop
    games=$((games + 1))
    terminal start "$*"
}

# Waits until the screen, its scrollback too, is exactly the expected one,
# with the cursor where it is given, before anything more is typed.
expect() {
    local want=$1 at=$2 got=
    for _ in $(seq 200); do
        got=$(terminal history)
        [ "$got" == "$want" ] && [ "$(terminal cursor)" == "$at" ] && return 0
        sleep 0.05
    done
    echo "screen differs at: ${FUNCNAME[1]} line ${BASH_LINENO[0]}"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") || true
    echo "cursor at $(terminal cursor), expected at $at"
    exit 1
}

type_line() {
    terminal type "$1"
    terminal keys Enter
}

name_prompt() {
    printf 'Donnez le nom du joueur %s\n' "$1"
    printf "(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n#"
}

question() {
    printf '%s\n\n%s\n%s\n#' "$1" "$2" "$3"
}

# Waits for a question on the board given, with the cursor behind its "# ",
# then answers it.
answer() {
    local board=$1 name=$2 asked=$3 typed=$4
    local rows
    rows=$(printf '%s\n' "$board" | wc -l)
    expect "$(question "$board" "$name" "$asked")" "2,$((rows + 3))"
    type_line "$typed"
}

# Waits for both name prompts and answers them.
names() {
    expect "$(name_prompt 1)" 2,3
    type_line "$1"
    expect "$(name_prompt 2)" 2,3
    type_line "$2"
}

row='Tu veux retirer dans quelle ligne ?'
count='Retirer combien sur la ligne'
one_two='ligne 01 : |    1 allum.
ligne 02 : ||    2 allum.'
one='ligne 01 : |    1 allum.'

# Two people, one of whom asks for more than a row holds.
start "$bin" -r 2
names Rouge Bleu
answer "$one_two" Rouge "$row" 2
answer "$one_two" Rouge "$count 2 ?" 5
answer "$one" Bleu "$row" 2
answer "$one" Bleu "$count 2 ?" 1
answer "$one" Bleu "$row" 1
answer "$one" Bleu "$count 1 ?" 1
expect "
Rouge a gagne
Par consequent Bleu a perdu" 0,4

# Two computers on the default board: only the announcement stays.
start "$bin"
names '*Un' '*Deux'
expect "
Deux a gagne
Par consequent Un a perdu" 0,4

# End of input at a question leaves the game on a fresh line.
start "$bin" -c 3
names A B
three='ligne 01 : |||    3 allum.'
expect "$(question "$three" A "$row")" 2,4
terminal keys C-d
expect "$(question "$three" A "$row")" 0,5

echo "all screens as expected"
