// Runs every benchmark with repetitions, then prints each case's median beside its floor's, with
// the ratio and the goal, measured in the same run; then every other case with its goal, and any
// case measured without one. A case that could not measure what it names fails the run.

#include "bench/BenchGoals.h"
#include "font/FontReader.h"
#include "platform/Application.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct TFixedGoal {
    const char* Case;
    const char* Floor;
    double MostTimes;
};

const TFixedGoal FixedGoals[] = {
    {"LoadFont/Sample", "Floor/ReadFile/Sample", 3},
    {"LoadFont/Heaviest", "Floor/FillBuffer/Heaviest", 3},
    // A start of ff1 as a shell runs it, against cat of the same file, each timed by the clock.
    {"Ff1Info/Sample/real_time", "Floor/Cat/Sample/real_time", 2},
    {"OverviewPaint/Sample", "Floor/FillOverview", 2},
    {"OverviewPaint/Heaviest", "Floor/FillDrawnPixels/Heaviest", 4},
    {"EditorPaint/8x12", "Floor/FillEditor", 2},
    {"EditorPaint/100x12", "Floor/FillEditor", 2},
    {"EditorClick/8x12", "Floor/FillBothBoxes", 3},
    {"SaveFont/Heaviest", "Floor/WriteAndFlush/Heaviest", 2},
    {"EditorStrokeMove/100x100", "Floor/ClickWithWholeRepaints/100x100", 1},
    // Keeping the recovery file leaves a stroke's cost as it was, within noise.
    {"EditorStrokeMove/100x100/KeepingRecovery/min_time:2.500", "EditorStrokeMove/100x100", 1.1},
    {"GlyphWindowKeyEdit/8x12", "EditorClickWithGlyphWindow/8x12", 1},
    // On the largest glyph: the freehand stroke as on the 100 x 100 glyph, and each tool within
    // what the stroke costs there, a shape's move within a move of the stroke, a whole use or a
    // fill within a whole stroke over the glyph.
    {"EditorStrokeMove/255x254", "Floor/ClickWithWholeRepaints/255x254", 1},
    {"ToolMove/Line/255x254", "EditorStrokeMove/255x254", 1},
    {"ToolMove/Rectangle/255x254", "EditorStrokeMove/255x254", 1},
    {"ToolMove/FilledRectangle/255x254", "EditorStrokeMove/255x254", 1},
    {"ToolUse/Line/255x254", "ToolUse/Freehand/255x254", 1},
    {"ToolUse/Rectangle/255x254", "ToolUse/Freehand/255x254", 1},
    {"ToolUse/FilledRectangle/255x254", "ToolUse/Freehand/255x254", 1},
    {"ToolFill/255x254", "ToolUse/Freehand/255x254", 1},
    {"SelectionMove/64x64/255x254", "EditorClick/255x254", 2},
    {"SelectionMove/64x64Solid/255x254", "EditorClick/255x254", 2},
    {"GlyphWindowPaint/Heaviest", "Floor/FillGridCells/Heaviest", 2},
    {"FontTablePaint/Sample/Zoom8", "Floor/FillTableCells/Sample/Zoom8", 2},
    {"DevicePreviewRepaint/400x300", "Floor/FillScreenPixels/400x300", 2},
    // The design check window's update after a pixel edit, within a click in the glyph editor.
    {"DesignCheckUpdate/8x12", "EditorClick/8x12", 1},
    {"DesignCheckUpdate/StrayInTheSample", "EditorClick/8x12", 1},
};

// Cases whose time is printed as it is, against no floor.
const char* const Timed[] = {"NewFontFromTypeface/DejaVuSans14", "SheetDecode/4096x4096/Exported",
                             "SheetDecode/4096x4096/Drawn"};

// Figures a benchmark reports as a counter, against the most they may be.
struct TMeasureGoal {
    const char* Case;
    const char* Counter;
    const char* Unit;
    // Multiplies the raw counter before it is compared, so Most is in Unit and not in the
    // counter's own unit. With 1/1024, a counter of 524,288 bytes becomes 512 KiB, within a Most
    // of 1024.
    double Scale;
    double Most;
};

const TMeasureGoal MeasureGoals[] = {
    {"History/TenThousandToggles", "HistoryBytes", "KiB", 1.0 / 1024, 1024},
    {"History/TenThousandToggles", "HeapBytes", "KiB", 1.0 / 1024, 1024},
    {"BatchFlip/128x255x255", "step_bytes_beyond_replaced", "KiB", 1.0 / 1024, 1024},
};

// Cases whose median time has a most it may take, in milliseconds.
struct TTimeGoal {
    const char* Case;
    double MostMilliseconds;
};

