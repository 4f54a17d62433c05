BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps build test run bench clean install deb check-deb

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

# The game, its inspector, help text, skins, desktop entry, icons, metainfo and manual pages
# under PREFIX (DESTDIR is honoured).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of that install under /usr: $(BUILD)/kestrove_VERSION_amd64.deb.
deb: build
	cd $(BUILD) && cpack -G DEB

# Installs the package with apt on a clean Debian 12 root and plays it there (root, network).
check-deb: deb
	scripts/check-deb $(BUILD)/kestrove_*_amd64.deb

clean:
	rm -rf $(BUILD)
