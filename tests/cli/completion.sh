#!/usr/bin/env bash
# Checks the bash completion of karvo-wheel without the bash-completion package: its two
# helpers are stood in for by minimal versions.
# Usage: completion.sh <completion file>
set -u

_init_completion() {
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
}
_filedir() { COMPREPLY=(file-names); }
complete() { :; }

# shellcheck source=/dev/null
source "$1"

failures=0
expect() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _karvo_wheel
    local got="${COMPREPLY[*]}"
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line' completes to '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

expect "karvo-wheel pro" "profile"
expect "karvo-wheel s" "status show set"
expect "karvo-wheel set " "hardware wheelBase. userEffect."
expect "karvo-wheel set hardware m" "motor."
expect "karvo-wheel set --s" "--save --simulate"
expect "karvo-wheel export " "1 2 3 4 5"
expect "karvo-wheel import p.json " "1 2 3 4 5"
expect "karvo-wheel restore --" "--yes"
expect "karvo-wheel backup " "file-names"
expect "karvo-wheel --json c" "calibrate center"
expect "karvo-wheel --timeout 500 st" "status"
expect "karvo-wheel profile " "load save"
expect "karvo-wheel profile load " "1 2 3 4 5"
expect "karvo-wheel calibrate --profile " "1 2 3 4 5"
expect "karvo-wheel monitor --s" "--seconds --simulate"
expect "karvo-wheel --simulate --trace " "file-names"
expect "karvo-wheel --d" "--direct"
expect "karvo-wheel games " "list add remove default enable"
expect "karvo-wheel games enable " "on off"
expect "karvo-wheel games default " "1 2 3 4 5 none"
expect "karvo-wheel help m" "monitor"
expect "karvo-wheel profile load 3 " ""
expect "karvo-wheel do" "doctor"
expect "karvo-wheel ffb " "info play check"
expect "karvo-wheel ffb play saw" "saw-up saw-down"
expect "karvo-wheel ffb play sine --s" "--strength --seconds"
expect "karvo-wheel ffb check --" "--strength --yes"
expect "karvo-wheel doctor --" "--fix --json"
expect "karvo-wheel set wheelBase.total" "wheelBase.totalForceGain="
expect "karvo-wheel set hardware motor.K" "motor.Kp= motor.Ki= motor.Kd="
expect "karvo-wheel set --profile 2 userEffect.enableS" "userEffect.enableSpring="
expect "karvo-wheel set pedals.t" ""
expect "karvo-wheel show --r" "--raw"

exit $((failures > 0))
