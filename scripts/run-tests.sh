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
ninja -C build-fuzz animation_script_fuzzer cross_ads_catalogue_fuzzer native_ads_reply_fuzzer web_page_layout_fuzzer
fuzz_seconds=${MEVI_FUZZ_SECONDS:-25}
corpora=$(mktemp -d)
trap 'rm -rf "$corpora"' EXIT
# Each fuzzer: its program, its seeds, its dictionary, its longest input and
# any further seed files. The seeds are copied: what the fuzzers find stays
# out of the source tree.
fuzz() {
  local name=$1 program=$2 seeds=$3 dict=$4 max_len=$5
  shift 5
  mkdir -p "$corpora/$name"
  cp "$seeds"/* "$corpora/$name"/
  local seed
  for seed in "$@"; do cp "$seed" "$corpora/$name/$(echo "$seed" | tr / _)"; done
  if ! "$program" -max_total_time="$fuzz_seconds" -max_len="$max_len" -timeout=10 -dict="$dict" \
      -artifact_prefix=build-fuzz/ "$corpora/$name" >"build-fuzz/$name.log" 2>&1; then
    tail -n 60 "build-fuzz/$name.log"
    echo "The $name fuzzer found a failing input: build-fuzz/crash-* (or leak-*, timeout-*)."
    exit 1
  fi
  echo "$name: $(tail -n 1 "build-fuzz/$name.log")"
}
# The animation notation and picture settings of the content tables.
fuzz animation_script build-fuzz/tests/fuzz/animation_script_fuzzer tests/fuzz/corpus/animation_script \
  tests/fuzz/animation_script.dict 4096
# The cross-promotion catalogue, which comes from the maker's server.
fuzz cross_ads_catalogue build-fuzz/tests/fuzz/cross_ads_catalogue_fuzzer tests/fuzz/corpus/cross_ads_catalogue \
  tests/fuzz/cross_ads_catalogue.dict 65536
# The native-ad and geo replies, which come from the ad server and the geo service.
fuzz native_ads_reply build-fuzz/tests/ads/fuzz/native_ads_reply_fuzzer tests/ads/fuzz/corpus \
  tests/ads/fuzz/native_ads_reply.dict 65536
# The web pages the web view lays out, which come from the maker's servers.
# Seeded with the fixture server's pages besides its own.
fuzz web_page_layout build-fuzz/tests/fuzz/web_page_layout_fuzzer tests/fuzz/corpus/web_page_layout \
  tests/fuzz/web_page_layout.dict 16384 $(find tests/fixtures/web -name '*.html' | sort)
