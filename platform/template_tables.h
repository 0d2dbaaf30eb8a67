#pragma once
// Dialog templates as tables, without the windows that are built of them (dialog_template.h): what
// draws a window's picture without the window needs its sizes too.
//
// A template gives the dialog's size and every control's place in dialog units of 8-point
// "MS Sans Serif": one horizontal unit is 6/4 pixel, one vertical unit 13/8 pixel, each length
// rounded as MulDiv rounds (half away from zero).
#include "platform/mul_div.h"

#include <QRect>
#include <QSize>

#include <vector>

namespace zv {

inline constexpr int NoId = -1; // a control the program never addresses (labels, group boxes)

constexpr int dialogUnitsToPixelsX(int units)
{
    return mulDiv(units, 6, 4);
}
constexpr int dialogUnitsToPixelsY(int units)
{
    return mulDiv(units, 13, 8);
}
// x, y, width and height are converted each on its own.
QRect dialogUnitsToPixels(const QRect &units);
QSize dialogUnitsToPixels(const QSize &units);

enum class ControlKind {
    PushButton,
    StaticText,
    Edit,
    GroupBox,
    CheckBox,
    RadioButton,
    ListBox,
    Frame, // an empty static: a picture's place or a frame
    ProgressBar,
    Tree,
    ComboBox, // a drop-down list to choose from; the height is that of the closed box
};

// Control styles, combined with |.
namespace cs {
inline constexpr unsigned Hidden = 1u << 0;
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned TabStop = 1u << 2;
inline constexpr unsigned Group = 1u << 3;         // starts a group (radio buttons of one group)
inline constexpr unsigned DefaultButton = 1u << 4; // the button that Enter presses
inline constexpr unsigned Flat = 1u << 5;
inline constexpr unsigned PushLike = 1u << 6;  // a check box that looks like a push button
inline constexpr unsigned Multiline = 1u << 7; // edit or button text on several lines
inline constexpr unsigned Centre = 1u << 8;    // text centred horizontally
inline constexpr unsigned Right = 1u << 9;
inline constexpr unsigned CentreImage = 1u << 10; // static text centred vertically
inline constexpr unsigned NoWrap = 1u << 11;      // static text on one line
inline constexpr unsigned Border = 1u << 12;      // a thin black frame
inline constexpr unsigned Sunken = 1u << 13;      // a sunken edge (static edge, client edge)
inline constexpr unsigned Raised = 1u << 14;      // a raised edge (modal-frame edge)
inline constexpr unsigned Number = 1u << 15;      // edit accepts digits only
inline constexpr unsigned AutoHScroll = 1u << 16;
inline constexpr unsigned ReadOnly = 1u << 17;
inline constexpr unsigned VScroll = 1u << 18;
inline constexpr unsigned Sorted = 1u << 19; // list box keeps its lines sorted
inline constexpr unsigned Notify = 1u << 20;
inline constexpr unsigned Smooth = 1u << 21;     // progress bar without segments
inline constexpr unsigned HasButtons = 1u << 22; // tree
inline constexpr unsigned HasLines = 1u << 23;   // tree
inline constexpr unsigned NoTooltips = 1u << 24; // tree
inline constexpr unsigned WantReturn = 1u << 25; // multi-line edit takes Enter itself
} // namespace cs

// Window styles of the dialog itself.
namespace ds {
inline constexpr unsigned Caption = 1u << 0;
inline constexpr unsigned SystemMenu = 1u << 1;
inline constexpr unsigned MinimizeBox = 1u << 2;
inline constexpr unsigned MaximizeBox = 1u << 3;
inline constexpr unsigned SizingBorder = 1u << 4; // otherwise the size is fixed
inline constexpr unsigned ModalFrame = 1u << 5;
inline constexpr unsigned Popup = 1u << 6;   // without Caption: no frame and no title at all
inline constexpr unsigned Visible = 1u << 7; // recorded only: the window shows itself
} // namespace ds

struct ControlTemplate {
    int id = NoId;
    ControlKind kind = ControlKind::StaticText;
    const char *text = ""; // UTF-8
    QRect rect;            // dialog units: x, y, width, height
    unsigned styles = 0;
    int limit = 0; // edit: the most characters it takes, 0 for no limit
};

struct DialogTemplate {
    int id = 0;
    const char *caption = ""; // UTF-8
    QSize size;               // client size in dialog units
    unsigned styles = 0;
    int menu = 0; // menu resource, 0 for none
    std::vector<ControlTemplate> controls;
};

} // namespace zv
