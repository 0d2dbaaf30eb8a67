#pragma once
// The message boxes of the diagram window's picture.
class QWidget;

namespace zv {

struct FileResult;

// The message of a diagram drawn for a display of 8 bits per pixel or fewer, in a box over the owner.
void tellLowColourDisplay(QWidget *owner);
// The message of a diagram picture that could not be written: the file (its absolute path) and why.
void tellBitmapNotWritten(QWidget *owner, const FileResult &failure);

} // namespace zv
