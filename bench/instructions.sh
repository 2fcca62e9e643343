#!/usr/bin/env bash
# Instructions per call of the core functions, counted by callgrind: repeatable
# for the same binary and inputs, whatever else the machine does.
#   instructions.sh <cores_calls binary>
set -euo pipefail
binary=$1
calls=2000
count() {  # case, calls
  local out
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" "$binary" "$1" "$2" >/dev/null 2>&1 || true
  sed -n 's/^summary: //p' "$out"
  rm -f "$out"
}
printf '%-68s %s\n' "function (input)" "instructions per call"
for c in "AmountToWords(1000)" "AmountToWords(1234567.89)" "AmountToWords(123456789012345.67)" \
         "AmountToWords UTF-8" "verbaSum() form" "GroupToWords" "ComputeGap"; do
  base=$(count "$c" 0)
  full=$(count "$c" "$calls")
  label=$c
  case $c in
    "AmountToWords UTF-8") label="AmountToWords(1234567.89) in UTF-8" ;;
    "verbaSum() form") label="ExactOfDouble + SpellAmount(1234567.89), genitive lower-case UTF-8" ;;
    GroupToWords) label="GroupToWords(474, 14)" ;;
    ComputeGap) label="ComputeGap (Y/M/D, 2 breakdowns)" ;;
  esac
  printf '%-68s %d\n' "$label" $(( (full - base) / calls ))
done
