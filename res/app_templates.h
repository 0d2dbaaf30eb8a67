#pragma once
// The templates of the main window (dialog 102, menu 160), the settings dialog (157) and the About
// dialog (100), with the ids of their controls and commands.
#include "platform/dialog_template.h"
#include "platform/menu_template.h"

namespace zv {

namespace main_ids {
inline constexpr int NameDiagram = 1000; // the default button
inline constexpr int NameNumber = 1001;
inline constexpr int PsycheNumber = 1002;
inline constexpr int DestinyNumber = 1003;
inline constexpr int MaleFemale = 1004;
inline constexpr int Settings = 1005;
inline constexpr int Author = 1006;
inline constexpr int FirstName = 1007;
inline constexpr int MiddleName = 1008;
inline constexpr int Surname = 1009;
inline constexpr int Day = 1010;
inline constexpr int Month = 1011;
inline constexpr int Year = 1012;
inline constexpr int FieldsFrame = 1013;
inline constexpr int EmailLink = 1014;
inline constexpr int NameNumberCaption = 1016;
inline constexpr int PsycheNumberCaption = 1017;
inline constexpr int DestinyNumberCaption = 1018;
inline constexpr int NameNumberValue = 1019;
inline constexpr int PsycheNumberValue = 1020;
inline constexpr int DestinyNumberValue = 1021;
inline constexpr int FirstNameValue = 1022;
inline constexpr int SurnameValue = 1023;
inline constexpr int MiddleNameValue = 1024;
inline constexpr int DetailToggle = 1025; // never shown
inline constexpr int FirstNameCaption = 1027;
inline constexpr int SurnameCaption = 1028;
inline constexpr int MiddleNameCaption = 1029;
inline constexpr int DateCaption = 1030;
inline constexpr int Clock = 1031;
} // namespace main_ids

// The commands of menu 160, and the About entry of the window menu.
namespace menu_ids {
inline constexpr int NameDiagram = 32775;
inline constexpr int MaleFemale = 32776;
inline constexpr int DestinyNumber = 32777;
inline constexpr int NameNumber = 32778;
inline constexpr int PsycheNumber = 32779;
inline constexpr int HtmlPage = 32783;
inline constexpr int WebSite = 32784;
inline constexpr int Close = 32785;
inline constexpr int Settings = 32786;
inline constexpr int About = 32787;
inline constexpr int Help = 32788;
inline constexpr int Www = 32789;
inline constexpr int Email = 32790;
inline constexpr int Literature = 32791;
inline constexpr int Tips = 32792;
inline constexpr int Quit = 32794;
inline constexpr int Detailed = 32796;
inline constexpr int Minimise = 32798;
inline constexpr int NameFinder = 32800;
inline constexpr int NameVariants = 32801;
inline constexpr int AboutSystemCommand = 0x0010;
} // namespace menu_ids

namespace settings_ids {
inline constexpr int Picture = 1055;
inline constexpr int Gradient = 1056;
inline constexpr int Solid = 1057;
inline constexpr int RememberPlacement = 1058;
inline constexpr int Maximised = 1059;
} // namespace settings_ids

// String resources of the main window and the application.
namespace string_ids {
inline constexpr int OleFailed = 100;
inline constexpr int AboutMenuEntry = 101;
inline constexpr int DetailToggleTooltip = 108;
} // namespace string_ids

const DialogTemplate &mainDialogTemplate();     // 102
const MenuTemplate &mainMenuTemplate();         // 160
const DialogTemplate &settingsDialogTemplate(); // 157
const DialogTemplate &aboutDialogTemplate();    // 100

} // namespace zv
