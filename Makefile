# Set-up, build and test in one step each; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ libgtest-dev libncurses-dev tmux

.PHONY: run test build configure deps clean

run: build
	./$(BUILD)/bestiary

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Installs the Debian packages that are missing (needs root, as on a fresh machine).
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

clean:
	rm -rf $(BUILD)
