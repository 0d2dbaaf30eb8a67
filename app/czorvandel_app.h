#pragma once
// The application object: one copy of the program at a time, the command line, the session bus for
// automation, and the main window run modally until the program ends.
#include <QStringList>

namespace zv {

class CZorvandelDlg;

// What the start-up takes from the command line: "Embedding" or "Automation" after "/" or "-" mean
// a start by an automation client, which shows no splash window.
struct CommandLineInfo {
    bool showSplash = true;
    bool runEmbedded = false;
    bool runAutomated = false;

    bool startedForAutomation() const { return runEmbedded || runAutomated; }
    static CommandLineInfo parse(const QStringList &arguments); // without the program's name
};

class CZorvandelApp {
  public:
    // The instance start. Returns the program's exit status; the program ends when it returns.
    int initInstance(const QStringList &arguments);

    // Benchmarks of the start-up leave the splash window out; the command line decides otherwise.
    void setSplashAllowed(bool allowed) { mSplashAllowed = allowed; }

    const CommandLineInfo &commandLine() const { return mCommandLine; }
    // Whether the session bus could be reached (automation is unavailable without it); a start by the
    // user tries only after the main window's first paint.
    bool automationAvailable() const { return mBusConnected; }
    CZorvandelDlg *mainWindow() const { return mMainWindow; }

  private:
    CommandLineInfo mCommandLine;
    bool mBusConnected = false;
    bool mSplashAllowed = true;
    CZorvandelDlg *mMainWindow = nullptr;
};

} // namespace zv
