# Every target first installs what is missing and configures.
BUILD      := build
SAN_BUILD  := build-sanitize
ARM_BUILD  := build-aarch64
FUZZ_BUILD := build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 600

PREFIX     ?= /usr/local

.PHONY: all deps configure run test test-sanitize test-aarch64 bench fuzz screenshot install package clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@./scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

run: all
	@if [ -x $(BUILD)/bin/vorelle ]; then exec $(BUILD)/bin/vorelle; \
	 else echo "vorelle: the window is not built yet"; exit 1; fi

test: all test-sanitize test-aarch64
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core and its tests again, with AddressSanitizer and UBSan.
test-sanitize: deps
	@test -f $(SAN_BUILD)/build.ninja || cmake -S . -B $(SAN_BUILD) -G Ninja \
	  -DVORELLE_CORE_ONLY=ON -DVORELLE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS) -E differential

# The core, the scenario runner and the core tests for 64-bit ARM, under qemu.
test-aarch64: deps
	@test -f $(ARM_BUILD)/build.ninja || cmake -S . -B $(ARM_BUILD) -G Ninja \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DVORELLE_CORE_ONLY=ON
	cmake --build $(ARM_BUILD) -j $(JOBS)
	cd $(ARM_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/bin/number-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	python3 bench/startup.py $(BUILD)/bin/startup-probe $(BUILD)/bin/vorelle

fuzz: deps
	@test -f $(FUZZ_BUILD)/build.ninja || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DVORELLE_CORE_ONLY=ON -DVORELLE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target number-fuzzer
	mkdir -p fuzz/corpus-work
	$(FUZZ_BUILD)/bin/number-fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	  fuzz/corpus-work fuzz/corpus
	$(FUZZ_BUILD)/bin/number-fuzzer -merge=1 fuzz/corpus fuzz/corpus-work

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in build/, dependencies computed by dpkg-shlibdeps.
package: all
	cd $(BUILD) && cpack -G DEB

screenshot: all
	./scripts/screenshot.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(ARM_BUILD)
