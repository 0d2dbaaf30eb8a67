#pragma once
// Dialog templates 163 (the HTML page's progress) and 164 (the web site).
#include "platform/dialog_template.h"

namespace zv {

namespace export_ids {
inline constexpr int PageProgress = 1068;
inline constexpr int PageStep = 1069;

inline constexpr int FirstName = 1071;
inline constexpr int Surname = 1072;
inline constexpr int MiddleName = 1073;
inline constexpr int Day = 1075;
inline constexpr int Month = 1076;
inline constexpr int Year = 1077;
inline constexpr int List = 1079;
inline constexpr int Add = 1080;
inline constexpr int Remove = 1081;
inline constexpr int SiteProgress = 1082;
inline constexpr int FolderTree = 1083;
inline constexpr int Details = 1084;
} // namespace export_ids

const DialogTemplate &htmlPageTemplate(); // 163
const DialogTemplate &webSiteTemplate();  // 164

} // namespace zv
