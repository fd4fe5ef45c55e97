# Set-up, build and test in one step each; see README.md.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs in make fuzz, and the memory one may hold.
FUZZ_SECONDS ?= 60
FUZZ_RSS_MB ?= 2048
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
# The program needs only these (make run, make install).
PACKAGES := cmake g++ pkg-config libncurses-dev libmicrohttpd-dev
# Building and running the tests: GoogleTest, the JSON reader that checks the
# JSON outputs, tmux that drives the terminal program.
TEST_BUILD_PACKAGES := libgtest-dev nlohmann-json3-dev tmux
# Only the end-to-end tests need these: a browser prints the HTML sheets to PDF, poppler reads the PDF;
# GNU time measures peak memory; LibreOffice Calc saves set files as a spreadsheet user would;
# python3-jsonschema validates the JSON outputs, cmark-gfm renders the Markdown,
# python3-yaml reads the Markdown notes' front matter; curl asks the web server
# for pages as a browser names them.
TEST_PACKAGES := chromium poppler-utils time libreoffice-calc-nogui python3-jsonschema cmark-gfm python3-yaml curl
# The completion scripts are tried in each shell (bash with Debian's
# bash-completion loader, zsh, fish); lintian checks the Debian package.
TEST_PACKAGES += bash-completion zsh fish lintian
# Node.js runs the browser driver of the web pages' test (playwright-core,
# which test-deps installs from the npm registry at the version its lock file
# pins, into tests/e2e/web/node_modules).
# Taken from Debian only where no node is on the PATH: a machine may carry its
# own build, whose npm Debian's package would clash with.
NODE_PACKAGES := nodejs npm
# Only make bench needs these: Google Benchmark; wrk puts the web server under load from many
# connections at once, with a script to vary the addresses.
BENCH_PACKAGES := libbenchmark-dev wrk
# Only make fuzz needs these: clang builds the libFuzzer targets, whose
# runtime (libFuzzer, ASan, UBSan) libclang-rt-14-dev holds; llvm-14's
# symbolizer names the source lines in a crash report.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev llvm-14
FUZZ_TARGETS := set_file command_line site terminal_input line_entry numeric_template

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

# The binary to $(PREFIX)/bin, the server program it runs for serve to
# $(PREFIX)/libexec/bestiary, the manual page to $(PREFIX)/share/man/man1, the
# shell completions and the documents under $(PREFIX)/share, under $(DESTDIR)
# when staging a package; builds the programs (and with them the completions) alone, no test.
install: configure-program
	cmake --build $(BUILD) -j $(JOBS) --target bestiary bestiary-serve completions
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

# Optimised build; the in-process benchmarks, bestiary --version against the
# least ncursesw program, the whole interactive run through a pty against the
# least program that draws the same screens, the command line's batch runs
# against a bare start (bestiary --version), then bestiary serve under 200
# concurrent clients for 10 s.
bench: deps test-build-deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBESTIARY_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bestiary bestiary_bench start_to_menu least_ncurses least_screens
	./$(BENCH_BUILD)/bestiary_bench
	bash bench/start_up_bench.sh ./$(BENCH_BUILD)/bestiary ./$(BENCH_BUILD)/least_ncurses 201
	./$(BENCH_BUILD)/start_to_menu ./$(BENCH_BUILD)/bestiary 50 ./$(BENCH_BUILD)/least_screens
	bash bench/command_line_bench.sh ./$(BENCH_BUILD)/bestiary 11
	bash bench/web_load.sh ./$(BENCH_BUILD)/bestiary 10 200

# The Debian package bestiary_VERSION_ARCH.deb, here: the program built with
# Debian's own compiler and linker flags (dpkg-buildflags: hardening), no
# test, then packed by CPack from every install rule. dpkg-dev works out the
# dependencies (dpkg-shlibdeps).
DEB_BUILD ?= build-deb
DEB_PACKAGES := dpkg-dev
deb: deps
	$(call install_missing,$(DEB_PACKAGES))
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	mv $(DEB_BUILD)/bestiary_*.deb .
	@ls bestiary_*.deb

# Every fuzz target built with clang, libFuzzer, ASan and UBSan, then run for
# FUZZ_SECONDS each over a copy of its corpus (kept and grown in
# $(FUZZ_BUILD)/corpus); fails on any crash, leak, sanitizer report, input
# slower than a second or memory beyond FUZZ_RSS_MB.
fuzz: deps test-build-deps
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DBESTIARY_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	bash tests/fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_RSS_MB) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
