/*
 * Runs the registered benchmarks within a Qt GUI application, choosing the media backend and
 * tuning the allocator before that application exists.
 */
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/media/MediaBackend.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    orbicard::selectMediaBackend();
    orbicard::tuneAllocator();
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    orbicard::Log::setEcho(false);
    benchmark::RunSpecifiedBenchmarks();
}
