#pragma once
// The progress window of the HTML page (template 163). It writes the page while it shows the steps,
// then starts the browser on a single page and closes itself. A page that cannot be written stops it
// with a message naming the file; the window then stays until it is closed.
#include "export/batch_diagram_step.h"
#include "export/page_writer.h"
#include "platform/dialog_template.h"

#include <QString>

#include <string>
#include <vector>

class QLabel;
class QProgressBar;

namespace zv {

class HtmlPageDialog : public TemplateDialog {
    Q_OBJECT

  public:
    explicit HtmlPageDialog(QWidget *owner = nullptr);

    // Windows-1250 texts, as the main window hands them over.
    void setFullName(std::string text) { mJob.page.fullName = std::move(text); }
    void setBirthDateText(std::string text) { mJob.page.birthDateText = std::move(text); }
    void setNameNumberText(std::string text) { mJob.page.nameNumberText = std::move(text); }
    void setPsycheNumberText(std::string text) { mJob.page.psycheNumberText = std::move(text); }
    void setDestinyNumberText(std::string text) { mJob.page.destinyNumberText = std::move(text); }
    // Single page: the installation folder and the day field of the main window.
    void setInstallFolder(const QString &folder) { mJob.installFolder = folder; }
    void setDayText(std::string text) { mJob.mainDayText = std::move(text); }
    // A page of a web site.
    void setSiteMode(bool on) { mJob.siteMode = on; }
    void setSiteFolderPath(const QString &path) { mJob.siteFolderPath = path; }
    void setSiteDayText(std::string text) { mJob.siteDayText = std::move(text); }
    void setJob(PageJob job) { mJob = std::move(job); }
    const PageJob &job() const { return mJob; }

    // The diagram step; the temporary diagram window unless replaced.
    void setDiagramStep(DiagramStep step) { mDiagram = std::move(step); }

    // Writes the page while showing its steps, then runs until closed. A written page closes the
    // window by itself.
    int exec() override;
    const PageResult &result() const { return mResult; }

    QLabel *stepLabel() const;
    QProgressBar *progressBar() const;

  private:
    PageJob mJob;
    DiagramStep mDiagram;
    PageResult mResult;
};

// The diagram step of the program: a temporary diagram window that paints at once, writes
// "zvdiagram.bmp" and closes itself.
DiagramStep diagramWindowStep(QWidget *owner);

} // namespace zv
