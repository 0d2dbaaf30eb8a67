#pragma once
// The title picture shown while the main window is being created; it goes by itself after three
// seconds. Neither keys nor clicks end it earlier. At most one exists.
#include "diagram/c_picture.h"

#include <QBasicTimer>
#include <QWidget>

namespace zv {

class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Width = 550;
    static constexpr int Height = 300;
    static constexpr int Lifetime = 3000; // milliseconds

    // Set once by the application: false for a start by an automation client.
    static void enableSplash(bool on);
    static bool splashEnabled();
    // Shows the splash window for the main window being created; nothing when it is not enabled or
    // one is already shown.
    static void showSplash(QWidget *owner);
    static SplashWindow *currentSplash();

    ~SplashWindow() override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    explicit SplashWindow(QWidget *owner);

    QWidget *mOwner = nullptr;
    CPicture mPicture;
    QBasicTimer mTimer;
    bool mFailed = false;
};

} // namespace zv
