#pragma once
// The application's style, unchanged, except that the tool-bar extension arrows (every menu bar makes
// one for its overflow button, shown only when the menu does not fit) are read when first drawn or
// measured instead of when the menu bar is made: reading the first picture of the process makes Qt
// load every installed image-format plugin, milliseconds that the main window's first paint would
// otherwise wait for.
#include <QProxyStyle>

namespace zv {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Takes ownership of base, as QProxyStyle does.
    explicit DeferredIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Makes the application's style (as chosen by Qt: the desktop's, -style, QT_STYLE_OVERRIDE)
    // the base of a DeferredIconStyle and sets that as the application's style.
    static void install();
};

} // namespace zv
