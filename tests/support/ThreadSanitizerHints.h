#pragma once

// The system's Qt and C++ libraries are built without the thread sanitizer, which therefore cannot
// see the locks and reference counts inside them. Included once, by the tests' main.

#ifdef __SANITIZE_THREAD__

#include <QFutureInterface>
#include <QScopeGuard>
#include <QThreadPool>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

/// Qt's and OpenCV's own thread pools would be reported for what they copy and free, and starting a
/// process forks while other threads run.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1:die_after_fork=0";
}

/// Programs that the tests start, such as the demo service, are built with the sanitizer too but
/// have no such defaults of their own; they get the same options through the environment.
inline void passSanitizerOptionsOn()
{
    QByteArray options = __tsan_default_options();
    if (const QByteArray given = qgetenv("TSAN_OPTIONS"); !given.isEmpty())
        options += ':' + given;
    qputenv("TSAN_OPTIONS", options);
}

/// Freeing the shared state of a future, a text or an exception, after a count that is kept out of
/// sight.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\n"
           "race:QFuture<*>::~QFuture\n"
           "race:QPromise<*>::~QPromise\n"
           "race:QArrayData::deref\n"
           "race:exception_ptr::_M_release\n";
}

inline void callQtsOwn(const char* symbol, QFutureInterfaceBase* future)
{
    reinterpret_cast<void (*)(QFutureInterfaceBase*)>(dlsym(RTLD_NEXT, symbol))(future);
}

// These two take the place of Qt's, to tell the sanitizer that whatever happened before a future
// finished is visible to whoever has waited for that same future.

void QFutureInterfaceBase::reportFinished()
{
    __tsan_release(&mutex());
    callQtsOwn("_ZN20QFutureInterfaceBase14reportFinishedEv", this);
}

void QFutureInterfaceBase::waitForFinished()
{
    const auto alsoWhenItThrows = qScopeGuard([this] { __tsan_acquire(&mutex()); });
    callQtsOwn("_ZN20QFutureInterfaceBase15waitForFinishedEv", this);
}

// Likewise, whatever happened before work was handed to a thread pool is visible to that work. This
// takes the place of Qt's own entry for runnables, which is also how an asynchronous continuation
// of a future, or a task of Qt Concurrent, reaches the pool. The pool is handed a wrapper, which
// `tryTake` would not find; neither the app nor the Qt libraries that it links take work back.
void QThreadPool::start(QRunnable* work, int priority)
{
    struct Handover : QRunnable {
        explicit Handover(QRunnable* work) : work(work), ownsWork(work->autoDelete()) {}
        ~Handover() override
        {
            if (ownsWork)
                delete work;
        }
        void run() override
        {
            __tsan_acquire(this);
            work->run();
        }
        QRunnable* work;
        bool ownsWork;
    };
    auto* handover = new Handover(work);
    __tsan_release(handover);
    using Start = void (*)(QThreadPool*, QRunnable*, int);
    reinterpret_cast<Start>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startEP9QRunnablei"))(this, handover,
                                                                                     priority);
}

void QThreadPool::start(std::function<void()> work, int priority)
{
    start(QRunnable::create(std::move(work)), priority);
}

#else

inline void passSanitizerOptionsOn() {}

#endif
