#include "export/html_page_dialog.h"

#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/window_exposure.h"
#include "res/export_templates.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace zv {

namespace {

// Shows each step at once. Between the steps the window paints what the server asks of it (the
// temporary diagram window, centred over it, uncovers it again), and handles nothing else.
class DialogProgress : public PageProgress {
  public:
    DialogProgress(QLabel *label, QProgressBar *bar) : mLabel(label), mBar(bar) {}
    void stepText(const QString &text) override
    {
        paintExposedWindows();
        mLabel->setText(text);
        mLabel->repaint();
    }
    void progress(int value) override
    {
        paintExposedWindows();
        mBar->setValue(value);
        mBar->repaint();
    }
    void pause(int milliseconds) override { exportPause(milliseconds); }

  private:
    QLabel *mLabel;
    QProgressBar *mBar;
};

} // namespace

HtmlPageDialog::HtmlPageDialog(QWidget *owner) : TemplateDialog(htmlPageTemplate(), owner)
{
    QProgressBar *bar = progressBar();
    bar->setRange(0, 100);
    bar->setValue(0);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
}

QLabel *HtmlPageDialog::stepLabel() const
{
    return control<QLabel>(export_ids::PageStep);
}

QProgressBar *HtmlPageDialog::progressBar() const
{
    return control<QProgressBar>(export_ids::PageProgress);
}

int HtmlPageDialog::exec()
{
    move(40, 40);
    show();
    // Exposed before the work starts: a window manager maps the window some time after it is shown,
    // and what is painted before that never reaches the screen. From then on the steps repaint
    // themselves directly, and no input reaches the windows until the page is written.
    waitUntilExposed(this);
    DialogProgress progress(stepLabel(), progressBar());
    const DiagramStep made = mDiagram ? mDiagram : diagramWindowStep(this);
    // The temporary diagram window opens over this one: the next step is painted once the server
    // shows this window again, so that no step's text or value is drawn where nobody sees it.
    const DiagramStep diagram = [this, made](const std::string &fullName, const std::string &birthDateText) {
        DiagramPicture picture;
        runThenRepaintUncovered(this, [&] { picture = made(fullName, birthDateText); });
        return picture;
    };
    mResult = writePage(mJob, diagram, progress);
    if (!mResult.ok) {
        messageBox(this, fileErrorMessage(mResult.error));
        return QDialog::exec();
    }
    if (!mJob.siteMode) openInBrowser(this, mResult.pagePath);
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return QDialog::exec();
}

} // namespace zv
