#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for SECONDS
# (default 60), from the seed corpora the build writes. Targets: document,
# settings, table, ini, filter, early (documents of the early versions),
# solution (their solution files), merge (the merge's second document),
# import (the interchange tables of an import) (default: all). With
# ZEL_FUZZ_PARALLEL=1 the targets run at the same time, one core each;
# otherwise one after another.
#
# Where things go, per target:
#   build/fuzz/work/<target>/      inputs that reached new code (kept between runs)
#   build/fuzz/findings/<target>/  an input that crashed, hung or broke a rule
#   build/fuzz/logs/<target>.log   the run's output, ending with its statistics
# A finding is mended in the code and its input copied to
# fuzz/regression/<target>/, where the test command replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(document settings table ini filter early solution merge import)

"$root/scripts/install-deps.sh"

# clang and its libFuzzer runtime, installed when missing (the normal test
# command does not need them).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang
  version=$(clang++ -dumpversion | cut -d. -f1)
  if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "libclang-rt-$version-dev"
  fi
fi

jobs=${ZEL_JOBS:-$(nproc)}
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEL_FUZZ=ON -DZEL_TESTS=OFF -DZEL_SANITIZE=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j "$jobs"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run() {
  local target=$1
  mkdir -p "$build/work/$target" "$build/findings/$target" "$build/logs"
  "$build/bin/fuzz_$target" "$build/work/$target" "$build/corpus/$target" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" >"$build/logs/$target.log" 2>&1
}

failed=()
if [ "${ZEL_FUZZ_PARALLEL:-0}" = 1 ]; then
  declare -A pids
  for t in "${targets[@]}"; do
    run "$t" &
    pids[$t]=$!
  done
  for t in "${targets[@]}"; do wait "${pids[$t]}" || failed+=("$t"); done
else
  for t in "${targets[@]}"; do run "$t" || failed+=("$t"); done
fi

for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$t.log" | tail -1 | cut -d' ' -f2)
  echo "$t: ${runs:-?} runs in ${seconds}s"
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Findings in: ${failed[*]} (inputs in build/fuzz/findings/, output in build/fuzz/logs/)"
  exit 1
fi
echo "No findings."
