// Log lines go to stderr, an optional log file and the innermost test capture.
#include "platform/core/Debug.h"

#include <cstdio>
#include <fstream>

namespace engine {
namespace {
// Writes each line to up to three sinks that are switched independently through the globals below;
// captures link into a stack through previous_, so guards must be destroyed in reverse order of
// creation.
std::ofstream g_logFile;
bool g_quiet = false;
Debug::Capture* g_capture = nullptr;
}  // namespace

Debug::Capture::Capture() : previous_(g_capture) { g_capture = this; }
Debug::Capture::~Capture() { g_capture = previous_; }

void Debug::Log(std::string_view line) { Write("", line); }
void Debug::LogError(std::string_view line) { Write("error: ", line); }

void Debug::SetLogFile(const std::string& path) {
    if (g_logFile.is_open()) g_logFile.close();
    if (!path.empty()) g_logFile.open(path, std::ios::app);
}

void Debug::SetQuiet(bool quiet) { g_quiet = quiet; }

void Debug::Write(std::string_view prefix, std::string_view line) {
    if (!g_quiet) {
        // The explicit lengths are needed because a string_view need not end in a null.
        std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()), line.data());
    }
    if (g_logFile.is_open()) {
        g_logFile << prefix << line << '\n';
        // Flushed after each line, so lines already logged are not left in the stream's buffer if
        // the process dies.
        g_logFile.flush();
    }
    if (g_capture) {
        g_capture->text_.append(prefix).append(line).push_back('\n');
    }
}

}  // namespace engine
