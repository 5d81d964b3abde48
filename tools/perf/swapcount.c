/* Counts the frames a program shows: preloaded into it, this wraps glXSwapBuffers and writes
 * the running count to the file named by SWAPCOUNT_FILE about four times a second. Used only by
 * the performance report; the game itself knows nothing of it. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static unsigned long long frames;
static double lastWrite;

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static void (*real)(Display*, GLXDrawable);
    if (!real) real = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    ++frames;
    const double t = now();
    if (t - lastWrite > 0.25) {
        const char* path = getenv("SWAPCOUNT_FILE");
        FILE* file = path ? fopen(path, "w") : NULL;
        if (file) {
            fprintf(file, "%llu %.6f\n", frames, t);
            fclose(file);
        }
        lastWrite = t;
    }
}
