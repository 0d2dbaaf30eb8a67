#include "app/settings_dialog.h"

#include "app/app_settings.h"
#include "app/czorvandel_dlg.h"
#include "app/message_box_dialog.h"
#include "app/settings_store.h"
#include "controls/hover_button.h"
#include "core/cp1250.h"
#include "core/product.h"
#include "res/app_templates.h"

#include <QAbstractButton>
#include <QApplication>

namespace zv {

using namespace settings_ids;

namespace {

const ControlFactories &settingsControls()
{
    static const ControlFactories f{
        {IdOk, [](const ControlTemplate &, QWidget *parent) { return new HoverButton(parent); }},
        {IdCancel, [](const ControlTemplate &, QWidget *parent) { return new HoverButton(parent); }},
    };
    return f;
}

} // namespace

const char *SettingsDialog::repairCaption()
{
    return ZV_PRODUCT_TITLE " - registrační šťourale !";
}

const char *SettingsDialog::repairText()
{
    return "Nehrajte si se systémovým registrem, to je práce pro programátora. Nevylučuji, že když se v "
           "něm bude nějakej šťoural rejpat, přestane mu aplikace fungovat nebo mu spadne. Restartujte "
           "raději program.";
}

SettingsDialog::SettingsDialog(CZorvandelDlg &owner, std::int32_t initialGradient, std::int32_t initialSolid,
                               bool initialRemember)
    : TemplateDialog(settingsDialogTemplate(), &owner, settingsControls()), mOwner(owner),
      mInitialGradient(initialGradient), mInitialSolid(initialSolid), mInitialRemember(initialRemember)
{
    // White text on black, for the dialog and every control in it. The boxes of the check boxes
    // themselves stay as the system draws them: white, with a black check mark.
    QPalette black = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        black.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        black.setColor(role, Qt::white);
    black.setColor(QPalette::Base, Qt::white);
    black.setColor(QPalette::Text, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    for (int id : {IdOk, IdCancel}) {
        auto *button = control<HoverButton>(id);
        // The buttons draw their words in the system's button text, as any button of the program
        // does: the white above is for the dialog's own captions, and would vanish on the white the
        // buttons turn under the pointer.
        QPalette own = button->palette();
        own.setColor(QPalette::ButtonText, QApplication::palette().color(QPalette::ButtonText));
        button->setPalette(own);
        button->setFlat(true);
        button->setNormalBackground(QColor(255, 0, 0));
        button->setHoverBackground(QColor(255, 255, 255));
    }
    connect(control<QAbstractButton>(Picture), &QAbstractButton::clicked, this,
            [this] { modeClicked(Background::Picture, Picture); });
    connect(control<QAbstractButton>(Gradient), &QAbstractButton::clicked, this,
            [this] { modeClicked(Background::Gradient, Gradient); });
    connect(control<QAbstractButton>(Solid), &QAbstractButton::clicked, this,
            [this] { modeClicked(Background::Solid, Solid); });
    connect(control<QAbstractButton>(Maximised), &QAbstractButton::clicked, this,
            [this] { maximisedClicked(); });

    SettingsStore store = AppSettings::open(mOwner.registry());
    const StoredBackground stored = AppSettings::readBackground(store);
    mGradientChecked = stored.gradient;
    mSolidChecked = stored.solid;
    if (stored.inconsistent()) {
        // Both on cannot be chosen: somebody edited the settings by hand.
        AppSettings::repairBackground(store);
        MessageBoxDialog::run(cp1250::fromUtf8(repairText()), cp1250::fromUtf8(repairCaption()));
        mInitialGradient = 0;
        mInitialSolid = 0;
        modeClicked(Background::Picture, Picture);
    }
    mGradientChecked = mInitialGradient;
    mSolidChecked = mInitialSolid;
    mRememberChecked = mInitialRemember ? 1 : 0;
    if (mGradientChecked == 0 && mSolidChecked == 0) mPictureChecked = 1;
    mMaximisedChecked = AppSettings::readMaximised(store) ? 1 : 0;
    fieldsToBoxes();
}

bool SettingsDialog::isChecked(int id) const
{
    return control<QAbstractButton>(id)->isChecked();
}

void SettingsDialog::fieldsToBoxes()
{
    control<QAbstractButton>(Picture)->setChecked(mPictureChecked != 0);
    control<QAbstractButton>(Gradient)->setChecked(mGradientChecked != 0);
    control<QAbstractButton>(Solid)->setChecked(mSolidChecked != 0);
    control<QAbstractButton>(RememberPlacement)->setChecked(mRememberChecked != 0);
    control<QAbstractButton>(Maximised)->setChecked(mMaximisedChecked != 0);
}

void SettingsDialog::boxesToFields()
{
    mPictureChecked = isChecked(Picture);
    mGradientChecked = isChecked(Gradient);
    mSolidChecked = isChecked(Solid);
    mRememberChecked = isChecked(RememberPlacement);
    mMaximisedChecked = isChecked(Maximised);
}

void SettingsDialog::modeClicked(Background mode, int boxId)
{
    mGradientChecked = mode == Background::Gradient;
    mPictureChecked = mode == Background::Picture;
    mSolidChecked = mode == Background::Solid;
    // The fields go into all five boxes without reading them first, the placement box included.
    fieldsToBoxes();
    mOwner.setBackground(mode);
    control<QAbstractButton>(boxId)->setChecked(true);
}

void SettingsDialog::maximisedClicked()
{
    boxesToFields();
    if (mMaximisedChecked != 0)
        mOwner.showMaximized();
    else
        mOwner.showNormal();
}

void SettingsDialog::accept()
{
    SettingsStore store = AppSettings::open(mOwner.registry());
    boxesToFields();
    mOwner.setRememberPlacement(mRememberChecked != 0);
    AppSettings::writeRememberPlacement(store, mRememberChecked != 0);
    AppSettings::writeMaximised(store, mMaximisedChecked != 0);
    AppSettings::writeBackground(store, isChecked(Gradient) ? Background::Gradient
                                        : isChecked(Solid)  ? Background::Solid
                                                            : Background::Picture);
    TemplateDialog::accept();
}

} // namespace zv
