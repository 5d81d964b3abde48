#include <gtest/gtest.h>

// g++ says it builds with AddressSanitizer one way, clang another.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(KORVANE_ADDRESS_SANITIZER)
#define KORVANE_ADDRESS_SANITIZER 1
#endif

#if defined(KORVANE_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
#if defined(KORVANE_ADDRESS_SANITIZER)
    // Look for leaks while the shared window and the graphics driver are still loaded: the driver
    // is unloaded during the program's exit, after which what its own data pointed to would
    // look leaked. Everything the game allocated and lost is still found here.
    __lsan_do_leak_check();
#endif
    return status;
}
