// A linked GLSL program and its uniform locations looked up by name once.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the driver's log in `error` when a stage fails to compile or the link fails.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    uint32_t id() const { return id_; }
    // Lets go of the program without deleting it, when the context that held it is gone.
    void Abandon() { id_ = 0; }
    int Uniform(const char* name) const;

private:
    uint32_t id_ = 0;
};

}  // namespace engine
