// Sanitizer builds only: a library with 24 bytes of dynamic TLS, like libLLVM's, loaded by
// DynamicTlsAtExit. Its heap block is reachable only through that TLS.
#include <cstdlib>

namespace {
thread_local void* slot[3];
}

extern "C" void* TouchSlot() {
    slot[1] = std::malloc(100);
    return &slot[0];
}
