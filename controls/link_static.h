#pragma once
// A static text that is a link: drawn in the link colour, another colour while the pointer is over
// it, a hand cursor and the address as its tooltip; a click opens the address on the desktop.
#include <QBasicTimer>
#include <QColor>
#include <QCursor>
#include <QLabel>

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The text is laid out as a static control lays it out, from the label's alignment and word wrap
// (Qt::AlignVCenter: centred vertically on one line). A new link starts top left, wrapping.
class LinkStatic : public QLabel {
    Q_OBJECT

  public:
    enum UnderlineMode { UnderlineHover = -1, UnderlineNever = 0, UnderlineAlways = 1 };

    explicit LinkStatic(QWidget *parent = nullptr);
    // The address is the text until setUrl gives another one.
    explicit LinkStatic(std::string_view text, QWidget *parent = nullptr);

    // An invalid hover colour stands for the system highlight colour.
    void setLinkColours(QColor link, QColor visited, QColor hover = QColor());
    QColor linkColour() const { return mLinkColour; }
    QColor visitedColour() const { return mVisitedColour; }
    QColor hoverColour() const;
    // Windows-1250. Also the tooltip; an empty text shows the address.
    void setUrl(std::string_view url);
    std::string url() const { return mUrl; }
    void setUnderline(int mode);
    int underline() const { return mUnderlineMode; }
    void setVisited(bool visited);
    bool isVisited() const { return mVisited; }
    // None stands for the hand cursor.
    void setLinkCursor(std::optional<QCursor> cursor);
    QCursor linkCursor() const { return cursor(); }
    void setAutoSize(bool on);
    bool autoSize() const { return mAutoSize; }

    bool isOver() const { return mOver; }
    // Whether the text is drawn underlined now.
    bool isUnderlined() const { return mUnderlined; }
    // The colour the text has now.
    QColor currentColour() const;

    // Resizes the control to its text (when auto-size is on), keeping the edge its alignment names.
    void fitToText();

    // Opens an address on the desktop: above 32 is success.
    static int openUrl(std::string_view url);
    // The message for a failed open, as shown under "Unable to open hyperlink:".
    static std::string openErrorText(int code);

    // How long the pointer watch waits between its looks.
    static constexpr int HoverInterval = 100;

  signals:
    // After every click, with the result of opening the address.
    void opened(int result);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    void click();
    void reportOpenError(int code);
    unsigned textFlags() const;

    bool mFocusByKeyboard = false;
    QColor mLinkColour = QColor(0, 0, 238);
    QColor mVisitedColour = QColor(85, 26, 139);
    QColor mHoverColour = QColor(255, 0, 0);
    bool mOver = false;
    bool mVisited = false;
    bool mUnderlined = false;
    int mUnderlineMode = UnderlineHover;
    bool mAutoSize = true;
    bool mPressed = false;
    std::string mUrl;
    QBasicTimer mHoverTimer;
};

} // namespace zv
