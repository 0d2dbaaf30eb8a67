#include "platform/start_up_preload.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <mutex>

#include <dirent.h>
#include <sched.h>
#include <sys/types.h>

namespace zv {

namespace {

// Variables that the application takes out of the environment as it starts: Qt's xcb platform the
// startup-notification id when it connects to the display, its Wayland platform the activation
// token. Taking one out while the helper reads the environment (fontconfig does, for its folders) is
// a race that POSIX leaves undefined. With either set there is no helper: started once the application
// exists, it measured no faster than none (bench/run_startup) and costs processor time.
bool applicationWritesEnvironment()
{
    return std::getenv("DESKTOP_STARTUP_ID") || std::getenv("XDG_ACTIVATION_TOKEN");
}

// The processors the program might run on before start-up, while start-up runs on one of them.
std::mutex gProcessorsMutex;
bool gOnOneProcessor = false;
cpu_set_t gProcessors;

// Puts the calling thread, and so every thread it makes, on the processor it runs on; false when
// it may run on one only anyway or its processors cannot be read.
bool startOnOneProcessor()
{
    const std::lock_guard lock(gProcessorsMutex);
    if (gOnOneProcessor) return false;
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) != 0 || CPU_COUNT(&processors) < 2) return false;
    const int current = sched_getcpu();
    if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &processors)) return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(current, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return false;
    gProcessors = processors;
    gOnOneProcessor = true;
    return true;
}

} // namespace

StartUpPreload::StartUpPreload()
{
    mPinned = startOnOneProcessor();
    if (applicationWritesEnvironment()) return;
    mStarted = true;
    mThread = std::thread([] { FcInit(); });
}

StartUpPreload::~StartUpPreload()
{
    wait();
    if (mPinned) startUpOver();
}

void StartUpPreload::wait()
{
    if (mThread.joinable()) mThread.join();
}

void StartUpPreload::startUpOver()
{
    const std::lock_guard lock(gProcessorsMutex);
    if (!gOnOneProcessor) return;
    gOnOneProcessor = false;
    // Every thread of the program: those made during start-up took the one processor from the
    // thread that made them.
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks) {
        sched_setaffinity(0, sizeof gProcessors, &gProcessors);
        return;
    }
    while (const dirent *task = readdir(tasks)) {
        const long id = std::strtol(task->d_name, nullptr, 10);
        if (id > 0) sched_setaffinity(static_cast<pid_t>(id), sizeof gProcessors, &gProcessors);
    }
    closedir(tasks);
}

bool StartUpPreload::onOneProcessor()
{
    const std::lock_guard lock(gProcessorsMutex);
    return gOnOneProcessor;
}

} // namespace zv
