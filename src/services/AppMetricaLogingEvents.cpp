// Each event is reported, then the buffer is sent at once.
#include "services/AppMetricaLogingEvents.h"

#include "services/AnalyticsEventLog.h"

namespace Varnel::Dorvalo::Services {
namespace {
// Builds the JSON parameters of the mode and level events and passes them to one shared helper.
// The report must come before the send, or the new event would be left out of that send.
void Send(const char* name, nlohmann::json parameters) {
    AnalyticsEventLog::Main().ReportEvent(name, std::move(parameters));
    AnalyticsEventLog::Main().SendEventsBuffer();
}
}  // namespace

void AppMetricaLogingEvents::SendOnlineGame(bool gamemode) {
    Send("Game Mode", {{"Game Mode", gamemode ? "online" : "offline"}});
}

void AppMetricaLogingEvents::SendLevelStart(int levelNumber) { Send("Level Start", {{"LevelNumber", levelNumber}}); }

void AppMetricaLogingEvents::SendLevelEnd(int levelNumber, bool win) {
    // Each inner pair starts with a string, so the JSON library builds an object, not an array:
    // losing level 3 gives LevelNumber 3 and result "lose".
    Send("Level Finish", {{"LevelNumber", levelNumber}, {"result", win ? "win" : "lose"}});
}

}  // namespace Varnel::Dorvalo::Services
