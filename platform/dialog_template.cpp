#include "platform/dialog_template.h"

#include "platform/device_context.h"
#include "platform/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOption>
#include <QTextDocument>
#include <QTreeWidget>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zv {

namespace {

const char *const IdProperty = "zvControlId";
const char *const MultilineEditProperty = "zvEnterGoesToDialog";

const QColor ButtonShadow(128, 128, 128);
const QColor ButtonHighlight(255, 255, 255);

// The program's edits hold Windows-1250 text: what is typed or pasted shows at once as the text the
// program reads from the edit (composed, and "?" for every character the code page lacks), not only
// after the program next writes the field.
class CodePageValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString held = toQString(fromQString(input));
        if (held != input) {
            pos = static_cast<int>(toQString(fromQString(input.left(pos))).size());
            input = held;
        }
        return Acceptable;
    }
};

// A check box laid out as Windows lays it out in a template's rectangle: a 13-pixel box centred
// vertically at the left, and the text half the width of a "0" after it, so that a text that fits
// the template's width is not cut off by a wider spacing. The whole rectangle takes the click.
class TemplateCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent *) override
    {
        constexpr int Box = 13;
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect box(0, (height() - Box) / 2, Box, Box);
        QStyleOptionButton boxOption = option;
        boxOption.rect = box;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &boxOption, &painter, this);

        const int textLeft = Box + fontMetrics().horizontalAdvance(QLatin1Char('0')) / 2;
        const QRect textArea(textLeft, 0, std::max(0, width() - textLeft), height());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
        style()->drawItemText(&painter, textArea, flags, palette(), isEnabled(), text(),
                              QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            const QRect used = style()->itemTextRect(fontMetrics(), textArea, flags, isEnabled(), text());
            focus.rect = used.adjusted(-1, 0, 1, 0).intersected(rect());
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
};

// A push-like check box as Windows draws it: a raised button while it is not checked; checked, the
// button is pushed in, with a sunken edge (grey and black at the top and left, white and light grey at
// the bottom and right), a face dithered with white and the text one pixel right and down, so that
// the pressed one of a pair shows at a glance. Held down by the mouse it is pushed in without the
// dither.
class PushLikeCheckBox : public QPushButton {
  public:
    explicit PushLikeCheckBox(QWidget *parent) : QPushButton(parent) { setCheckable(true); }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor face = palette().color(QPalette::Button);
        const QColor light(223, 223, 223), darkShadow(0, 0, 0);
        const int w = width(), h = height();
        const bool pushed = isChecked() || isDown();
        auto frame = [&](int inset, QColor topLeft, QColor bottomRight) {
            const int l = inset, t = inset, r = w - 1 - inset, b = h - 1 - inset;
            if (r <= l || b <= t) return;
            p.fillRect(QRect(QPoint(l, t), QPoint(r - 1, t)), topLeft);
            p.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), topLeft);
            p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), bottomRight);
            p.fillRect(QRect(QPoint(r, t), QPoint(r, b)), bottomRight);
        };
        const QRect inside = rect().adjusted(2, 2, -2, -2);
        if (isChecked() && !isDown()) {
            // The checked face: face and white pixels in turn.
            QImage dither(2, 2, QImage::Format_RGB32);
            dither.setPixel(0, 0, ButtonHighlight.rgb());
            dither.setPixel(1, 1, ButtonHighlight.rgb());
            dither.setPixel(1, 0, face.rgb());
            dither.setPixel(0, 1, face.rgb());
            p.setBrushOrigin(0, 0);
            p.fillRect(inside, QBrush(dither));
        } else {
            p.fillRect(inside, face);
        }
        if (pushed) {
            frame(0, ButtonShadow, ButtonHighlight);
            frame(1, darkShadow, light);
        } else {
            frame(0, ButtonHighlight, darkShadow);
            frame(1, light, ButtonShadow);
        }

        const int shift = pushed ? 1 : 0;
        const QRect textArea = rect().adjusted(2 + shift, 2 + shift, -2 + shift, -2 + shift);
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
        style()->drawItemText(&p, textArea, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(4 + shift, 4 + shift, -4 + shift, -4 + shift);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};

