/*
 * Holds, as constant tables, the accessibility description of each exercise screen. An entry per
 * control gives its name, an index and a role with spoken words, and some also give a table row
 * and column. Small helpers build each role so every table stays one line per control, and
 * decorative entries use a default Accessibility. Each table is paired with the window's own texts
 * in an exported ScreenAccess that a form passes to describe, as Form8 does. Entries refer to
 * controls by name and index, so a renamed or re-indexed control needs its entry changed here.
 */
#include "screens/access_names.h"

namespace kestrav {

namespace {

// Every in the index slot and ElementRow in the row slot let one entry stand for each element of a
// control array, in place of a fixed index and row.
constexpr int Every = AccessEntry::EveryElement;
constexpr int ElementRow = AccessEntry::RowOfElement;

// text, picture and option carry only a role and words; button, box and mark also take a row and
// column, which default to -1 for controls not placed in a table.
Accessibility text(const char16_t* words) { return {AccessRole::Text, words}; }
Accessibility picture(const char16_t* description) { return {AccessRole::Picture, description}; }
Accessibility button(const char16_t* words, int row = -1, int column = -1) {
    return {AccessRole::Button, words, false, row, column};
}
Accessibility box(const char16_t* label, int row = -1, int column = -1) {
    return {AccessRole::TextBox, label, false, row, column};
}
Accessibility option(const char16_t* words) { return {AccessRole::Option, words}; }
// mark differs from text only in its third field being true; the header counts these among the
// marks spoken when they appear.
Accessibility mark(const char16_t* words, int row = -1, int column = -1) {
    return {AccessRole::Text, words, true, row, column};
}
// Column headings take row 0, so the data rows in the entries below start at 1.
Accessibility heading(const char16_t* words, int column) { return {AccessRole::ColumnHeader, words, false, 0, column}; }
// An empty Accessibility marks a control as decorative: the notes on each use say which other
// control carries its meaning.
const Accessibility decorative{};

// The title block every screen's background carries.
constexpr const char16_t* TitleBlock =
    u"ИЗПИТВАНЕ НА ПЪЛЗЕНЕ ПРИ ЕДНООСНО ОПЪВАНЕ. Виртуално изпитване. "
    u"Катедра „Съпротивление на материалите“. Лабораторно упражнение по съпротивление на материалите.";
// Used as the background picture's text on the first two screens; the later screens use TitleBlock
// alone.
constexpr const char16_t* TitleAndTask =
    u"ИЗПИТВАНЕ НА ПЪЛЗЕНЕ ПРИ ЕДНООСНО ОПЪВАНЕ. Виртуално изпитване. "
    u"Катедра „Съпротивление на материалите“. Лабораторно упражнение по съпротивление на материалите. "
    u"ЗАДАЧА: Да се изпитат призматични образци на едноосно опъване при продължително натоварване и "
    u"постоянно напрежение и да се построи деформационната диаграма.";

// The title screen's animation frames: decorative, the machine shows at rest on the next screen.
const AccessEntry form1[] = {
    {"Text1", -1, box(u"Въведете четирите цифри на факултетния си номер:")},
    {"Image3", -1, decorative},  // the label that names Text1
    {"Image1", -1, text(TitleAndTask)},
};

// Option1 and Option2 take indexes 0 and 1, the only entries in this file that name array elements
// by a fixed index.
const AccessEntry form4[] = {
    {"Option1", 0, option(u"да")},
    {"Option2", 1, option(u"не")},
    {"Option3", -1, decorative},  // never shown
    {"Text2", -1, box(u"Вашият факултетен номер е")},
    {"Image8", -1, decorative},  // the words of the option buttons, which carry them
    {"Image7", -1, decorative},
    {"Image2", -1, decorative},  // the label that names Text2
    {"Image1", -1, text(TitleAndTask)},
};

// Several pictures share words, such as the three checking buttons and the three correct marks,
// each tied to its own control name.
const AccessEntry form5[] = {
    {"Text1", -1, box(u"l =")},
    {"Text2", -1, box(u"b =")},
    {"Text3", -1, box(u"h =")},
    {"Text4", -1, box(u"Въведете площта на напречното сечение в mm²: A =")},
    {"Text5", -1, box(u"m =")},
    {"Text6", -1, box(u"r =")},
    {"Text7", -1, box(u"R =")},
    {"Text8", -1, box(u"Въведете големината на силата в N: P =")},
    {"Text9", -1, box(u"Пресметнете и въведете напрежението в MPa: σ =")},
    {"Image19", -1, text(u"Въвеждане на характеристиките на опита")},
    {"Image18", -1, mark(u"грешно: σ = P/A")},
    {"Image17", -1, mark(u"вярно")},
    {"Image16", -1, button(u"проверка")},
    {"Image15", -1, decorative},  // the label that names Text9
    {"Image14", -1, text(u"НАЧАЛО НА ИЗПИТВАНЕТО")},  // blinks: not spoken at each blink
    {"Image10", -1, mark(u"вярно")},
    {"Image11", -1, mark(u"грешно: P = G·(R/r), G = m·g, g ≈ 10 m/s²")},
    {"Image9", -1, button(u"проверка")},
    {"Image13", -1, decorative},  // the labels that name Text5 to Text8
    {"Image12", -1, button(u"НАЧАЛО НА ИЗПИТВАНЕТО")},
    {"Image8", -1, button(u"проверка")},
    {"Image7", -1, mark(u"грешно: A = b·h [mm²]")},
    {"Image6", -1, mark(u"вярно")},
    {"Image5", -1, text(u"Изпитвателна машина")},
    {"Image4", -1, picture(u"Образец: дължина l, ширина b, височина h и напречно сечение A")},
    {"Image3", -1, text(u"Образец")},
    {"Image2", -1, picture(u"Лостова изпитвателна машина: рамена r и R на лоста, сила P върху образеца, тежести m")},
    {"Image1", -1, text(TitleBlock)},
};

// Only two controls: the blinking restart picture and the title background.
const AccessEntry form6[] = {
    {"Image2", -1, text(u"ЗАПОЧНЕТЕ ОТНОВО")},  // blinks: the window's name says it once
    {"Image1", -1, text(TitleBlock)},
};

// The measurement table: a row per week; the row's button, time, length,
// elongation, check and mark in columns 0 to 5.
const AccessEntry form7[] = {
    {"Text31", -1, box(u"начална дължина на образеца l0")},
    {"Image1", -1, heading(u"време в часове", 1)},
    {"Image25", -1, heading(u"текуща дължина на образеца l [mm]", 2)},
    {"Image2", -1, heading(u"удължение Δl [mm]", 3)},
    {"Image26", -1, heading(u"пресметнете и въведете удължението Δl [mm]", 4)},
    {"Image4", -1, button(u"натиснете тук за първата седмица", 1, 0)},
    {"Image5", -1, button(u"натиснете тук за втората седмица", 2, 0)},
    {"Image6", -1, button(u"натиснете тук за третата седмица", 3, 0)},
    {"Image7", -1, button(u"натиснете тук за четвъртата седмица", 4, 0)},
    {"Image8", -1, button(u"натиснете тук за петата седмица", 5, 0)},
    {"Image9", -1, button(u"натиснете тук за шестата седмица", 6, 0)},
    {"Image10", -1, button(u"натиснете тук за седмата седмица", 7, 0)},
    {"Image11", -1, button(u"натиснете тук за осмата седмица", 8, 0)},
    {"Image12", -1, button(u"натиснете тук за деветата седмица", 9, 0)},
    {"Image13", -1, button(u"натиснете тук за десетата седмица", 10, 0)},
    {"Text1", -1, box(u"време в часове", 1, 1)},
    {"Text2", -1, box(u"време в часове", 2, 1)},
    {"Text3", -1, box(u"време в часове", 3, 1)},
    {"Text4", -1, box(u"време в часове", 4, 1)},
    {"Text5", -1, box(u"време в часове", 5, 1)},
    {"Text6", -1, box(u"време в часове", 6, 1)},
    {"Text7", -1, box(u"време в часове", 7, 1)},
    {"Text8", -1, box(u"време в часове", 8, 1)},
    {"Text9", -1, box(u"време в часове", 9, 1)},
    {"Text10", -1, box(u"време в часове", 10, 1)},
    {"Text11", Every, box(u"текуща дължина на образеца l [mm]", ElementRow, 2)},
    {"Text30", Every, box(u"удължение Δl [mm]", ElementRow, 3)},
    {"Image27", Every, button(u"проверка", ElementRow, 4)},
    {"Image30", Every, mark(u"вярно", ElementRow, 5)},
    {"Image28", -1, mark(u"грешно: Δl = l − lo")},
    // The steps of the test, spoken as each begins.
    {"Image42", -1, mark(u"монтиране на образеца")},
    {"Image55", -1, mark(u"прилагане на натоварването")},
    {"Image63", -1, mark(u"нулиране на индикатора")},
    {"Image3", -1, mark(u"ОТЧИТАНЕ")},
};

// The results table: week, time, elongation and strain in columns 0 to 3.
const AccessEntry form8[] = {
    {"Text2", -1, box(u"факултетен номер")},
    {"Text5", -1, box(u"напрежение σ =")},
    {"Text6", -1, box(u"начална дължина на образеца l0 =")},
    {"Image3", -1, heading(u"седмица", 0)},
    {"Image1", -1, heading(u"време в часове", 1)},
    {"Image2", -1, heading(u"удължение Δl [mm]", 2)},
    {"Image25", -1, heading(u"относителна деформация ε = Δl/l0·100 [%]", 3)},
    {"Text121", -1, box(u"седмица", 1, 0)},
    {"Text13", -1, box(u"седмица", 2, 0)},
    {"Text14", -1, box(u"седмица", 3, 0)},
    {"Text15", -1, box(u"седмица", 4, 0)},
    {"Text16", -1, box(u"седмица", 5, 0)},
    {"Text17", -1, box(u"седмица", 6, 0)},
    {"Text18", -1, box(u"седмица", 7, 0)},
    {"Text19", -1, box(u"седмица", 8, 0)},
    {"Text20", -1, box(u"седмица", 9, 0)},
    {"Text21", -1, box(u"седмица", 10, 0)},
    {"Text12", Every, box(u"време в часове", ElementRow, 1)},
    {"Text4", Every, box(u"удължение Δl [mm]", ElementRow, 2)},
    {"Text11", Every, box(u"относителна деформация ε [%]", ElementRow, 3)},
    {"Text1", Every, box(u"относителна деформация ε [%], деление на оста")},
    {"Text3", -1, box(u"относителна деформация ε [%], деление на оста")},
    {"Image6", -1, button(u"натиснете тук за КРАЯ")},
    {"Image5", -1, decorative},  // the label that names Text6
    {"Image4", -1, decorative},  // the label that names Text5
};

}  // namespace

// Each ScreenAccess pairs the window's texts with a span over its table; Form1 to Form6 leave the
// second and third texts empty.
const ScreenAccess Form1Access{{u"Изпитване на пълзене при едноосно опъване: факултетен номер", {}, {}}, form1};
const ScreenAccess Form4Access{{u"Вашият факултетен номер", {}, {}}, form4};
const ScreenAccess Form5Access{{u"Въвеждане на характеристиките на опита", {}, {}}, form5};
const ScreenAccess Form6Access{{u"Започнете отново", {}, {}}, form6};
// The two table screens fill all three texts and use the same row word, седмица, for both.
const ScreenAccess Form7Access{{u"Изпитване на пълзене: отчитане", u"Отчитане на удължението", u"седмица"}, form7};
// form8 names the boxes Form8.cpp builds, including the ten separately named row-number boxes
// Text121 and Text13 to Text21 in rows 1 to 10.
const ScreenAccess Form8Access{{u"Крива на пълзене", u"експериментални резултати", u"седмица"}, form8};

}  // namespace kestrav
