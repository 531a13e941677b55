#include "platform/media/MediaBackend.h"
#include "support/ThreadSanitizerHints.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
/// The runtime follows each thread's dynamic thread-local blocks by watching the C library hand
/// them out. For some system library it notes a block at a bogus address near zero, and its leak
/// check at exit now and then crashes reading it. Unwatched, those blocks are still found, as heap
/// that the thread's own thread-local pointers lead to.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// What system libraries keep until exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpulse\nleak:libglib-2.0\nleak:libdbus-1\nleak:libsrt\n";
}

/// Keeps the graphics driver loaded, or what its globals point to would count as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    // The environment is settled before any thread starts.
    orbicard::selectMediaBackend();
    passSanitizerOptionsOn();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
