// What the sanitizers need in order to report our faults and no others. ASAN_OPTIONS and its kin still override this.
#include <cstdarg>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

// GCC 12 misjudges the bounds of some thread-local blocks, and now and then its leak check crashes on one.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0:detect_stack_use_after_return=1";
}

// A few bytes that the sound client and the OpenGL driver allocate for themselves. We call neither directly.
const char* __lsan_default_suppressions()
{
    return "leak:pa_xmalloc\nleak:_dri.so\n";
}

// A leak in a library that has been unloaded could not be told from one of ours.
int dlclose(void*) noexcept
{
    return 0;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Qt and FFmpeg are not instrumented, so their own locking is invisible.
const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}

#ifdef __SANITIZE_THREAD__
// QProcess starts its children with clone(), which GCC 12's ThreadSanitizer does not survive.
int clone(int (*function)(void*), void*, int flags, void* argument, ...) noexcept
{
    const pid_t child = fork();
    if (child == 0)
        _exit(function(argument));
    if (child > 0 && (flags & CLONE_PIDFD)) {
        va_list rest;
        va_start(rest, argument);
        *va_arg(rest, int*) = int(syscall(SYS_pidfd_open, child, 0));
        va_end(rest);
    }
    return child;
}
#endif
}
