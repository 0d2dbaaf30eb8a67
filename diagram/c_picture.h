#pragma once
// A picture file (BMP, GIF, JPEG or PNG) decoded into memory and drawn stretched into any rectangle.
// The main window draws its background with it, the splash window and the About dialog their title
// picture. Memory shortage is reported in a standard message box captioned "CPicture Error".
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <string_view>

namespace zv {

class DeviceContext;

class CPicture {
  public:
    CPicture() = default;

    // fileName: Windows-1250 bytes, absolute or relative to the current directory. A file that
    // cannot be opened, is no regular file, is empty or holds no picture gives false at once, without
    // a message.
    bool loadFile(std::string_view fileName);
    // The same for a path as the file system names it (UTF-8), such as a file of the data folder.
    bool loadPath(const QString &path);
    // Decodes a picture from memory; false when the bytes are not a picture.
    bool loadBuffer(const unsigned char *buffer, std::size_t length);
    // Draws the whole picture stretched over the area (right = area.x() + area.width(), as every
    // rectangle of DeviceContext). False without drawing when there is no context or no picture.
    bool render(DeviceContext *dc, const QRect &area) const;

    bool isLoaded() const { return !mImage.isNull(); }
    QSize size() const { return mImage.size(); }
    const QImage &image() const { return mImage; }
    void release() { mImage = QImage(); }

  private:
    QImage mImage;
};

} // namespace zv
