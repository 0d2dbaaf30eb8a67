#pragma once
// The program's own message box: a modal window in the shape of bitmap 152 (its white pixels are
// holes), with the caption in red on the title band and the word-wrapped text in white below it.
// The close mark, Enter and Escape close it; the title line drags it. No buttons are visible.
#include "core/product.h"
#include "platform/dialog_template.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <string>
#include <string_view>

namespace zv {

class MessageBoxDialog : public TemplateDialog {
    Q_OBJECT

  public:
    // Without a parent the active window becomes the owner, and the box is centred over it.
    explicit MessageBoxDialog(QWidget *parent = nullptr);

    // Windows-1250 texts. The caption is "Zorvandel v1.0" until set.
    void setCaption(std::string_view caption);
    void setText(std::string_view text);
    const std::string &caption() const { return mCaption; }
    const std::string &text() const { return mText; }

    // Shows a box with this text and caption modally; what callers use. The answer is 0 for the
    // close mark, 1 for Enter and 0 for Escape; no caller needs it.
    static int run(std::string_view text, std::string_view caption = product::Title);
    // (Seam::ownMessageBox sees the boxes run() would show.)

    // Places on the picture, as pixel areas (right = x() + width()).
    static constexpr QRect TitleRect{15, 15, 432, 22}; // the caption: (15, 15) - (447, 37)
    static constexpr QRect TextRect{35, 45, 418, 103}; // the text: (35, 45) - (453, 148)
    static constexpr QRect CloseRect{446, 14, 33, 21}; // the close mark: (446, 14) - (479, 35)
    static constexpr QRect DragRect{15, 10, 433, 25};  // the title line: (15, 10) - (448, 35)

    const QImage &picture() const { return mPicture; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QImage mPicture;
    std::string mCaption{product::Title};
    std::string mText;
    bool mDragging = false;
    QPoint mDragOffset; // from the pointer to the window's top left corner
};

// The pixels of a picture that are not pure white: one rectangle one pixel high for each run of
// such pixels in a row, rows from the top down.
QRegion nonWhiteRegion(const QImage &picture);

} // namespace zv
