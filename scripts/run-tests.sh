#!/usr/bin/env bash
# Builds and runs every test three times: a Release build (what ships; some
# of the compiler's warnings only show at -O3), a Debug one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a Debug one with
# ThreadSanitizer. Any failing fails.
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

echo "== fuzzing the ad replies (bounded) =="
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVI_FUZZ=ON \
  -DMEVI_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz native_ads_reply_fuzzer
# The seeds are copied: what the fuzzer finds stays out of the source tree.
reply_corpus=$(mktemp -d)
cp tests/ads/fuzz/corpus/* "$reply_corpus"/
if ! build-fuzz/tests/ads/fuzz/native_ads_reply_fuzzer -max_total_time="${MEVI_FUZZ_SECONDS:-25}" -max_len=65536 \
    -timeout=10 -dict=tests/ads/fuzz/native_ads_reply.dict -artifact_prefix=build-fuzz/ "$reply_corpus" \
    >build-fuzz/reply-fuzz.log 2>&1; then
  rm -rf "$reply_corpus"
  tail -n 60 build-fuzz/reply-fuzz.log
  echo "The reply fuzzer found a failing input: build-fuzz/crash-* (or leak-*, timeout-*)."
  exit 1
fi
rm -rf "$reply_corpus"
tail -n 1 build-fuzz/reply-fuzz.log
