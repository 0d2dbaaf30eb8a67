// Automation: releasing every object of 10,000 held by 157 clients (64 each), as when they leave the bus,
// beside creating them. Releasing one object costs the same however many others hold. Needs a session
// bus (dbus-run-session bench_automation).
#include "automation/czorvandel_dlg_auto_proxy.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

namespace {

constexpr int Clients = 157;

QString clientName(int c)
{
    return QStringLiteral(":1.%1").arg(1000 + c);
}

void fill(zv::AutomationFactory &factory)
{
    for (int c = 0; c < Clients; ++c)
        for (int i = 0; i < zv::AutomationFactory::MaxObjectsPerClient; ++i)
            factory.createFor(clientName(c));
    // What a new object posts is handled by the program's event loop between two calls.
    QCoreApplication::sendPostedEvents();
}

void BM_CreateTenThousand(benchmark::State &state)
{
    for (auto _ : state) {
        zv::AutomationFactory factory(QDBusConnection::sessionBus());
        factory.registerRunning();
        fill(factory);
        state.PauseTiming();
        for (int c = 0; c < Clients; ++c)
            factory.clientLeft(clientName(c));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTenThousand)->Unit(benchmark::kMillisecond);

void BM_ReleaseTenThousand(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        zv::AutomationFactory factory(QDBusConnection::sessionBus());
        factory.registerRunning();
        fill(factory);
        state.ResumeTiming();
        for (int c = 0; c < Clients; ++c)
            factory.clientLeft(clientName(c));
        benchmark::DoNotOptimize(factory.objectCount());
    }
}
BENCHMARK(BM_ReleaseTenThousand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "bench_automation: no session bus (run it under dbus-run-session)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
