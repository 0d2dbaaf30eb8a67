#pragma once
// The settings dialog: the main window's background (picture, gradient, plain blue), whether the
// main window remembers its placement, and whether it starts maximised. Each choice shows on the main
// window at once; only "Uložit nastavení" stores them.
#include "app/app_settings.h"
#include "platform/dialog_template.h"

#include <cstdint>

namespace zv {

class CZorvandelDlg;

class SettingsDialog : public TemplateDialog {
    Q_OBJECT

  public:
    // The owner's "Gradient" and "Solid" as it read them, and its rememberPlacement.
    SettingsDialog(CZorvandelDlg &owner, std::int32_t initialGradient, std::int32_t initialSolid,
                   bool initialRemember);

    std::int32_t pictureChecked() const { return mPictureChecked; }
    std::int32_t gradientChecked() const { return mGradientChecked; }
    std::int32_t solidChecked() const { return mSolidChecked; }
    std::int32_t rememberChecked() const { return mRememberChecked; }
    std::int32_t maximisedChecked() const { return mMaximisedChecked; }

    static const char *repairCaption(); // UTF-8
    static const char *repairText();

  public slots:
    void accept() override; // "Uložit nastavení"

  private:
    void modeClicked(Background mode, int boxId);
    void maximisedClicked();
    void fieldsToBoxes();
    void boxesToFields();
    bool isChecked(int id) const;

    CZorvandelDlg &mOwner;
    std::int32_t mInitialGradient = 0;
    std::int32_t mInitialSolid = 0;
    bool mInitialRemember = false;
    std::int32_t mGradientChecked = 0;
    std::int32_t mPictureChecked = 0;
    std::int32_t mSolidChecked = 0;
    std::int32_t mRememberChecked = 0;
    std::int32_t mMaximisedChecked = 0;
};

} // namespace zv
