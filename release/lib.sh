# shellcheck shell=bash
# The idioms that every script of the release tool and of CI shares, once
# each: a stage's heading, a step run into a log, the strict lintian, a
# clone left clean, packages made sure of, the targets of the table, a
# game played to its end. Each script sources it from the top of a clone.

# A script that stops on a failed command of its own says which, and
# where: set -e alone stops it without a word.
trap 'echo "${0##*/}: line $LINENO: failed ($?): $BASH_COMMAND" >&2' ERR

# Says when a stage starts, in seconds from the start of the whole run,
# which the first script to source this sets.
: "${CI_START:=$(date +%s)}"
export CI_START
stage() {
    echo "== $* (at $(($(date +%s) - CI_START)) s)"
}

# Runs a step into a log, which is shown, its end, only when the step
# fails; then the script stops.
logged() { # log command...
    "${@:2}" >"$1" 2>&1 || {
        tail -n 60 "$1"
        echo "${0##*/}: failed: ${*:2}" >&2
        exit 1
    }
}

# lintian as strict as Debian's archive: pedantic, every tag told, and a
# warning fails as an error does. Also for a root of its own (fresh-debian).
LINT_STRICTLY='lintian --pedantic --display-info --fail-on error,warning'
lint_strictly() { # file...
    $LINT_STRICTLY "$@"
}

# Stops the script where a clone holds anything that .gitignore does not
# cover, or a tracked file that changed: what is left, and who left it.
tree_is_clean() { # clone who
    local left
    left=$(git -C "$1" status --porcelain --untracked-files=all)
    if [ -n "$left" ]; then
        echo "$2 left files that .gitignore does not cover, or changed tracked ones:" >&2
        echo "$left" >&2
        exit 1
    fi
}

# Adds the architectures to dpkg's, as root, and reads their packages'
# lists, where they are new.
add_architectures() { # arch...
    local arch added=0
    for arch in "$@"; do
        [ "$arch" = "$(dpkg --print-architecture)" ] ||
            dpkg --print-foreign-architectures | grep -qx "$arch" ||
            { dpkg --add-architecture "$arch" && added=1; }
    done
    [ "$added" = 0 ] || apt-get update -o DPkg::Lock::Timeout=600 >/dev/null
}

# Of the Debian packages given, those that are not installed: of the
# architecture given after a colon, else of any; nor another package that
# provides them, as a Node.js from elsewhere provides npm.
not_installed() { # package[:arch]...
    dpkg-query -W -f='${db:Status-Status} ${Package} ${Architecture} ${Provides}\n' 2>/dev/null |
        awk -v wanted="$*" '
            $1 == "installed" {
                there[$2] = there[$2 ":" $3] = 1
                if ($3 == "all") all[$2] = 1
                for (k = 4; k <= NF; k++) { sub(/,$/, "", $k); there[$k] = 1 }
            }
            END {
                n = split(wanted, packages, " ")
                for (k = 1; k <= n; k++) {
                    p = packages[k]; name = p; sub(/:.*/, "", name)
                    if (!(p in there) && !(name in all)) print p
                }
            }'
}

# Makes sure of the Debian packages that what needs, the one way a script
# asks whether a package is there: as root, those missing are installed,
# with the architectures that a name:arch asks for; where one is still
# missing, or the script is not root, it says what cannot be done without
# which packages, and stops.
ensure_packages() { # what package...
    local what=$1 package missing lacking
    shift
    missing=$(not_installed "$@")
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" = 0 ]; then
        for package in $missing; do
            [ "${package#*:}" = "$package" ] || add_architectures "${package#*:}"
        done
        echo "-- installing for $what: ${missing//$'\n'/ }"
        apt-get update -o DPkg::Lock::Timeout=600 >/dev/null
        # shellcheck disable=SC2086 # the names, a word each
        apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 \
            $missing >/dev/null || true
    fi
    # shellcheck disable=SC2086
    lacking=$(not_installed $missing)
    if [ -n "$lacking" ]; then
        echo "${0##*/}: $what cannot be done without these Debian packages: ${lacking//$'\n'/ }" >&2
        exit 1
    fi
}

# The targets of a kind in release/targets (arch, platform or suite), or
# only those whose columns name the word given: "targets arch cross", the
# architectures that CI tests with a cross build; "targets arch static",
# those the release has a static game for.
targets() { # kind [word]
    sed 's/#.*//' release/targets | awk -v kind="$1" -v word="${2:-}" '
        $1 != kind { next }
        word == "" { print $2; next }
        { for (k = 3; k <= NF; k++) if (index("," $k ",", "," word ",")) { print $2; next } }'
}

# The emulator that runs a program of the architecture here, as its cross
# build (build-ARCH, from .ci/cross) names it, in words: qemu-user and the
# options that give it the cross compiler's libraries; nothing where the
# machine runs the architecture itself.
emulator_of() { # arch
    sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "build-$1/CMakeCache.txt" 2>/dev/null |
        tr ';' ' '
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

# Stops a script run alone before it starts, where it needs what an
# earlier stage makes: "needs FILE WHAT" says which, and how to make it.
needs() { # file what
    if [ ! -e "$1" ]; then
        echo "${0##*/} needs $1 first: $2" >&2
        exit 1
    fi
}
