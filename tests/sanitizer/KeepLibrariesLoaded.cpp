// Sanitizer builds only: libraries that SDL and the GL loader open at run time (Mesa's drivers,
// LLVM) are closed again before the leak check runs, and their leaks would then come from an
// unknown module that no suppression can name. Keeping every library loaded until exit lets the
// suppressions file name the system library a leak belongs to.
#include <dlfcn.h>

extern "C" int dlclose(void*) { return 0; }
