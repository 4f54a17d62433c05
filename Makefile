# SPDX-License-Identifier: GPL-3.0-or-later
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps build test run bench clean install deb check-deb check-reproducible sanitize sanitize-address sanitize-thread fuzz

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

# The whole suite under the sanitizers, each in a build folder of its own.
sanitize: sanitize-address sanitize-thread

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
	bench/startup/run.sh $(BUILD)
	bench/idle/run.sh $(BUILD)

# The game, its inspector, help text, skins, desktop entry, icons, metainfo and manual pages
# under PREFIX (DESTDIR is honoured); the metainfo's screenshot too once `make test` took it.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built from debian/ by dpkg-buildpackage -us -uc -b (with the flags of
# dpkg-buildflags, every hardening feature on) on a copy of the tree, then checked by lintian:
# $(DEB_OUT)/kestrove_VERSION_ARCH.deb, beside its -dbgsym package, .buildinfo and .changes.
DEB_OUT ?= $(BUILD)/deb
deb: deps
	scripts/make-deb $(DEB_OUT) $(JOBS)

# Installs the package with apt on a clean Debian 12 root and plays it there (root, network).
check-deb: deb
	scripts/check-deb $(DEB_OUT)/kestrove_*.deb

# Two packages of the committed HEAD, built from two clones in folders of different names, with
# different time zones and locales, are byte for byte the same. Takes two package builds
# (minutes), so it is not part of `make test`.
check-reproducible: deps
	scripts/check-reproducible $(JOBS)

# ThreadSanitizer over the code that runs on more than one thread: the game clock and its timer,
# the registry's file locking between objects and processes, the painting the clock's ticks
# ask for, and the sound output (its keeper thread and SDL's audio thread). A finding stops the test that made it. The system's Qt is not built with the
# sanitizer and locks with futexes it cannot see, so what Qt's own threads (the file dialogs'
# file information gatherers) do through C library calls is not checked
# (ignore_noninstrumented_modules); tests/sanitizer/tsan.supp holds the one hand-off through Qt
# made in our own code, with its reason.
TSAN_BUILD   ?= build-tsan
TSAN_TARGETS ?= unit_tests ui_FieldPaintTest ui_MainWindowTest ui_ClockThreadTest e2e_sound_capture_check
TSAN_TESTS   ?= PeriodicTimer|MMTimer|ClockTick|Registry|PlayerStore|SdlSoundOutput|e2e_sound_capture|ui_FieldPaintTest|ui_MainWindowTest|ui_ClockThreadTest
sanitize-thread: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_BUILD) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$(CURDIR)/tests/sanitizer/tsan.supp" \
	  ctest -j $(JOBS) -R '$(TSAN_TESTS)' --output-on-failure

# libFuzzer over every reader of outside data (fuzz/), built with clang and ASan+UBSan in a
# folder of its own; each target runs FUZZ_SECONDS over its seed corpus.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_CC      ?= clang-14
FUZZ_CXX     ?= clang++-14
fuzz: deps
	CC=$(FUZZ_CC) CXX=$(FUZZ_CXX) cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
