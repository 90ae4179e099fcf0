#!/usr/bin/env bash
# Builds and runs every test three times: a Release build (what ships; some
# of the compiler's warnings only show at -O3), a Debug one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a Debug one with
# ThreadSanitizer. Any failing fails. Then each parser of outside text is
# fuzzed for a bounded time (clang's libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  ninja -C "$dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== release build =="
run_suite build-release -DCMAKE_BUILD_TYPE=Release
echo "== sanitizer build (address, undefined) =="
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DMEVI_SANITIZE=ON -DMEVI_BENCHMARKS=OFF
echo "== thread sanitizer build =="
# A Java VM does not run under ThreadSanitizer; the stand-in covers the bridge's threads here.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMEVI_TSAN=ON -DMEVI_BENCHMARKS=OFF >/dev/null
ninja -C build-tsan
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" -E RealJavaVm)

echo "== fuzzing (bounded) =="
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVI_FUZZ=ON \
  -DMEVI_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz animation_script_fuzzer native_ads_reply_fuzzer
fuzz_seconds=${MEVI_FUZZ_SECONDS:-25}
corpus=$(mktemp -d)
reply_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$reply_corpus"' EXIT
# The seeds are copied: what the fuzzers find stays out of the source tree.
cp tests/fuzz/corpus/animation_script/* "$corpus"/
if ! build-fuzz/tests/fuzz/animation_script_fuzzer -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=10 \
    -dict=tests/fuzz/animation_script.dict -artifact_prefix=build-fuzz/ "$corpus" >build-fuzz/fuzz.log 2>&1; then
  tail -n 60 build-fuzz/fuzz.log
  echo "The animation-script fuzzer found a failing input: build-fuzz/crash-* (or leak-*, timeout-*)."
  exit 1
fi
tail -n 1 build-fuzz/fuzz.log

cp tests/ads/fuzz/corpus/* "$reply_corpus"/
if ! build-fuzz/tests/ads/fuzz/native_ads_reply_fuzzer -max_total_time="$fuzz_seconds" -max_len=65536 \
    -timeout=10 -dict=tests/ads/fuzz/native_ads_reply.dict -artifact_prefix=build-fuzz/ "$reply_corpus" \
    >build-fuzz/reply-fuzz.log 2>&1; then
  tail -n 60 build-fuzz/reply-fuzz.log
  echo "The reply fuzzer found a failing input: build-fuzz/crash-* (or leak-*, timeout-*)."
  exit 1
fi
tail -n 1 build-fuzz/reply-fuzz.log
