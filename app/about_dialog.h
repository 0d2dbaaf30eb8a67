#pragma once
// The About dialog: the title picture until the user clicks it (either button), presses Enter or
// Escape.
#include "diagram/c_picture.h"
#include "platform/dialog_template.h"

namespace zv {

class AboutDialog : public TemplateDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget *parent = nullptr);

    bool pictureLoaded() const { return mPicture.isLoaded(); }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    CPicture mPicture;
};

} // namespace zv
