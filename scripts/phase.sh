#!/usr/bin/env bash
# Runs one step of the build or the tests and prints how long it took, so a whole run's log gives its
# phases (bench/ci-time.sh reads these lines).
#   scripts/phase.sh NAME COMMAND [ARGS...]
name=$1
shift
start=$(date +%s%N)
"$@"
rc=$?
echo "phase $name: $(( ($(date +%s%N) - start) / 1000000 )) ms (exit $rc)"
exit $rc
