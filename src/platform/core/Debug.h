// Plain log lines: stderr and the log file. Tests can capture them.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Debug {
public:
    static void Log(std::string_view line);
    static void LogError(std::string_view line);

    // Also append every line to this file (created if absent); empty path stops file logging.
    static void SetLogFile(const std::string& path);
    // Silences stderr (the file and the capture still receive lines).
    static void SetQuiet(bool quiet);

    // Captures lines for tests; the capture is removed when the guard is destroyed.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::string& Text() const { return text_; }
        bool Contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }
        void Clear() { text_.clear(); }

    private:
        friend class Debug;
        std::string text_;
        Capture* previous_;
    };

private:
    static void Write(std::string_view prefix, std::string_view line);
};

}  // namespace engine
