#include "app/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <memory>
#include <optional>

namespace zv {

namespace {

// Asks the base style for the icon when the icon is first used; every answer comes from that icon.
// Clones share it, so it is read once.
class DeferredIconEngine : public QIconEngine {
  public:
    struct Source {
        QPointer<QStyle> style;
        QStyle::StandardPixmap standardIcon;
        QPointer<const QWidget> widget;
        std::optional<QIcon> icon;

        const QIcon &get()
        {
            if (!icon) icon = style ? style->standardIcon(standardIcon, nullptr, widget.data()) : QIcon();
            return *icon;
        }
    };

    explicit DeferredIconEngine(std::shared_ptr<Source> source) : mSource(std::move(source)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As Qt's own engines paint: the pixmap for the rectangle at the device's pixel ratio,
        // stretched into it (QIcon::paint has already fitted the rectangle to actualSize()).
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 1 QIcon hands back its engine's pixmap for exactly this size.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size of the pixmap the icon gives for this size, not QIcon::actualSize, which would
        // apply the screen's pixel ratio a second time.
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("zv::DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(mSource); }

  private:
    const QIcon &icon() { return mSource->get(); }

    std::shared_ptr<Source> mSource;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    const bool extensionArrow = standardIcon == SP_ToolBarHorizontalExtensionButton ||
                                standardIcon == SP_ToolBarVerticalExtensionButton;
    // With an option the answer could depend on it (its direction): asked at once, as before.
    if (!extensionArrow || option) return QProxyStyle::standardIcon(standardIcon, option, widget);
    auto source = std::make_shared<DeferredIconEngine::Source>();
    source->style = baseStyle();
    source->standardIcon = standardIcon;
    source->widget = widget;
    return QIcon(new DeferredIconEngine(std::move(source)));
}

void DeferredIconStyle::install()
{
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base) return; // a style that the factory does not know stays as it is
    QApplication::setStyle(new DeferredIconStyle(base));
}

} // namespace zv
