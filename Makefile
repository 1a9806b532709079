# The two commands: "make run" and "make test". Both install what is missing
# first; "make run" builds what it starts, "make test" (and "make build") all.
JOBS ?= $(shell nproc)

.PHONY: all setup configure build build-run run test bench fuzz clean
all: build

setup:
	@scripts/setup

configure: setup
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

test: build
	@scripts/test

build-run: configure
	@cmake --build --preset dev -j $(JOBS) --target run_programs

run: build-run
	@scripts/run

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/bench

fuzz: setup
	@JOBS=$(JOBS) scripts/fuzz

clean:
	rm -rf build
