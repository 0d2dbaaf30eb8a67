#include "controls/accessibility.h"

#include "controls/link_static.h"
#include "controls/text_progress_ctrl.h"
#include "core/cp1250.h"
#include "diagram/segment_display.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace zv {

namespace {

QString shownText(std::string_view cp1250Text)
{
    return QString::fromStdString(cp1250::toUtf8(cp1250Text));
}

// The link: its text, its address as the description, visited or not, and the press that opens it.
class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(LinkStatic *link) : QAccessibleWidget(link, QAccessible::Link) {}

    LinkStatic *link() const { return static_cast<LinkStatic *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return link()->accessibleName().isEmpty() ? link()->text() : link()->accessibleName();
        case QAccessible::Description:
            return shownText(link()->url());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.traversed = link()->isVisited();
        s.hotTracked = link()->isOver();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != pressAction() || !link()->isEnabled()) return;
        // The same click a user makes with the mouse, so that it opens the address the same way.
        const QPointF centre = QRectF(link()->rect()).center();
        const QPointF global = link()->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(link(), &press);
        QApplication::sendEvent(link(), &release);
    }
};

// The clock: its caption as the name and the time it shows as the value, and as a text of its own,
// which is what a screen reader over AT-SPI reads of an object that has no number as its value.
class AccessibleClock : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleClock(SegmentDisplay *display) : QAccessibleWidget(display, QAccessible::Clock) {}

    SegmentDisplay *display() const { return static_cast<SegmentDisplay *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return display()->accessibleName().isEmpty() ? display()->QLabel::text()
                                                         : display()->accessibleName();
        case QAccessible::Value:
            return shown();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The time as read-only text.
    QString text(int startOffset, int endOffset) const override
    {
        const QString time = shown();
        startOffset = std::clamp(startOffset, 0, int(time.size()));
        endOffset = endOffset < 0 ? int(time.size()) : std::clamp(endOffset, startOffset, int(time.size()));
        return time.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    QString shown() const { return shownText(display()->text()); }
};

// The progress bar: its position, and as its value the text it draws over the bar (the number
// itself when it draws none).
class AccessibleProgress : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleProgress(TextProgressCtrl *bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    TextProgressCtrl *bar() const { return static_cast<TextProgressCtrl *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const QString shown = bar()->text();
            return shown.isEmpty() ? QString::number(bar()->value()) : shown;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &) override {} // only the program moves the bar
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }
};

QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("zv::LinkStatic")) {
        if (auto *link = qobject_cast<LinkStatic *>(object)) return new AccessibleLink(link);
    } else if (className == QLatin1String("zv::TextProgressCtrl")) {
        if (auto *bar = qobject_cast<TextProgressCtrl *>(object)) return new AccessibleProgress(bar);
    } else if (className == QLatin1String("zv::SegmentDisplay")) {
        if (auto *display = qobject_cast<SegmentDisplay *>(object)) return new AccessibleClock(display);
    }
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    (void)installed;
}

} // namespace zv