// A group box as Windows draws it on any background: an etched frame, a grey line with a white one
// inside it, whose top runs through the middle of the title's line; the title stands on the
// dialog's background 7 pixels in, and the inside is left as it is.
class EtchedGroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        DeviceContext dc(this);
        const QFont &f = font();
        const int em = f.pixelSize() > 0
                           ? f.pixelSize()
                           : static_cast<int>(std::lround(f.pointSizeF() * logicalDpiY() / 72.0));
        dc.selectFont(FontSpec{f.family(), -em, f.weight(), f.italic(), f.underline()});
        const int textHeight = dc.textMetrics().height;

        // The sunken outer edge, then the raised inner one; the right and bottom lines come last.
        const int l = 0;
        const int t = textHeight / 2 - 1;
        const int r = width();
        const int b = height();
        auto line = [&dc](QColor colour, QPoint from, QPoint to) {
            dc.selectPen(Pen::solid(1, colour));
            dc.moveTo(from);
            dc.lineTo(to);
        };
        line(ButtonShadow, {l, t}, {r, t});
        line(ButtonShadow, {l, t}, {l, b});
        line(ButtonHighlight, {l, b - 1}, {r, b - 1});
        line(ButtonHighlight, {r - 1, t}, {r - 1, b});
        line(ButtonHighlight, {l + 1, t + 1}, {r - 1, t + 1});
        line(ButtonHighlight, {l + 1, t + 1}, {l + 1, b - 1});
        line(ButtonShadow, {l + 1, b - 2}, {r - 1, b - 2});
        line(ButtonShadow, {r - 2, t + 1}, {r - 2, b - 1});

        const QString text = title();
        if (text.isEmpty()) return;
        QRect label(7, -1, std::max(0, width() - 14), height() + 2);
        dc.drawText(text, label, dt::SingleLine | dt::CalcRect);
        // One pixel of the background around the title, but above its top.
        dc.fillSolidRect(label.adjusted(-1, 0, 1, 1), palette().color(backgroundRole()));
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.setTextColour(palette().color(foregroundRole()));
        dc.drawText(text, label, dt::SingleLine);
    }
};

// The application's font for as long as an object lives. Some controls lay their text out in the
// application's font as they are made or given their text, before they take their own (a line edit
// its empty text; a label that takes the focus its text document). Made while the application's font
// is the dialog's, they load no font that the dialog does not show: the desktop's font, its fallback
// list and its engine were a fifth of the font work before the main window's first paint. (Qt then
// counts the application's font as the program's own: a desktop theme changed while the program
// runs no longer replaces it.)
class ApplicationFontWhileMaking {
  public:
    explicit ApplicationFontWhileMaking(QFont font) : mSaved(QGuiApplication::font())
    {
        // Underlined the other way than the dialog's font: the same font to the text layout (a
        // line's height and the font engine do not depend on it), but a font of its own to a widget
        // being made, which starts in the application's font. A widget whose first font equals its
        // inherited one keeps no record of what it inherited, and later drawing elsewhere (a
        // picture) would fill that in from the application's font.
        font.setUnderline(!font.underline());
        mChanged = font != mSaved;
        if (mChanged) QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhileMaking()
    {
        if (mChanged) QGuiApplication::setFont(mSaved);
    }
    ApplicationFontWhileMaking(const ApplicationFontWhileMaking &) = delete;
    ApplicationFontWhileMaking &operator=(const ApplicationFontWhileMaking &) = delete;

  private:
    QFont mSaved;
    bool mChanged = false;
};

QWidget *makeStandardControl(const ControlTemplate &c, QWidget *parent)
{
    switch (c.kind) {
    case ControlKind::PushButton:
        return new QPushButton(parent);
    case ControlKind::StaticText:
        return new QLabel(parent);
    case ControlKind::Edit:
        if (c.styles & cs::Multiline) return new QPlainTextEdit(parent);
        return new QLineEdit(parent);
    case ControlKind::GroupBox:
        return new EtchedGroupBox(parent);
    case ControlKind::CheckBox:
        if (c.styles & cs::PushLike) return new PushLikeCheckBox(parent);
        return new TemplateCheckBox(parent);
    case ControlKind::RadioButton:
        return new QRadioButton(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Frame:
        return new QFrame(parent);
    case ControlKind::ProgressBar:
        return new QProgressBar(parent);
    case ControlKind::Tree:
        return new QTreeWidget(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    }
    return new QWidget(parent);
}

void applyFrame(QFrame *frame, unsigned styles)
{
    if ((styles & cs::Border) && (styles & cs::Sunken)) {
        // The thin frame around the sunken edge: two pixels on every side.
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setLineWidth(1);
        frame->setMidLineWidth(0);
    } else if (styles & cs::Border) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    } else if (styles & cs::Sunken) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    } else if (styles & cs::Raised) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
    } else {
        frame->setFrameStyle(QFrame::NoFrame);
    }
}

} // namespace

int controlId(const QWidget *control)
{
    const QVariant id = control ? control->property(IdProperty) : QVariant();
    return id.isValid() ? id.toInt() : NoId;
}

