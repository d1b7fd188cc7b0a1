BUILD ?= build
JOBS ?= $(shell nproc)
# Extra cmake settings, e.g. CMAKE_ARGS=-DZARVEL_WERROR=ON as the CI passes.
CMAKE_ARGS ?=

.PHONY: setup configure build run test test-asan bench format

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/zarvel

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARVEL_ASAN=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_TESTS=OFF >/dev/null
	@cmake --build build-release -j $(JOBS) --target bench_data_file bench_mcp bench_save bench_start bench_screenshot_text bench_sentiment
	@build-release/bin/bench_data_file
	@build-release/bin/bench_mcp
	@build-release/bin/bench_save
	@build-release/bin/bench_start
	@build-release/bin/bench_screenshot_text
	@build-release/bin/bench_sentiment

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
