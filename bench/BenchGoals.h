#pragma once

// The goals make bench's summary holds the cases to, for the cases a file registers with goals of
// their own (one a format, say), beside the fixed ones of BenchMain.cpp; and the cases that could
// not measure what they name, which fail the run.

#include <string>

// The case's median within MostTimes its floor's, both measured in the same run.
void AddRatioGoal(const std::string& Case, const std::string& Floor, double MostTimes);

// A case that measured something else than it names (an export refused, say): the run says why
// and ends with a failure, so that no such figure passes for the work.
void ReportUnmeasured(const std::string& Case, const std::string& Why);
