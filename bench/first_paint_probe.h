#pragma once
// Start-up benchmarks: when the first paint of a window of the given class is over, prints
// "first-paint MONOTONIC-NS RSS-KIB CPU-US" (the process's user and system time so far, every
// thread's) on standard output and ends the program. Under valgrind --tool=callgrind it also writes
// out the profile up to that moment, so that what runs after the paint stays out of it.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZV_PROBE_CALLGRIND 1
#endif

#include <sys/resource.h>

class FirstPaintProbe : public QObject {
  public:
    explicit FirstPaintProbe(const char *className) : mClassName(className) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!mSeen && event->type() == QEvent::Paint && watched->inherits(mClassName)) {
            mSeen = true;
            // Queued: it runs once this paint has been delivered.
            QMetaObject::invokeMethod(
                this,
                [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("first-paint %lld %ld %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                residentKib(), processorMicroseconds());
                    std::fflush(stdout);
#ifdef ZV_PROBE_CALLGRIND
                    // Under callgrind the profile up to here goes into a file of its own (".1").
                    CALLGRIND_DUMP_STATS_AT("first-paint");
#endif
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    static long long processorMicroseconds()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto us = [](const timeval &t) {
            return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_usec;
        };
        return us(usage.ru_utime) + us(usage.ru_stime);
    }

    static long residentKib()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
        return 0;
    }

    const char *mClassName;
    bool mSeen = false;
};