const TTimeGoal TimeGoals[] = {
    {"BatchFlip/128x255x255", 50},
    {"RecoveryWrite/Heaviest", 50},
    // The picture exports, which have no floor of their own here yet.
    {"Export/sheet/Heaviest", 50},
    {"Export/godot/Heaviest", 50},
    {"Export/love/Heaviest", 50},
    {"SheetImport/4096x4096/Exported", 100},
    {"SheetImport/4096x4096/Drawn", 100},
    // A window made on first use shows without a delay one would see.
    {"GlyphWindowOpen/Heaviest", 50},
    {"FirstUse/FontTable", 50},
    {"FirstUse/TextPreview", 50},
    {"FirstUse/DevicePreview", 50},
    {"FirstUse/Export", 50},
    {"FirstUse/ImportGlyphs", 50},
    {"FirstUse/TypefaceList", 50},
    // Each effect over every slot of the heaviest font it takes, and its dialog's preview as an
    // option changes, within a frame.
    {"Effect/Embolden/HeaviestTaken:128x254x255", 50},
    {"Effect/EmboldenKeepingWidths/Heaviest:128x255x255", 50},
    {"Effect/Outline/HeaviestTaken:128x253x252", 50},
    {"Effect/Shadow1,1/HeaviestTaken:128x254x253", 50},
    {"Effect/Shadow8,8/HeaviestTaken:128x247x246", 50},
    {"Effect/Soften/Heaviest:128x255x255", 50},
    {"Effect/OneBit/Heaviest:128x255x255", 50},
    {"Effect/TabularDigits/Heaviest:128x255x255", 50},
    {"EffectsPreview/SoftenAndOneBit/Heaviest:128x255x255", 16},
    {"EffectsPreview/EmboldenAndOutline/HeaviestTaken:128x253x252", 16},
    {"EffectsPreview/EmboldenAndOutline/Sample", 16},
    // ff1 lint of the heaviest font, with no target and for each kind of target.
    {"Lint/Heaviest", 50},
    {"Lint/gfx/Heaviest", 50},
    {"Lint/psf/Heaviest", 50},
    {"Lint/otb-bits-1/Heaviest", 50},
    {"Lint/oled-white/Heaviest", 50},
};

struct TGoal {
    std::string Case;
    std::string Floor;
    double MostTimes;
};

// The goals of the cases that files register with goals of their own.
std::vector<TGoal>& AddedGoals() {
    static std::vector<TGoal> Goals;
    return Goals;
}

std::map<std::string, std::string>& Unmeasured() {
    static std::map<std::string, std::string> Cases;
    return Cases;
}

std::vector<TGoal> RatioGoals() {
    std::vector<TGoal> Goals;
    for (const TFixedGoal& Goal : FixedGoals)
        Goals.push_back({Goal.Case, Goal.Floor, Goal.MostTimes});
    Goals.insert(Goals.end(), AddedGoals().begin(), AddedGoals().end());
    return Goals;
}

// Keeps the median of every benchmark in milliseconds, and of its counters, as the console shows
// them, and the cases that failed.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& Result : Runs) {
            if (Result.error_occurred)
                Failed[Result.run_name.str()] = Result.error_message;
            if (Result.aggregate_name == "median") {
                Medians[Result.run_name.str()] = Result.GetAdjustedRealTime() * 1e3 /
                                                 benchmark::GetTimeUnitMultiplier(Result.time_unit);
                for (const auto& [Name, Counter] : Result.counters)
                    Counters[Result.run_name.str() + "." + Name] = Counter.value;
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    std::map<std::string, double> Medians;
    std::map<std::string, double> Counters;
    std::map<std::string, std::string> Failed;
};

int WidestOf(const std::vector<TGoal>& Goals, std::string TGoal::*Field) {
    std::size_t Widest = 4;
    for (const TGoal& Goal : Goals)
        Widest = std::max(Widest, (Goal.*Field).size());
    return static_cast<int>(Widest);
}

void PrintRatios(const std::map<std::string, double>& Medians) {
    const std::vector<TGoal> Goals = RatioGoals();
    const int CaseWidth = WidestOf(Goals, &TGoal::Case);
    const int FloorWidth = WidestOf(Goals, &TGoal::Floor);
    std::printf("\n%-*s %12s  %-*s %12s %8s %6s %6s\n", CaseWidth, "case", "median", FloorWidth,
                "floor", "median", "ratio", "goal", "");
    for (const TGoal& Goal : Goals) {
        const auto Case = Medians.find(Goal.Case);
        const auto Floor = Medians.find(Goal.Floor);
        if (Case == Medians.end() || Floor == Medians.end())
            continue;
        const double Ratio = Case->second / Floor->second;
        const bool Met = Ratio <= Goal.MostTimes;
        std::printf("%-*s %9.4g ms  %-*s %9.4g ms %7.2fx %5.1fx %6s\n", CaseWidth,
                    Goal.Case.c_str(), Case->second, FloorWidth, Goal.Floor.c_str(), Floor->second,
                    Ratio, Goal.MostTimes, Met ? "met" : "MISSED");
    }
}

