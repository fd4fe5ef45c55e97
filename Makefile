# Set-up, build and test in one step each; see README.md.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
# The program needs only these (make run, make install).
PACKAGES := cmake g++ pkg-config libncurses-dev libcpp-httplib-dev
# Building and running the tests: GoogleTest, the JSON reader that checks the
# JSON outputs, tmux that drives the terminal program.
TEST_BUILD_PACKAGES := libgtest-dev nlohmann-json3-dev tmux
# Only the end-to-end tests need these: a browser prints the HTML sheets to PDF, poppler reads the PDF;
# GNU time measures peak memory; LibreOffice Calc saves set files as a spreadsheet user would;
# python3-jsonschema validates the JSON outputs, cmark-gfm renders the Markdown.
TEST_PACKAGES := chromium poppler-utils time libreoffice-calc-nogui python3-jsonschema cmark-gfm
# Node.js runs the browser driver of the web pages' test (playwright-core,
# which test-deps installs from the npm registry at the version its lock file
# pins, into tests/e2e/web/node_modules).
# Taken from Debian only where no node is on the PATH: a machine may carry its
# own build, whose npm Debian's package would clash with.
NODE_PACKAGES := nodejs npm
# Only make bench needs these: Google Benchmark; wrk puts the web server under load from many
# connections at once, with a script to vary the addresses.
BENCH_PACKAGES := libbenchmark-dev wrk

.PHONY: run test test-asan build configure configure-program deps test-build-deps test-deps bench install clean

# Builds the program alone (no test is configured or compiled), then starts it.
run: configure-program
	cmake --build $(BUILD) -j $(JOBS) --target bestiary
	./$(BUILD)/bestiary

# The normal build's tests, then the same tests built with AddressSanitizer
# and UndefinedBehaviorSanitizer (any report fails its test). The end-to-end
# tests (ctest label e2e: the real binary, outside programs) run in the
# normal build only.
test: build test-deps
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

test-asan: deps test-build-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBESTIARY_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

# The program and every test.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps test-build-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null

# The same build folder without the tests: nothing but the program's
# packages is looked for. A later make build turns the tests on again and
# rebuilds nothing of the program.
configure-program: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null

# The binary to $(PREFIX)/bin and the manual page to $(PREFIX)/share/man/man1,
# under $(DESTDIR) when staging a package; builds the program alone, no test.
install: configure-program
	cmake --build $(BUILD) -j $(JOBS) --target bestiary
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Installs the Debian packages that are missing (needs root, as on a fresh machine).
install_missing = @missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

deps:
	$(call install_missing,$(PACKAGES))

test-build-deps:
	$(call install_missing,$(TEST_BUILD_PACKAGES))

# The outside programs of the end-to-end tests, and the browser driver, kept
# while its lock file is unchanged.
test-deps:
	$(call install_missing,$(TEST_PACKAGES))
	@command -v node >/dev/null && command -v npm >/dev/null || { \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(NODE_PACKAGES); }
	@cd tests/e2e/web && if ! cmp -s package-lock.json node_modules/.package-lock.json.installed; then \
	  echo "installing the browser driver (npm ci in tests/e2e/web)"; \
	  npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.package-lock.json.installed; \
	fi

# Optimised build; the in-process benchmarks, start-up through a pty, the
# command line's batch runs against a bare start (bestiary --version), then
# bestiary serve under 200 concurrent clients for 10 s.
bench: deps test-build-deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBESTIARY_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bestiary bestiary_bench start_to_menu
	./$(BENCH_BUILD)/bestiary_bench
	./$(BENCH_BUILD)/start_to_menu ./$(BENCH_BUILD)/bestiary 50
	bash bench/command_line_bench.sh ./$(BENCH_BUILD)/bestiary 11
	bash bench/web_load.sh ./$(BENCH_BUILD)/bestiary 10 200

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
