# Set-up commands: `make run` and `make test` work on a fresh machine. `make test` ends with the
# automatic-play runs (the test tool's and the app's own soak) and a short run of the fuzzing harnesses in <build folder>-fuzz (Tests/Fuzz/README.md).
# CI builds in folders of its own, so its flags (-Werror) never mix with a local build's.
BUILD_DIR ?= $(if $(CI),build-ci,build)
JOBS ?= $(shell nproc)
# ctest runs half as many tests again as there are CPUs: a test process spends part of its time waiting
# (its workers' loads, its files, its start and exit): eight at a time on eight CPUs left a tenth of them idle.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 3 / 2 )))
CMAKE_FLAGS ?= $(if $(CI),-DMYPROJECT_WERROR=ON,)
# The automatic-play run after ctest (Tests/AutoPlay/README.md): every shipped work once, then random
# plays until this many seconds. A seed drawn afresh each run, so the random plays reach other missions
# over time; CI keeps the commit's seed, so its run is the same on every machine.
AUTOPLAY_SECONDS ?= 120
# Drawn once (:=), so the line that names it and the run use the same.
ifeq ($(origin AUTOPLAY_SEED),undefined)
AUTOPLAY_SEED := $(if $(CI),,$(shell od -An -N4 -tu4 /dev/urandom | tr -d ' '))
endif
# The run's seed, printed first: the automatic play's, or the commit's as the play programs take it when
# none is given. The variety check draws the missions it plays besides the first from it (Tests/Work/TaskVarietyTest.cpp).
RUN_SEED := $(or $(AUTOPLAY_SEED),$(shell printf '%d' 0x$$(git rev-parse --short=8 HEAD 2>/dev/null || echo 1)))
# The app's own automatic-play run after it, a short soak on a fresh data folder (scripts/aging.sh): a
# crash, a logged error or a stall fails it. Same seed as the run above; bench/aging-long.sh is the long one.
# Twice its stall limit (half a run's length, at least 45 s), so a stall shows before the time limit.
# It plays at a child's pace (under half a CPU), so it runs beside the random input, which leaves two of
# the eight CPUs free; its lines follow the random input's, and either failing fails the step.
AGING_MINUTES ?= 1.5
# The tests' scratch folders (each process's data folder, its copy of the resources, its stores) go to
# the machine's memory folder where there is one: on the disk, the stores' syncs and the removals of
# the copies waited on it for half of a typical work test's time.
TEST_TMPDIR ?= $(if $(wildcard /dev/shm/.),/dev/shm,$(or $(TMPDIR),/tmp))
# ctest starts the tests that took longest last time first, so no long test is left for the end. Its
# record of the last run is kept beside the compiler cache, so a fresh clone's first run has it too.
TEST_COSTS ?= $(or $(CCACHE_DIR),$(HOME)/.cache)/myproject-ctest-costs.txt
COSTS_HERE = $(BUILD_DIR)/Testing/Temporary/CTestCostData.txt

comma := ,

.PHONY: deps configure build run test bench clean content

PHASE = bash scripts/phase.sh
# The same from inside the build folder.
PHASE_HERE = bash $(CURDIR)/scripts/phase.sh

deps:
	@$(PHASE) deps bash scripts/install-deps.sh

configure: deps
	@$(PHASE) configure cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	@$(PHASE) build cmake --build $(BUILD_DIR) -j $(JOBS)

# The content tool, then the generators (scripts/generate.py): every row, template, mission and voice row
# they write. FAMILY=<folder under scripts/> runs that family's generators only ("Adding a work" in
# CONTRIBUTING.md); check with scripts/check-generated.py.
content: configure
	@$(PHASE) content-tool cmake --build $(BUILD_DIR) -j $(JOBS) --target master_content_build
	@$(PHASE) content python3 scripts/generate.py --content-build $(BUILD_DIR)/master_content_build $(FAMILY)

# The app a family gets has no debug tools; DEBUG=1 runs the developer's, with them (F12, --debug-menu).
# Only the app and what it reads (its resource links, pictures and bundles, which it depends on) are built:
# the test programs are `make test`'s.
APP = $(if $(filter-out 0,$(DEBUG)),myproject-dev,myproject)
run: configure
	@$(PHASE) build-app cmake --build $(BUILD_DIR) -j $(JOBS) --target $(APP)
	@bash scripts/run-app.sh $(BUILD_DIR)/$(APP) $(ARGS)

test: build
	@echo "make test: seed $(RUN_SEED) (the variety check's drawn missions$(if $(AUTOPLAY_SEED),$(comma) the automatic play and the soak,; the automatic play and the soak take the commit's))"
	@mkdir -p $(dir $(COSTS_HERE)) && if [ ! -f $(COSTS_HERE) ] && [ -f "$(TEST_COSTS)" ]; then cp "$(TEST_COSTS)" $(COSTS_HERE); fi
	@cd $(BUILD_DIR) && rc=0 && TMPDIR=$(TEST_TMPDIR) MYPROJECT_RUN_SEED=$(RUN_SEED) SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(PHASE_HERE) ctest ctest --output-on-failure -j $(TEST_JOBS) || rc=$$?; \
		mkdir -p "$(dir $(TEST_COSTS))" && cp Testing/Temporary/CTestCostData.txt "$(TEST_COSTS)" 2>/dev/null; exit $$rc
	@TMPDIR=$(TEST_TMPDIR) JOBS=$(JOBS) BUILD_DIR=$(BUILD_DIR) $(PHASE) autoplay bash scripts/autoplay.sh $(AUTOPLAY_SECONDS) $(AUTOPLAY_SEED)
	@soak=$$(mktemp); TMPDIR=$(TEST_TMPDIR) BUILD_DIR=$(BUILD_DIR) $(PHASE) aging bash scripts/aging.sh $(AGING_MINUTES) $(AUTOPLAY_SEED) >$$soak 2>&1 & pid=$$!; \
		rc=0; (cd $(BUILD_DIR) && TMPDIR=$(TEST_TMPDIR) SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(PHASE_HERE) monkey ./myproject-monkey --seed 1 --time-limit 150 --jobs $(JOBS)) || rc=$$?; \
		wait $$pid || rc=$$?; cat $$soak; rm -f $$soak; exit $$rc
	@JOBS=$(JOBS) NORMAL_BUILD_DIR=$(BUILD_DIR) FUZZ_BUILD_DIR=$(BUILD_DIR)-fuzz $(if $(CI),MYPROJECT_WERROR=1) $(PHASE) fuzz bash scripts/fuzz.sh 3

# Every benchmark row, then the loads, lookups and work rows again with twice the shipped master rows,
# then each row beside its target (bench/report.py). Without a display the window rows get an X server of
# their own, with a screen that holds a 1920x1080 window.
BENCH_X = $(if $(DISPLAY),,$(if $(shell command -v xvfb-run),xvfb-run -a -s "-screen 0 2048x1280x24 +extension GLX"))
BENCH_OUT = --benchmark_out_format=json --benchmark_out=bench
bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target bench_programs
	@rc=0; cd $(BUILD_DIR) && { $(BENCH_X) ./myproject_bench $(BENCH_OUT)-1x.json || rc=$$?; \
		echo "With twice the shipped master rows:"; \
		MYPROJECT_BENCH_ROWS=2 ./myproject_bench --benchmark_filter='Load|Lookup|Work' $(BENCH_OUT)-2x.json || rc=$$?; \
		echo; python3 $(CURDIR)/bench/report.py 1x=bench-1x.json 2x=bench-2x.json; exit $$rc; }

clean:
	@rm -rf $(BUILD_DIR)
