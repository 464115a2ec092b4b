# The two commands a new user needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build

.PHONY: all deps configure build run test sanitize fuzz bench package check-package samples

# Plain `make` builds the editor, ff1 and the tests.
all: build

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

# The whole test suite and the fuzz corpus under AddressSanitizer and UndefinedBehaviorSanitizer.
# A leak of our own fails it; the system libraries' known leaks are listed in tests/sanitize/.
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTESSOLVANE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD)
	QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure

# Fuzzes with libFuzzer for FUZZ_SECONDS. FUZZ_TARGET=FontFuzzer (the default) fuzzes the font
# reader and the window from the kept corpus and the samples, FUZZ_TARGET=BdfFuzzer the BDF import
# and FUZZ_TARGET=EditFuzzer sequences of edit commands, FUZZ_TARGET=SheetFuzzer PNG sheets and
# Godot's .import files, each from its kept corpus; new inputs go to build-fuzz/corpus-TARGET
# (merge them into the kept one).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGET ?= FontFuzzer
FUZZ_SEEDS_FontFuzzer = tests/fuzz/corpus samples
FUZZ_SEEDS_BdfFuzzer = tests/fuzz/bdf-corpus
FUZZ_SEEDS_EditFuzzer = tests/fuzz/edit-corpus
FUZZ_SEEDS_PsfFuzzer = tests/fuzz/psf-corpus
FUZZ_SEEDS_ExportFuzzer = samples tests/fuzz/corpus
FUZZ_SEEDS_SheetFuzzer = tests/fuzz/sheet-corpus
fuzz: deps
	scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTESSOLVANE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target $(FUZZ_TARGET)
	mkdir -p $(FUZZ_BUILD)/corpus-$(FUZZ_TARGET)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	$(FUZZ_BUILD)/tests/fuzz/$(FUZZ_TARGET) $(FUZZ_BUILD)/corpus-$(FUZZ_TARGET) \
		$(FUZZ_SEEDS_$(FUZZ_TARGET)) -max_total_time=$(FUZZ_SECONDS) -timeout=20 \
		-print_final_stats=1

# Speed against each case's floor, in an optimised build of its own; prints the ratios last.
BENCH_BUILD ?= build-bench
bench: deps
	scripts/install-deps bench
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOLVANE_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) --target tessolvane_bench BareWindow Tessolvane
	$(BENCH_BUILD)/bench/tessolvane_bench

# A Debian package of the editor and ff1, from an optimised build of its own with Debian's
# hardening flags, for /usr (so the typeface module goes into Debian's multiarch folder of
# libraries); check-package checks it with lintian and the other tools of Debian.
PACKAGE_BUILD ?= build-package
package: deps
	scripts/install-deps package
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DCMAKE_INSTALL_PREFIX=/usr \
		"-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)" \
		"-DCMAKE_MODULE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) --target Tessolvane ff1 tessolvane_typeface_module manpages changelog
	cd $(PACKAGE_BUILD) && cpack

check-package: package
	scripts/check-package

# Regenerates the sample fonts in samples/ from the system's free font faces.
samples: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/samples/MakeSampleFont "DejaVu Sans" 11 samples/DejaVuSans-11.ff1
	QT_QPA_PLATFORM=offscreen $(BUILD)/samples/MakeSampleFont "Liberation Serif" 17 samples/Serif-17.ff1
