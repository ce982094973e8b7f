// An environment variable changed for one scope and put back as it was (set or unset) after it.
#pragma once
#include <stdlib.h>

#include <optional>
#include <string>

class ScopedEnv {
public:
    // Remembers the variable; Set changes it until the guard goes.
    explicit ScopedEnv(std::string name) : name_(std::move(name)) {
        if (const char* current = getenv(name_.c_str())) previous_ = current;
    }
    ScopedEnv(std::string name, const char* value) : ScopedEnv(std::move(name)) { Set(value); }
    ~ScopedEnv() { Set(previous_ ? previous_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Null unsets the variable.
    void Set(const char* value) const {
        if (value)
            setenv(name_.c_str(), value, 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> previous_;
};
