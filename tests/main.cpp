#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Look for leaks while the shared window and the graphics driver are still loaded: the driver
    // is unloaded during the program's exit, after which what its own data pointed to would
    // look leaked. Everything the game allocated and lost is still found here.
    __lsan_do_leak_check();
#endif
    return status;
}
