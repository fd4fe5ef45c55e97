# Set-up, build and test in one step each; see README.md.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
PACKAGES := cmake g++ pkg-config libgtest-dev libncurses-dev nlohmann-json3-dev tmux libbenchmark-dev libcpp-httplib-dev
# Only the tests need these: a browser prints the HTML sheets to PDF, poppler reads the PDF;
# GNU time measures peak memory; LibreOffice Calc saves set files as a spreadsheet user would;
# python3-jsonschema validates the JSON outputs, cmark-gfm renders the Markdown,
# python3-yaml reads the Markdown notes' front matter.
TEST_PACKAGES := chromium poppler-utils time libreoffice-calc-nogui python3-jsonschema cmark-gfm python3-yaml
# The completion scripts are tried in each shell (bash with Debian's
# bash-completion loader, zsh, fish); lintian checks the Debian package.
TEST_PACKAGES += bash-completion zsh fish lintian
# Node.js runs the browser driver of the web pages' test (playwright-core, which
# the test installs from the npm registry at the version its lock file pins).
# Taken from Debian only where no node is on the PATH: a machine may carry its
# own build, whose npm Debian's package would clash with.
NODE_PACKAGES := nodejs npm
# Only make bench needs this: wrk puts the web server under load from many
# connections at once, with a script to vary the addresses.
BENCH_PACKAGES := wrk

.PHONY: run test test-asan build configure deps test-deps bench install deb clean

# Builds the program alone (no test is compiled), then starts it.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target bestiary
	./$(BUILD)/bestiary

# The normal build's tests, then the same tests built with AddressSanitizer
# and UndefinedBehaviorSanitizer (any report fails its test). The end-to-end
# tests drive the real binary and run in the normal build only.
test: build test-deps
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBESTIARY_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^e2e\.'

# The program and every test.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The binary to $(PREFIX)/bin, the manual page to $(PREFIX)/share/man/man1, the
# shell completions and the documents under $(PREFIX)/share, under $(DESTDIR)
# when staging a package; builds the program (and with it the completions) alone, no test.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target bestiary completions
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Installs the Debian packages that are missing (needs root, as on a fresh machine).
install_missing = @missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

deps:
	$(call install_missing,$(PACKAGES))

test-deps:
	$(call install_missing,$(TEST_PACKAGES))
	@command -v node >/dev/null && command -v npm >/dev/null || { \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(NODE_PACKAGES); }

# Optimised build; the in-process benchmarks, start-up through a pty, the
# command line's batch runs against a bare start (bestiary --version), then
# bestiary serve under 200 concurrent clients for 10 s.
bench: deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBESTIARY_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bestiary bestiary_bench start_to_menu
	./$(BENCH_BUILD)/bestiary_bench
	./$(BENCH_BUILD)/start_to_menu ./$(BENCH_BUILD)/bestiary 50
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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(DEB_BUILD)
