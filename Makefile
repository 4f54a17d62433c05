BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps build test run bench clean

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

bench: build
	$(BUILD)/bench/kestrove_bench

clean:
	rm -rf $(BUILD)
