#pragma once
// Dialog templates 170 (the name finder, "Hledání jména") and 171 (the name variants, "Varianty
// jména"), with the ids of their controls.
#include "platform/dialog_template.h"

namespace zv {

namespace finder_ids {
inline constexpr int SurnameCaption = 1200;
inline constexpr int Surname = 1201;
inline constexpr int MiddleCaption = 1202;
inline constexpr int Middle = 1203;
inline constexpr int NumberCaption = 1204;
inline constexpr int Number = 1205;
inline constexpr int GenderCaption = 1206;
inline constexpr int Female = 1207;
inline constexpr int Male = 1208;
inline constexpr int All = 1209;
inline constexpr int FillMissing = 1210;
inline constexpr int Count = 1211;
inline constexpr int List = 1212;
inline constexpr int Refused = 1213;
inline constexpr int LoadNames = 1214;
inline constexpr int Diagram = 1215;
} // namespace finder_ids

namespace variants_ids {
inline constexpr int DateCaption = 1230;
inline constexpr int Date = 1231;
inline constexpr int FirstCaption = 1232;
inline constexpr int MiddleCaption = 1233;
inline constexpr int SurnameCaption = 1234;
inline constexpr int NumberCaption = 1235;
inline constexpr int LettersCaption = 1236;
inline constexpr int DiagramCaption = 1237;
inline constexpr int Differences = 1238;
inline constexpr int RowCount = 4;
// The controls of row r (0..3): RowBase + 10 * r + one of the offsets below.
inline constexpr int RowBase = 1240;
inline constexpr int FirstOffset = 0;
inline constexpr int MiddleOffset = 1;
inline constexpr int SurnameOffset = 2;
inline constexpr int NumberOffset = 3;
inline constexpr int LettersOffset = 4;
inline constexpr int DiagramOffset = 5;
inline constexpr int DiagramButtonOffset = 6;
inline constexpr int MainWindowOffset = 7;
constexpr int rowControl(int row, int offset)
{
    return RowBase + 10 * row + offset;
}
} // namespace variants_ids

const DialogTemplate &nameFinderTemplate();   // 170
const DialogTemplate &nameVariantsTemplate(); // 171

} // namespace zv
