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
// Start-up also runs on one processor, the one the program started on, until startUpOver(): the
// helper then fills the main thread's waits for the X server instead of running beside it, and
// the threads made meanwhile (the helper, Qt's X event reader, its bus connection) wake each other
// and change the memory map without interrupting other processors. Measured with bench/run_startup
// it cost less processor time and no wall time; afterwards every thread may run where it could before.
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

    // Start-up is over (the main window's first paint is done): every thread of the program may run
    // on the processors it might before start-up. Does nothing when start-up is not on one
    // processor (already over, or the program may use only one).
    static void startUpOver();
    // Start-up runs on one processor.
    static bool onOneProcessor();

  private:
    bool mStarted = false;
    bool mPinned = false;
    std::thread mThread;
};

} // namespace zv
