#pragma once

#include <benchmark/benchmark.h>

// Prints one line per figure, "name value unit": the median time of each
// benchmark in milliseconds, and each user counter under its own name.
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
};
