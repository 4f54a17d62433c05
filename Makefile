BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps build test run bench clean sanitize sanitize-address

all: build

deps:
	@bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display found (set DISPLAY, or run under xvfb-run)"; exit 1; fi
	cd $(BUILD) && ./kestrove

# The whole suite under the sanitizers, each in a build folder of its own. Further halves add
# their own target here and to the prerequisites of `sanitize`.
sanitize: sanitize-address

ASAN_BUILD ?= build-asan
ASAN_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

# AddressSanitizer and UndefinedBehaviorSanitizer with their default options (leak check on);
# tests/sanitizer/lsan.supp holds the few leaks of system libraries, each with its reason.
sanitize-address: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/kestrove_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
