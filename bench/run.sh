#!/usr/bin/env bash
# Measures the desktop window in a private Xvfb, beside a bare SDL2 window:
# start to first frame, CPU while an input waits, key press to echo, and
# peak resident memory. Prints the figures with their goals.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target torvex318 bench_bare_window bench_window_probe >/dev/null

runs=${RUNS:-7}
idle_seconds=10
keys=10
program=$build/src/torvex318
bare=$build/bench/bench_bare_window
probe=$build/bench/bench_window_probe

# A display of our own: Xvfb picks a free number and writes it to fd 3.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r number <&3
trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
export DISPLAY=":$number"

results=$(mktemp)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$results"' EXIT
for _ in $(seq "$runs"); do
  "$probe" -- "$bare" | sed 's/^/bare /' >>"$results"
  "$probe" --keys "$keys" -- "$program" | sed 's/^/torvex318 /' >>"$results"
done
"$probe" --idle "$idle_seconds" -- "$program" | sed 's/^/torvex318 /' >>"$results"

awk -v runs="$runs" -v idle="$idle_seconds" -v keys="$keys" '
  function median(list, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
      t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
    }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
  }
  $2 == "first_frame_ms" { frame[$1, ++frames[$1]] = $3; if (!($1 in fastest) || $3 < fastest[$1]) fastest[$1] = $3 }
  $2 == "vmhwm_kb"       { memory[$1, ++memories[$1]] = $3 }
  $2 == "idle_cpu_ms"    { idle_ms = $3 }
  $2 == "echo_ms"        { for (i = 3; i <= NF; i++) { echo[++echoes] = $i; if ($i > worst) worst = $i } }
  END {
    for (i = 1; i <= frames["bare"]; i++) a[i] = frame["bare", i]
    bare_frame = median(a, frames["bare"])
    for (i = 1; i <= frames["torvex318"]; i++) b[i] = frame["torvex318", i]
    our_frame = median(b, frames["torvex318"])
    for (i = 1; i <= memories["bare"]; i++) c[i] = memory["bare", i]
    bare_memory = median(c, memories["bare"])
    for (i = 1; i <= memories["torvex318"]; i++) d[i] = memory["torvex318", i]
    our_memory = median(d, memories["torvex318"])
    printf "%-34s %12s %12s %8s   %s\n", "figure (median of " runs " runs)", "torvex318", "bare SDL2", "ratio", "goal"
    printf "%-34s %9.1f ms %9.1f ms %7.2fx   <= 1.2x\n", "start to first frame", our_frame, bare_frame, our_frame / bare_frame
    printf "%-34s %9.1f ms %9.1f ms %7.2fx\n", "  fastest run", fastest["torvex318"], fastest["bare"], fastest["torvex318"] / fastest["bare"]
    printf "%-34s %9.0f kB %9.0f kB %7.2fx   <= 1.3x\n", "peak resident memory (VmHWM)", our_memory, bare_memory, our_memory / bare_memory
    printf "%-34s %9.3f %%  %12s %8s   <= 0.1 %%\n", "CPU while an input waits (" idle " s)", idle_ms / (idle * 10), "", ""
    printf "%-34s %9.2f ms %12s %8s   <= 17 ms (worst %.2f ms of %d)\n", "key press to echo", median(echo, echoes), "", "", worst, echoes
  }' "$results"
