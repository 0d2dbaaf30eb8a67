#pragma once
// Debian's Chromium without a display, driven over its DevTools pipe (file descriptors 3 and 4,
// messages of JSON ended by a zero byte): open a page from disk, wait until it and its pictures have
// loaded, and read what the page holds by evaluating an expression in it.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

class HeadlessChromium {
  public:
    HeadlessChromium() = default;
    HeadlessChromium(const HeadlessChromium &) = delete;
    HeadlessChromium &operator=(const HeadlessChromium &) = delete;
    ~HeadlessChromium() { stop(); }

    static QString program()
    {
        for (const char *path : {"/usr/lib/chromium/chromium", "/usr/bin/chromium"})
            if (QFileInfo(QString::fromLatin1(path)).isExecutable()) return QString::fromLatin1(path);
        return QString();
    }

    // Starts the browser with a fresh profile folder and opens one tab. Empty when it runs, or why not.
    QString start(const QString &profileFolder)
    {
        const QString binary = program();
        if (binary.isEmpty()) return QStringLiteral("no chromium installed (Debian package chromium)");
        QStringList arguments{"--headless",
                              "--disable-gpu",
                              "--no-first-run",
                              "--disable-background-networking",
                              "--disable-component-update",
                              "--disable-sync",
                              "--remote-debugging-pipe",
                              "--user-data-dir=" + profileFolder};
        if (geteuid() == 0) arguments << "--no-sandbox"; // the sandbox refuses to run as root
        arguments << "about:blank";

        int toBrowser[2];
        int fromBrowser[2];
        if (pipe2(toBrowser, O_CLOEXEC) != 0) return QStringLiteral("pipe failed");
        if (pipe2(fromBrowser, O_CLOEXEC) != 0) return QStringLiteral("pipe failed");
        std::vector<QByteArray> argv8{binary.toLocal8Bit()};
        for (const QString &a : arguments)
            argv8.push_back(a.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &a : argv8)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        mPid = fork();
        if (mPid == 0) {
            // The browser reads commands on 3 and writes answers on 4.
            const int in = fcntl(toBrowser[0], F_DUPFD, 10);
            const int out = fcntl(fromBrowser[1], F_DUPFD, 10);
            dup2(in, 3);
            dup2(out, 4);
            const int null = ::open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(toBrowser[0]);
        ::close(fromBrowser[1]);
        mWrite = toBrowser[1];
        mRead = fromBrowser[0];
        if (mPid < 0) return QStringLiteral("fork failed");

        const QJsonObject target = call("Target.createTarget", {{"url", "about:blank"}});
        const QString targetId = target.value("targetId").toString();
        if (targetId.isEmpty()) return QStringLiteral("no tab: ") + mLastError;
        mSession = call("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}})
                       .value("sessionId")
                       .toString();
        if (mSession.isEmpty()) return QStringLiteral("cannot attach to the tab: ") + mLastError;
        call("Page.enable", {}, mSession);
        return mLastError;
    }

    // Opens an address in the tab and waits for its load event (the pictures have loaded then).
    bool open(const QString &url)
    {
        mEvents.clear();
        const QJsonObject r = call("Page.navigate", {{"url", url}}, mSession);
        if (r.isEmpty() || r.contains("errorText")) {
            mLastError = "navigation to " + url + " failed: " + r.value("errorText").toString() + mLastError;
            return false;
        }
        return waitForEvent("Page.loadEventFired");
    }

    // The value of a JavaScript expression in the page.
    QVariant evaluate(const QString &expression)
    {
        const QJsonObject r =
            call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}}, mSession);
        return r.value("result").toObject().value("value").toVariant();
    }

    QString lastError() const { return mLastError; }

  private:
    void stop()
    {
        if (mWrite >= 0) ::close(mWrite);
        if (mRead >= 0) ::close(mRead);
        mWrite = mRead = -1;
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 50 && waitpid(mPid, &status, WNOHANG) == 0; ++i)
                usleep(100000);
            if (waitpid(mPid, &status, WNOHANG) == 0) {
                kill(mPid, SIGKILL);
                waitpid(mPid, &status, 0);
            }
            mPid = -1;
        }
    }

    QJsonObject call(const QString &method, const QJsonObject &params, const QString &session = QString())
    {
        const int id = mNextId++;
        QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
        if (!session.isEmpty()) message.insert("sessionId", session);
        QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
        bytes.append('\0');
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(mWrite, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0) {
                mLastError = "the browser does not take commands";
                return {};
            }
            done += n;
        }
        QJsonObject answer;
        while (read(answer)) {
            if (answer.value("id").toInt() == id) {
                if (answer.contains("error"))
                    mLastError = method + ": " + QJsonDocument(answer.value("error").toObject()).toJson();
                return answer.value("result").toObject();
            }
            if (answer.contains("method")) mEvents << answer;
        }
        return {};
    }

    bool waitForEvent(const QString &method)
    {
        QJsonObject message;
        for (;;) {
            for (const QJsonObject &event : std::as_const(mEvents))
                if (event.value("method").toString() == method &&
                    event.value("sessionId").toString() == mSession)
                    return true;
            mEvents.clear();
            if (!read(message)) return false;
            if (message.contains("method")) mEvents << message;
        }
    }

    // One message, within the time a page may take.
    bool read(QJsonObject &message)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const qsizetype end = mBuffer.indexOf('\0');
            if (end >= 0) {
                message = QJsonDocument::fromJson(mBuffer.left(end)).object();
                mBuffer.remove(0, end + 1);
                return true;
            }
            const int left = 30000 - int(clock.elapsed());
            if (left <= 0) {
                mLastError = "the browser did not answer in 30 s";
                return false;
            }
            pollfd p{mRead, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) continue;
            char chunk[65536];
            const ssize_t n = ::read(mRead, chunk, sizeof chunk);
            if (n <= 0) {
                mLastError = "the browser ended";
                return false;
            }
            mBuffer.append(chunk, n);
        }
    }

    pid_t mPid = -1;
    int mWrite = -1;
    int mRead = -1;
    int mNextId = 1;
    QString mSession;
    QByteArray mBuffer;
    QList<QJsonObject> mEvents;
    QString mLastError;
};
