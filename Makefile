# The front door. CMake does the building; see CMakePresets.json.

PRESET ?= dev
FUZZ_SECONDS ?= 20
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)

need = @scripts/need-packages g++ cmake ninja-build $(1)
configure = cmake --preset $(1) >/dev/null
build = $(call configure,$(1)) && cmake --build build/$(1)
SOURCES = $(shell find bench core examples fuzz include ops platform tests \
                  -name '*.c' -o -name '*.cpp' -o -name '*.h')

.PHONY: demo test install-test bench fuzz format lint clean

demo:
	$(call need)
	$(call build,release)
	@build/release/examples/sample_service build/release/examples/tour

# Also with PRESET=asan or PRESET=tsan.
test:
	$(call need,libgtest-dev libgmock-dev)
	$(call build,$(PRESET))
	ctest --test-dir build/$(PRESET) --parallel $(JOBS) --output-on-failure --no-tests=error

install-test:
	$(call need,pkg-config)
	$(call build,release)
	tests/package/install_test.sh build/release

bench:
	$(call need,libbenchmark-dev)
	$(call build,bench)
	@build/bench/bench/footprint
	@build/bench/bench/speed $(BENCH_OPTIONS)

# Replays the corpus, then goes on from it. New inputs and any finds stay under build/fuzz.
fuzz:
	$(call need,clang libclang-rt-dev)
	$(call build,fuzz)
	@mkdir -p build/fuzz/corpus
	build/fuzz/fuzz/hostile_service -max_total_time=$(FUZZ_SECONDS) -timeout=20 -malloc_limit_mb=16 \
	    -verbosity=0 -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus

format:
	$(call need,clang-format)
	@clang-format -i $(SOURCES)

lint:
	$(call need,libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy)
	@clang-format --dry-run --Werror $(SOURCES)
	$(call configure,dev -B build/lint -DPCAT_BUILD_BENCHMARKS=ON -DPCAT_BUILD_FUZZER=ON)
	@run-clang-tidy -quiet -j $(JOBS) -p build/lint >build/lint/log 2>&1 || \
	    { grep -A 3 'error' build/lint/log; exit 1; }

clean:
	rm -rf build
