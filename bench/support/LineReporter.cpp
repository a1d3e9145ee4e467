#include "bench/support/LineReporter.h"

#include <cstdio>

void LineReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With repetitions only the median stands for the figure.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
            continue;
        std::string name = run.run_name.function_name;
        const double ms = run.GetAdjustedRealTime() *
                          (run.time_unit == benchmark::kMillisecond   ? 1.0
                           : run.time_unit == benchmark::kMicrosecond ? 1e-3
                           : run.time_unit == benchmark::kNanosecond  ? 1e-6
                                                                      : 1e3);
        std::printf("%s %.3f ms\n", name.c_str(), ms);
        for (const auto& [counter, value] : run.counters)
            std::printf("%s %.3f %s\n", counter.c_str(), double(value), "count");
    }
    std::fflush(stdout);
}
