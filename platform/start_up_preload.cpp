#include "platform/start_up_preload.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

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

} // namespace

StartUpPreload::StartUpPreload()
{
    if (applicationWritesEnvironment()) return;
    mStarted = true;
    mThread = std::thread([] { FcInit(); });
}

StartUpPreload::~StartUpPreload()
{
    wait();
}

void StartUpPreload::wait()
{
    if (mThread.joinable()) mThread.join();
}

} // namespace zv
