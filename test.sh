#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# starts Xvfb when there is no display, and runs the whole suite. Any failure exits non-zero.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
./scripts/deps.sh

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARYN_SANITIZE=ON -DTESSARYN_TESTS=ON >/dev/null
cmake --build build/test -j"${TESSARYN_BUILD_JOBS:-$(nproc)}"

xvfb_pid=
workdir=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display itself and writes its number.
  Xvfb -displayfd 3 -screen 0 1500x843x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
  [ -s "$workdir/display" ] || { echo "test.sh: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n1 "$workdir/display")
fi

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

(cd build/test && ctest -j"${TESSARYN_TEST_JOBS:-$(nproc)}" --output-on-failure --timeout 300)

# The level preload worker beside the main thread under ThreadSanitizer, in a build of its own with
# only the preload tests; any report fails the test that raised it.
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARYN_TSAN=ON -DTESSARYN_TESTS=ON >/dev/null
cmake --build build/tsan --target tessaryn_tsan_tests -j"${TESSARYN_BUILD_JOBS:-$(nproc)}"
(cd build/tsan && TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp" \
  ctest -R '^tsan[.]' -j"${TESSARYN_TEST_JOBS:-$(nproc)}" --output-on-failure --timeout 300)

# The level, archetype and tile palette readers take arbitrary bytes for about 30 seconds without a
# crash, a leak or a sanitizer report; libFuzzer exits non-zero on any of them and leaves the input
# in build/fuzz/artifacts/. New inputs it finds go to a scratch folder, never into the committed seeds.
# The fuzzer works in a data tree of its own (its working directory changes), so paths are absolute.
cmake -S . -B build/fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSARYN_SANITIZE=ON -DTESSARYN_FUZZ=ON -DTESSARYN_TESTS=ON >/dev/null
cmake --build build/fuzz --target fuzz_data_files -j"${TESSARYN_BUILD_JOBS:-$(nproc)}"
mkdir -p "$workdir/fuzz-corpus" "$workdir/fuzz-tmp" "$root/build/fuzz/artifacts"
echo "Fuzzing the level, archetype and tile palette readers for 30 seconds"
TMPDIR="$workdir/fuzz-tmp" LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" "$root/build/fuzz/tests/fuzz/fuzz_data_files" "$workdir/fuzz-corpus" "$root/tests/fuzz/corpus" \
  -dict="$root/tests/fuzz/json.dict" -max_total_time=30 -max_len=4096 -timeout=20 -close_fd_mask=1 \
  -print_final_stats=1 -artifact_prefix="$root/build/fuzz/artifacts/" 2>"$workdir/fuzz.log" ||
  { tail -n 60 "$workdir/fuzz.log"; echo "test.sh: the fuzzer reported a fault"; exit 1; }
grep -E "^(Done|stat::number_of_executed_units)" "$workdir/fuzz.log" || true
