#pragma once
// What the main window's tests share: a registry in a temporary file that records every call the
// window makes, the data folder with the installation's pictures, and the message boxes, the shell
// and the quit message answered by the test.
#include "app/message_box_dialog.h"
#include "core/cp1250.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/reg_file_backend.h"
#include "platform/seam.h"
#include "platform/shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

namespace fixture {

inline std::string utf8(std::string_view cp1250Text)
{
    return zv::cp1250::toUtf8(cp1250Text);
}

inline std::string cp(const char *utf8Text)
{
    return zv::cp1250::fromUtf8(utf8Text);
}

// Every call as a line: "create PATH", "open PATH", "read NAME", "write NAME=VALUE" (a 4-byte value as
// its integer, any other as hex bytes). Names are UTF-8.
class RecordingRegistry : public zv::RegistryBackend {
  public:
    explicit RecordingRegistry(const QString &file) : mFile(file.toStdString()) {}

    std::vector<std::string> log;
    zv::RegFileBackend &file() { return mFile; }

    std::int32_t createKey(zv::RegistryRoot root, std::string_view path) override
    {
        log.push_back("create " + utf8(path));
        return mFile.createKey(root, path);
    }
    std::int32_t openKey(zv::RegistryRoot root, std::string_view path) override
    {
        log.push_back("open " + utf8(path));
        return mFile.openKey(root, path);
    }
    std::int32_t queryValue(zv::RegistryRoot root, std::string_view path, std::string_view name,
                            zv::RegistryValue &value) override
    {
        log.push_back("read " + utf8(name));
        return mFile.queryValue(root, path, name, value);
    }
    std::int32_t setValue(zv::RegistryRoot root, std::string_view path, std::string_view name,
                          const zv::RegistryValue &value) override
    {
        log.push_back("write " + utf8(name) + "=" + shown(value));
        return mFile.setValue(root, path, name, value);
    }
    std::int32_t flushKey(zv::RegistryRoot root, std::string_view path) override
    {
        return mFile.flushKey(root, path);
    }

    // The stored value, straight from the file.
    std::optional<zv::RegistryValue> stored(const char *utf8Name)
    {
        zv::RegistryValue value;
        if (mFile.queryValue(zv::RegistryRoot::CurrentUser, KeyPath, cp(utf8Name), value) != zv::RegSuccess)
            return std::nullopt;
        return value;
    }
    void store(const char *utf8Name, std::uint32_t type, std::string data)
    {
        mFile.createKey(zv::RegistryRoot::CurrentUser, KeyPath);
        mFile.setValue(zv::RegistryRoot::CurrentUser, KeyPath, cp(utf8Name),
                       zv::RegistryValue{type, std::move(data)});
    }
    void storeInteger(const char *utf8Name, std::int32_t value, std::uint32_t type = zv::RegBinary)
    {
        std::string data(4, '\0');
        for (int i = 0; i < 4; ++i)
            data[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
        store(utf8Name, type, data);
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    static constexpr std::string_view KeyPath = "Software\\Kadlestor\\ZV\\Verze";

  private:
    static std::string shown(const zv::RegistryValue &value)
    {
        if (value.data.size() == 4 && value.type == zv::RegBinary) {
            std::uint32_t n = 0;
            for (int i = 3; i >= 0; --i)
                n = (n << 8) | static_cast<unsigned char>(value.data[i]);
            return std::to_string(static_cast<std::int32_t>(n));
        }
        std::string hex;
        for (unsigned char byte : value.data) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        return hex;
    }

    zv::RegFileBackend mFile;
};

// The message boxes, the shell and the quit message, answered and remembered.
struct Desktop {
    struct OwnBox {
        std::string caption; // UTF-8
        std::string text;
    };
    std::vector<OwnBox> ownBoxes;
    std::vector<zv::MessageBoxRequest> boxes;
    int boxAnswer = zv::IdOk;
    QStringList opened;
    int shellResult = zv::ShellOpened;
    std::vector<int> quits;
    // Last, so that it ends first: the answers above outlive it.
    zv::ScopedSeam seam;

    Desktop()
    {
        seam.ownMessageBox = [this](const std::string &caption, const std::string &text) {
            ownBoxes.push_back({utf8(caption), utf8(text)});
            return 1;
        };
        seam.messageBox = [this](const zv::MessageBoxRequest &request) {
            boxes.push_back(request);
            return boxAnswer;
        };
        seam.shellOpen = [this](const QString &target) {
            opened << target;
            return shellResult;
        };
        seam.quit = [this](int code) { quits.push_back(code); };
    }
};

// Types the text key by key, as QTest::keyClicks does, also characters beyond ASCII.
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// The pictures the installation leaves in the data folder.
inline void installPictures()
{
    const QString from = qEnvironmentVariable("ZV_SOURCE_DIR") + QStringLiteral("/res/data");
    const QString to = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Zorvandel");
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        QFile::remove(to + QLatin1Char('/') + name);
        QVERIFY(QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name));
    }
}

inline QString dataFile(const char *name)
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Zorvandel/") + QString::fromUtf8(name);
}

} // namespace fixture
