#include "app/about_dialog.h"

#include "app/reinstall_message.h"
#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/message_loop.h"
#include "res/app_templates.h"

#include <QMouseEvent>

namespace zv {

AboutDialog::AboutDialog(QWidget *parent) : TemplateDialog(aboutDialogTemplate(), parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    enterDataFolder();
    if (!mPicture.loadPath(dataFolder() + QStringLiteral("/zorvandel splash.bmp"))) {
        showReinstallMessage(this);
        postQuitMessage(0);
    }
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    mPicture.render(&dc, rect());
}

void AboutDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        // Posted, as a close request is.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    TemplateDialog::mousePressEvent(event);
}

} // namespace zv
