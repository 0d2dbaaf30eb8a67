#include "platform/start_up_preload.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>

namespace zv {

namespace {

// The one change the application makes to the environment while the helper may be reading it
// (fontconfig does, for its configuration's folders): Qt takes DESKTOP_STARTUP_ID out when it
// connects to the display. Taking out an entry moves every entry after it, and a reader going
// through the entries at that moment can miss one of them; the entry put last moves none.
void moveStartupIdLast()
{
    const char *value = std::getenv("DESKTOP_STARTUP_ID");
    if (!value) return;
    const std::string saved(value);
    unsetenv("DESKTOP_STARTUP_ID");
    setenv("DESKTOP_STARTUP_ID", saved.c_str(), 1); // a new entry goes to the end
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
    moveStartupIdLast();
    mThread = std::thread([this] {
        FcInit();
        std::unique_lock lock(mLock);
        mChanged.wait(lock, [this] { return mApplicationStarted || mCancelled; });
        if (mCancelled) return;
        lock.unlock();
        loadImageFormats();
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
