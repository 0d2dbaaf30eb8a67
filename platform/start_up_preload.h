#pragma once
// Start-up work that a helper thread does beside the main thread, so that the main window's first
// paint does not wait for it:
// - fontconfig reads its configuration and the caches of every font folder while the main thread
//   connects to the display (the application's construction waits on the X server for most of its
//   time); Qt's font database then finds them read instead of reading them itself;
// - Qt loads its image-format plugins. The first picture Qt reads, whatever its format, loads every
//   installed plugin to ask it whether it knows the picture (the menu bar reads one for its
//   extension button). Qt's plugins may only be loaded once the application exists, so this part
//   waits for applicationStarted().
// Made in main() before the QApplication; the helper starts at once, unless the application is going
// to take a variable out of the environment as it starts (then nothing is done beside it). The
// destructor waits for the helper.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zv {

class StartUpPreload {
  public:
    StartUpPreload();
    ~StartUpPreload();
    StartUpPreload(const StartUpPreload &) = delete;
    StartUpPreload &operator=(const StartUpPreload &) = delete;

    // The QApplication exists: the helper goes on to the image-format plugins.
    void applicationStarted();
    // Waits until the helper has done everything it is going to do.
    void wait();

    // The helper runs beside the application's construction.
    bool started() const { return mStarted; }
    // The helper has loaded the image-format plugins.
    bool imageFormatsLoaded();

  private:
    bool mStarted = false;
    bool mImageFormatsLoaded = false;
    std::mutex mLock;
    std::condition_variable mChanged;
    bool mApplicationStarted = false;
    bool mCancelled = false;
    std::thread mThread;
};

} // namespace zv
