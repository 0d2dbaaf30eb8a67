#pragma once
// The print dialog of the name diagram: a live miniature of the page on the left, seven options on
// the right, "&Tisknout" prints one page and closes the dialog, "St&orno" closes it without printing.
#include "platform/dialog_template.h"
#include "print/page_figure.h"

namespace zv {

class DeviceContext;
class HoverButton;

class DiagramPrintDialog : public TemplateDialog {
    Q_OBJECT

  public:
    // The page of the preview, in client pixels: (65, 55) - (275, 352).
    static constexpr QRect PreviewRect{65, 55, 210, 297};

    explicit DiagramPrintDialog(QWidget *parent = nullptr);

    // The diagram as its window hands it over: counts[1..9], the mode, the full name and the birth
    // date text (Windows-1250). A date of "X.X.X" disables its option.
    void setDiagram(const FigureData &diagram);
    const FigureData &diagram() const { return mData; }
    const PrintOptions &options() const { return mOptions; }
    const LineColourTable &lineColours() const { return mLineColours; }
    HoverButton *printButton() const;

    // Opens the dialog modally for a diagram, owned by the window that opens it (the diagram window),
    // which has the keyboard again once the dialog has closed.
    static int run(const FigureData &data, QWidget *owner = nullptr);

  public slots:
    // "&Tisknout": choose a printer, print, close. Cancelling the printer's choice keeps it open.
    void accept() override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    class PreviewPage;
    void paintPreview(DeviceContext &dc);
    void readOptions();
    void writeOptions();
    void optionClicked(int id);

    FigureData mData;
    PrintOptions mOptions;
    LineColourTable mLineColours;
    PreviewPage *mPreview = nullptr;
};

} // namespace zv
