# shellcheck shell=bash
# What the stages of .ci/run share; each stage sources it.

# Says when a stage starts, in seconds from the start of the whole run,
# which the first script to source this sets.
: "${CI_START:=$(date +%s)}"
export CI_START
stage() {
    echo "== $* (at $(($(date +%s) - CI_START)) s)"
}

# Plays two computers with the command given, words or a shell function
# and its arguments, their names on its standard input, and checks the
# announcement that ends the game: on the default board, as on -r 30,
# player 2 wins.
smoke() {
    local end
    end=$(printf '*Un\n*Deux\n' | "$@" | tail -n 3 | od -An -c)
    if [ "$end" != "$(printf 'Deux a gagne\nPar consequent Un a perdu\n\n' | od -An -c)" ]; then
        echo "the game did not play to its announcement: $*" >&2
        return 1
    fi
    echo "played to its announcement: $*"
}

# The project's version, which CMakeLists.txt alone sets.
project_version() {
    sed -n 's/^project(matches VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

# Runs "JOB NAME" for each name side by side, each into LOGS/NAME.log, then
# takes them in order: for one that passed it calls "JOB_passed NAME LOG",
# for one that failed it shows the end of its log. Fails where any failed.
side_by_side() { # logs job name...
    local logs=$1 job=$2 name k failed=0
    shift 2
    local names=("$@") pids=()
    for name in "${names[@]}"; do
        "$job" "$name" >"$logs/$name.log" 2>&1 &
        pids+=($!)
    done
    for k in "${!names[@]}"; do
        name=${names[k]}
        if wait "${pids[k]}"; then
            "${job}_passed" "$name" "$logs/$name.log"
        else
            tail -n 60 "$logs/$name.log"
            echo "$job $name failed" >&2
            failed=1
        fi
    done
    return "$failed"
}

# Stops a stage run alone before it starts, where it needs what an earlier
# stage makes: "needs FILE WHAT" says which, and how to make it.
needs() { # file what
    if [ ! -e "$1" ]; then
        echo "${0##*/} needs $1 first: $2" >&2
        exit 1
    fi
}
