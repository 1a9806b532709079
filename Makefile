# The two commands: "make run" and "make test". Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: all setup build run test bench fuzz clean
all: build

setup:
	@scripts/setup

build: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

test: build
	@scripts/test

run: build
	@scripts/run

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/bench

fuzz: setup
	@JOBS=$(JOBS) scripts/fuzz

clean:
	rm -rf build
