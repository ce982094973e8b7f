// Sanitizer builds only: AddressSanitizer's defaults for the game and the test binary (ASAN_OPTIONS
// still overrides them).
//
// intercept_tls_get_addr=0: clang 14's runtime records each dynamic TLS block it sees through
// __tls_get_addr and sizes it with a guess made for glibc 2.19. On glibc 2.36 those blocks come
// from malloc, and when one starts 16 bytes past a page boundary (libLLVM's 24-byte block, made on
// llvmpipe's first shader compile, lands there in one of the 256 places its chunk size allows),
// the guess reads the allocator's chunk header as the block's start and size. The leak check at
// exit then scans from an address near zero and its tracer dies with "Tracer caught signal 11".
// Leaving the record out only takes a root away, so no leak can hide behind it, and it reports
// nothing more either: the whole suite, and DynamicTlsAtExit's heap block held only in dynamic
// TLS, stay clean.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
