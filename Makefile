# Every target first installs what is missing. The build trees are the
# presets of CMakePresets.json; configuring again each time lets a changed
# option or preset take effect (it costs nothing when nothing changed).
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 600

PREFIX     ?= /usr/local

# `lint`: clang-tidy with the checks of .clang-tidy over the native sources.
.PHONY: lint all deps configure run test test-sanitize test-aarch64 test-monkey web test-web web-serve bench fuzz screenshot install package clean

all: configure
	cmake --build --preset default -j $(JOBS)

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

run: all
	@if [ -x build/bin/vorelle ]; then exec build/bin/vorelle; \
	 else echo "vorelle: the window is not built yet"; exit 1; fi

test: all test-sanitize test-aarch64 test-monkey test-web
	ctest --preset default -j $(JOBS)

# The core and its tests again, with AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The core, the scenario runner and the core tests for 64-bit ARM, under qemu.
test-aarch64: deps
	@cmake --preset aarch64 >/dev/null
	cmake --build --preset aarch64 -j $(JOBS)
	ctest --preset aarch64 -j $(JOBS)

# Random keys and clicks for about a minute in the whole program built with
# AddressSanitizer and UBSan, under a window manager.
test-monkey: deps
	@cmake --preset monkey >/dev/null
	cmake --build --preset monkey -j $(JOBS)
	VORELLE_MONKEY_PROGRAM=build-monkey/bin/vorelle scripts/with-session.sh --wm \
	  /usr/bin/python3 -m unittest tests.e2e.monkey_test

# The web page in build-web/site/: the core in WebAssembly (GMP and MPFR are
# built for it once, into build-web/deps/), the page and its files.
export NODE_PATH := /usr/share/nodejs
web: deps
	scripts/build-web-deps.sh
	@cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

# Every scenario file through the WebAssembly runner under node, then the
# page in headless Chromium.
test-web: web
	ctest --preset web -j $(JOBS)
	npm ci --prefix tests/web --no-audit --no-fund --silent
	VORELLE_SITE=build-web/site /usr/bin/python3 -m unittest tests.web.page_test

web-serve: web
	/usr/bin/python3 scripts/serve-site.py build-web/site 8000

lint: configure
	git ls-files 'calc/*.cpp' 'shell/*.cpp' 'fuzz/*.cpp' 'tests/*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet

bench: all web
	build/bin/number-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	scripts/with-session.sh python3 bench/startup.py build/bin/startup-probe build/bin/bare-window build/bin/vorelle
	/usr/bin/python3 bench/web_bench.py build-web/site
	npm ci --prefix bench --no-audit --no-fund --silent
	/usr/bin/python3 bench/lighthouse.py build-web/site

fuzz: deps
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p fuzz/corpus-work
	build-fuzz/bin/number-fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	  fuzz/corpus-work fuzz/corpus
	build-fuzz/bin/number-fuzzer -merge=1 fuzz/corpus fuzz/corpus-work
	mkdir -p fuzz/shaping-corpus-work
	build-fuzz/bin/shaping-fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	  fuzz/shaping-corpus-work fuzz/shaping-corpus
	build-fuzz/bin/shaping-fuzzer -merge=1 fuzz/shaping-corpus fuzz/shaping-corpus-work
	mkdir -p fuzz/yarn-corpus-work
	build-fuzz/bin/yarn-fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=512 \
	  fuzz/yarn-corpus-work fuzz/yarn-corpus
	build-fuzz/bin/yarn-fuzzer -merge=1 fuzz/yarn-corpus fuzz/yarn-corpus-work

install: all
	cmake --install build --prefix $(PREFIX)

# A Debian package in build/, dependencies computed by dpkg-shlibdeps.
package: all
	cd build && cpack -G DEB

screenshot: all web
	./scripts/screenshot.sh
	/usr/bin/python3 scripts/web-screenshot.py build-web/site

clean:
	rm -rf build build-sanitize build-fuzz build-aarch64 build-monkey build-web
