#include "platform/start_up_preload.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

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

void loadImageFormats()
{
    // Bytes that are no picture: Qt asks every plugin about them.
    QByteArray bytes(1, '\0');
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    (void)reader.canRead();
}

} // namespace

StartUpPreload::StartUpPreload()
{
    if (applicationWritesEnvironment()) return;
    mStarted = true;
    mThread = std::thread([this] {
        FcInit();
        std::unique_lock lock(mLock);
        mChanged.wait(lock, [this] { return mApplicationStarted || mCancelled; });
        if (mCancelled) return;
        lock.unlock();
        loadImageFormats();
        lock.lock();
        mImageFormatsLoaded = true;
    });
}

StartUpPreload::~StartUpPreload()
{
    wait();
}

void StartUpPreload::applicationStarted()
{
    {
        std::lock_guard lock(mLock);
        mApplicationStarted = true;
    }
    mChanged.notify_all();
}

bool StartUpPreload::imageFormatsLoaded()
{
    std::lock_guard lock(mLock);
    return mImageFormatsLoaded;
}

void StartUpPreload::wait()
{
    // Without the application the helper stops after fontconfig.
    {
        std::lock_guard lock(mLock);
        mCancelled = !mApplicationStarted;
    }
    mChanged.notify_all();
    if (mThread.joinable()) mThread.join();
}

} // namespace zv
