# The front door. CMake does the building; see CMakePresets.json.

PRESET ?= dev
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
TOOLCHAIN := g++ cmake ninja-build libgtest-dev libgmock-dev
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.c' '*.cpp' '*.h')

.PHONY: test format lint clean

# Also with PRESET=asan or PRESET=tsan.
test:
	@scripts/need-packages $(TOOLCHAIN)
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build build/$(PRESET)
	ctest --test-dir build/$(PRESET) --parallel $(JOBS) --output-on-failure --no-tests=error

format:
	@scripts/need-packages clang-format
	@clang-format -i $(SOURCES)

lint:
	@scripts/need-packages $(TOOLCHAIN) clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset dev --log-level=WARNING
	run-clang-tidy -quiet -j $(JOBS) -p build/dev

clean:
	rm -rf build
