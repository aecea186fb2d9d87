# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Sourced by .ci/run (bash): stages that run side by side, each with its own
# log, its time and its result, and one summary at the end.
#   stage NAME COMMAND...   starts COMMAND in the background, its output in
#                           $ci_logs/NAME.log, errexit on inside
#   await_stages            waits for every stage started, printing each as it
#                           ends; then the summary, the log tails of the failed
#                           ones, and a non-zero status if one failed
ci_logs=${ci_logs:-build/ci}
ci_start=$(date +%s)
rm -rf "$ci_logs"
mkdir -p "$ci_logs"
declare -A ci_stage_of=()
ci_stages=()

ci_clock() {
  local seconds=$(($(date +%s) - ci_start))
  printf '%d min %02d s' $((seconds / 60)) $((seconds % 60))
}

stage() {
  local name=$1
  shift
  ci_stages+=("$name")
  (
    begun=$(date +%s)
    set +e
    (
      set -e
      "$@"
    ) </dev/null >"$ci_logs/$name.log" 2>&1
    status=$?
    # The processor time of all that the stage ran, which a machine of few
    # cores has to find room for: the user and system times of the children.
    # (times in this shell: in a command substitution it would count none.)
    times >"$ci_logs/$name.times"
    cpu=$(awk 'NR == 2 { gsub(/[ms]/, " "); printf "%d", $1 * 60 + $2 + $3 * 60 + $4 }' \
      "$ci_logs/$name.times")
    echo "$status $(($(date +%s) - begun)) $((begun - ci_start)) $cpu" >"$ci_logs/$name.result.part"
    mv "$ci_logs/$name.result.part" "$ci_logs/$name.result"
    exit $status
  ) &
  ci_stage_of[$!]=$name
  echo "== $name: started (at $(ci_clock))"
}

await_stages() {
  local pid name status seconds offset cpu failed=()
  while [ ${#ci_stage_of[@]} -gt 0 ]; do
    status=0
    wait -n -p pid "${!ci_stage_of[@]}" || status=$?
    name=${ci_stage_of[$pid]}
    unset "ci_stage_of[$pid]"
    if [ "$status" -eq 0 ]; then
      echo "== $name: passed (at $(ci_clock))"
    else
      echo "== $name: FAILED, status $status (at $(ci_clock))"
    fi
  done
  echo
  echo "stage                   started   took      cpu       result"
  for name in "${ci_stages[@]}"; do
    read -r status seconds offset cpu <"$ci_logs/$name.result"
    printf '%-22s %3d:%02d   %3d:%02d   %4d:%02d     %s\n' "$name" $((offset / 60)) $((offset % 60)) \
      $((seconds / 60)) $((seconds % 60)) $((cpu / 60)) $((cpu % 60)) \
      "$([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)")"
    [ "$status" -eq 0 ] || failed+=("$name")
  done
  ci_stages=()
  for name in "${failed[@]}"; do
    echo
    echo "== the end of $name's log ($ci_logs/$name.log):"
    tail -n 80 "$ci_logs/$name.log"
  done
  [ ${#failed[@]} -eq 0 ]
}
