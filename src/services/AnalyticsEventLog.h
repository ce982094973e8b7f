// The local analytics sink: named events with parameters, buffered and appended as JSON lines
// ({"event": ..., "params": {...}}) to analytics.jsonl in the data directory when sent.
// Without a data directory (the preference store in memory) events are dropped.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Varnel::Dorvalo::Services {

class AnalyticsEventLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void ReportEvent(const std::string& name, nlohmann::json parameters);
    // Appends the buffered events to the log; false (with a log line) if the file cannot be written.
    bool SendEventsBuffer();
    // The log file in use, "" when there is no data directory.
    static std::string FilePath();

    static AnalyticsEventLog& Main();

private:
    std::vector<std::string> buffered_;
};

}  // namespace Varnel::Dorvalo::Services
