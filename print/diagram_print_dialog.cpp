#include "print/diagram_print_dialog.h"

#include "controls/hover_button.h"
#include "platform/device_context.h"
#include "platform/message_box.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "print/print_job.h"
#include "res/print_templates.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPrinter>

namespace zv {

namespace {

using namespace print_ids;

constexpr int OptionIds[] = {IncludeName,   IncludeBirthDate, IncludeStatistics, ColourVersion,
                             BlackAndWhite, WhiteBackground,  ShowPreview};

ControlFactories printFactories()
{
    return {{IdOk, [](const ControlTemplate &, QWidget *parent) { return new HoverButton(parent); }}};
}

} // namespace

// The page of the preview lies over the group box "Náhled tisku", which a style may shade: the page is
// painted on a child of its own above it, in the dialog's client coordinates.
class DiagramPrintDialog::PreviewPage : public QWidget {
  public:
    explicit PreviewPage(DiagramPrintDialog *dialog) : QWidget(dialog), mDialog(dialog)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(PreviewRect);
        raise();
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        DeviceContext dc(this);
        dc.setViewportOrigin(-PreviewRect.topLeft());
        mDialog->paintPreview(dc);
    }

  private:
    DiagramPrintDialog *mDialog;
};

DiagramPrintDialog::DiagramPrintDialog(QWidget *parent)
    : TemplateDialog(diagramPrintTemplate(), parent, printFactories()), mLineColours(mOptions.blackAndWhite)
{
    if (HoverButton *button = printButton()) {
        button->setHoverBackground(QColor(255, 255, 255), true);
        button->setNormalBackground(QColor(255, 0, 0), true);
    }
    for (int id : OptionIds)
        if (auto *box = control<QAbstractButton>(id))
            connect(box, &QAbstractButton::clicked, this, [this, id] { optionClicked(id); });
    writeOptions();
    mPreview = new PreviewPage(this);
}

HoverButton *DiagramPrintDialog::printButton() const
{
    return control<HoverButton>(IdOk);
}

void DiagramPrintDialog::setDiagram(const FigureData &diagram)
{
    mData = diagram;
    const bool noDate = mData.birthDateText == "X.X.X";
    if (QWidget *box = control(IncludeBirthDate)) box->setEnabled(!noDate);
    if (QWidget *hint = control(BirthDateHint)) hint->setEnabled(!noDate);
    update();
    if (mPreview) mPreview->update();
}

int DiagramPrintDialog::run(const FigureData &data, QWidget *owner)
{
    const QPointer<QWidget> opener(owner);
    DiagramPrintDialog dialog(owner);
    dialog.setDiagram(data);
    const int result = dialog.exec();
    // The window manager may hand the keyboard to any window of the program once the dialog is gone.
    if (opener && opener->isVisible()) {
        opener->raise();
        opener->activateWindow();
    }
    return result;
}

void DiagramPrintDialog::readOptions()
{
    auto checked = [this](int id) {
        const auto *box = control<QAbstractButton>(id);
        return box && box->isChecked();
    };
    mOptions.includeName = checked(IncludeName);
    mOptions.includeBirthDate = checked(IncludeBirthDate);
    mOptions.includeStatistics = checked(IncludeStatistics);
    mOptions.blackAndWhite = checked(BlackAndWhite);
    mOptions.whiteBackground = checked(WhiteBackground);
    mOptions.showPreview = checked(ShowPreview);
}

void DiagramPrintDialog::writeOptions()
{
    auto set = [this](int id, bool on) {
        if (auto *box = control<QAbstractButton>(id); box && box->isChecked() != on) box->setChecked(on);
    };
    set(IncludeName, mOptions.includeName);
    set(IncludeBirthDate, mOptions.includeBirthDate);
    set(IncludeStatistics, mOptions.includeStatistics);
    // The colour version is the other half of the pair: pressed whenever black and white is not.
    set(ColourVersion, !mOptions.blackAndWhite);
    set(BlackAndWhite, mOptions.blackAndWhite);
    set(WhiteBackground, mOptions.whiteBackground);
    set(ShowPreview, mOptions.showPreview);
}

void DiagramPrintDialog::optionClicked(int id)
{
    readOptions();
    // The two variants are a pair: pressing one lets the other go.
    if (id == ColourVersion) {
        const auto *colour = control<QAbstractButton>(ColourVersion);
        mOptions.blackAndWhite = !(colour && colour->isChecked());
    }
    writeOptions();
    // The page paints opaquely over the dialog: repainting the dialog alone leaves the old page on
    // the screen.
    update();
    mPreview->update();
}

void DiagramPrintDialog::paintEvent(QPaintEvent *event)
{
    // The options go back to the controls when the page is painted, not here: a button clicked on
    // screen repaints itself at once, with the dialog behind it, after it has taken its new state and
    // before it reports the click, which would then read the old state back.
    mLineColours.fill(mOptions.blackAndWhite);
    TemplateDialog::paintEvent(event);
}

void DiagramPrintDialog::paintPreview(DeviceContext &dc)
{
    // Also here: the page may be repainted alone, without the dialog around it.
    writeOptions();
    mLineColours.fill(mOptions.blackAndWhite);
    dc.fillRect(PreviewRect, QColor(255, 255, 255));
    dc.rectangle(PreviewRect);

    PageFigure figure(mData, mOptions, mLineColours, FigureParameters::preview());
    figure.drawHeading(dc);
    if (!mOptions.showPreview) {
        auto step = dc.scope();
        dc.fillSolidRect(PreviewRect, QColor(255, 255, 255));
        dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 20, 400});
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.setTextColour(QColor(255, 0, 0));
        dc.drawText("Náhled není k dispozici", PreviewRect, dt::SingleLine | dt::Center | dt::VCenter);
        return;
    }
    figure.drawDiagram(dc);
}

void DiagramPrintDialog::accept()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, this)) return;
    FileResult fileFailure;
    const int result = printDiagramPage(printer, mData, mOptions, mLineColours, &fileFailure);
    if (fileFailure.error == 0 && !fileFailure.ok()) {
        // A link, FIFO or device in the chosen file's place: named, and nothing was written.
        messageBox(this,
                   QStringLiteral("Soubor %1 nelze zapsat: %2.").arg(fileFailure.path, fileFailure.reason),
                   QString(), mb::Ok);
    } else if (const char *text = printFailureText(result)) {
        messageBox(this, text, "", mb::Ok);
    } else if (result <= 0 && printer.outputFormat() == QPrinter::PdfFormat &&
               !printer.outputFileName().isEmpty()) {
        // A printer's own failures reach the user through its queue; a file has no one else to tell.
        messageBox(this, QStringLiteral("Soubor %1 nelze zapsat.").arg(printer.outputFileName()), QString(),
                   mb::Ok);
    }
    readOptions();
    TemplateDialog::accept();
}

} // namespace zv
