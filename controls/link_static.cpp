#include "controls/link_static.h"

#include "controls/widget_font.h"
#include "platform/device_context.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/shell.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>

namespace zv {

namespace {

// The static's own background, whatever lies under it.
const QColor LinkBackground(0, 0, 120);

} // namespace

LinkStatic::LinkStatic(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached with Tab as well, so that the keyboard opens it too (Space or Enter).
    setFocusPolicy(Qt::TabFocus);
}

LinkStatic::LinkStatic(std::string_view text, QWidget *parent) : LinkStatic(parent)
{
    QLabel::setText(toQString(text));
    mUrl = std::string(text);
    setToolTip(toQString(mUrl));
    fitToText();
}

void LinkStatic::setLinkColours(QColor link, QColor visited, QColor hover)
{
    mLinkColour = link;
    mVisitedColour = visited;
    mHoverColour = hover;
    update();
}

QColor LinkStatic::hoverColour() const
{
    return mHoverColour.isValid() ? mHoverColour : palette().color(QPalette::Highlight);
}

void LinkStatic::setUrl(std::string_view url)
{
    mUrl = std::string(url);
    if (text().isEmpty()) QLabel::setText(toQString(mUrl));
    fitToText();
    setToolTip(toQString(mUrl));
}

void LinkStatic::setUnderline(int mode)
{
    if (mode == mUnderlineMode) return;
    mUnderlined = mode == UnderlineAlways;
    mUnderlineMode = mode;
    update();
}

void LinkStatic::setVisited(bool visited)
{
    mVisited = visited;
    update();
}

void LinkStatic::setLinkCursor(std::optional<QCursor> cursor)
{
    setCursor(cursor ? *cursor : QCursor(Qt::PointingHandCursor));
}

void LinkStatic::setAutoSize(bool on)
{
    mAutoSize = on;
    fitToText();
}

QColor LinkStatic::currentColour() const
{
    if (mOver) return hoverColour();
    return mVisited ? mVisitedColour : mLinkColour;
}

void LinkStatic::fitToText()
{
    if (!mAutoSize) return;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QSize extent;
    {
        DeviceContext dc(&scratch);
        FontSpec fontSpec = fontSpecOf(font(), logicalDpiY());
        fontSpec.underline = true;
        dc.selectFont(fontSpec);
        extent = dc.textExtent(text());
    }
    const QRect old = geometry();
    const int newWidth = extent.width() + width() - contentsRect().width();
    const int newHeight = extent.height() + height() - contentsRect().height();
    int left = old.x();
    if (alignment() & Qt::AlignHCenter)
        left = old.x() + (old.width() - newWidth) / 2;
    else if (alignment() & Qt::AlignRight)
        left = old.x() + old.width() - newWidth;
    int top = old.y();
    if (alignment() & Qt::AlignVCenter) top = old.y() + (old.height() - newHeight) / 2;
    setGeometry(left, top, newWidth, newHeight);
}

unsigned LinkStatic::textFlags() const
{
    const Qt::Alignment align = alignment();
    unsigned flags = (align & Qt::AlignHCenter) ? dt::Center
                     : (align & Qt::AlignRight) ? dt::Right
                                                : dt::Left;
    if (align & Qt::AlignVCenter)
        flags |= dt::VCenter | dt::SingleLine;
    else if (wordWrap())
        flags |= dt::WordBreak;
    return flags;
}

void LinkStatic::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    dc.fillRect(rect(), LinkBackground);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(currentColour());
    FontSpec fontSpec = fontSpecOf(font(), logicalDpiY());
    fontSpec.underline = mUnderlined;
    dc.selectFont(fontSpec);
    dc.drawText(text(), contentsRect(), textFlags());
    if (hasFocus() && mFocusByKeyboard) dc.drawFocusRect(rect());
}

void LinkStatic::keyPressEvent(QKeyEvent *event)
{
    if (!event->modifiers() &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkStatic::focusInEvent(QFocusEvent *event)
{
    // As on Windows, the focus rectangle shows once the keyboard has moved the focus.
    mFocusByKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                       event->reason() == Qt::ShortcutFocusReason;
    QLabel::focusInEvent(event);
    update();
}

void LinkStatic::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void LinkStatic::mouseMoveEvent(QMouseEvent *event)
{
    if (!mOver) {
        mOver = true;
        if (mUnderlineMode == UnderlineHover) mUnderlined = true;
        update();
        mHoverTimer.start(HoverInterval, this);
    }
    QLabel::mouseMoveEvent(event);
}

void LinkStatic::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mHoverTimer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    if (rect().contains(mapFromGlobal(QCursor::pos()))) return;
    mOver = false;
    mHoverTimer.stop();
    if (mUnderlineMode != UnderlineAlways) mUnderlined = false;
    update();
}

void LinkStatic::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        mPressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkStatic::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && mPressed) {
        mPressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkStatic::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no new click: its release must not open the address again.
    if (event->button() == Qt::LeftButton) {
        mPressed = false;
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void LinkStatic::click()
{
    mOver = false;
    update();
    const std::string address = mUrl.empty() ? fromQString(text()) : mUrl;
    const int result = openUrl(address);
    if (result > 32) {
        setVisited(true);
    } else {
        beep();
        reportOpenError(result);
    }
    emit opened(result);
}

int LinkStatic::openUrl(std::string_view url)
{
    return shellOpen(toQString(url));
}

void LinkStatic::reportOpenError(int code)
{
    const std::string message = "Unable to open hyperlink:\n\n" + openErrorText(code);
    messageBox(window(), QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size())),
               QString(), mb::Ok | mb::IconExclamation);
}

std::string LinkStatic::openErrorText(int code)
{
    switch (code) {
    case 0:
        return "The operating system is out\nof memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied\naccess to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26:
        return "A sharing violation occurred. ";
    case 27:
        return "The filename association is\nincomplete or invalid.";
    case 28:
        return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
               "processed.";
    case 31:
        return "There is no application associated\nwith the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default:
        return "Unknown Error (" + std::to_string(code) + ") occurred.";
    }
}

} // namespace zv