TemplateDialog::TemplateDialog(const DialogTemplate &dialogTemplate, QWidget *parent,
                               const ControlFactories &factories)
    : QDialog(parent), mTemplate(dialogTemplate)
{
    // What Qt itself shows in the program's windows (an edit's context menu) speaks Czech too.
    useCzechQtTexts();
    const unsigned st = mTemplate.styles;
    Qt::WindowFlags flags = Qt::Dialog;
    if (!(st & ds::Caption)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (st & ds::SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (st & ds::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        if (st & ds::MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(mTemplate.caption));
    setSizeGripEnabled(false);
    // The template's font: 8-point "MS Sans Serif" on the 96-dpi grid the dialog units assume.
    setFont(makeFont(FontSpec::points(QStringLiteral("MS Sans Serif"), 8)));

    const QSize client = clientSizeForTemplate();
    if (st & ds::SizingBorder)
        resize(client);
    else
        setFixedSize(client);
    build(factories);
}

void TemplateDialog::build(const ControlFactories &factories)
{
    QButtonGroup *radios = nullptr;
    std::vector<QWidget *> groupBoxes;
    for (const ControlTemplate &c : mTemplate.controls) {
        QWidget *widget = nullptr;
        {
            // A control is a child of the dialog: its font comes from the dialog's whatever the
            // application's is. Nothing but the control and its children is made meanwhile.
            const ApplicationFontWhileMaking dialogFont(font());
            const auto custom = c.id == NoId ? factories.end() : factories.find(c.id);
            widget = custom != factories.end() && custom->second ? custom->second(c, this) : nullptr;
            if (!widget)
                widget = makeStandardControl(c, this);
            else if (widget->parentWidget() != this)
                widget->setParent(this);
            configure(widget, c);
        }
        // The templates' hidden "Cancel" buttons (Escape's) are read out in the program's language.
        if (c.kind == ControlKind::PushButton && std::string_view(c.text) == "Cancel")
            widget->setAccessibleName(QStringLiteral("Storno"));

        if (c.kind == ControlKind::RadioButton) {
            if (auto *radio = qobject_cast<QAbstractButton *>(widget)) {
                if (!radios || (c.styles & cs::Group)) {
                    radios = new QButtonGroup(this);
                    radios->setExclusive(true);
                }
                radios->addButton(radio);
            }
        } else {
            radios = nullptr;
        }
        if (c.kind == ControlKind::GroupBox) groupBoxes.push_back(widget);
        if (c.id != NoId) mControls[c.id] = widget;
    }
    // A group box is only a frame around its neighbours: it must not cover them for the mouse.
    for (QWidget *box : groupBoxes)
        box->lower();
}

void TemplateDialog::configure(QWidget *widget, const ControlTemplate &c)
{
    const QString text = QString::fromUtf8(c.text);
    const unsigned st = c.styles;
    widget->setProperty(IdProperty, c.id);
    if (c.id != NoId) widget->setObjectName(QStringLiteral("control%1").arg(c.id));
    widget->setGeometry(dialogUnitsToPixels(c.rect).translated(0, menuHeight()));
    if (st & cs::TabStop) widget->setFocusPolicy(Qt::StrongFocus);

    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(text);
        button->installEventFilter(this); // for the access keys it shares with the menu bar
        if (auto *push = qobject_cast<QPushButton *>(widget)) {
            push->setAutoDefault(false); // Enter is the dialog's business, see pressEnter
            push->setFlat(st & cs::Flat);
            if (st & cs::DefaultButton) setDefaultButton(push);
        }
        if (c.kind == ControlKind::PushButton && c.id == IdOk)
            connect(button, &QAbstractButton::clicked, this, &QDialog::accept);
        else if (c.kind == ControlKind::PushButton && c.id == IdCancel)
            connect(button, &QAbstractButton::clicked, this, &QDialog::reject);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
        applyFrame(label, st);
        Qt::Alignment align = (st & cs::Centre)  ? Qt::AlignHCenter
                              : (st & cs::Right) ? Qt::AlignRight
                                                 : Qt::AlignLeft;
        align |= (st & cs::CentreImage) ? Qt::AlignVCenter : Qt::AlignTop;
        label->setAlignment(align);
        label->setWordWrap(!(st & (cs::NoWrap | cs::CentreImage)));
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setTitle(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setText(text);
        if (c.limit > 0) line->setMaxLength(c.limit);
        if (st & cs::Number)
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
        else
            line->setValidator(new CodePageValidator(line));
        line->setReadOnly(st & cs::ReadOnly);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
        edit->setPlainText(text);
        edit->setReadOnly(st & cs::ReadOnly);
        // A read-only edit keeps its caret: the keys move it, select and scroll the text.
        if (st & cs::ReadOnly) {
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, &QPlainTextEdit::ensureCursorVisible);
        }
        edit->setLineWrapMode((st & cs::AutoHScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment((st & cs::Centre)  ? Qt::AlignHCenter
                            : (st & cs::Right) ? Qt::AlignRight
                                               : Qt::AlignLeft);
        edit->document()->setDefaultTextOption(option);
        edit->setVerticalScrollBarPolicy((st & cs::VScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!(st & cs::WantReturn)) edit->installEventFilter(this);
        edit->setProperty(MultilineEditProperty, !(st & cs::WantReturn));
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        list->setSortingEnabled(st & cs::Sorted);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (st & (cs::Border | cs::Sunken)) applyFrame(list, st);
    } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(st & cs::HasButtons);
        // A long name is shown whole, and the tree scrolls sideways to it, instead of ending in "...".
        tree->setTextElideMode(Qt::ElideNone);
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (st & (cs::Border | cs::Sunken)) applyFrame(tree, st);
    } else if (auto *progress = qobject_cast<QProgressBar *>(widget)) {
        progress->setRange(0, 100);
        progress->setValue(0);
        progress->setTextVisible(false);
    } else if (auto *frame = qobject_cast<QFrame *>(widget)) {
        applyFrame(frame, st);
    }

    if (st & cs::Disabled) widget->setEnabled(false);
    widget->setHidden(st & cs::Hidden);
}

QWidget *TemplateDialog::control(int id) const
{
    const auto it = mControls.find(id);
    return it == mControls.end() ? nullptr : it->second;
}

void TemplateDialog::setDefaultButton(QPushButton *button)
{
    if (mDefaultButton && mDefaultButton != button) mDefaultButton->setDefault(false);
    mDefaultButton = button;
    if (button) button->setDefault(true);
}

int TemplateDialog::menuHeight() const
{
    return mMenuBar ? mMenuBar->height() : 0;
}

QRect TemplateDialog::clientRect() const
{
    return {0, menuHeight(), width(), height() - menuHeight()};
}

void TemplateDialog::setMenuBar(QMenuBar *menuBar)
{
    const int oldHeight = menuHeight();
    if (mMenuBar && mMenuBar != menuBar) mMenuBar->deleteLater();
    mMenuBar = menuBar;
    int newHeight = 0;
    if (mMenuBar) {
        mMenuBar->setParent(this);
        mMenuBar->installEventFilter(this); // for the access keys it shares with controls
        newHeight = std::max(1, mMenuBar->sizeHint().height());
        mMenuBar->setGeometry(0, 0, width(), newHeight);
        mMenuBar->show();
    }
    const int shift = newHeight - oldHeight;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child != mMenuBar && child->property(IdProperty).isValid())
            child->move(child->pos() + QPoint(0, shift));
    const QSize size(width(), height() + shift);
    if (mTemplate.styles & ds::SizingBorder)
        resize(size);
    else
        setFixedSize(size);
}

void TemplateDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (mMenuBar) mMenuBar->setGeometry(0, 0, width(), mMenuBar->height());
}

void TemplateDialog::pressEnter()
{
    // A check box that looks like a push button stays a check box: Enter goes to the default button.
    if (auto *focused = qobject_cast<QPushButton *>(focusWidget());
        focused && focused->isEnabled() && !focused->isCheckable()) {
        focused->click();
        return;
    }
    if (mDefaultButton) {
        if (mDefaultButton->isEnabled()) mDefaultButton->click();
        return;
    }
    accept();
}

void TemplateDialog::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        pressEnter();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

QAbstractButton *TemplateDialog::buttonWithAccessKey(const QKeySequence &keys) const
{
    // Only a key that one button alone has: controls that share a key among themselves are left to Qt.
    QAbstractButton *found = nullptr;
    for (const auto &[id, widget] : mControls) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == keys) {
            if (found) return nullptr;
            found = button;
        }
    }
    return found;
}

bool TemplateDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An access key that a control shares with the menu bar is the control's, as in a dialog on
    // Windows; Qt finds the two ambiguous and would do neither.
    if (event->type() == QEvent::Shortcut) {
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (shortcut->isAmbiguous()) {
            if (QAbstractButton *button = buttonWithAccessKey(shortcut->key())) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
                return true;
            }
        }
    }
    // A multi-line edit without its own use for Enter leaves it to the dialog.
    if (event->type() == QEvent::KeyPress && watched->property(MultilineEditProperty).toBool()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pressEnter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zv
