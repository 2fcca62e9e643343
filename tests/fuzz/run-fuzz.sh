#!/usr/bin/env bash
# A bounded libFuzzer run: starts from the committed seed corpus (read-only) and
# a work corpus in the build folder, for the given number of seconds.
#   run-fuzz.sh <fuzzer> <seed corpus> <work folder> <seconds> [libFuzzer options...]
set -uo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
mkdir -p "$work/corpus"
cd "$work" || exit 1
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 "$@" corpus "$seeds" >fuzz.log 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  tail -n 40 fuzz.log
else
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|DONE' fuzz.log
fi
exit "$status"
