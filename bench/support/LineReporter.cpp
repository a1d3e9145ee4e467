#include "bench/support/LineReporter.h"

#include <cstdio>

namespace {
// A counter's unit is the last word of its name: "..._ms" is a time,
// "..._ratio" a ratio, "..._mib" mebibytes, "..._percent" a percentage;
// anything else is a count.
const char* UnitOf(const std::string& name) {
    const auto ends = [&](const char* suffix) {
        const std::string s(suffix);
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (ends("_ms"))
        return "ms";
    if (ends("_ratio"))
        return "ratio";
    if (ends("_mib"))
        return "MiB";
    if (ends("_percent"))
        return "percent";
    return "count";
}
} // namespace

void LineReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A benchmark that failed gives no figure; its reason goes with
        // the other messages.
        if (run.error_occurred) {
            std::fprintf(stderr, "%s failed: %s\n", run.benchmark_name().c_str(),
                         run.error_message.c_str());
            continue;
        }
        // With repetitions only the median stands for the figure.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
            continue;
        std::string name = run.run_name.function_name;
        const double ms =
            run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond   ? 1.0
                                         : run.time_unit == benchmark::kMicrosecond ? 1e-3
                                         : run.time_unit == benchmark::kNanosecond  ? 1e-6
                                                                                    : 1e3);
        std::printf("%s %.3f ms\n", name.c_str(), ms);
        for (const auto& [counter, value] : run.counters)
            std::printf("%s %.3f %s\n", counter.c_str(), double(value), UnitOf(counter));
    }
    std::fflush(stdout);
}
