#include "app/message_box_dialog.h"

#include "platform/device_context.h"
#include "platform/seam.h"
#include "res/built_in_pictures.h"

#include <QApplication>
#include <QMouseEvent>

#include <vector>

namespace zv {

namespace {

constexpr int MessageBoxBitmap = 152;

// Template 149: a pop-up without caption or border; its hidden default button makes Enter close it.
const DialogTemplate &messageBoxTemplate()
{
    static const DialogTemplate t{
        149,
        "",
        QSize(337, 114),
        ds::Popup,
        0,
        {{IdOk, ControlKind::PushButton, "OK", QRect(315, 7, 15, 14), cs::Hidden | cs::DefaultButton}}};
    return t;
}

} // namespace

QRegion nonWhiteRegion(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && (line[x] & 0xFFFFFF) == 0xFFFFFF)
                ++x;
            const int start = x;
            while (x < image.width() && (line[x] & 0xFFFFFF) != 0xFFFFFF)
                ++x;
            if (x > start) runs.emplace_back(start, y, x - start, 1);
        }
    }
    // The runs are sorted by row, then by column, and never overlap, as a region's bands are.
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

MessageBoxDialog::MessageBoxDialog(QWidget *parent)
    : TemplateDialog(messageBoxTemplate(), parent ? parent : QApplication::activeWindow()),
      mPicture(bitmapResource(MessageBoxBitmap).convertToFormat(QImage::Format_RGB32))
{
    setMask(nonWhiteRegion(mPicture));
    setWindowTitle(QString::fromUtf8(product::Title.data(), qsizetype(product::Title.size())));
}

void MessageBoxDialog::setCaption(std::string_view caption)
{
    mCaption.assign(caption);
    update();
}

void MessageBoxDialog::setText(std::string_view text)
{
    mText.assign(text);
    update();
}

int MessageBoxDialog::run(std::string_view text, std::string_view caption)
{
    if (seam().ownMessageBox) return seam().ownMessageBox(std::string(caption), std::string(text));
    MessageBoxDialog box;
    box.setCaption(caption);
    box.setText(text);
    return box.exec();
}

void MessageBoxDialog::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    dc.drawImage(QPoint(0, 0), mPicture);
    dc.setBackgroundMode(BackgroundMode::Transparent);

    dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 15, 700});
    dc.setTextColour(QColor(255, 0, 0));
    dc.drawText(Cp1250Text(mCaption), TitleRect, dt::Center | dt::VCenter);

    dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 20, 400});
    dc.setTextColour(QColor(255, 255, 255));
    dc.drawText(Cp1250Text(mText), TextRect, dt::Center | dt::WordBreak);
}

void MessageBoxDialog::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && CloseRect.contains(p)) {
        done(0);
        return;
    }
    // The title line outside the close mark is the window's caption: it drags the box.
    if (event->button() == Qt::LeftButton && DragRect.contains(p)) {
        mDragging = true;
        mDragOffset = event->globalPosition().toPoint() - pos();
        return;
    }
    TemplateDialog::mousePressEvent(event);
}

void MessageBoxDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (mDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - mDragOffset);
        return;
    }
    TemplateDialog::mouseMoveEvent(event);
}

void MessageBoxDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (mDragging && event->button() == Qt::LeftButton) {
        mDragging = false;
        return;
    }
    TemplateDialog::mouseReleaseEvent(event);
}

} // namespace zv
