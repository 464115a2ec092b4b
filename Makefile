# The two commands a new user needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build

.PHONY: deps configure build run test samples

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/Tessolvane

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure

# Regenerates the sample fonts in samples/ from the system's free font faces.
samples: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/samples/MakeSampleFont "DejaVu Sans" 11 samples/DejaVuSans-11.ff1
	QT_QPA_PLATFORM=offscreen $(BUILD)/samples/MakeSampleFont "Liberation Serif" 17 samples/LiberationSerif-17.ff1
