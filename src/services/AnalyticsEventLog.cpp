// Analytics events as JSON lines beside the preference store.
#include "services/AnalyticsEventLog.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Varnel::Dorvalo::Services {

AnalyticsEventLog& AnalyticsEventLog::Main() {
    // Built on the first call and shared by every later one, so events reported from different
    // places gather in one buffer.
    static AnalyticsEventLog log;
    return log;
}

std::string AnalyticsEventLog::FilePath() {
    const std::string prefs = engine::PlayerPrefs::FilePath();
    if (prefs.empty()) return "";
    return (std::filesystem::path(prefs).parent_path() / FileName).string();
}

void AnalyticsEventLog::ReportEvent(const std::string& name, nlohmann::json parameters) {
    nlohmann::json line{{"event", name}, {"params", std::move(parameters)}};
    // The event is turned to text at once. Without an indent, dump writes a single line and
    // escapes line breaks inside strings, so one event stays one line.
    buffered_.push_back(line.dump());
}

bool AnalyticsEventLog::SendEventsBuffer() {
    const std::string path = FilePath();
    if (path.empty()) {
        // With nowhere to write, waiting events are dropped so the buffer cannot grow, and true
        // tells the caller there is nothing to retry.
        buffered_.clear();
        return true;
    }
    std::ofstream out(path, std::ios::app);
    for (const std::string& line : buffered_) out << line << '\n';
    // Flushing before the check matters: a failed write may otherwise show only when the stream
    // closes, after the buffer was emptied.
    out.flush();
    if (!out) {
        engine::Debug::LogError("Analytics: cannot write " + path + "; " + std::to_string(buffered_.size()) +
                                " events kept for the next send");
        return false;
    }
    buffered_.clear();
    return true;
}

}  // namespace Varnel::Dorvalo::Services
