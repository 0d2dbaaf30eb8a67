#pragma once
// Start-up work that a helper thread does beside the main thread, so that the main window's first
// paint does not wait for it: fontconfig reads its configuration and the caches of every font folder
// while the main thread connects to the display (the application's construction waits on the X
// server for most of its time); Qt's font database then finds them read instead of reading them
// itself.
// Qt's image-format plugins are not loaded here: nothing before the first paint reads a picture in a
// way that needs them (the program reads its own pictures as the format they are, the menu bar's
// overflow arrow is read when shown), and loading them beside the main thread only cost processor
// time and memory at the first paint (bench/run_startup). The first picture that needs them loads them.
// Made in main() before the QApplication; the helper starts at once, unless the application is going
// to take a variable out of the environment as it starts (then nothing is done beside it). The
// destructor waits for the helper.
#include <thread>

namespace zv {

class StartUpPreload {
  public:
    StartUpPreload();
    ~StartUpPreload();
    StartUpPreload(const StartUpPreload &) = delete;
    StartUpPreload &operator=(const StartUpPreload &) = delete;

    // Waits until the helper is done.
    void wait();

    // The helper runs beside the application's construction.
    bool started() const { return mStarted; }

  private:
    bool mStarted = false;
    std::thread mThread;
};

} // namespace zv