void PrintTimes(const std::map<std::string, double>& Medians) {
    std::printf("\n%-32s %12s\n", "case", "median");
    for (const char* Case : Timed)
        if (const auto Found = Medians.find(Case); Found != Medians.end())
            std::printf("%-32s %9.2f ms\n", Case, Found->second);
}

void PrintTimeGoals(const std::map<std::string, double>& Medians) {
    std::printf("\n%-60s %12s %12s %6s\n", "case", "median", "at most", "");
    for (const TTimeGoal& Goal : TimeGoals)
        if (const auto Found = Medians.find(Goal.Case); Found != Medians.end())
            std::printf("%-60s %9.2f ms %9.1f ms %6s\n", Goal.Case, Found->second,
                        Goal.MostMilliseconds,
                        Found->second <= Goal.MostMilliseconds ? "met" : "MISSED");
}

void PrintMeasures(const std::map<std::string, double>& Counters) {
    std::printf("\n%-32s %-14s %12s %12s %6s\n", "case", "measure", "value", "at most", "");
    for (const TMeasureGoal& Goal : MeasureGoals) {
        const auto Found = Counters.find(std::string(Goal.Case) + "." + Goal.Counter);
        if (Found == Counters.end())
            continue;
        const double Value = Found->second * Goal.Scale;
        std::printf("%-32s %-14s %8.1f %-3s %8.1f %-3s %6s\n", Goal.Case, Goal.Counter, Value,
                    Goal.Unit, Goal.Most, Goal.Unit, Value <= Goal.Most ? "met" : "MISSED");
    }
}

// Whether a goal names the case, as the case itself or as a floor.
bool HasGoal(const std::string& Case) {
    for (const TGoal& Goal : RatioGoals())
        if (Goal.Case == Case || Goal.Floor == Case)
            return true;
    for (const TTimeGoal& Goal : TimeGoals)
        if (Case == Goal.Case)
            return true;
    for (const TMeasureGoal& Goal : MeasureGoals)
        if (Case == Goal.Case)
            return true;
    for (const char* Timed : Timed)
        if (Case == Timed)
            return true;
    return false;
}

void PrintWithoutGoal(const std::map<std::string, double>& Medians) {
    bool Any = false;
    for (const auto& [Case, Median] : Medians)
        if (!HasGoal(Case)) {
            if (!Any)
                std::printf("\nMEASURED WITHOUT A GOAL\n");
            Any = true;
            std::printf("%-60s %9.4g ms\n", Case.c_str(), Median);
        }
}

// The cases that measured nothing, or something else than they name; true when there were any.
bool PrintFailures(const std::map<std::string, std::string>& Failed) {
    std::map<std::string, std::string> Cases = Failed;
    Cases.insert(Unmeasured().begin(), Unmeasured().end());
    if (!Cases.empty())
        std::printf("\nNOT MEASURED (the run fails)\n");
    for (const auto& [Case, Why] : Cases)
        std::printf("%s: %s\n", Case.c_str(), Why.c_str());
    return !Cases.empty();
}

} // namespace

void AddRatioGoal(const std::string& Case, const std::string& Floor, double MostTimes) {
    AddedGoals().push_back({Case, Floor, MostTimes});
}

void ReportUnmeasured(const std::string& Case, const std::string& Why) {
    Unmeasured()[Case] = Why;
}

int main(int ArgumentCount, char** Arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<char*> Options(Arguments, Arguments + ArgumentCount);
    std::string Repetitions = "--benchmark_repetitions=9";
    std::string AggregatesOnly = "--benchmark_report_aggregates_only=true";
    Options.push_back(Repetitions.data());
    Options.push_back(AggregatesOnly.data());
    int OptionCount = static_cast<int>(Options.size());
    TApplication Program(OptionCount, Options.data());
    Application->Initialize();
    benchmark::Initialize(&OptionCount, Options.data());
    TMedianReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    PrintRatios(Reporter.Medians);
    PrintMeasures(Reporter.Counters);
    PrintTimeGoals(Reporter.Medians);
    PrintTimes(Reporter.Medians);
    PrintWithoutGoal(Reporter.Medians);
    return PrintFailures(Reporter.Failed) ? 1 : 0;
}
