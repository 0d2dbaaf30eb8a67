#pragma once
// The one builder that makes Qt dialogs of the dialog templates (template_tables.h).
#include "platform/command_ids.h"
#include "platform/template_tables.h"

#include <QDialog>
#include <QRect>
#include <QSize>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QKeySequence;
class QMenuBar;
class QPushButton;

namespace zv {

// Makes the widget for one slot of a template; the builder then applies the template's text,
// place and common styles to it. A window passes these to put its own control classes in slots.
using ControlFactory = std::function<QWidget *(const ControlTemplate &control, QWidget *parent)>;
using ControlFactories = std::map<int, ControlFactory>;

// A dialog built from a template. Controls are children of the dialog at their template places;
// when a menu bar is set it takes a strip above them, and clientRect() is the area below it, as the
// client area of the window was. Enter presses the default button even when it is hidden (or
// accepts when there is none); Escape rejects; buttons IdOk and IdCancel accept and reject.
class TemplateDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TemplateDialog(const DialogTemplate &dialogTemplate, QWidget *parent = nullptr,
                            const ControlFactories &factories = {});

    QWidget *control(int id) const;
    template <typename T>
    T *control(int id) const
    {
        return qobject_cast<T *>(control(id));
    }
    const DialogTemplate &dialogTemplate() const { return mTemplate; }
    int templateId() const { return mTemplate.id; }

    // The client area, in the dialog's own coordinates.
    QRect clientRect() const;
    QSize clientSizeForTemplate() const { return dialogUnitsToPixels(mTemplate.size); }
    // Puts the menu bar above the client area; the dialog grows by its height.
    void setMenuBar(QMenuBar *menuBar);
    QMenuBar *menuBar() const { return mMenuBar; }

    // The button that Enter presses: the template's default button, or the one set here.
    QPushButton *defaultButton() const { return mDefaultButton; }
    void setDefaultButton(QPushButton *button);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void build(const ControlFactories &factories);
    void configure(QWidget *widget, const ControlTemplate &control);
    void pressEnter();
    int menuHeight() const;
    QAbstractButton *buttonWithAccessKey(const QKeySequence &keys) const;

    DialogTemplate mTemplate;
    std::map<int, QWidget *> mControls;
    QMenuBar *mMenuBar = nullptr;
    QPushButton *mDefaultButton = nullptr;
};

// The id a control was built for, or NoId.
int controlId(const QWidget *control);

} // namespace zv
