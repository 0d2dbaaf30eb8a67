#include "diagram/diagram_accessibility.h"

#include "core/cp1250.h"
#include "diagram/diagram_window.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <memory>
#include <vector>

namespace zv {

namespace {

QString shownText(const std::string &cp1250Text)
{
    return QString::fromStdString(cp1250::toUtf8(cp1250Text));
}

class AccessibleDiagramWindow;

// One number of the figure or one link: an object without a widget of its own, below the window.
class DiagramPart : public QAccessibleInterface, public QAccessibleValueInterface {
  public:
    DiagramPart(AccessibleDiagramWindow *window, int number, int link)
        : mWindow(window), mNumber(number), mLink(link)
    {
    }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (!isValid()) s.invisible = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface && mNumber > 0)
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    // A number's value: how many letters carry it.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    const DiagramWindow *diagram() const;

    AccessibleDiagramWindow *mWindow;
    int mNumber; // 1..9, or 0 for a link
    int mLink;   // the row of the link table, for a link
};

// The window: its own widgets first (the pie chart, its caption), then the nine numbers in order and
// the links the diagram draws, in the table's order.
class AccessibleDiagramWindow : public QAccessibleWidget {
  public:
    explicit AccessibleDiagramWindow(DiagramWindow *window) : QAccessibleWidget(window, QAccessible::Dialog)
    {
        const DiagramStats &stats = window->stats();
        for (int n = 1; n <= 9; ++n)
            mParts.push_back(add(new DiagramPart(this, n, 0)));
        for (std::size_t i = 0; i < DiagramLinkTable.size(); ++i)
            if (linkVisible(stats, window->mode(), DiagramLinkTable[i]))
                mParts.push_back(add(new DiagramPart(this, 0, int(i))));
    }
    ~AccessibleDiagramWindow() override
    {
        for (QAccessible::Id id : mParts)
            QAccessible::deleteAccessibleInterface(id);
    }

    DiagramWindow *diagram() const { return static_cast<DiagramWindow *>(widget()); }

    int childCount() const override { return QAccessibleWidget::childCount() + int(mParts.size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        if (index - own >= int(mParts.size())) return nullptr;
        return QAccessible::accessibleInterface(mParts[std::size_t(index - own)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < mParts.size(); ++i)
            if (QAccessible::accessibleInterface(mParts[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    static QAccessible::Id add(DiagramPart *part) { return QAccessible::registerAccessibleInterface(part); }

    std::vector<QAccessible::Id> mParts;
};

const DiagramWindow *DiagramPart::diagram() const
{
    return mWindow->isValid() ? mWindow->diagram() : nullptr;
}

bool DiagramPart::isValid() const
{
    return diagram() != nullptr;
}

QWindow *DiagramPart::window() const
{
    return mWindow->window();
}

QAccessibleInterface *DiagramPart::parent() const
{
    return mWindow;
}

QString DiagramPart::text(QAccessible::Text t) const
{
    const DiagramWindow *d = diagram();
    if (!d) return {};
    if (mNumber > 0) {
        switch (t) {
        case QAccessible::Name: // the label of the side panel, "1. Osobní potenciál"
            return shownText(numberLabels()[std::size_t(mNumber)]);
        case QAccessible::Value: // the count that the panel shows for a hovered number
            return QString::number(d->stats().counts[std::size_t(mNumber)]);
        case QAccessible::Description: // the keywords of the panel, one after another
            return shownText(numberKeywords()[std::size_t(mNumber)])
                .replace(QLatin1Char('\n'), QStringLiteral(", "));
        default:
            return {};
        }
    }
    const DiagramLink &link = DiagramLinkTable[std::size_t(mLink)];
    switch (t) {
    case QAccessible::Name:
        return spokenLink(d->stats(), link);
    case QAccessible::Description:
        return spokenLinkColour(link);
    default:
        return {};
    }
}

QRect DiagramPart::rect() const
{
    const DiagramWindow *d = diagram();
    if (!d) return {};
    const QPoint client = d->clientRect().topLeft();
    QRect area;
    if (mNumber > 0) {
        area = d->cellRect(mNumber);
    } else {
        const DiagramLink &link = DiagramLinkTable[std::size_t(mLink)];
        area = d->cellRect(link.a).united(d->cellRect(link.b));
    }
    if (area.isNull()) return {};
    return QRect(d->mapToGlobal(area.topLeft() + client), area.size());
}

QVariant DiagramPart::currentValue() const
{
    const DiagramWindow *d = diagram();
    return d ? d->stats().counts[std::size_t(mNumber)] : 0;
}

QVariant DiagramPart::maximumValue() const
{
    const DiagramWindow *d = diagram();
    return d ? d->stats().total : 0;
}

QAccessibleInterface *diagramInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("zv::DiagramWindow"))
        if (auto *window = qobject_cast<DiagramWindow *>(object)) return new AccessibleDiagramWindow(window);
    return nullptr;
}

} // namespace

void installDiagramAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(diagramInterface);
        return true;
    }();
    (void)installed;
}

QString spokenLink(const DiagramStats &stats, const DiagramLink &link)
{
    const ArrowEnds ends = arrowEnds(stats, link);
    const QString a = QString::number(link.a), b = QString::number(link.b);
    if (ends.atA && ends.atB) return a + QStringLiteral(" ↔ ") + b;
    // The arrow points into the number with fewer letters.
    if (ends.atB) return a + QStringLiteral(" → ") + b;
    return b + QStringLiteral(" → ") + a;
}

QString spokenLinkColour(const DiagramLink &link)
{
    static const struct {
        Rgb colour;
        const char *words;
    } Names[] = {
        {{0, 255, 0}, "světle zelená"},
        {{255, 153, 51}, "oranžová"},
        {{0, 255, 255}, "azurová"},
        {{0, 0, 0}, "černá"},
        {{255, 0, 0}, "červená"},
        {{255, 0, 255}, "purpurová"},
        {{128, 128, 128}, "tečkovaná šedá"},
        {{0, 190, 80}, "zelená"},
        {{255, 255, 0}, "žlutá"},
    };
    for (const auto &name : Names)
        if (name.colour == link.colour) return QString::fromUtf8(name.words);
    return QStringLiteral("RGB %1, %2, %3").arg(link.colour.red).arg(link.colour.green).arg(link.colour.blue);
}

} // namespace zv
